// Rows of the effects of the hero's skills, the darkness skill, the bosses, the enemies' heavy
// attacks and the story events.
#include <vector>

#include "core/FloatPoint.h"
#include "effects/EffectsOfBosses.h"
#include "effects/EffectsOfEnemyAttacks.h"
#include "effects/EffectsOfEvents.h"
#include "effects/EffectsOfMurvex.h"
#include "effects/EffectsOfSkills.h"
#include "platform/testing.h"
#include "tools/effectsheet/SheetRows.h"

namespace {

// Random results that spread the grains and give one of them the longest life (180), so that the
// row's lifetime is fixed.
void sandOfLongestLife(bool landing) {
    // The single entry 3 comes first in the queue, ahead of the per-grain values.
    std::vector<int> results{3};  // the rising speed
    // Landing gives 20 grains of four values (81 results in all). The other kind gives 30 grains
    // of three values, since it has no height (91 in all).
    for (int i = 0; i < (landing ? 20 : 30); ++i) {
        // These are simple modular spreads, not random. For i = 1 they give place 37, height 7,
        // drift 13 and life 29, and for i = 19 the landing place is 703 % 601 = 102.
        results.push_back(i * 37 % (landing ? 601 : 401));  // the place
        // The height is pushed between place and drift only when landing, so the two queue layouts
        // differ grain by grain.
        if (landing) results.push_back(i * 7 % 31);         // the height
        results.push_back(i * 13 % (landing ? 41 : 21));    // the drift
        // Grain 0 gets 80, the largest value i·29 % 81 can give. No other grain below 30 reaches
        // 80, because that needs i ≡ 67 (mod 81). Grain 0 is therefore the only one with the top
        // life value.
        results.push_back(i == 0 ? 80 : i * 29 % 81);       // the life
    }
    // This runs from the row's prepare, which drawRow calls after TestSeedRandom and before make,
    // so the queued values are in place when the effect is constructed.
    TestQueueRandom(results);
}

// "3 …" sorts after "2 attacks, souls and the saucer", so these rows follow that family. Rows
// whose lambda ignores the FloatRect (Murvex05, WhiteOut, OneUp, CurseShot, ShieldBreak,
// SoulAbsorb, ScrewAttack) are made without the owner's point. For Murvex04 (1801 updates, speed
// 5), the last sample is at update 1800, when the owner has moved from x 2000 to 11000 and the
// view has followed it. The two TalvrinDodge rows differ only in the last argument, and their
// lifetimes are 31 and 46.
const bool skillRowsListed = addSheetRows(
    "3 skills, bosses and events",
    {
        {.name = "Force2",
         .make = [](FloatRect at) { return new Effect_Force2(true, at); },
         .updates = 41,
         .viewX = 120,
         .viewY = 40},
        {.name = "Vector", .make = [](FloatRect at) { return new Effect_Vector(at, 120, 3, 1, 0.6f); }, .updates = 121},
        {.name = "Saber", .make = [](FloatRect at) { return new Effect_Saber(at, true); }, .updates = 61},
        {.name = "Saber2", .make = [](FloatRect at) { return new Effect_Saber2(at, true); }, .updates = 31},
        {.name = "Capture1", .make = [](FloatRect at) { return new Effect_Capture1(at); }, .updates = 181},
        {.name = "Capture2", .make = [](FloatRect at) { return new Effect_Capture2(at, true); }, .updates = 601},
        {.name = "TakeshiWarp in",
         .make = [](FloatRect at) { return new Effect_TakeshiWarp(at, 1, true); },
         .updates = 31},
        {.name = "TakeshiWarp out",
         .make = [](FloatRect at) { return new Effect_TakeshiWarp(at, 0, false); },
         .updates = 31},
        {.name = "TakeshiAdvent",
         .make = [](FloatRect at) { return new Effect_TakeshiAdvent(at, false); },
         .updates = 6001,
         .magnification = 50,
         .viewY = 200},
        {.name = "TalvrinDodge 0",
         .make = [](FloatRect at) { return new Effect_TalvrinDodge(at, true, 0); },
         .updates = 31},
        {.name = "TalvrinDodge 8",
         .make = [](FloatRect at) { return new Effect_TalvrinDodge(at, true, 8); },
         .updates = 46},
        {.name = "TalvrinDodgeEye",
         .make = [](FloatRect at) { return new Effect_TalvrinDodgeEye(at, true); },
         .updates = 11},
        {.name = "ElderSandCloud 0",
         .make = [](FloatRect at) { return new Effect_ElderSandCloud(0, at); },
         .updates = 181,
         .magnification = 60,
         .viewX = -200,
         .viewY = 200,
         .prepare = [] { sandOfLongestLife(true); }},
        {.name = "ElderSandCloud 1",
         .make = [](FloatRect at) { return new Effect_ElderSandCloud(1, at); },
         .updates = 181,
         .magnification = 60,
         .viewX = -200,
         .viewY = 200,
         .prepare = [] { sandOfLongestLife(false); }},
        {.name = "Thermal", .make = [](FloatRect at) { return new Effect_Thermal(true, at); }, .updates = 201},
        {.name = "ButaneAlert", .make = [](FloatRect at) { return new Effect_ButaneAlert(at, true); }, .updates = 101},
        {.name = "StarCall", .make = [](FloatRect at) { return new Effect_StarCall(at, true); }, .updates = 51},
        {.name = "GodBless", .make = [](FloatRect at) { return new Effect_GodBless(at); }, .updates = 661},
        {.name = "Murvex01",
         .make = [](FloatRect at) { return new Effect_Murvex01(at, true); },
         .updates = 1802,
         .magnification = 60},
        {.name = "Murvex02",
         .make = [](FloatRect at) { return new Effect_Murvex02(at, true); },
         .updates = 1802,
         .magnification = 60,
         .viewY = 50},
        {.name = "Murvex03",
         .make = [](FloatRect at) { return new Effect_Murvex03(0, at); },
         .updates = 302,
         .magnification = 60,
         .viewY = -120},
        {.name = "Murvex04",
         .make = [](FloatRect at) { return new Effect_Murvex04(at, 0); },
         .updates = 1801,
         .magnification = 50,
         .ownerSpeedX = 5,
         .viewX = -200,
         .viewY = -150},  // the view marches with the column
        {.name = "Murvex05", .make = [](FloatRect) { return new Effect_Murvex05(120, 200); }, .updates = 262},
        {.name = "WhiteOut", .make = [](FloatRect) { return new Effect_WhiteOut(); }, .updates = 362},
        {.name = "OneUp", .make = [](FloatRect) { return new Effect_OneUp(); }, .updates = 103, .viewY = -40},
        {.name = "TakeshiBlast",
         .make = [](FloatRect at) { return new Effect_TakeshiBlast(at, 30, 60, 30, 1.2f, 2.6f); },
         .updates = 123,
         .magnification = 40,
         .viewX = -300,
         .viewY = 400},
        {.name = "AngelTakeshiDown",
         .make = [](FloatRect at) { return new Effect_AngelTakeshiDown(at); },
         .updates = 421,
         .magnification = 60},
        {.name = "CurseShot",
         .make = [](FloatRect) { return new Effect_CurseShot(0.3); },
         .updates = 60,
         .endless = true,
         .ownerSpeedX = 4},
        {.name = "ShieldBreak", .make = [](FloatRect) { return new Effect_ShieldBreak(); }, .updates = 31},
        {.name = "SoulAbsorb",
         .make = [](FloatRect) { return new Effect_SoulAbsorb(); },
         .updates = 41,
         .prepare =
             [] {
                 // Six fixed results are queued after the row's seed is set and before the effect
                 // is made, fixing the values it draws at construction.
                 TestQueueRandom({10, 0, 45, 10, 20, 250});
             }},
        {.name = "PrayHeart",
         .make = [](FloatRect at) { return new Effect_PrayHeart(at); },
         .updates = 401,
         .magnification = 70,
         .viewY = -250},
        {.name = "HeartBeat", .make = [](FloatRect at) { return new Effect_HeartBeat(at); }, .updates = 121},
        {.name = "PrayHeart_InComing",
         .make = [](FloatRect at) { return new Effect_PrayHeart_InComing(at); },
         .updates = 181,
         .magnification = 40},
        {.name = "EnergyCharge",
         .make = [](FloatRect at) { return new Effect_EnergyCharge(at); },
         .updates = 381,
         .magnification = 40},
        {.name = "ThrowDrug",
         .make = [](FloatRect at) { return new Effect_ThrowDrug(at); },
         .updates = 122,
         .viewX = 80,
         .viewY = 40},
        {.name = "ScrewAttack", .make = [](FloatRect) { return new Effect_ScrewAttack(1); }, .updates = 31},
    });

}  // namespace
