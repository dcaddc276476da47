#include "app/Entry.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Game.h"
#include "archive/FileLayer.h"
#include "core/Properties.h"
#include "platform/host/KitHost.h"
#include "platform/platform.h"

namespace {

// A properties file that cannot be opened ends the program: say which one, on the console and in the log.
void reportFatal(const PropertiesFileError& error) {
    std::string message = std::string(error.what()) + ": " + error.path();
    std::fprintf(stderr, "%s\n", message.c_str());
    WriteLogText(message.c_str());
}

}  // namespace

int runTalvrin() {
    SetScreenResolution(800, 600, 32, 60);
    SetWindowedMode(1);
    SetWindowCaption("Talvrin Murvex");
    SetWindowIconResource(102);
    EnableLogFile(1);
    SelectSoundOutput(1);
    SetCursorMayLeaveWindow(0);
    SetArchiveExtension("dat");
    if (InitializeLibrary() == -1) return -1;

    // A cursor file that cannot be read leaves the system cursor; only a loaded one is destroyed.
    bool cursorLoaded = LoadWindowCursor("./Properties/G_Cursor.cur") != -1;

    SetTextureFilter(1);
    SetCursorVisible(1);
    SetImageLoadFlag(1);
    SelectDrawTarget(-2);
    SetColorKey(255, 103, 139);

    int status = 0;
    try {
        Game game;
        game.run();
    } catch (const PropertiesFileError& error) {
        reportFatal(error);
        status = 1;
    }

    ShutdownLibrary();
    if (cursorLoaded) DestroyWindowCursor();
    return status;
}

bool startPlatformForTool(const char* caption) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetScreenResolution(800, 600, 32, 60);
    SetWindowedMode(1);
    SetWindowCaption(caption);
    EnableLogFile(1);
    SelectSoundOutput(1);
    SetArchiveExtension("dat");
    if (InitializeLibrary() == -1) return false;
    SetTextureFilter(1);
    SetImageLoadFlag(1);
    SelectDrawTarget(-2);
    SetColorKey(255, 103, 139);
    return true;
}
