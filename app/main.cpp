#include "platform/platform.h"

int main() {
    SetScreenResolution(800, 600, 32, 60);
    SetWindowedMode(1);
    SetWindowCaption("Talvrin Murvex");
    EnableLogFile(1);
    if (InitializeLibrary() == -1) return -1;
    PumpWindowMessages();
    for (;;) {
        if (ClearRenderTarget(nullptr) != 0) break;
        int64_t start = GetTimeMilliseconds(0);
        PresentFrame();
        while (GetTimeMilliseconds(0) - start < 17) {
        }
        if (IsKeyDown(0x43) == 1) break;
        if (PumpWindowMessages() != 0) break;
    }
    ShutdownLibrary();
    return 0;
}
