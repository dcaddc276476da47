/*
 * StatusGauge draws the player's life and soul from integers read through pointers set from
 * outside, and EnemyLifeGauge draws a boss bar from a value and maximum copied into it; each turns
 * a ratio into a pixel length inside the image's blanks. StatusGauge::update advances the two
 * counters drawLife animates with: the fill pulse angle and the warning blink.
 */
#include "screen/Hud.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/Angles.h"
#include "core/GraphCache.h"
#include "core/PingPongCounter.h"
#include "core/Properties.h"
#include "platform/platform.h"

StatusGauge::StatusGauge() : blink(new PingPongCounter(true, 80, 0)) {
    // Every cell starts at -1, the empty value the single graphs default to.
    std::fill(std::begin(lifeGraphs), std::end(lifeGraphs), -1);
    std::fill(std::begin(soulGraphs), std::end(soulGraphs), -1);
    // Eight 100-pixel cells, the 100 by 100 parts drawLife cuts out.
    loadImageGridCached(8, 4, 2, 100, 100, lifeGraphs, "./Graphics/O_LifeGage.png");
    loadImageGridCached(2, 1, 2, battleKeys.bounded("SoulGage_Graphic_Width"),
                        battleKeys.bounded("SoulGage_Graphic_Height"), soulGraphs, "./Graphics/O_SoulGage.png");
    backGraph = loadImageCached("./Graphics/O_LifeGageBack.png");
    warningGraph = loadImageCached("./Graphics/O_LifeWarning.png");
}

StatusGauge::~StatusGauge() { delete blink; }

void StatusGauge::update() {
    decoAngle += static_cast<float>(battleKeys.bounded("LifeGage_Deco_CountUp"));
    // Wrapping at 180 keeps the sine in drawLife at 0 or above; with a count-up of 6 the angle
    // runs 0, 6, …, 174, then 0, a pulse every 30 frames.
    if (decoAngle >= 180.0f) decoAngle = 0.0f;
    blink->step();
}

void StatusGauge::drawBack(int32_t value) {
    if (value != backValue) {
        // After a change each call draws 10 darker: 290, 280, … until 0 thirty calls later, where
        // it stays until the value changes again.
        backBrightness = 300;
        backValue = value;
    }
    if (backBrightness > 0) backBrightness -= 10;
    SetDrawTint(backBrightness, backBrightness, backBrightness);
    DrawImageStretched(battleKeys.bounded("LifeGage_Graphic_Back_X"), battleKeys.bounded("LifeGage_Graphic_Back_Y"),
                       battleKeys.bounded("LifeGage_Graphic_Back_X2"), battleKeys.bounded("LifeGage_Graphic_Back_Y2"),
                       backGraph, 1);
    SetDrawTint(255, 255, 255);
}

int32_t StatusGauge::lifePercent() const {
    if (!lifeValue || !lifeMax || *lifeMax <= 0) return 0;
    // A life far below 0 (a blow whose damage saturated) or far above its maximum stays a percent
    // that the gauge's sums can take.
    const double percent = static_cast<double>(static_cast<float>(*lifeValue) / static_cast<float>(*lifeMax) * 100.0f);
    return static_cast<int32_t>(std::clamp(percent, -double{kBoundedKeyLimit}, double{kBoundedKeyLimit}));
}

int32_t StatusGauge::lifeState(int32_t percent) {
    // With borders 50 and 20: 60 gives 0, 30 gives 1, 10 gives 2, and 0 or a negative percent
    // gives 3.
    if (percent > battleKeys.bounded("LifeGage_State0_Bordor")) return 0;
    if (percent > battleKeys.bounded("LifeGage_State1_Bordor")) return 1;
    return percent >= 1 ? 2 : 3;
}

