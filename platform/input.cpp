// Keyboard and mouse (being filled in).
#include "platform/platform.h"
#include "platform/testing.h"

int ReadKeyboardState(uint8_t keys[256]) { for (int i = 0; i < 256; ++i) keys[i] = 0; return 0; }
int IsKeyDown(int) { return 0; }
int AnyInputDown(int) { return 0; }
int ReadMouseButtons() { return 0; }
int ReadMousePosition(int* x, int* y) { if (x) *x = 0; if (y) *y = 0; return 0; }
int ReadWheelNotches(int) { return 0; }
void TestSetKey(int, bool) {}
void TestSetMousePosition(int, int) {}
void TestSetMouseButtons(int) {}
void TestAddWheelNotches(int) {}
void TestReleaseAllInput() {}
