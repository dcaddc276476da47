// Log.txt: the platform's log file in the working directory, and the on-screen log's lines.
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
    bool emptied = false;  // the file is emptied once a run; later openings add to it
};

LogFile& logFile() {
    static LogFile* log = new LogFile;
    return *log;
}

void writeLine(const char* text) {
    LogFile& log = logFile();
    if (!log.enabled) return;
    if (!log.file) log.file = std::fopen("Log.txt", log.emptied ? "a" : "w");
    if (!log.file) return;
    log.emptied = true;
    size_t n = std::strlen(text);
    std::fwrite(text, 1, n, log.file);
    if (n == 0 || text[n - 1] != '\n') std::fputc('\n', log.file);
    std::fflush(log.file);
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
