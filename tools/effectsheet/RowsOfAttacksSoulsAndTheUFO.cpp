// Rows of the effects of attacks, shots, landings, the stage door, souls and the saucer.
#include "core/FloatPoint.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfGround.h"
#include "effects/EffectsOfSouls.h"
#include "effects/EffectsOfTheUFO.h"
#include "tools/effectsheet/SheetRows.h"

namespace {

// The force trail and the soul pickup are set up field by field by their owners.
Effect* forceTrail(FloatRect) {
    // The FloatRect is ignored here. The trail learns where its owner is only when drawRow passes
    // the moving owner to draw on each update.
    auto* e = new Effect_Force();
    // Facing 1 is the only field set, matching what the other rows pass as their true flag.
    e->facing = 1;
    return e;
}

// Unlike forceTrail, this uses the world point, and sets it as the position after construction.
Effect* soulPickup(FloatRect at) {
    auto* e = new Effect_GetSoul();
    e->facing = 1;
    // This is the owner's point at the moment of making. With ownerSpeed left at 0, the view keeps
    // this point at viewY (-60) from its centre.
    e->position = at;
    return e;
}

// The returned true only gives the call a place to run during static initialisation, before main
// reads sheetRows. A row without endless must finish on exactly its updates count. For example,
// Landing (361) is sampled at updates 1, 52, … 360, since 1 + 359·k/7 with k from 0 to 7 gives
// that spread, and it must report finishing at 361. An endless row must still run after its count:
// Plasma2 is sampled from 1 to 100 while its owner moves 12 per update.
const bool attackRowsListed = addSheetRows(
    "2 attacks, souls and the saucer",
    {
        {.name = "NoseBleed",
         .make = [](FloatRect at) { return new Effect_NoseBleed(at, true); },
         .updates = 26,
         .viewX = 150},
        {.name = "Force", .make = forceTrail, .updates = 61, .ownerSpeedX = 8},
        {.name = "Plasma2",
         .make = [](FloatRect at) { return new Effect_Plasma2(90, at, 0.0); },
         .updates = 100,
         .endless = true,
         .ownerSpeedX = 12},
        {.name = "PlasmaSmoke", .make = [](FloatRect at) { return new Effect_PlasmaSmoke(false, at); }, .updates = 61},
        {.name = "Clip", .make = [](FloatRect at) { return new Effect_Clip(at, true); }, .updates = 31, .viewX = 100},
        {.name = "Bomb", .make = [](FloatRect at) { return new Effect_Bomb(true, at); }, .updates = 41},
        {.name = "Landing", .make = [](FloatRect at) { return new Effect_Landing(true, at); }, .updates = 361},
        {.name = "Landing2", .make = [](FloatRect at) { return new Effect_Landing2(true, at); }, .updates = 81},
        {.name = "StageDoor",
         .make = [](FloatRect at) { return new Effect_StageDoor(at, true); },
         .updates = 240,
         .endless = true},
        {.name = "HeavyClip",
         .make = [](FloatRect at) { return new Effect_HeavyClip(true, at); },
         .updates = 61,
         .viewX = 180},
        {.name = "Laser",
         .make = [](FloatRect at) { return new Effect_Laser(at, pointAt(0, 0), 0.2); },
         .updates = 61,
         .magnification = 70,
         .viewX = 400,
         .viewY = 80},
        {.name = "Ghost",
         .make = [](FloatRect at) { return new Effect_Ghost(at); },
         .updates = 360,
         .endless = true,
         .viewY = -50},
        {.name = "Soul", .make = [](FloatRect at) { return new Effect_Soul(at); }, .updates = 40, .endless = true},
        {.name = "SoulTrail", .make = [](FloatRect at) { return new Effect_SoulTrail(true, at); }, .updates = 31},
        {.name = "GetSoul", .make = soulPickup, .updates = 41, .viewY = -60},
        {.name = "ShiftCure",
         .make = [](FloatRect at) { return new Effect_ShiftCure(at); },
         .updates = 61,
         .viewY = -80},
        {.name = "LifeCtrl", .make = [](FloatRect at) { return new Effect_LifeCtrl(at); }, .updates = 51},
        {.name = "Defence", .make = [](FloatRect at) { return new Effect_Defence(true, at); }, .updates = 31},
        {.name = "UFOBlast",
         .make = [](FloatRect at) { return new Effect_UFOBlast(at, pointAt(0, 0), 1.1); },
         .updates = 301,
         .magnification = 50,
         .viewX = 500,
         .viewY = 500},
        {.name = "UFOTargetting",
         .make = [](FloatRect at) { return new Effect_UFOTargetting(60, at, 1.1f); },
         .updates = 61,
         .magnification = 50,
         .viewX = 500,
         .viewY = 500},
        {.name = "MissileFlare",
         .make = [](FloatRect at) { return new Effect_MissileFlare(at, 0.0); },
         .updates = 31,
         .viewX = -120,
         .viewY = -40},
        {.name = "Nuclear",
         .make = [](FloatRect at) { return new Effect_Nuclear(at); },
         .updates = 270,
         .magnification = 60,
         .viewY = -250},
        {.name = "UFOExplode",
         .make = [](FloatRect at) { return new Effect_UFOExplode(at); },
         .updates = 241,
         .magnification = 50},
        {.name = "UFOCattleMutilation",
         .make = [](FloatRect at) { return new Effect_UFOCattleMutilation(at); },
         .updates = 1201,
         .magnification = 70,
         .viewY = 400},
    });

}  // namespace
