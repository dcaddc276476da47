// WriteLogText goes to the platform's log writer (kept apart so the fuzz programs can build without it).
#include "platform/host/KitHost.h"
#include "platform/internal.h"

// The platform's log: Log.txt while EnableLogFile(1) is in force.
void WriteLogText(const char* text) {
    if (text) plat::platformLog("%s", text);
}
