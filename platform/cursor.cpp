// The window's cursor, read from a Windows cursor file.
#include "platform/platform.h"

int LoadWindowCursor(const char*) { return -1; }
int DestroyWindowCursor() { return 0; }
