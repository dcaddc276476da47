// The actions on the script, the screen and the sound: tables of each action's effect on a minimal
// scene, the hand-over of pictures and buttons to the layers, tweens, and number pictures.
#include <gtest/gtest.h>

#include <functional>

#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/MusicTable.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventNumberGraph.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "screen/ClickObject.h"
#include "tests/events/EventTestKit.h"
#include "tests/media/MediaFiles.h"
#include "tests/support/TestEnv.h"

namespace {

// Runs one action once, in an event of its own, and returns what run answered.
int runOnce(EventDataDetails& a) { return a.run(); }

}  // namespace

TEST(EventActions, WaitLetsTheNextActionRunInItsNthFrameAndStartsAgainAfterwards) {
    struct Case {
        int n;
        int frameOfNext;
    };
    // The table covers Wait(n) for several n. Wait(2), for example, answers 0 on its first run and
    // nonzero on its second, so the next action runs in frame 2. An n of 0 or less behaves like 1.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{60, 60}, Case{-5, 1}}) {
        EventDataDetails_Wait wait(c.n);
        for (int pass = 0; pass < 2; ++pass) {  // the same action waits again in a rerun
            int frame = 1;
            while (runOnce(wait) == 0) ++frame;
            EXPECT_EQ(frame, c.frameOfNext) << "Wait(" << c.n << ") pass " << pass;
            // The counter is back at 0 after the wait ends, which is why the second pass waits the
            // same number of frames.
            EXPECT_EQ(wait.counter, 0);
        }
    }
}

