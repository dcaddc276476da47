/*
 * Resolves a path against a current directory into an absolute, "/"-separated UTF-16 string, one
 * component at a time, and copies it out with its terminator. BuildFullPath does the work for both
 * entry points. MakeArchiveFullPath takes the directory from KitGetCurrentDirectory and
 * upper-cases a to z. MakeFullPath takes the given directory, or StreamGetDirectory's when none is
 * given, and keeps the case. Each reports any failure as -1.
 */
#include "archive/FullPath.h"

#include <cstring>

#include "archive/FileLayer.h"
#include "platform/host/KitHost.h"

void UpperCaseAscii(std::u16string* text) {
    for (char16_t& c : *text)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
}

namespace {
bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// Drops the last component of a full path ("/" stays).
void DropLast(std::u16string* result) {
    size_t slash = result->rfind(u'/');
    // Examples: "/A/B" gives "/A"; "/A" and "/" both give "/", so ".." at the root stays at the
    // root.
    result->resize(slash == 0 || slash == std::u16string::npos ? 1 : slash);
}

bool CopyOut(const std::u16string& full, char16_t* destination, size_t roomBytes) {
    // Room is in bytes, two per char16_t plus the terminator, so "/A" needs 6 bytes; a null
    // destination fails.
    if (!destination || (full.size() + 1) * 2 > roomBytes) return false;
    std::memcpy(destination, full.c_str(), (full.size() + 1) * 2);
    return true;
}
}  // namespace

bool BuildFullPath(const char16_t* path, const std::u16string& cwd, bool upperCase, std::u16string* out) {
    std::u16string result;
    const char16_t* p = path;
    // A relative or null path starts from cwd, with its trailing separators trimmed and "\" turned
    // into "/"; an empty cwd counts as "/".
    if (!p || !IsSeparator(p[0])) {
        result = cwd.empty() ? u"/" : cwd;
        while (result.size() > 1 && IsSeparator(result.back())) result.pop_back();
        for (char16_t& c : result)
            if (c == u'\\') c = u'/';
    } else {
        result = u"/";
    }
    // The directory part is upper-cased too, so every character of a key-form result has the same
    // case.
    if (upperCase) UpperCaseAscii(&result);
    if (p) {
        size_t i = 0;
        while (p[i]) {
            size_t start = i;
            while (p[i] && !IsSeparator(p[i])) ++i;
            std::u16string part(p + start, i - start);
            // Stepping over the separator makes doubled separators yield empty parts, which are
            // then skipped: "a//b" gives "a", "", "b".
            if (p[i]) ++i;
            if (part.size() > kComponentMaxChars) return false;
            if (part.empty() || part == u".") continue;
            if (part == u"..") {
                DropLast(&result);
                continue;
            }
            if (upperCase) UpperCaseAscii(&part);
            // Only the bare root already ends in "/".
            if (result.back() != u'/') result += u'/';
            result += part;
            // Checking on every append stops a long input early; the check after the loop covers a
            // result that had nothing appended.
            if ((result.size() + 1) * 2 > kFullPathRoom) return false;
        }
    }
    if ((result.size() + 1) * 2 > kFullPathRoom) return false;
    *out = std::move(result);
    return true;
}

int MakeArchiveFullPath(const char16_t* path, char16_t* destination, size_t roomBytes) {
    char16_t cwd[kFullPathRoom / 2];
    if (KitGetCurrentDirectory(cwd, sizeof cwd) != 0) return -1;
    std::u16string full;
    if (!BuildFullPath(path, cwd, true, &full)) return -1;
    return CopyOut(full, destination, roomBytes) ? 0 : -1;
}

int MakeFullPath(const char16_t* path, char16_t* destination, size_t roomBytes, const char16_t* currentDirectory) {
    char16_t cwd[kFullPathRoom / 2];
    if (!currentDirectory) {
        if (StreamGetDirectory(cwd, sizeof cwd) != 0) return -1;
        currentDirectory = cwd;
    }
    std::u16string full;
    if (!BuildFullPath(path, currentDirectory, false, &full)) return -1;
    return CopyOut(full, destination, roomBytes) ? 0 : -1;
}
