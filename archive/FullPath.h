// Full paths of the file layer on a POSIX file system: "/" is the root, "\" and "/" both separate
// components, "." and ".." are resolved as text. The key form upper-cases a to z; the disk form keeps
// the case as written.
#pragma once

#include <string>

constexpr size_t kFullPathRoom = 3072;  // bytes of a full path, terminator included
constexpr size_t kComponentMaxChars = 1534;

// `path` against the current directory `cwd` (itself a full path); false when a component is longer than
// kComponentMaxChars or the result does not fit in kFullPathRoom bytes. A null path gives `cwd`.
bool BuildFullPath(const char16_t* path, const std::u16string& cwd, bool upperCase, std::u16string* out);
void UpperCaseAscii(std::u16string* text);
