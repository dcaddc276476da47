// 2D drawing and draw state (being filled in).
#include "platform/platform.h"

int SetBlendState(int, int) { return 0; }
int SetDrawTint(int, int, int) { return 0; }
int SetTextureFilter(int) { return 0; }
ColorValue MakeColorValue(int r, int g, int b) { return 0xFF000000u | uint32_t(r & 255) << 16 | uint32_t(g & 255) << 8 | uint32_t(b & 255); }
int DrawImageAt(int, int, int, int) { return -1; }
int DrawImageStretched(int, int, int, int, int, int) { return -1; }
int DrawImagePart(int, int, int, int, int, int, int, int, int) { return -1; }
int DrawImageRotated(int, int, double, double, int, int, int) { return -1; }
int DrawImageRotatedAboutPoint(int, int, int, int, double, double, int, int, int) { return -1; }
int DrawImageRotatedScaledXY(int, int, int, int, double, double, double, int, int, int) { return -1; }
int DrawRectangle(int, int, int, int, ColorValue, int) { return -1; }
int DrawScreenLine(int, int, int, int, ColorValue, int) { return -1; }
