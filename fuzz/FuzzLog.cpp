// The fuzz programs have no platform log.
#include "platform/host/KitHost.h"

void WriteLogText(const char*) {}
