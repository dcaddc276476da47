#include "scenes/Tutorial.h"

#include "platform/platform.h"

int8_t Tutorial::update() {
    DrawFormattedText(16, 16, MakeColorValue(255, 255, 255), "Tutorial");
    return 0;
}
