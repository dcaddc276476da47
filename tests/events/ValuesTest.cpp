// What an action or trigger gives back as its values: every value it was made with, in the order
// its constructor takes them, so that two builds of a script that differ in any value read apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Buttons.h"
#include "events/EventDataInitiation_Checks.h"
#include "screen/Picture.h"
#include "tests/events/EventTestKit.h"

// Each row pairs an action built with values chosen to differ from one another, including
// negatives such as -999, with the text its values() must give: the values joined by a comma and a
// space, an enum written as its number (Subtract reads 2) and a picture written as image: and its
// number.
TEST(ScriptValues, EveryActionGivesBackEachValueItWasMadeWithInOrder) {
    MiniScene s;
    // Actions that act on the scene take this event as their last argument; Wait, PlaySound,
    // PlayMusic and the camera actions are made without one.
    Event* e = &s.ev;
    struct ValuesRow {
        // A shared_ptr because a vector built from a brace list copies its elements, which a
        // unique_ptr would not allow; the rows delete their actions when the test ends.
        std::shared_ptr<EventDataDetails> action;
        // Empty for an action made with no value but its event, as Wait2 is.
        std::string text;
    };
    // Two ClickObjectReg rows differ in their first value, so they show that the kind is read back
    // as the action keeps it, not as it was passed.
    const std::vector<ValuesRow> rows = {
        {std::make_shared<EventDataDetails_Wait>(61), "61"},
        {std::make_shared<EventDataDetails_Wait2>(e), ""},
        {std::make_shared<EventDataDetails_Wait3>(1, e), "1"},
        {std::make_shared<EventDataDetails_SetEventCount>(-999, e), "-999"},
        {std::make_shared<EventDataDetails_SetEventControlNumber>(998, e), "998"},
        {std::make_shared<EventDataDetails_CalcVariable>(23, EventDataDetails_CalcVariable::Subtract, 7, e),
         "23, 2, 7"},
        {std::make_shared<EventDataDetails_ChangeStage>(9, e), "9"},
        {std::make_shared<EventDataDetails_ReleaseSkill>(34, e), "34"},
        {std::make_shared<EventDataDetails_SetScoreToVariable>(40, e), "40"},
        {std::make_shared<EventDataDetails_SetDifficulty>(3, e), "3"},
        {std::make_shared<EventDataDetails_PlaySound>(604, 254), "604, 254"},
        {std::make_shared<EventDataDetails_PlayMusic>(0, 17), "0, 17"},
        {std::make_shared<EventDataDetails_ControlWait>(8, e), "8"},
        {std::make_shared<EventDataDetails_SetForceCamera>(4), "4"},
        {std::make_shared<EventDataDetails_SetCameraMagnification>(250, 40), "250, 40"},
        {std::make_shared<EventDataDetails_SlideCamera>(-600, 30, 200), "-600, 30, 200"},
        {std::make_shared<EventDataDetails_AddEnemy>(50, 700, 880, e), "50, 700, 880"},
        {std::make_shared<EventDataDetails_AddEnemy2>(47, -1, 100, 500, e), "47, -1, 100, 500"},
        {std::make_shared<EventDataDetails_AddEnemyDelay>(60, e), "60"},
        {std::make_shared<EventDataDetails_RunPMethod>(201, e), "201"},
        {std::make_shared<EventDataDetails_RunEMethod>(10, 14, e), "10, 14"},
        {std::make_shared<EventDataDetails_Execute>(19, e), "19"},
        {std::make_shared<EventDataDetails_SetPlayerPos>(300, 500, 1, e), "300, 500, 1"},
        {std::make_shared<EventDataDetails_SetEnemyPos>(2, 600, 850, 0, e), "2, 600, 850, 0"},
        {std::make_shared<EventDataDetails_NonDraw>(1, e), "1"},
        {std::make_shared<EventDataDetails_AddEffect_Player>(1, e), "1"},
        {std::make_shared<EventDataDetails_PictReg>(1, 20, 7, 1200, -5, 100, 1, 254, 0, 1, e),
         "1, 20, image:7, 1200, -5, 100, 1, 254, 0, 1"},
        {std::make_shared<EventDataDetails_ClickObjectReg>(1, 5, 2, 8, 400, 250, 120, 0, 255, 1, 0, e),
         "1, 5, 2, image:8, 400, 250, 120, 0, 255, 1, 0"},
        {std::make_shared<EventDataDetails_ClickObjectReg>(3, 41, 41, 9, 400, 375, 100, 1, 0, 1, 0, e),
         "0, 41, 41, image:9, 400, 375, 100, 1, 0, 1, 0"},  // any kind but 1 makes a menu button
        {std::make_shared<EventDataDetails_ClickObjectReg_RealTime>(40, "./Graphics/T_Number.png", 45, 250, 520, 80, 1,
                                                                    0, 1, e),
         "40, ./Graphics/T_Number.png, 45, 250, 520, 80, 1, 0, 1"},
        {std::make_shared<EventDataDetails_PictMove>(2, 55, 30, -300, 0, 100, -1000, e),
         "2, 55, 30, -300, 0, 100, -1000"},
        {std::make_shared<EventDataDetails_PictDel>(1, 12, e), "1, 12"},
    };
    // The dynamic type's name tells which row failed, since every row is seen through the base
    // pointer; its spelling depends on the compiler.
    for (const ValuesRow& r : rows) {
        EXPECT_EQ(r.action->values(), r.text) << typeid(*r.action).name();
    }
}

