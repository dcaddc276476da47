/*
 * Runs the flow actions declared beside it, each on the runner it was given. Every action changes
 * one value in the runner or in the score it points to, and returns 1 so the event goes on in the
 * same frame; only Wait can return 0. Where the runner may hold null (the freeze byte, the control
 * number, the score), the pointer is checked first and the action then does nothing.
 */
#include "events/EventDataDetails_Flow.h"

#include "events/Event.h"
#include "events/EventScoreAccess.h"
#include "events/EventVariables.h"

int EventDataDetails_Wait::run() {
    // With frames 3, calls one and two return 0. The third brings counter to 3, puts it back to 0
    // and returns 1, so the action waits afresh if the event reaches it again.
    counter += 1;
    if (counter >= frames) {
        counter = 0;
        return 1;
    }
    return 0;
}

int EventDataDetails_Wait2::run() {
    if (ev_->freezeFlag) *ev_->freezeFlag = (*ev_->freezeFlag == 0) ? 1 : 0;
    return 1;
}

int EventDataDetails_Wait3::run() {
    if (ev_->freezeFlag) *ev_->freezeFlag = value_;
    return 1;
}

int EventDataDetails_SetEventCount::run() {
    ev_->eventCounter = value_;
    return 1;
}

int EventDataDetails_SetEventControlNumber::run() {
    if (ev_->controlNumber) *ev_->controlNumber = value_;
    return 1;
}

int EventDataDetails_WaitAllRunEvents::run() {
    ev_->rearmRequest = 1;
    return 1;
}

int EventDataDetails_CalcVariable::run() {
    switch (operation_) {
        case Set: ev_->setVariable(index_, value_); break;
        // Add and Subtract read the variable first, so they build on whatever value it holds at
        // that moment.
        case Add: ev_->setVariable(index_, ev_->getVariable(index_) + value_); break;
        case Subtract: ev_->setVariable(index_, ev_->getVariable(index_) - value_); break;
        default: break;
    }
    return 1;
}

int EventDataDetails_ChangeStage::run() {
    ev_->setVariable(EventVar::StageChange, stage_);
    return 1;
}

int EventDataDetails_ReleaseSkill::run() {
    ev_->setVariable(EventVar::SkillRelease, skill_);
    return 1;
}

int EventDataDetails_SetScoreToVariable::run() {
    if (ev_->score) ev_->setVariable(index_, scorePoints(*ev_->score));
    return 1;
}

int EventDataDetails_SetDifficulty::run() {
    if (level_ >= 1 && level_ <= 3) ev_->difficulty = static_cast<uint8_t>(level_);
    return 1;
}

int EventDataDetails_ScoreReset::run() {
    if (ev_->score) resetScoreCombo(*ev_->score);
    return 1;
}
