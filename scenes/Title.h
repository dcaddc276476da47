// The title screen (scene id 2): the start screen, the main title with its menu, the credits and
// the wipe before a choice, all built by the title script into the runner's layer 2. Building a
// title reads Settings.sav and Others.sav afresh and applies the cursor, sound and music options.
// Once the battle, the tutorial or practice is chosen, the pictures that scene loads first are
// loaded a few a frame while the curtain sweeps over the title, and decoded on the image batches'
// workers meanwhile, so that the scene change finds them in the image cache.
#pragma once

#include <vector>

#include "core/GraphCache.h"
#include "scenes/MouseControlScene.h"

class Title : public MouseControlScene {
public:
    Title();
    ~Title() override = default;

    // One frame of the runner. The script's choice, read off the counter as the previous frame
    // left it: 1 battle, 2 tutorial, 3 settings, 4 practice, -1 quit, 0 stay.
    int8_t update() override;

private:
    // The battle, the tutorial or practice was pushed: its event sweeps the curtain over the title.
    bool battleChosen() const;
    bool picturesRequested = false;        // the chosen scene's first pictures were asked for
    std::vector<PictureRequest> requests;  // those pictures, loaded a few a frame while the curtain sweeps
    size_t nextRequest = 0;
};
