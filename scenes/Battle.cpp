#include "scenes/Battle.h"

#include "platform/platform.h"

int8_t Battle::update() {
    DrawFormattedText(16, 16, MakeColorValue(255, 255, 255), "Battle");
    return 0;
}
