// The ending. When the final boss falls the skills are loaded, skill 28 is released and the
// skills are saved (five frames apart, so the battle handles each request on its own), the music
// stops and the HUD and boss gauge go. When the boss's defeat has played out the ending scene runs:
// two stages under slow camera pans with the hero's drop, then the ending picture with the final
// score. A click on it fades to black and sets the counter to the finished-game value, on which the
// battle keeps the best score and returns to the title.
#include "events/scripts/EventScript.h"

#include "enemies/Enemy.h"
#include "events/EventDataInitiation_Buttons.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/scripts/StorySteps.h"

namespace {

constexpr int kEndingSlot = 21, kScoreWordSlot = 22, kScoreSlot = 23, kFadeSlot = 24;

}  // namespace

void EventScript::buildEnding() {
    using Check = EventDataInitiation_VariableCheck;
    // The defeat.
    StorySteps defeat(appendEvent(false, {new EventDataInitiation_EventCoop(KindEnemy12, 5, event)}, {}), event);
    defeat.setVar(EventVar::LoadSkills, 1).wait(5).releaseSkill(28).wait(5).setVar(EventVar::SaveSkills, 1);
    defeat.setVar(EventVar::BossGauge, 0).setVar(EventVar::HideHud, 1).stopMusic().wait(60);

    // The scene.
    auto* ev = appendEvent(false, {new EventDataInitiation_EventCoop(KindEnemy12, 10, event)}, {});
    StorySteps s(ev, event);
    s.wait(30).control(8);
    appendWipeIn(ev);
    s.wait(90).stopMusic().setVar(EventVar::HideHud, 1).stage(9).hidePlayer(true).placePlayer(1100, 1000).zoom(-1, 0);
    s.add(new EventDataDetails_ClickObjectReg(0, kEndingSlot, 21, "./Graphics/Ev_TrueED.png", 0, 0, 100, 1, 0, 0, 0,
                                              event));
    s.wait(90).music(12);
    appendWipeOut(ev);
    s.wait(120).slide(-700, 0, 360).wait(360);
    s.follow(4).placePlayer(300, 100).playerMethod(201).hidePlayer(false).wait(240);
    appendWipeIn(ev);
    s.wait(90).stage(10).hidePlayer(true);
    appendWipeOut(ev);
    s.wait(120).slide(-500, 0, 180).wait(180).slide(-250, 0, 240).wait(240).slide(0, 0, 420).wait(420).wait(60);
    s.move(kEndingSlot, 120, 0, 0, 100, 255, 2).wait(120);
    s.add(new EventDataDetails_ClickObjectReg(0, kScoreWordSlot, 22, "./Graphics/T_Score.png", 50, 520, 80, 1, 0, 0, 0,
                                              event));
    s.add(new EventDataDetails_SetScoreToVariable(EventVar::FinalScore, event));
    s.add(new EventDataDetails_ClickObjectReg_RealTime(EventVar::FinalScore, "./Graphics/T_Number.png", 45, 250, 520,
                                                       80, 1, 0, 0, event));
    s.move(kScoreWordSlot, 60, 50, 520, 80, 255, 2).move(kScoreSlot, 60, 250, 520, 80, 255, 2);
    s.setVar(EventVar::ChoiceState, 1);

    // The ending picture takes the click once the score is shown.
    const auto clickable = [this] { return new Check(EventVar::ChoiceState, Check::Equal, 1, event); };
    appendEvent(false, {clickable(), new EventDataInitiation_ClickObjectTouch(kEndingSlot, event)}, {});
    StorySteps end(appendEvent(false, {clickable(), new EventDataInitiation_ClickObjectPush(kEndingSlot, event)}, {}),
                   event);
    end.add(new EventDataDetails_ClickObjectReg(0, kFadeSlot, 20, "./Graphics/O_BlackOut.png", -300, 0, 100, 1, 0, 0, 1,
                                                event));
    end.move(kFadeSlot, 60, -300, 0, 100, 255, 2).wait(120).zoom(-1, 0).follow(0).count(EventCount::Ending);
}
