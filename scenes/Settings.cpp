#include "scenes/Settings.h"

#include "platform/platform.h"

int8_t Settings::update() {
    DrawFormattedText(16, 16, MakeColorValue(255, 255, 255), "Settings");
    return 0;
}
