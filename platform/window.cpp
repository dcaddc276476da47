// Window, frame, log and clock (being filled in).
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"

int SetScreenResolution(int, int, int, int) { return 0; }
int SetWindowedMode(int) { return 0; }
int SetWindowCaption(const char*) { return 0; }
int SetWindowIconResource(int) { return 0; }
int EnableLogFile(int) { return 0; }
int SetCursorMayLeaveWindow(int) { return 0; }
int InitializeLibrary() { return -1; }
int ShutdownLibrary() { return 0; }
void* MainWindowHandle() { return nullptr; }
int SetCursorVisible(int) { return 0; }
int PumpWindowMessages() { return 1; }
int PresentFrame() { return -1; }
int PrintToScreenLog(const char*, ...) { return -1; }
int64_t GetTimeMilliseconds(int) { return 0; }
int RandomUpTo(int) { return 0; }
void TestSeedRandom(uint32_t) {}
void TestQueueRandom(const std::vector<int>&) {}
int TestSaveBackBufferPng(const char*) { return -1; }
uint32_t TestReadPixel(int, int) { return 0; }
uint32_t TestReadImagePixel(int, int, int) { return 0; }
void plat::platformLog(const char*, ...) {}
