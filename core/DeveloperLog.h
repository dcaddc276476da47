// Messages meant for developers, not players: they always go to Log.txt, and to the on-screen log
// only while Battle key debug_LogPrint is 1.
#pragma once

void logForDevelopers(const char* format, ...) __attribute__((format(printf, 1, 2)));