TEST(EventActions, FlowActionsOnVariablesCounterDifficultyAndScore) {
    using Setup = std::function<void(MiniScene&)>;
    using Check = std::function<void(MiniScene&)>;
    struct Case {
        const char* name;
        std::function<EventDataDetails*(Event*)> make;
        Setup setup;
        Check check;
    };
    using CV = EventDataDetails_CalcVariable;
    // These helpers build the per-case checks and setups. Every case that changes variable 3 first
    // sets it to 10, so Add gives 14, Subtract gives 6 and an unknown operation code, 3, leaves
    // 10.
    auto var3is = [](int v) { return [v](MiniScene& s) { EXPECT_EQ(s.ev.getVariable(3), v); }; };
    auto seed3 = [](MiniScene& s) { s.ev.setVariable(3, 10); };
    auto difficultyIs = [](int d) { return [d](MiniScene& s) { EXPECT_EQ(s.ev.difficulty, d); }; };
    auto startAt2 = [](MiniScene& s) { s.ev.difficulty = 2; };
    // ChangeStage writes its argument into variable 15 and ReleaseSkill into variable 16.
    // SetDifficulty accepts only 1 to 3, so 0 and 4 leave the difficulty at 2. ScoreReset clears
    // coolRank and memory but keeps the score.
    const Case cases[] = {
        {"CalcVariable(3 = 4)", [](Event* e) { return new CV(3, CV::Set, 4, e); }, seed3, var3is(4)},
        {"CalcVariable(3 += 4)", [](Event* e) { return new CV(3, CV::Add, 4, e); }, seed3, var3is(14)},
        {"CalcVariable(3 -= 4)", [](Event* e) { return new CV(3, CV::Subtract, 4, e); }, seed3, var3is(6)},
        {"CalcVariable op 3", [](Event* e) { return new CV(3, 3, 4, e); }, seed3, var3is(10)},
        {"SetEventCount(300)",
         [](Event* e) { return new EventDataDetails_SetEventCount(300, e); },
         {},
         [](MiniScene& s) { EXPECT_EQ(s.ev.eventCounter, 300); }},
        {"ChangeStage(7)",
         [](Event* e) { return new EventDataDetails_ChangeStage(7, e); },
         {},
         [](MiniScene& s) { EXPECT_EQ(s.ev.getVariable(15), 7); }},
        {"ReleaseSkill(12)",
         [](Event* e) { return new EventDataDetails_ReleaseSkill(12, e); },
         {},
         [](MiniScene& s) { EXPECT_EQ(s.ev.getVariable(16), 12); }},
        {"SetScoreToVariable(40)", [](Event* e) { return new EventDataDetails_SetScoreToVariable(40, e); },
         [](MiniScene& s) { s.score.score = 123456; }, [](MiniScene& s) { EXPECT_EQ(s.ev.getVariable(40), 123456); }},
        {"SetDifficulty(0)", [](Event* e) { return new EventDataDetails_SetDifficulty(0, e); }, startAt2,
         difficultyIs(2)},
        {"SetDifficulty(1)", [](Event* e) { return new EventDataDetails_SetDifficulty(1, e); }, startAt2,
         difficultyIs(1)},
        {"SetDifficulty(3)", [](Event* e) { return new EventDataDetails_SetDifficulty(3, e); }, startAt2,
         difficultyIs(3)},
        {"SetDifficulty(4)", [](Event* e) { return new EventDataDetails_SetDifficulty(4, e); }, startAt2,
         difficultyIs(2)},
        {"ScoreReset()", [](Event* e) { return new EventDataDetails_ScoreReset(e); },
         [](MiniScene& s) {
             s.score.score = 500;
             s.score.coolRank = 3.5f;
             s.score.memory = {1, 2, 3};
         },
         [](MiniScene& s) {
             EXPECT_EQ(s.score.score, 500);
             EXPECT_EQ(s.score.coolRank, 0.0f);
             EXPECT_TRUE(s.score.memory.empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MiniScene s;
        if (c.setup) c.setup(s);
        // The action is wrapped in an event of its own. One update of the runner must run it to
        // the end, which the Finished state below confirms.
        s.add({}, {c.make(&s.ev)});
        s.ev.update();
        EXPECT_EQ(s.ev.events.front()->state, Finished);
        c.check(s);
    }
}

TEST(EventActions, ControlWaitSetsOrTogglesTheInputEnableBytes) {
    // {mode, keys after, mouse after} from keys 0 / mouse 1, then from keys 1 / mouse 0.
    struct Case {
        int m;
        int keysA, mouseA, keysB, mouseB;
    };
    // The modes can be read off the two starts. Mode 0 flips keys and leaves mouse; 1 flips mouse
    // and leaves keys; 2 flips both. Modes 3 and 7 set both to 1, and 8 sets both to 0. Mode 4
    // sets keys to 0, 5 sets mouse to 1, 6 sets mouse to 0, and 9 leaves both as they were.
    const Case cases[] = {
        {0, 1, 1, 0, 0}, {1, 0, 0, 1, 1}, {2, 1, 0, 0, 1}, {3, 1, 1, 1, 0}, {4, 0, 1, 0, 0},
        {5, 0, 1, 1, 1}, {6, 0, 0, 1, 0}, {7, 1, 1, 1, 1}, {8, 0, 0, 0, 0}, {9, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        for (int start = 0; start < 2; ++start) {
            MiniScene s;
            s.input.keysEnabled = start == 0 ? 0 : 1;
            s.input.mouseEnabled = start == 0 ? 1 : 0;
            EventDataDetails_ControlWait action(c.m, &s.ev);
            // Every mode finishes in the run that applies it.
            EXPECT_EQ(action.run(), 1);
            EXPECT_EQ(s.input.keysEnabled, start == 0 ? c.keysA : c.keysB) << "ControlWait(" << c.m << ")";
            EXPECT_EQ(s.input.mouseEnabled, start == 0 ? c.mouseA : c.mouseB) << "ControlWait(" << c.m << ")";
        }
    }
}

TEST(EventActions, CameraActionsSetFollowModeZoomAndSlide) {
    // camera is shared by all tests, so it is reset before use and again at the end, so that no
    // follow mode or tween leaks into other tests.
    camera.init();
    EXPECT_EQ(EventDataDetails_SetForceCamera(4).run(), 1);
    EXPECT_EQ(camera.followMode, 4);

    EXPECT_EQ(EventDataDetails_SetCameraMagnification(150, 30).run(), 1);
    EXPECT_EQ(camera.zoomTween.target, 150);
    EXPECT_TRUE(camera.zoomTween.active);
    EXPECT_EQ(EventDataDetails_SlideCamera(450, -300, 240).run(), 1);
    EXPECT_EQ(camera.slideXTween.target, 450);
    EXPECT_EQ(camera.slideYTween.target, -300);
    EXPECT_EQ(camera.slideXTween.frames, 240);

    // -1 resets at once whatever frame count is given.
    EXPECT_EQ(EventDataDetails_SetCameraMagnification(-1, 60).run(), 1);
    EXPECT_EQ(camera.magnification, 100);
    EXPECT_FALSE(camera.zoomTween.active);
    EXPECT_EQ(camera.followMode, 0);
    EXPECT_EQ(camera.slideXTween.current, 0.0f);
    EXPECT_EQ(camera.slideYTween.current, 0.0f);
    camera.init();
}

TEST(EventActions, PlayMusicModeOneStopsEverythingAndOtherModesDoNothing) {
    musicTable.playing = {9991, 9992};
    // Any mode other than 1 leaves the playing list untouched, though the action still finishes.
    EXPECT_EQ(EventDataDetails_PlayMusic(2, 3).run(), 1);
    EXPECT_EQ(musicTable.playing.size(), 2u);
    EXPECT_EQ(EventDataDetails_PlayMusic(1).run(), 1);
    EXPECT_TRUE(musicTable.playing.empty());
    EXPECT_EQ(EventDataDetails_PlaySound(1132, 255).run(), 1);  // no sound loaded: plays nothing, finishes
}

namespace {

// Each CountedPicture adds one on construction and takes one away on destruction, so the count
// shows whether a picture was deleted and by whom.
int livePictures = 0;
struct CountedPicture : Picture {
    CountedPicture() { ++livePictures; }
    ~CountedPicture() override { --livePictures; }
};
// Registers a given picture, to watch who deletes it.
struct PictRegOf : EventDataDetails_PictReg {
    // Passes an already built picture to the base, instead of the variant with handle and values
    // that builds its own.
    PictRegOf(int layer, int slot, Picture* p, Event* ev) : EventDataDetails_PictReg(layer, slot, p, ev) {}
};

}  // namespace

TEST(EventActions, PictRegHandsItsPictureToTheLayerOnceAndFreesItOnlyWhenNeverRun) {
    {
        MiniScene s;
        // The action is destroyed at the end of this block without ever having run.
        PictRegOf unrun(1, 4, new CountedPicture(), &s.ev);
        EXPECT_EQ(livePictures, 1);
    }
    EXPECT_EQ(livePictures, 0);  // thrown away before its run: the action frees it

    {
        MiniScene s;
        auto* p = new CountedPicture();
        auto* reg = new PictRegOf(1, 4, p, &s.ev);
        // The second update below runs the action again.
        s.add<EventData_Endless>({}, {reg});
        s.ev.update();
        EXPECT_EQ((*s.ev.layer1)[4], p);
        EXPECT_EQ(reg->registered, 1);
        s.ev.update();  // run again: the picture stays where it is, once
        EXPECT_EQ((*s.ev.layer1)[4], p);
        EXPECT_EQ(livePictures, 1);
        // a later registration into the slot deletes it
        s.add({}, {new EventDataDetails_PictReg(1, 4, -1, 0, 0, 100, 0, 255, 0, 0, &s.ev)});
        s.ev.clearEvents();  // the action is gone; the layer still owns what it was given
        EXPECT_EQ(livePictures, 1);
    }
    EXPECT_EQ(livePictures, 0);  // the runner's end deletes the layer's pictures
}

TEST(EventActions, PictRegBuildsAVisiblePictureWithTheGivenValues) {
    MiniScene s;
    // The arguments map to layer 2, slot 59, handle 77, position (30, -300), scale 150, blend mode
    // 2, alpha 128, centred 1 and flip 1. The tint sum of 765 is 3 × 255.
    EventDataDetails_PictReg reg(2, 59, 77, 30, -300, 150, 2, 128, 1, 1, &s.ev);
    reg.run();
    Picture* p = (*s.ev.layer2)[59];
    EXPECT_EQ(p->vacant, 0);
    EXPECT_EQ(p->visible, 1);
    EXPECT_EQ(p->handle, 77);
    EXPECT_EQ(p->rect.x1, 30.0f);
    EXPECT_EQ(p->rect.y1, -300.0f);
    EXPECT_EQ(p->scale, 150.0f);
    EXPECT_EQ(p->blendMode, 2);
    EXPECT_EQ(p->alpha, 128.0f);
    EXPECT_EQ(p->centred, 1);
    EXPECT_EQ(p->flip, 1);
    EXPECT_EQ(p->tweening, 0);
    EXPECT_EQ(p->tint[0] + p->tint[1] + p->tint[2], 765);
}

TEST(EventActions, ClickObjectRegMakesAContinueButtonForKindOneAndAMenuButtonOtherwise) {
    for (int kind : {0, 1, 2}) {
        MiniScene s;
        // Kind 1 gives a ClickObject_Continue and kinds 0 and 2 give a ClickObject_Menu. The third
        // argument, 5, becomes the button's id, and the second, 12, is the slot in layer 2.
        EventDataDetails_ClickObjectReg reg(kind, 12, 5, -1, 100, 200, 100, 1, 255, 0, 0, &s.ev);
        reg.run();
        Picture* p = (*s.ev.layer2)[12];
        EXPECT_EQ(dynamic_cast<ClickObject_Continue*>(p) != nullptr, kind == 1) << kind;
        EXPECT_EQ(dynamic_cast<ClickObject_Menu*>(p) != nullptr, kind != 1) << kind;
        EXPECT_EQ(static_cast<ClickObject*>(p)->id, 5);
        EXPECT_EQ((*s.ev.layer1)[12]->vacant, 1);  // buttons live in layer 2
    }
}

TEST(EventActions, PictMoveStartsATweenThatEndsOnItsTargetsAndMinusOneThousandFadesToTheOtherEnd) {
    struct Case {
        float alphaNow;
        int frames;
        int alphaArg;
        int alphaAfter;
    };
    // An alpha argument of -1000 fades to the other end of the range from the current alpha: 255
    // goes to 0, and 0 goes to 255. A frame count of 0 acts as 1, so the target is reached on the
    // first draw.
    const Case cases[] = {
        {255, 10, -1000, 0}, {0, 10, -1000, 255}, {100, 0, 40, 40}, {100, 1, 40, 40}, {0, 4, 200, 200}};
    for (const Case& c : cases) {
        MiniScene s;
        // Registers the picture in layer 1, slot 20, with its starting alpha, so the move has
        // something to tween.
        EventDataDetails_PictReg(1, 20, -1, 0, 0, 100, 1, static_cast<int>(c.alphaNow), 0, 0, &s.ev).run();
        Picture* p = (*s.ev.layer1)[20];
        EventDataDetails_PictMove move(1, 20, c.frames, 30, -300, 400, c.alphaArg, &s.ev);
        EXPECT_EQ(move.run(), 1);  // finishes at once; the picture moves on its own
        const int frames = c.frames < 1 ? 1 : c.frames;
        // Every draw before the last must still fall short of the target alpha, so the tween
        // really spans the given frame count.
        for (int f = 1; f < frames; ++f) {
            s.ev.draw();
            EXPECT_NE(p->alpha, static_cast<float>(c.alphaAfter)) << "frame " << f;
        }
        s.ev.draw();
        EXPECT_EQ(p->rect.x1, 30.0f);
        EXPECT_EQ(p->rect.y1, -300.0f);
        EXPECT_EQ(p->scale, 400.0f);
        EXPECT_EQ(p->alpha, static_cast<float>(c.alphaAfter)) << "from " << c.alphaNow << " arg " << c.alphaArg;
        EXPECT_EQ(p->tweening, 0);
    }
}

TEST(EventActions, PictMoveDuringATweenStartsFromWhereThePictureIsAndPictDelHidesWithoutStoppingIt) {
    MiniScene s;
    EventDataDetails_PictReg(1, 2, -1, 0, 0, 100, 1, 0, 0, 0, &s.ev).run();
    Picture* p = (*s.ev.layer1)[2];
    EventDataDetails_PictMove(1, 2, 10, 100, 0, 100, 255, &s.ev).run();
    // Five of the ten steps from x 0 to 100 leave x at 50.
    for (int f = 0; f < 5; ++f) s.ev.draw();
    EXPECT_EQ(p->rect.x1, 50.0f);
    // The new five-frame move starts from where the picture is, x 50, not from the earlier tween's
    // start.
    EventDataDetails_PictMove(1, 2, 5, 0, 0, 100, 255, &s.ev).run();
    s.ev.draw();
    EXPECT_EQ(p->rect.x1, 40.0f);  // 50 back to 0 in five steps of 10

    EventDataDetails_PictDel(1, 2, &s.ev).run();
    EXPECT_EQ(p->visible, 0);
    EXPECT_EQ((*s.ev.layer1)[2], p);
    // Four more draws finish the five steps of 10 from 50, reaching 0.
    for (int f = 0; f < 4; ++f) s.ev.draw();
    EXPECT_EQ(p->rect.x1, 0.0f);  // the hidden picture kept tweening
    EXPECT_EQ(p->tweening, 0);
}

namespace {

// Digit strips of ten 4 x 2 (and 70 x 100) cells in which every pixel of digit d has red = 10 x (d + 1).
class NumberPictures : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache is cleared because the strips are cached by path, and each test writes its
        // own.
        releaseGraphCache();  // the strips are cached by path; each test writes its own
        ASSERT_TRUE(
            WritePng("digits.png", 40, 2, [](int x, int) { return 0xFF000000u | uint32_t(10 * (x / 4 + 1)) << 16; }));
        // the same in the 70 x 100 cells of the game's number strip
        ASSERT_TRUE(WritePng("digits70.png", 700, 100,
                             [](int x, int) { return 0xFF000000u | uint32_t(10 * (x / 70 + 1)) << 16; }));
    }
    // The digit drawn at x of the image, or -1 for a transparent pixel.
    static int digitAt(int image, int x) {
        const uint32_t c = TestReadImagePixel(image, x, 1);
        // A zero alpha byte means nothing was drawn there.
        if ((c >> 24) == 0) return -1;
        // The inverse of the strip's colouring: a red of 30 reads back as digit 2.
        return static_cast<int>((c >> 16) & 0xFF) / 10 - 1;
    }
    static int widthOf(int image) {
        int w = 0, h = 0;
        QueryImageSize(image, &w, &h);
        return w;
    }
    TempGameDir dir{false};
};

}  // namespace

TEST_F(NumberPictures, DigitsAreDrawnMostSignificantFirstAtMultiplesOfTheAdvance) {
    const int zero = makeNumberGraph(0, 4, 2, "digits.png", 4);
    ASSERT_GT(zero, 0);
    EXPECT_EQ(widthOf(zero), 4);
    EXPECT_EQ(digitAt(zero, 1), 0);

    const int n120 = makeNumberGraph(120, 4, 2, "digits.png", 4);
    ASSERT_GT(n120, 0);
    // Three digits at an advance of 4 make an image 12 wide. Pixels 1, 5 and 9 fall in the first,
    // second and third cells, which read 1, 2 and 0.
    EXPECT_EQ(widthOf(n120), 12);
    EXPECT_EQ(digitAt(n120, 1), 1);
    EXPECT_EQ(digitAt(n120, 5), 2);
    EXPECT_EQ(digitAt(n120, 9), 0);

    // A smaller advance overlaps the cells; the image stays digits x cell wide.
    const int packed = makeNumberGraph(98, 4, 2, "digits.png", 2);
    EXPECT_EQ(widthOf(packed), 8);
    // With an advance of 2, the 8 comes after the 9 and covers x 2 to 5, so x 3 reads 8. x 6 lies
    // beyond both cells and stays transparent.
    EXPECT_EQ(digitAt(packed, 0), 9);
    EXPECT_EQ(digitAt(packed, 3), 8);
    EXPECT_EQ(digitAt(packed, 6), -1);
}

TEST_F(NumberPictures, NegativeValueDrawsNothingAndAFailedImageIsNeitherSelectedNorDrawnOn) {
    const int negative = makeNumberGraph(-35, 4, 2, "digits.png", 4);
    ASSERT_GT(negative, 0);
    // The negative number still yields an image, but every pixel of it is transparent.
    for (int x = 0; x < widthOf(negative); ++x) EXPECT_EQ(digitAt(negative, x), -1) << x;

    // An image that cannot be made gives -1; drawing still goes to the target selected before.
    const int target = CreateRenderTargetImage(4, 2, 1);
    ASSERT_EQ(SelectDrawTarget(target), 0);
    ClearRenderTarget(nullptr);
    // A height of 0 is the failing case used here.
    EXPECT_EQ(makeNumberGraph(7, 4, 0, "digits.png", 4), -1);
    EXPECT_EQ(TestReadImagePixel(target, 1, 1) >> 24, 0u);  // no digit landed on it
    SelectDrawTarget(-2);
}

TEST_F(NumberPictures, TheDigitStripIsLoadedOnceForAnyNumberOfNumbers) {
    TestRecordCosts(1);
    for (const int value : {5, 120, 5}) ASSERT_GT(makeNumberGraph(value, 4, 2, "digits.png", 4), 0);
    int loads = 0;
    // Only the recorded costs that are loads of digits.png are counted, across all three calls
    // including the repeated 5.
    for (const TestCost& cost : TestTakeCosts()) loads += cost.load && cost.path == "digits.png";
    TestRecordCosts(0);
    EXPECT_EQ(loads, 1);
}

TEST_F(NumberPictures, RealTimeButtonShowsTheVariableAtEachRunAndReplacesTheFirst) {
    MiniScene s;
    EventDataDetails_ClickObjectReg_RealTime action(40, "digits70.png", 70, 300, 200, 100, 1, 255, 0, &s.ev);
    s.ev.setVariable(40, 120);
    EXPECT_EQ(action.run(), 1);
    auto* first = dynamic_cast<ClickObject_Menu*>((*s.ev.layer2)[23]);
    ASSERT_NE(first, nullptr);
    // The value 120 gives three digits of 70, 210 wide. x 75 falls in the second cell, which reads
    // 2.
    EXPECT_EQ(widthOf(first->handle), 210);
    EXPECT_EQ(digitAt(first->handle, 75), 2);
    EXPECT_EQ(first->rect.x1, 300.0f);
    EXPECT_EQ(first->centred, 0);
    s.ev.setVariable(40, 7);
    EXPECT_EQ(action.run(), 1);
    // The second run puts a new picture in the same slot, sized for the single digit 7.
    auto* second = dynamic_cast<ClickObject_Menu*>((*s.ev.layer2)[23]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(widthOf(second->handle), 70);
    EXPECT_EQ(digitAt(second->handle, 1), 7);
}
