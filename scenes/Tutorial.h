// The tutorial: a battle on the tutorial stage with the tutorial hero and the lesson script. Its
// frame is a reduced battle frame: Escape leaves at once, hits are tested every frame, the HUD is
// drawn under the objects, and the skill commander opens and closes only at the script's cue
// (counter 8 and 14). Before counter 10 the script's pictures lie under the objects; from 10 on
// they are drawn over everything, the commander included.
#pragma once

#include "scenes/Battle.h"

class Tutorial : public Battle {
public:
    Tutorial();
    ~Tutorial() override = default;

    // One frame; 0 to stay, -1 on Escape (back to the title).
    int8_t update() override;
    // Builds the lesson script again.
    void resetEvents() override;

private:
    void updateTutorialCommander();
};
