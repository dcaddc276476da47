// The program's entry: configures and starts the platform, installs the cursor, runs the Game
// and shuts the platform down.
#pragma once

// Returns 0; -1 when the platform cannot start; 1 when a properties file cannot be opened
// (reported on standard error and in Log.txt as "Can't open file: <path>").
int runTalvrin();
