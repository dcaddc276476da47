// The window's mouse cursor (a Windows .cur file) and the window icon.
#pragma once

#include <string>

bool WriteCursorFile(const std::string& file);
bool WriteWindowIcon(const std::string& file);
