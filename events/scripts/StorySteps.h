// A writer of story events: appends actions to one event of a script in the order they are called,
// each with the runner of that script, so a story reads as its list of steps. Pictures are made
// (and their files loaded) when the step is written, as every PictReg is.
#pragma once

#include <cstdint>
#include <string>

#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventVariables.h"
#include "events/scripts/ScriptIds.h"
#include "events/scripts/ScriptPictures.h"

class StorySteps {
public:
    StorySteps(EventData* ev, Event* runner) : ev_(ev), runner_(runner) {}

    EventData* event() const { return ev_; }

    StorySteps& add(EventDataDetails* action) {
        ev_->actions.push_back(action);
        return *this;
    }
    StorySteps& wait(int frames) { return add(new EventDataDetails_Wait(frames)); }
    StorySteps& count(int value) { return add(new EventDataDetails_SetEventCount(value, runner_)); }
    StorySteps& setVar(int index, int value) {
        return add(new EventDataDetails_CalcVariable(static_cast<int8_t>(index), EventDataDetails_CalcVariable::Set,
                                                     value, runner_));
    }
    StorySteps& freeze(uint8_t value) { return add(new EventDataDetails_Wait3(value, runner_)); }
    StorySteps& control(int mode) { return add(new EventDataDetails_ControlWait(mode, runner_)); }
    StorySteps& music(int id) { return add(new EventDataDetails_PlayMusic(0, id)); }
    StorySteps& stopMusic() { return add(new EventDataDetails_PlayMusic(1)); }
    StorySteps& sound(int id) { return add(new EventDataDetails_PlaySound(id, SoundId::FullVolume)); }
    StorySteps& stage(int number) {
        return add(new EventDataDetails_ChangeStage(static_cast<int8_t>(number), runner_));
    }
    StorySteps& releaseSkill(int skill) {
        return add(new EventDataDetails_ReleaseSkill(static_cast<int8_t>(skill), runner_));
    }

    // The camera: zoom (-1 resets at once), slide offset, follow mode.
    StorySteps& zoom(int percent, int frames) {
        return add(new EventDataDetails_SetCameraMagnification(percent, frames));
    }
    StorySteps& slide(int x, int y, int frames) { return add(new EventDataDetails_SlideCamera(x, y, frames)); }
    StorySteps& follow(uint8_t mode) { return add(new EventDataDetails_SetForceCamera(mode)); }

    // Layer-1 pictures (ScriptPictures.h); a layer-2 button and number; a tween; hiding.
    StorySteps& picture(int slot, const ScriptImage& image, const PictureLook& look) {
        return add(layerPicture(runner_, 1, slot, image, look));
    }
    StorySteps& button(ButtonKind kind, int slot, uint8_t id, const ScriptImage& image, const PictureLook& look) {
        return add(layerButton(runner_, kind, slot, id, image, look));
    }
    StorySteps& number(int variable, const std::string& digitsFile, int advance, const PictureLook& look) {
        return add(layerNumber(runner_, variable, digitsFile, advance, look));
    }
    StorySteps& move(int slot, int frames, int x, int y, int scale, int alpha, int layer = 1) {
        return add(new EventDataDetails_PictMove(layer, slot, frames, x, y, scale, alpha, runner_));
    }
    StorySteps& hide(int slot, int layer = 1) { return add(new EventDataDetails_PictDel(layer, slot, runner_)); }

    // The player and the enemies.
    StorySteps& addEnemy(int factoryId, int x, int y) {
        return add(new EventDataDetails_AddEnemy(factoryId, x, y, runner_));
    }
    StorySteps& enemyMethod(int type, int code) { return add(new EventDataDetails_RunEMethod(code, type, runner_)); }
    StorySteps& playerMethod(int id) { return add(new EventDataDetails_RunPMethod(id, runner_)); }
    StorySteps& placePlayer(int x, int y) { return add(new EventDataDetails_SetPlayerPos(x, y, 1, runner_)); }
    StorySteps& placeEnemy(uint8_t n, int x, int y) {
        return add(new EventDataDetails_SetEnemyPos(n, x, y, 1, runner_));
    }
    StorySteps& hidePlayer(bool hidden) { return add(new EventDataDetails_NonDraw(hidden ? 1 : 0, runner_)); }
    StorySteps& vanish(int type) { return add(new EventDataDetails_Execute(type, runner_)); }

private:
    EventData* ev_;
    Event* runner_;
};
