// The registering actions of the scripts written with named values: a picture of layer 1 or 2
// (PictReg), a button of layer 2 (ClickObjectReg) or the live number of layer 2
// (ClickObjectReg_RealTime), given its slot, its image (a file, loaded through the image cache
// when the action is made, or an image handle) and how it looks. Fields left out of a PictureLook
// keep their defaults, so a script names only what differs:
//     layerPicture(runner, 1, kStoryPortraitSlot, "./Graphics/Ev_Talvrin.png", {.x = 200, .y = 350, .centred = true})
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "events/scripts/ScriptIds.h"

class Event;
class EventDataDetails;

// An image: a file, or a handle (a cell of a cut picture, a picture drawn by the script).
struct ScriptImage {
    ScriptImage(int imageHandle) : handle(imageHandle) {}
    ScriptImage(const char* imageFile) : file(imageFile), fromFile(true) {}
    ScriptImage(std::string imageFile) : file(std::move(imageFile)), fromFile(true) {}

    std::string file;
    int handle = -1;
    bool fromFile = false;
};

// Where and how a picture shows: x, y its top-left corner (its centre when centred), its size in
// percent of the image, its blend mode and opacity (0 to 255), and whether it is mirrored.
struct PictureLook {
    int x = 0;
    int y = 0;
    int scale = 100;
    int blend = Blend::None;
    int alpha = 255;
    bool centred = false;
    bool flip = false;
};

// PictReg(Llayer:slot, image, look).
EventDataDetails* layerPicture(Event* runner, int layer, int slot, const ScriptImage& image, const PictureLook& look);
// ClickObjectReg(kind, L2:slot, id, image, look).
EventDataDetails* layerButton(Event* runner, ButtonKind kind, int slot, uint8_t id, const ScriptImage& image,
                              const PictureLook& look);
// ClickObjectReg_RealTime(L2:23, variable, digits, advance, look): the variable's value drawn anew at
// every run; such a number is never centred (look.centred is not used).
EventDataDetails* layerNumber(Event* runner, int variable, const std::string& digitsFile, int advance,
                              const PictureLook& look);
