// File modes that hold for the test itself: tests of files the game may not read or write run as
// root here, and root passes every mode check. For its life this clears the two capabilities that
// let it do so (override of the modes, and of read and search permission) from the calling thread's
// effective set, so that the thread's file checks are those of an ordinary owner. Without those
// capabilities (a user run) it changes nothing. The game's file code runs on the test's thread.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class FileModesHold {
public:
    FileModesHold() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, reduced);
    }
    ~FileModesHold() { syscall(SYS_capset, &header_, saved_); }
    FileModesHold(const FileModesHold&) = delete;
    FileModesHold& operator=(const FileModesHold&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
};
