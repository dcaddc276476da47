// A picture that covers the whole screen, opaque: the white curtain of the story scripts, centred
// and stretched over the screen, alpha blended at full opacity.
#pragma once

#include "core/GraphCache.h"
#include "screen/Picture.h"

inline void putScreenCover(Picture& p) {
    p.vacant = 0;
    p.visible = 1;
    p.handle = loadImageCached("./Graphics/O_WhiteOut.png");
    p.centred = 1;
    p.rect.x1 = 400;
    p.rect.y1 = 300;
    p.scale = 400;
    p.blendMode = 1;
    p.alpha = 255;
}