void StatusGauge::drawLife() {
    const int percent = lifePercent();
    const int up = battleKeys.bounded("LifeGage_Graphic_UpBlank");
    const int length = battleKeys.bounded("LifeGage_Graphic_Length");
    const int down = battleKeys.bounded("LifeGage_Graphic_DownBlank");
    // The fill's top row: with blanks 10 and 10, length 100 and 25 %, 10 + 80 × 75 / 100 = 70; a
    // lower percent starts lower and shows less fill.
    const int fillTop = static_cast<int>(static_cast<float>(up) + static_cast<float>(length - up - down) *
                                                                      static_cast<float>(100 - percent) / 100.0f);
    const int state = lifeState(percent);
    float brightness = 255.0f;
    // States 2 and 3 pulse the fill: the correction plus up to 255 at angle 90.
    if (state >= 2) {
        brightness = static_cast<float>(battleKeys.bounded("LifeGage_Deco_Correction")) +
                     std::sin(decoAngle / 180.0f * kPi) * 255.0f;
    }

    const int warningPoint = battleKeys.bounded("LifeGage_Warning_Point");
    const bool warn = percent < warningPoint;
    int warnAlpha = 0;
    // With the warning point at 30 and 10 %, 255 − 10 × 255 / 30 = 170; the max keeps a point of 0
    // or less from dividing by zero.
    if (warn) warnAlpha = static_cast<int>(255.0 - static_cast<double>(percent) * 255.0 / std::max(warningPoint, 1));
    SetBlendState(1, warnAlpha);
    // This pass draws every frame, at opacity 0 while the percent is at or above the warning
    // point.
    DrawImageRotated(400, 300, 1.0, 0.0, warningGraph, 1, 0);
    SetBlendState(0, 0);
    if (warn) {
        // The second pass grows and fades with blink: at 40 it draws at scale 1.1 and opacity
        // warnAlpha − 80.
        SetBlendState(2, static_cast<int>(static_cast<float>(warnAlpha) - static_cast<float>(blink->value) * 2.0f));
        DrawImageRotated(400, 300, static_cast<double>(static_cast<float>(blink->value) / 400.0f + 1.0f), 0.0,
                         warningGraph, 1, 0);
        SetBlendState(0, 0);
    }

    const int x = battleKeys.bounded("LifeGage_Pos_X");
    const int y = battleKeys.bounded("LifeGage_Pos_Y");
    // Three passes: the fill cell in black, the same cell lit from fillTop down at the pulse
    // brightness, then the frame cell over both.
    SetDrawTint(0, 0, 0);
    DrawImagePart(x, y, 0, 0, 100, 100, lifeGraphs[4 + state], 1, 0);
    const int t = static_cast<int>(brightness);
    SetDrawTint(t, t, t);
    DrawImagePart(x, y + fillTop, 0, fillTop, 100, length, lifeGraphs[4 + state], 1, 0);
    SetDrawTint(255, 255, 255);
    DrawImagePart(x, y, 0, 0, 100, 100, lifeGraphs[state], 1, 0);
}

void StatusGauge::drawSoul() {
    float percent = 0.0f;
    if (soulValue && soulMax && *soulMax > 0) {
        percent = static_cast<float>(*soulValue) / static_cast<float>(*soulMax) * 100.0f;
    }
    const int left = battleKeys.bounded("SoulGage_Graphic_LeftBlank");
    const int width = battleKeys.bounded("SoulGage_Graphic_Width");
    const int right = battleKeys.bounded("SoulGage_Graphic_RightBlank");
    const int height = battleKeys.bounded("SoulGage_Graphic_Height");
    // With blanks 5 and 5, width 105 and 50 %, 5 + 95 × 50 / 100 = 52 pixels.
    const int fillWidth =
        static_cast<int>(static_cast<float>(left) + static_cast<float>(width - left - right) * percent / 100.0f);
    const int x = battleKeys.bounded("SoulGage_Pos_X");
    const int y = battleKeys.bounded("SoulGage_Pos_Y");
    // Fill first, so the frame is drawn over its edge.
    DrawImagePart(x, y, 0, 0, fillWidth, height, soulGraphs[1], 1, 0);
    DrawImagePart(x, y, 0, 0, width, height, soulGraphs[0], 1, 0);
}

EnemyLifeGauge::EnemyLifeGauge() {
    fillGraph = loadImageCached("./Graphics/O_EnemyLifeGage02.png");
    backGraph = loadImageCached("./Graphics/O_EnemyLifeGage01.png");
}

int32_t EnemyLifeGauge::fillWidth() const {
    if (max <= 0) return 0;
    // With width 200, value 30 and max 120: 25 %, so 50 pixels.
    const float percent = static_cast<float>(value) / static_cast<float>(max) * 100.0f;
    return static_cast<int32_t>(static_cast<float>(battleKeys.bounded("EnemyLifeGage_Graphic_Width")) * percent /
                                100.0f);
}

void EnemyLifeGauge::draw() {
    DrawImageStretched(battleKeys.bounded("EnemyLifeGage_Graphic_Back_X"),
                       battleKeys.bounded("EnemyLifeGage_Graphic_Back_Y"),
                       battleKeys.bounded("EnemyLifeGage_Graphic_Back_X2"),
                       battleKeys.bounded("EnemyLifeGage_Graphic_Back_Y2"), backGraph, 1);
    DrawImagePart(battleKeys.bounded("EnemyLifeGage_Pos_X"), battleKeys.bounded("EnemyLifeGage_Pos_Y"), 0, 0,
                  fillWidth(), battleKeys.bounded("EnemyLifeGage_Graphic_Length"), fillGraph, 1, 0);
}
