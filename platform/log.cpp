// Log.txt: the platform's log file in the working directory (the last start's log kept beside it as
// Log.old.txt), and the on-screen log's lines.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {
namespace {

struct LogFile {
    bool enabled = false;
    FILE* file = nullptr;  // opened on the first line
    bool begun = false;    // the file is begun afresh once a run; later openings add to it
};

LogFile& logFile() {
    static LogFile* log = new LogFile;
    return *log;
}

void putLine(FILE* file, const char* text) {
    size_t n = std::strlen(text);
    std::fwrite(text, 1, n, file);
    if (n == 0 || text[n - 1] != '\n') std::fputc('\n', file);
    std::fflush(file);
}

// The first opening of a run keeps the last run's log as Log.old.txt (replacing the one before)
// and begins Log.txt afresh. When it cannot be kept, this run's lines follow the last run's in
// Log.txt, after a line that says why, rather than emptying it.
FILE* beginLogFile() {
    if (std::rename("Log.txt", "Log.old.txt") == 0 || errno == ENOENT) return std::fopen("Log.txt", "w");
    const std::string why = std::strerror(errno);
    FILE* file = std::fopen("Log.txt", "a");
    if (file)
        putLine(
            file,
            ("The last start's log cannot be kept as Log.old.txt (" + why + "); this start's lines follow").c_str());
    return file;
}

void writeLine(const char* text) {
    LogFile& log = logFile();
    if (!log.enabled) return;
    if (!log.file) log.file = log.begun ? std::fopen("Log.txt", "a") : beginLogFile();
    if (!log.file) return;
    log.begun = true;
    putLine(log.file, text);
}

std::string formatLine(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n < 0) return std::string();
    std::string s(size_t(n) + 1, '\0');
    std::vsnprintf(s.data(), s.size(), fmt, args);
    s.resize(size_t(n));
    return s;
}

}  // namespace

void platformLog(const char* fmt, ...) {
    if (!fmt || !logFile().enabled) return;
    va_list args;
    va_start(args, fmt);
    std::string line = formatLine(fmt, args);
    va_end(args);
    writeLine(line.c_str());
}

std::vector<std::string>& screenLogLines() {
    static std::vector<std::string>* lines = new std::vector<std::string>;
    return *lines;
}

void closeLogFile() {
    LogFile& log = logFile();
    if (log.file) std::fclose(log.file);
    log.file = nullptr;
}

}  // namespace plat

int EnableLogFile(int enabled) {
    plat::LogFile& log = plat::logFile();
    log.enabled = enabled != 0;
    return 0;
}

int PrintToScreenLog(const char* format, ...) {
    if (!format) return -1;
    va_list args;
    va_start(args, format);
    std::string text = plat::formatLine(format, args);
    va_end(args);
    plat::writeLine(text.c_str());
    // Keep the last 20 lines; a text may hold several.
    std::vector<std::string>& lines = plat::screenLogLines();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() > 20) lines.erase(lines.begin(), lines.end() - 20);
    return 0;
}