// Triggers follow the same rule as actions: the check's AtLeast is written as its number, 2,
// between the variable and the value.
TEST(ScriptValues, EveryTriggerGivesBackEachValueItWasMadeWith) {
    MiniScene s;
    Event* e = &s.ev;
    using Check = EventDataInitiation_VariableCheck;
    struct TriggerValuesRow {
        std::shared_ptr<EventDataInitiation> trigger;
        std::string text;
    };
    // NextStage is made with its event alone, so its text is empty.
    const std::vector<TriggerValuesRow> rows = {
        {std::make_shared<EventDataInitiation_EvCount>(3101, e), "3101"},
        {std::make_shared<EventDataInitiation_EvCountEqual>(-3, e), "-3"},
        {std::make_shared<Check>(24, Check::AtLeast, 5, e), "24, 2, 5"},
        {std::make_shared<EventDataInitiation_RestEnemy>(2, e), "2"},
        {std::make_shared<EventDataInitiation_PlayerLife>(0, e), "0"},
        {std::make_shared<EventDataInitiation_NextStage>(e), ""},
        {std::make_shared<EventDataInitiation_KeyInputCheck>(28, e), "28"},
        {std::make_shared<EventDataInitiation_EventCoop>(16, 10, e), "16, 10"},
        {std::make_shared<EventDataInitiation_ClickObjectTouch>(21, e), "21"},
        {std::make_shared<EventDataInitiation_ClickObjectRelease>(22, e), "22"},
        {std::make_shared<EventDataInitiation_ClickObjectPush>(23, e), "23"},
    };
    // As with actions, the typeid name marks the failing trigger class.
    for (const TriggerValuesRow& r : rows) {
        EXPECT_EQ(r.trigger->values(), r.text) << typeid(*r.trigger).name();
    }
}

// Once handed over, the picture is the layer's and may be gone: only the layer and slot remain.
TEST(ScriptValues, ARegisteringActionGivesOnlyItsLayerAndSlotOnceTheLayerOwnsItsPicture) {
    MiniScene s;
    // Layer 1, slot 20, image 7; the button below is made with kind 0 and ends up on layer 2, the
    // layer its replacement targets.
    EventDataDetails_PictReg picture(1, 20, 7, 1200, 0, 100, 0, 255, 0, 1, &s.ev);
    EventDataDetails_ClickObjectReg button(0, 40, 40, 8, 400, 200, 100, 1, 0, 1, 0, &s.ev);
    // Running both hands their pictures to the layers; the replacements must come after this, or
    // there would be nothing handed over to delete.
    picture.run();
    button.run();
    // The replacement leaves the action only the layer and slot to read back, as the picture it
    // made may no longer exist.
    s.ev.replacePicture(1, 20, new Picture());  // the layer deletes the handed-over pictures
    s.ev.replacePicture(2, 40, new Picture());
    // Only two values now, against the ten the same action gives before it runs.
    EXPECT_EQ(picture.values(), "1, 20");
    EXPECT_EQ(button.values(), "2, 40");
}
