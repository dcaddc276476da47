#include "scenes/GeneralUtil.h"

#include "core/GraphCache.h"
#include "scenes/Continue.h"
#include "scenes/Practice.h"
#include "scenes/Settings.h"

GeneralUtil::GeneralUtil() {
    const ImageBatch pictures;  // what the scene loads is decoded together at the end
    continueScreen = new Continue();
    settings = new Settings();
    practice = new Practice();
}

GeneralUtil::~GeneralUtil() {
    delete continueScreen;
    delete settings;
    delete practice;
}

int8_t GeneralUtil::update() {
    practice->update();
    return 0;
}
