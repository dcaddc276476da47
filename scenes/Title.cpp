#include "scenes/Title.h"

#include "platform/platform.h"

int8_t Title::update() {
    DrawFormattedText(16, 16, MakeColorValue(255, 255, 255), "Title");
    return 0;
}
