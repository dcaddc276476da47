// Text drawing (interim: filled in below as the font renderer lands).
#include "platform/platform.h"

int MakeFontHandle(const char*, int, int, int, int, int, int) { return -1; }
int ReleaseHandle(int) { return -1; }
int DrawTextWithFont(int, int, const char*, ColorValue, int, ColorValue, int) { return -1; }
int MeasureTextWidth(const char*, int, int, int) { return -1; }
int DrawFormattedText(int, int, ColorValue, const char*, ...) { return -1; }
int DrawFormattedTextWithFont(int, int, ColorValue, int, const char*, ...) { return -1; }
