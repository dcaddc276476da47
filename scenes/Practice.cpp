#include "scenes/Practice.h"

#include "platform/platform.h"

int8_t Practice::update() {
    DrawFormattedText(16, 16, MakeColorValue(255, 255, 255), "Practice");
    return 0;
}
