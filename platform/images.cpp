// Pictures and draw targets (being filled in).
#include "platform/platform.h"

int SetColorKey(int, int, int) { return 0; }
int SetImageLoadFlag(int) { return 0; }
int LoadImageFile(const char*, int) { return -1; }
int LoadImageGrid(const char*, int, int, int, int, int, int*, int) { return -1; }
int DeleteAllImages(int) { return 0; }
int QueryImageSize(int, int* w, int* h) { if (w) *w = 0; if (h) *h = 0; return -1; }
int CreateRenderTargetImage(int, int, int) { return -1; }
int SelectDrawTarget(int) { return -1; }
int ClearRenderTarget(const void*) { return 0; }
