/*
 * Formats a developer message once into a string, writes it to Log.txt through WriteLogText and
 * echoes it to the on-screen log while debug_LogPrint is 1.
 */
#include "core/DeveloperLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/Properties.h"
#include "platform/host/KitHost.h"
#include "platform/platform.h"

void logForDevelopers(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    va_list copy;
    // The sizing pass reads a copy, so args stays unread for the pass that fills text; n of 0 or
    // less leaves text empty.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (n > 0) {
        text.assign(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(n));
    }
    va_end(args);
    WriteLogText(text.c_str());
    if (battleKeys.plain("debug_LogPrint") == 1) PrintToScreenLog("%s", text.c_str());
}
