/*
 * Keeps a registry of handle types keyed by number, each holding its descriptor, a vector of
 * record pointers and a count of live handles, all guarded by one mutex. CreateHandle allocates a
 * cleared record, runs the type's init on it and stores it in the lowest free slot, so a handle
 * number is its slot index plus one and freed numbers are reused. DeleteHandle and
 * UnregisterHandleType take records out of the table under the lock, then run close and free them
 * after releasing it.
 */
#include "platform/host/Handles.h"

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/host/KitHost.h"

namespace {
struct HandleType {
    HandleTypeDesc desc;
    std::vector<void*> records;  // slot i holds handle i + 1; nullptr when free
    int live = 0;
};

std::mutex handlesMutex;
std::map<int, HandleType>& types() {
    // The map is created on first use and never deleted here, so it stays reachable for the whole
    // program.
    static std::map<int, HandleType>* all = new std::map<int, HandleType>;
    return *all;
}

HandleType* find(int type) {
    auto it = types().find(type);
    return it == types().end() ? nullptr : &it->second;
}
}  // namespace

int RegisterHandleType(int type, const HandleTypeDesc& desc) {
    std::lock_guard<std::mutex> lock(handlesMutex);
    // Registering the same type number twice fails, as do a zero record size and a non-positive
    // handle limit.
    if (find(type) || desc.recordSize == 0 || desc.maxHandles <= 0) return -1;
    types()[type].desc = desc;
    return 0;
}

int UnregisterHandleType(int type) {
    std::vector<void*> records;
    int (*close)(void*) = nullptr;
    {
        std::lock_guard<std::mutex> lock(handlesMutex);
        HandleType* t = find(type);
        if (!t) return -1;
        // The records are moved out and the type erased while locked, but closed unlocked:
        // std::mutex is not recursive, so a close function that called back into these functions
        // would otherwise deadlock.
        records.swap(t->records);
        close = t->desc.close;
        types().erase(type);
    }
    for (void* record : records) {
        if (!record) continue;
        if (close) close(record);
        KitFree(record);
    }
    return 0;
}

int CreateHandle(int type) {
    std::lock_guard<std::mutex> lock(handlesMutex);
    HandleType* t = find(type);
    // The limit counts live handles, not slots, so deleted handles free room.
    if (!t || t->live >= t->desc.maxHandles) return -1;
    void* record = KitAlloc(t->desc.recordSize);
    if (!record) return -1;
    std::memset(record, 0, t->desc.recordSize);
    if (t->desc.init && t->desc.init(record) != 0) {
        KitFree(record);
        return -1;
    }
    // Lowest free slot first: with handles 1, 2 and 3 live and 2 deleted, the next CreateHandle
    // returns 2.
    size_t slot = 0;
    while (slot < t->records.size() && t->records[slot]) ++slot;
    if (slot == t->records.size()) t->records.push_back(nullptr);
    t->records[slot] = record;
    ++t->live;
    return static_cast<int>(slot) + 1;
}

void* HandleRecord(int type, int handle) {
    std::lock_guard<std::mutex> lock(handlesMutex);
    HandleType* t = find(type);
    if (!t || handle < 1 || static_cast<size_t>(handle) > t->records.size()) return nullptr;
    return t->records[static_cast<size_t>(handle) - 1];
}

int DeleteHandle(int type, int handle) {
    void* record = nullptr;
    int (*close)(void*) = nullptr;
    {
        std::lock_guard<std::mutex> lock(handlesMutex);
        HandleType* t = find(type);
        if (!t || handle < 1 || static_cast<size_t>(handle) > t->records.size()) return -1;
        record = t->records[static_cast<size_t>(handle) - 1];
        if (!record) return -1;
        // The slot is cleared before close runs, so HandleRecord already returns nullptr for this
        // handle.
        t->records[static_cast<size_t>(handle) - 1] = nullptr;
        --t->live;
        close = t->desc.close;
    }
    if (close) close(record);
    KitFree(record);
    return 0;
}
