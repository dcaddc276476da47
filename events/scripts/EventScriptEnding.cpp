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

// Layer-2 slots; the ending picture and the score word are buttons with their slot as id.
constexpr int kEndingSlot = 21, kScoreWordSlot = 22, kScoreSlot = 23, kFadeSlot = 24;
constexpr uint8_t kFadeId = 20;
// The final boss's signals: its defeat, and the end of its defeat's play.
constexpr uint8_t kFinalBossDefeated = 5, kFinalBossGone = 10;
// The skill the final boss's defeat releases.
constexpr int kLastSkill = 28;

}  // namespace

void EventScript::buildEnding() {
    using Check = EventDataInitiation_VariableCheck;
    // The defeat.
    StorySteps defeat(
        appendEvent(false, {new EventDataInitiation_EventCoop(KindEnemy12, kFinalBossDefeated, event)}, {}), event);
    defeat.setVar(EventVar::LoadSkills, 1).wait(5).releaseSkill(kLastSkill).wait(5).setVar(EventVar::SaveSkills, 1);
    defeat.setVar(EventVar::BossGauge, 0).setVar(EventVar::HideHud, 1).stopMusic().wait(60);

    // The scene.
    auto* ev = appendEvent(false, {new EventDataInitiation_EventCoop(KindEnemy12, kFinalBossGone, event)}, {});
    StorySteps s(ev, event);
    s.wait(30).control(Controls::BothOff);
    appendWipeIn(ev);
    s.wait(90).stopMusic().setVar(EventVar::HideHud, 1).stage(StageId::PeaceVillage).hidePlayer(true);
    s.placePlayer(1100, 1000).zoom(-1, 0);
    s.button(ButtonKind::Menu, kEndingSlot, kEndingSlot, "./Graphics/Ev_TrueED.png",
             {.blend = Blend::Alpha, .alpha = 0});
    s.wait(90).music(MusicId::Ending);
    appendWipeOut(ev);
    s.wait(120).slide(-700, 0, 360).wait(360);
    s.follow(CameraFollow::Stay).placePlayer(300, 100).playerMethod(HeroMethod::Landing).hidePlayer(false).wait(240);
    appendWipeIn(ev);
    s.wait(90).stage(StageId::Empire).hidePlayer(true);
    appendWipeOut(ev);
    s.wait(120).slide(-500, 0, 180).wait(180).slide(-250, 0, 240).wait(240).slide(0, 0, 420).wait(420).wait(60);
    s.move(kEndingSlot, 120, 0, 0, 100, 255, 2).wait(120);
    s.button(ButtonKind::Menu, kScoreWordSlot, kScoreWordSlot, "./Graphics/T_Score.png",
             {.x = 50, .y = 520, .scale = 80, .blend = Blend::Alpha, .alpha = 0});
    s.add(new EventDataDetails_SetScoreToVariable(EventVar::FinalScore, event));
    s.number(EventVar::FinalScore, "./Graphics/T_Number.png", 45,
             {.x = 250, .y = 520, .scale = 80, .blend = Blend::Alpha, .alpha = 0});
    s.move(kScoreWordSlot, 60, 50, 520, 80, 255, 2).move(kScoreSlot, 60, 250, 520, 80, 255, 2);
    s.setVar(EventVar::ChoiceState, 1);

    // The ending picture takes the click once the score is shown.
    const auto clickable = [this] { return new Check(EventVar::ChoiceState, Check::Equal, 1, event); };
    appendEvent(false, {clickable(), new EventDataInitiation_ClickObjectTouch(kEndingSlot, event)}, {});
    StorySteps end(appendEvent(false, {clickable(), new EventDataInitiation_ClickObjectPush(kEndingSlot, event)}, {}),
                   event);
    end.button(ButtonKind::Menu, kFadeSlot, kFadeId, kBlackOutFile,
               {.x = -300, .blend = Blend::Alpha, .alpha = 0, .flip = true});
    end.move(kFadeSlot, 60, -300, 0, 100, 255, 2).wait(120).zoom(-1, 0).follow(CameraFollow::Limited);
    end.count(EventCount::Ending);
}
