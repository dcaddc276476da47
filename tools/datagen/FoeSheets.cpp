// The sheets of the armed people the hero fights: the sword fighter (Enemy01, dressed as a knight),
// the lancer (Enemy07, dressed as a priest), the rival (Enemy10) and the rival risen with wings (Enemy12).
#include <array>
#include <map>
#include <string>

#include "tools/datagen/Humanoid.h"
#include "tools/datagen/People.h"

namespace {

using Sheet = std::array<Pose, 9>;

Pose KnightStance(int b = 0) {
    float k = float(b);
    return P(4 + k, 0, 0, 35 + k, 50 - k, 35 + k, 60 + k, 16, 12 + 2 * k, -14, 10 + 2 * k).Blade(-45 + 2 * k);
}
Pose PriestStance(int b = 0) {
    float k = float(b);
    return P(2 + k, 0, 0, 45, 40 - 2 * k, -10, 20, 10, 5 + 2 * k, -10, 5 + 2 * k).Blade(-84 + k).Head(3 * k);
}
Pose RivalStance(int b = 0) {
    float k = float(b);
    return P(8 + k, 0, 0, 40 + k, 45, 30 + k, 50, 20, 15 + 2 * k, -18, 12 + 2 * k).Blade(-20 + k).Flutter(0.15f * k);
}
Pose Hover(float beat) { return P(2, 0, 0, 30, 40, -20, 30, 10, 15, -10, 25).Air(40 + 6 * beat).Wing(beat).Blade(60); }
Pose Kneel() { return P(8, 0, 0, 50, 110, 45, 115, 80, 95, 10, 100).Head(25); }

const std::map<std::string, Sheet>& FoeSheets() {
    static const std::map<std::string, Sheet> sheets = {
        // 0-2 stand, 3 hurt on the ground, 4 hurt in the air and dead, 5 landing as it appears,
        // 6 guard behind the shield, 7 frozen stiff by a script, 8 kneeling in prayer
        {"Enemy01_Stand",
         {KnightStance(0), KnightStance(1), KnightStance(2),
          P(-25, 0, 0, -30, 30, -60, 40, 30, 20, -25, 20).Blade(-110).Head(-15),
          P(-40, 0, 0, 120, 20, 150, 30, 45, 50, 10, 60).Blade(-150).Head(-20),
          P(20, 0, 0, 45, 40, 30, 70, 60, 100, -15, 80).Blade(-10),
          P(0, 0, 0, 20, 110, 70, 60, 25, 20, -25, 15).Blade(-80).ShieldUp(),
          P(0, 0, 0, 10, 5, -5, 5, 4, 0, -4, 0).Blade(62), Kneel().Blade(-90)}},
        // 0-6 the walk: contact, down, passing for each foot, and a step up
        {"Enemy01_Walk",
         {P(6, 0, 0, 30, 50, 40, 60, 28, 4, -24, 12).Blade(-40), P(7, 0, 0, 32, 50, 38, 60, 14, 24, -12, 42).Blade(-40),
          P(6, 0, 0, 34, 50, 36, 60, 0, 8, 10, 70).Blade(-40), P(6, 0, 0, 36, 50, 34, 60, -24, 12, 28, 4).Blade(-40),
          P(7, 0, 0, 34, 50, 36, 60, -12, 42, 14, 24).Blade(-40), P(6, 0, 0, 32, 50, 38, 60, 10, 70, 0, 8).Blade(-40),
          P(5, 0, 0, 30, 50, 40, 60, 20, 6, -20, 30).Blade(-40), KnightStance(), KnightStance()}},
        // 0 wind-up, 1 lunge, 2 raised sword, 3 strike, 4 recovery
        {"Enemy01_Attack",
         {P(-5, 0, 0, 140, 70, 30, 60, 25, 20, -25, 15).Blade(-172),
          P(25, 0, 0, -20, 30, 40, 60, 60, 60, -45, 15).Blade(170).Speed(0.6f),
          P(10, 0, 0, 150, 20, 40, 60, 50, 40, -40, 15).Blade(-125),
          P(30, 0, 0, 80, 0, 30, 60, 55, 45, -45, 10).Blade(35).Sweep(-110, 40),
          P(20, 0, 0, 45, 10, 35, 60, 45, 35, -35, 15).Blade(70), KnightStance(), KnightStance(), KnightStance(),
          KnightStance()}},
        // 0-3 stand (0 also walking), 4 hurt, 5 thrown up and dead, 6-7 the lunge, 8 waiting, arms folded
        {"Enemy07_Stand",
         {PriestStance(0), PriestStance(1), PriestStance(2), PriestStance(3),
          P(-25, 0, 0, 20, 30, -60, 30, 30, 20, -20, 20).Blade(-120).Head(-15),
          P(-45, 0, 0, 120, 20, 150, 20, 40, 40, 0, 50).Blade(-160).Head(-20),
          P(-10, 0, 0, 20, 80, -40, 30, 35, 40, -30, 30).Blade(170),
          P(35, 0, 0, 85, 0, -60, 20, 60, 30, -55, 10).Blade(-5).Speed(0.8f).Flutter(0.8f),
          P(0, 0, 0, 30, 100, 20, 110, 6, 3, -6, 3).Blade(-92).Head(10)}},
        // 0 kneeling in prayer
        {"Enemy07_Stand2",
         {Kneel().Blade(-90), Kneel().Blade(-90).Head(30), Kneel().Blade(-90), PriestStance(), PriestStance(),
          PriestStance(), PriestStance(), PriestStance(), PriestStance()}},
        // 0-3 stand, 4 hurt, 5 thrown up, 6 guard
        {"Enemy10_Stand",
         {RivalStance(0), RivalStance(1), RivalStance(2), RivalStance(3),
          P(-25, 0, 0, -30, 30, -60, 40, 30, 20, -25, 20).Blade(-110).Head(-15).Flutter(0.5f),
          P(-45, 0, 0, 130, 20, 160, 20, 40, 60, 10, 80).Blade(-150).Head(-25).Flutter(0.6f),
          P(5, 0, 0, 120, 100, 110, 110, 25, 20, -25, 15).Blade(-5), RivalStance(), RivalStance()}},
        // 0-5 the walk
        {"Enemy10_Walk",
         {P(9, 0, 0, 35, 45, 25, 50, 30, 4, -26, 12).Blade(-20).Flutter(0.3f),
          P(9, 0, 0, 37, 45, 27, 50, 4, 10, 8, 70).Blade(-20).Flutter(0.3f),
          P(8, 0, 0, 39, 45, 29, 50, -16, 6, 26, 40).Blade(-20).Flutter(0.3f),
          P(9, 0, 0, 37, 45, 27, 50, -26, 12, 30, 4).Blade(-20).Flutter(0.3f),
          P(9, 0, 0, 35, 45, 25, 50, 8, 70, 4, 10).Blade(-20).Flutter(0.3f),
          P(8, 0, 0, 33, 45, 23, 50, 26, 40, -16, 6).Blade(-20).Flutter(0.3f), RivalStance(), RivalStance(),
          RivalStance()}},
        // the close combo: 0 wind-up, 1 aiming, 2 first cut; 3-4 coiling, 5 rising cut; 6 turning, 7 the wide cut, 8 recovery
        {"Enemy10_Attack01",
         {P(-5, 0, 0, 150, 50, 140, 60, 30, 25, -25, 15).Blade(-150).Flutter(0.2f),
          P(10, 0, 0, 60, 40, 50, 50, 45, 50, -35, 20).Blade(-10).Flutter(0.2f),
          P(30, 0, 0, 95, 0, 80, 10, 55, 40, -45, 10).Blade(10).Sweep(-130, 20).Flutter(0.6f),
          P(15, 0, 0, -20, 30, -10, 40, 40, 45, -30, 20).Blade(160).Flutter(0.3f),
          P(20, 0, 0, -30, 20, -20, 40, 50, 60, -35, 25).Blade(165).Flutter(0.3f),
          P(0, 0, 0, 160, 0, 150, 10, 40, 25, -35, 10).Blade(-70).Sweep(140, -70).Flutter(0.6f),
          P(10, 0, 0, -90, 20, 90, 20, 40, 40, -40, 30).Blade(180).Flutter(0.4f),
          P(25, 0, 0, 90, 0, -90, 10, 55, 35, -50, 10).Blade(0).Sweep(170, 5).Flutter(0.7f),
          P(10, 0, 0, 40, 20, -30, 30, 30, 25, -30, 15).Blade(60).Flutter(0.3f)}},
        // 0 dropping on the player, 1 the body behind the machine gun (2-4 its arm, painted apart),
        // 6 the dash, 7 the cut after it
        {"Enemy10_Attack02",
         {P(10, 0, 0, 20, 0, -30, 30, 40, 70, -10, 50).Air(40).Blade(90).Flutter(1),
          P(10, 0, 0, 90, 0, 40, 60, 35, 30, -35, 20).Armless().Hand(2).Flutter(0.3f), RivalStance(), RivalStance(),
          RivalStance(), RivalStance(), P(40, 0, 0, -50, 20, -60, 30, 70, 40, -65, 15).Blade(175).Speed(1).Flutter(1),
          P(25, 0, 0, 100, 0, -70, 20, 60, 30, -55, 10).Blade(-10).Sweep(150, -10).Flutter(0.6f), RivalStance()}},
        // 0-4 hovering on beating wings, 6 the shield broken, stunned, 8 falling in defeat
        {"Enemy12_Attack01",
         {Hover(-1), Hover(-0.5f), Hover(0), Hover(0.5f), Hover(1), Hover(0),
          P(-25, 0, 0, 130, 20, 150, 20, 40, 60, 10, 70).Air(30).Wing(-0.6f).Eyes(0).Head(-20).Blade(-140), Hover(0.3f),
          P(-50, 0, 0, 160, 20, 175, 20, 30, 40, 10, 60).Air(20).Tilt(-30).Wing(-1).Eyes(0).Head(-30).Blade(170)}},
        // the bow: 0 raising it, 1 drawing, 2 full draw, 3 loosed, 4 after; 5 calling the stars; 6 drawing again
        {"Enemy12_Attack02",
         {P(5, 0, 0, 70, 10, 40, 60, 10, 15, -10, 25).Air(40).Bow(0),
          P(5, 0, 0, 85, 0, 70, 100, 10, 15, -10, 25).Air(40).Bow(0.5f),
          P(3, 0, 0, 90, 0, 80, 130, 10, 15, -10, 25).Air(40).Bow(1).Glow(0.3f),
          P(8, 0, 0, 90, 0, 20, 20, 10, 15, -10, 25).Air(40).Bow(0).Flutter(0.4f),
          P(4, 0, 0, 70, 10, 10, 30, 10, 15, -10, 25).Air(40).Bow(0),
          P(-8, 0, 0, 175, 0, -30, 30, 10, 15, -10, 25).Air(40).Hand(1).Glow(0.8f).Head(-20).Wing(1),
          P(3, 0, 0, 90, 0, 80, 130, 10, 15, -10, 25).Air(40).Bow(1).Glow(0.6f).Wing(0.5f), Hover(0), Hover(0)}},
        // 0 braking, 1 the dashing cut, 2 gathering light, 3 letting it go (also healing);
        // 6-7 the rival's own defeat: on one knee, fallen
        {"Enemy12_Attack03",
         {P(-15, 0, 0, 40, 40, -30, 40, 30, 30, -10, 40).Air(35).Blade(40).Flutter(0.6f),
          P(30, 0, 0, 95, 0, -80, 10, 40, 40, -20, 40).Air(35).Blade(0).Sweep(150, 0).Speed(0.8f).Flutter(1),
          P(-5, 0, 0, -20, 110, -25, 110, 12, 15, -12, 25).Air(40).Hand(1).Glow(0.7f).Wing(0.5f),
          P(5, 0, 0, 120, 0, -120, 0, 12, 15, -12, 25).Air(40).Hand(1).Glow(1.2f).Wing(1), Hover(0), Hover(0),
          P(30, 0, 0, 20, 30, -10, 40, 80, 95, 10, 100).Blade(95).Head(25).Eyes(0),
          P(0, 0, 0, 150, 10, 190, 20, 88, 5, 84, 10).Lying().Eyes(0), Hover(0)}},
    };
    return sheets;
}

}  // namespace

bool PaintFoeCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    auto it = FoeSheets().find(sheet);
    if (it == FoeSheets().end()) return false;
    const Pose& p = it->second[size_t(cell.index % 9)];
    auto has = [&](const char* s) { return sheet.find(s) != std::string::npos; };
    Outfit o = has("Enemy01")   ? KnightOutfit()
               : has("Enemy07") ? PriestOutfit()
               : has("Enemy10") ? RivalOutfit()
                                : AngelOutfit();
    if (has("Enemy12_Attack03") && (cell.index == 6 || cell.index == 7))
        o = RivalOutfit();  // the rival before his rise
    float feet = has("Enemy01") ? kEnemy01FeetLine : kFeetLine;
    if (has("Enemy01")) o.build.scale = 0.92f;                            // within its hit box: 140 above its position
    if (has("Enemy10_Attack02") && cell.index >= 2 && cell.index <= 4) {  // the machine-gun arm, turned about (20, 150)
        Outfit arm = o;
        PaintAimedArm(c, arm, cell.x, cell.y, cell.w, cell.h, {20, cell.h / 2}, 3, cell.index - 2);
        return true;
    }
    PaintHumanoidCell(c, o, p, cell.x, cell.y, cell.w, cell.h, feet);
    return true;
}
