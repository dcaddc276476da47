// Compositing onto the current target (being filled in).
#include "platform/internal.h"

namespace plat {
Image::~Image() {}
Image* findImage(int) { return nullptr; }
int addImage(std::shared_ptr<PixelStore>, int, int, int, int, bool) { return -1; }
Image* backBuffer() { return nullptr; }
Image* drawTarget() { return nullptr; }
Image* findImageOrBackBuffer(int) { return nullptr; }
DrawState& drawState() { static DrawState s; return s; }
int compositePixels(const uint32_t*, int, int, int, int, int) { return -1; }
int compositeCoverage(const uint8_t*, int, int, int, int, int, uint32_t) { return -1; }
int compositeFill(int, int, int, int, uint32_t) { return -1; }
int compositeImage(const Image&, const double*, bool) { return -1; }
}  // namespace plat
