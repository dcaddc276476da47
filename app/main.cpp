/*
 * The process exit status is runTalvrin's: 0, -1 or 1.
 */
#include "app/Entry.h"

int main() { return runTalvrin(); }
