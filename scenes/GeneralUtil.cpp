#include "scenes/GeneralUtil.h"

#include "platform/platform.h"

int8_t GeneralUtil::update() {
    DrawFormattedText(16, 16, MakeColorValue(255, 255, 255), "GeneralUtil");
    return 0;
}
