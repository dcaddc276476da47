// People on two legs: the hero, his rival in both his forms, the knight and the priest. One body
// with the outfit deciding its build, clothes, head and weapon.
#pragma once

#include "tools/datagen/Rig.h"

enum class Weapon { None, Sword, Broadsword, Katana, Staff };
enum class HeadGear { SpikyHair, LongHair, Helm, Hood };

struct Outfit {
    Build build;
    Rgba skin = Hex(0xf2d0b0), hair = Hex(0x1e2438);
    Rgba coat = Hex(0x2a4a8c), coatLight = Hex(0x4068b8), legs = Hex(0x1b2440), boots = Hex(0x2a1e18);
    Rgba glove = Hex(0x3a2a22), accent = Hex(0xf4f4f4), trim = Hex(0xd8b040);
    Rgba blade = Hex(0xdff8ff), bladeGlow = Hex(0x7fdcff, 0.0f);
    Rgba eye = Hex(0x181018);
    float torsoW = 14, limbW = 6.5f;
    HeadGear headGear = HeadGear::SpikyHair;
    Weapon weapon = Weapon::Sword;
    bool coatTails = false, scarf = false, cape = false, wings = false, halo = false, robe = false;
    bool armour = false, shield = false;
};

// Draws a figure on `fig` (a clear canvas), feet on `ground`, facing right unless `mirror`; gives
// the joints it used.
Joints DrawHumanoid(Canvas& fig, const Outfit& o, const Pose& p, float cx, float ground, float unit, bool mirror);

// Draws a figure into a cell of a sheet with its silhouette rim.
void PaintHumanoidCell(Canvas& sheet, const Outfit& o, const Pose& p, float cellX, float cellY, float cellW,
                       float cellH, float feetLine, bool mirror = false);

// An arm drawn apart from the body, to be turned by the game toward an aim: the shoulder at `shoulder`
// in the cell at (cellX, cellY), the arm pointing right. kind 0 holds a laser emitter, 1 a pistol, 2 a
// plasma cannon, 3 a machine gun; `flash` 0 none, 1 and 2 two muzzle flashes.
void PaintAimedArm(Canvas& sheet, const Outfit& o, float cellX, float cellY, float cellW, float cellH, Pt shoulder,
                   int kind, int flash);

// The outfits of the people of the game.
Outfit HeroOutfit();
Outfit RivalOutfit();   // Enemy10
Outfit AngelOutfit();   // Enemy12
Outfit KnightOutfit();  // Enemy01
Outfit PriestOutfit();  // Enemy07
