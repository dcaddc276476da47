/*
 * Turns a scene's update result into the next id: -1 from the battle, tutorial, practice or
 * settings returns to the title, and the title's answers pick the scene they name.
 */
#include "scenes/SceneId.h"

SceneId nextSceneId(SceneId current, int8_t result) {
    if (result == 0) return current;
    switch (current) {
        case SceneIds::Battle:
        case SceneIds::Tutorial:
        case SceneIds::Practice:
        case SceneIds::Settings: return result == -1 ? SceneIds::Title : current;
        case SceneIds::Title:
            switch (result) {
                case 1: return SceneIds::Battle;
                case 2: return SceneIds::Tutorial;
                case 3: return SceneIds::Settings;
                case 4: return SceneIds::Practice;
                case -1: return SceneIds::Quit;
                default: return current;
            }
        // Other ids, such as 100, never switch through this table.
        default: return current;
    }
}
