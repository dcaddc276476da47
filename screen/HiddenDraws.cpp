/*
 * Keeps the hiding state in statics shared by every instance: the constructor picks the covering
 * picture and turns pixel skipping on, and reached or the destructor turns it off.
 */
#include "screen/HiddenDraws.h"

#include "platform/platform.h"
#include "screen/Picture.h"

bool HiddenDraws::switchedOn = true;
const Picture* HiddenDraws::cover_ = nullptr;
int HiddenDraws::framesHidden = 0;
int HiddenDraws::picturesHidden = 0;

HiddenDraws::HiddenDraws(std::initializer_list<const std::vector<Picture*>*> layers) {
    // One hiding at a time: a HiddenDraws made while a cover is set stays unarmed, so its
    // destructor leaves the running hiding alone.
    if (!switchedOn || PixelsSkipped() || cover_) return;
    int width = 0, height = 0;
    if (QueryImageSize(-2, &width, &height) != 0) return;
    const Picture* last = nullptr;
    for (const std::vector<Picture*>* layer : layers) {
        if (!layer) continue;
        for (const Picture* p : *layer)
            if (p && p->coversScreenNext(width, height)) last = p;
    }
    if (!last) return;
    cover_ = last;
    armed_ = true;
    SetPixelsSkipped(true);
}

HiddenDraws::~HiddenDraws() {
    if (!armed_ || !cover_) return;
    cover_ = nullptr;
    SetPixelsSkipped(false);
}

bool HiddenDraws::hiding() { return cover_ != nullptr; }

void HiddenDraws::reached(const Picture* picture) {
    if (!cover_) return;
    if (picture != cover_) {
        ++picturesHidden;
        return;
    }
    cover_ = nullptr;
    ++framesHidden;
    SetPixelsSkipped(false);
}
