// The program's entry: configures and starts the platform, installs the cursor, runs the Game
// and shuts the platform down.
#pragma once

// Returns 0; -1 when the platform cannot start; 1 when a properties file cannot be opened
// (reported on standard error and in Log.txt as "Can't open file: <path>").
int runTalvrin();

// The platform set up as the game sets it up (screen, log, sound, archives, filter, colour key), for
// the project's tools; headless unless SDL_VIDEODRIVER or SDL_AUDIODRIVER asks for a device. False
// when the platform cannot start.
bool startPlatformForTool(const char* caption);
