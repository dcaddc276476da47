// The hero's picture sheets: one pose per cell, in the order the hero's actions show them.
#include <array>
#include <map>
#include <string>

#include "tools/datagen/Humanoid.h"
#include "tools/datagen/People.h"

namespace {

using Sheet = std::array<Pose, 9>;

// The ready stance: sword forward and up, feet apart; `breath` 0..3 lowers it a little.
Pose Stance(int breath = 0) {
    // Each breath step adds 1 to the first value and 2 to the blade angle and to several leg
    // values. For example, breath 0 gives a blade of -38, and breath 3 gives P(8, 0, 0, 33, 52,
    // -21, 41, 18, 20, -16, 18) with a blade of -32.
    float b = float(breath);
    return P(5 + b, 0, 0, 30 + b, 55 - b, -18 - b, 35 + 2 * b, 18, 14 + 2 * b, -16, 12 + 2 * b).Blade(-38 + 2 * b);
}
// A near-neutral pose with Hand(2) and no blade call. The ToTheSky sheets use it, sometimes with a
// head tilt added, and it fills their spare cells.
Pose Upright() { return P(1, 0, 0, 12, 10, -12, 10, 8, 4, -8, 4).Hand(2); }

// The map is built once, on the first call, as a function-local static, and is returned by
// reference after that. Keys are sheet names without the "Talvrin_" prefix. Every entry holds
// exactly nine poses because Sheet is a fixed array, so cells an animation does not use are filled
// with Stance or Upright. Editing a sheet means keeping each pose at the index its cell number
// names.
const std::map<std::string, Sheet>& HeroSheets() {
    static const std::map<std::string, Sheet> sheets = {
        // 0-3 idle, 4 warp, 5 rising in a jump, 6-8 falling
        {"Stand",
         {Stance(0), Stance(1), Stance(2), Stance(3),
          P(12, 0, 0, 70, 80, 60, 90, 25, 50, -20, 40).Hand(2).Glow(0.6f).Fade(0.55f),
          P(-4, 0, 0, 120, 30, -40, 40, 70, 95, 5, 60).Air(40).Blade(-60).Flutter(0.3f),
          P(0, 0, 0, 110, 20, -100, 20, 10, 20, -8, 35).Air(30).Blade(-30).Flutter(0.7f),
          P(0, 0, 0, 120, 15, -110, 15, 14, 30, -4, 25).Air(30).Blade(-25).Flutter(0.8f),
          P(0, 0, 0, 130, 10, -120, 10, 6, 15, -12, 40).Air(30).Blade(-20).Flutter(0.9f)}},
        // 0-7 one stride of each foot: contact, down, passing, up
        {"Walk",
         {P(8, 0, 0, 22, 60, 30, 30, 32, 4, -28, 12).Blade(-25).Flutter(0.2f),
          P(9, 0, 0, 26, 58, 18, 30, 20, 22, -18, 40).Blade(-28).Flutter(0.25f),
          P(8, 0, 0, 30, 56, 0, 30, 2, 8, 8, 75).Blade(-30).Flutter(0.2f),
          P(7, 0, 0, 34, 54, -18, 30, -15, 6, 28, 40).Blade(-32).Flutter(0.15f),
          P(8, 0, 0, 38, 52, -30, 30, -28, 12, 32, 4).Blade(-34).Flutter(0.2f),
          P(9, 0, 0, 34, 54, -18, 30, -18, 40, 20, 22).Blade(-32).Flutter(0.25f),
          P(8, 0, 0, 30, 56, 0, 30, 8, 75, 2, 8).Blade(-30).Flutter(0.2f),
          P(7, 0, 0, 26, 58, 18, 30, 28, 40, -15, 6).Blade(-28).Flutter(0.15f),
          P(8, 0, 0, 22, 60, 30, 30, 32, 4, -28, 12).Blade(-25).Flutter(0.2f)}},
        // 0 going down, 1-3 crouched, 4 guarding, 5 driven back behind the guard, 6 standing, head bowed
        {"Crouch",
         {P(15, 0, 0, 35, 60, -10, 40, 45, 70, -10, 60).Blade(-25),
          P(22, 0, 0, 40, 70, 10, 60, 70, 120, 10, 110).Blade(-20),
          P(24, 0, 0, 42, 68, 12, 62, 72, 124, 12, 112).Blade(-18),
          P(26, 0, 0, 44, 66, 14, 64, 74, 128, 14, 114).Blade(-16),
          P(10, 0, 0, 80, 70, 70, 80, 30, 30, -25, 20).Blade(-80).Head(5),
          P(-22, 0, 0, 60, 90, 40, 100, 30, 50, -30, 10).Blade(-100).Head(-10).Flutter(0.5f),
          P(2, 0, 0, 15, 10, -10, 10, 8, 4, -8, 4).Blade(70).Head(20),
          P(22, 0, 0, 40, 70, 10, 60, 70, 120, 10, 110).Blade(-20),
          P(24, 0, 0, 42, 68, 12, 62, 72, 124, 12, 112).Blade(-18)}},
        // 0-4 the quick dash, 5 warp, 6 hurt, 7 hurt and thrown up, 8 down
        {"Quick",
         {P(35, 0, 0, -40, 20, -60, 30, 55, 60, -50, 30).Blade(170).Speed(0.6f).Flutter(0.8f),
          P(38, 0, 0, -45, 18, -62, 28, 60, 70, -55, 35).Blade(172).Speed(0.9f).Flutter(0.9f),
          P(40, 0, 0, -50, 15, -65, 25, 65, 80, -60, 40).Blade(175).Speed(1).Flutter(1),
          P(38, 0, 0, -45, 18, -62, 28, 60, 70, -55, 35).Blade(172).Speed(0.8f).Flutter(0.9f),
          P(25, 0, 0, -20, 30, -40, 30, 45, 50, -35, 25).Blade(160).Speed(0.3f).Flutter(0.6f),
          P(0, 0, 0, 60, 100, 50, 110, 10, 20, -10, 20).Hand(2).Glow(0.8f).Fade(0.5f).Air(10),
          P(-28, 0, 0, -40, 30, -80, 40, 35, 20, -20, 30).Blade(-120).Head(-15).Eyes(0).Flutter(0.5f),
          P(-45, 0, 0, 140, 20, 170, 20, 40, 60, 10, 80).Air(40).Blade(-150).Head(-25).Eyes(0).Flutter(0.6f),
          P(0, 0, 0, 150, 10, 190, 20, 88, 5, 84, 10).Lying().Eyes(0)}},
        // 0-2 first slash: wind-up, strike, recovery; 3-5 second slash rising; 6-8 the jumping strike
        {"Attack01",
         {P(-6, 0, 0, 150, 60, -30, 40, 30, 25, -25, 15).Blade(-150).Flutter(0.2f),
          P(25, 0, 0, 95, 5, -60, 30, 45, 35, -35, 10).Blade(5).Sweep(-120, 15).Flutter(0.4f),
          P(18, 0, 0, 55, 10, -40, 30, 40, 30, -30, 10).Blade(50).Flutter(0.2f),
          P(10, 0, 0, -30, 20, 20, 40, 35, 35, -30, 15).Blade(150).Flutter(0.2f),
          P(5, 0, 0, 150, 10, -60, 30, 40, 20, -35, 10).Blade(-75).Sweep(130, -70).Flutter(0.4f),
          P(2, 0, 0, 140, 20, -30, 30, 30, 20, -25, 10).Blade(-100).Flutter(0.2f),
          P(20, 0, 0, 40, 60, -20, 40, 60, 100, -10, 90).Blade(-20),
          P(20, 0, 0, 100, 10, -50, 30, 60, 90, 0, 70).Air(45).Blade(40).Sweep(-100, 60).Flutter(0.5f),
          P(15, 0, 0, 60, 10, -40, 30, 45, 60, -10, 40).Air(35).Blade(80).Flutter(0.5f)}},
        // 0-2 the dashing thrust: draw back, coil, thrust; 3-6 the strike in the air; 7 landing, 8 stance
        {"Attack02",
         {P(5, 0, 0, -30, 60, 20, 50, 25, 20, -25, 15).Blade(160),
          P(30, 0, 0, -50, 40, -20, 40, 60, 90, -40, 40).Blade(175).Flutter(0.2f),
          P(35, 0, 0, 88, 0, -80, 10, 65, 30, -65, 10).Blade(0).Speed(1).Flutter(1),
          P(-8, 0, 0, 160, 40, -40, 40, 50, 80, 0, 60).Air(50).Blade(-140).Flutter(0.3f),
          P(5, 0, 0, 140, 10, -50, 30, 50, 80, 0, 60).Air(50).Blade(-80).Flutter(0.4f),
          P(25, 0, 0, 75, 0, -60, 30, 40, 70, -10, 40).Air(45).Blade(60).Sweep(-110, 70).Flutter(0.6f),
          P(20, 0, 0, 50, 10, -40, 30, 40, 60, -10, 40).Air(40).Blade(95).Flutter(0.5f),
          P(25, 0, 0, 60, 50, -30, 40, 60, 100, -20, 80).Blade(40), Stance()}},
        // 0-3 the uppercut: crouch, coil, rising cut, in the air; 4-7 the cut to both sides
        {"Attack03",
         {P(25, 0, 0, 20, 20, -20, 40, 65, 110, -5, 90).Blade(100),
          P(32, 0, 0, 15, 15, -25, 40, 75, 130, 0, 110).Blade(110),
          P(-5, 0, 0, 165, 5, -50, 20, 20, 10, -20, 30).Air(35).Blade(-85).Sweep(110, -85).Flutter(0.6f),
          P(-10, 0, 0, 170, 20, -30, 30, 50, 90, -5, 60).Air(55).Blade(-110).Flutter(0.6f),
          P(0, 0, 0, 160, 40, -20, 30, 30, 25, -30, 20).Blade(-160),
          P(15, 0, 0, 95, 0, -95, 0, 40, 30, -40, 20).Blade(0).Sweep(-150, 10).Flutter(0.3f),
          P(0, 0, 0, 95, 0, -95, 0, 45, 20, -45, 20).Blade(8).Sweep(170, 10).Flutter(0.5f),
          P(10, 0, 0, 50, 20, -40, 30, 30, 25, -25, 15).Blade(60), Stance()}},
        // 0-4 backstep, coil and dash strike; 6 the diving kick, 7 its landing
        {"Attack04",
         {P(-12, 0, 0, 40, 60, -20, 40, 30, 20, -40, 30).Blade(-30).Air(8),
          P(15, 0, 0, -20, 50, -30, 40, 55, 80, -35, 40).Blade(165),
          P(30, 0, 0, -40, 40, -40, 40, 65, 100, -45, 50).Blade(175).Flutter(0.2f),
          P(38, 0, 0, 90, 0, -90, 10, 70, 25, -70, 10).Blade(0).Speed(1).Flutter(1),
          P(20, 0, 0, 80, 5, -60, 20, 60, 30, -50, 20).Blade(10).Speed(0.3f).Flutter(0.6f), Stance(),
          P(-25, 0, 0, 150, 30, 120, 40, 75, 0, 20, 100).Air(40).Tilt(25).Blade(-130).Speed(0.6f).Flutter(0.8f),
          P(25, 0, 0, 60, 50, -30, 40, 60, 100, -20, 80).Blade(40), Stance()}},
        // 0-3 the lunge and its recovery; 4-7 gathering a force shot and letting it go
        {"Attack05",
         {P(30, 0, 0, 90, 0, -80, 10, 75, 30, -65, 5).Blade(2).Speed(0.8f).Flutter(0.9f),
          P(35, 0, 0, 95, 0, -85, 10, 80, 40, -70, 5).Blade(5).Speed(0.5f).Flutter(0.8f),
          P(15, 0, 0, 60, 40, -40, 30, 50, 40, -40, 20).Blade(-20).Flutter(0.4f), Stance(),
          P(5, 0, 0, -10, 100, -20, 100, 30, 25, -30, 20).Hand(1),
          P(0, 0, 0, -20, 110, -25, 110, 35, 30, -35, 25).Hand(1).Glow(0.45f),
          P(-3, 0, 0, -25, 115, -30, 110, 38, 35, -38, 25).Hand(1).Glow(0.8f),
          P(15, 0, 0, 90, 0, 85, 5, 45, 25, -45, 10).Hand(1).Glow(1).Flutter(0.6f), Stance()}},
        // 0-3 the dive: gather, leap, turn over, plunge; 4 the landing blow; 6 dropping feet first, 7 rising
        {"Attack06",
         {P(20, 0, 0, 40, 80, 20, 80, 60, 110, -10, 95).Blade(-30),
          P(-5, 0, 0, 170, 10, 160, 20, 30, 40, -20, 50).Air(40).Blade(-90).Flutter(0.3f),
          P(40, 0, 0, 120, 20, 90, 40, 60, 100, 20, 100).Air(50).Tilt(60).Blade(60).Flutter(0.4f),
          P(5, 0, 0, 10, 0, -20, 30, 20, 30, -10, 40).Air(40).Blade(90).Flutter(1),
          P(30, 0, 0, 40, 30, -50, 40, 70, 130, -20, 110).Blade(92),
          P(30, 0, 0, 40, 30, -50, 40, 70, 130, -20, 110).Blade(92),
          P(10, 0, 0, 60, 60, -40, 50, 50, 80, -10, 70).Air(30).Blade(-20).Flutter(0.9f),
          P(-4, 0, 0, 10, 15, -10, 15, 10, 5, -10, 5).Blade(80).Head(-5), Stance()}},
        // 0 pointing out a cut, 1 the cut; 2, 4-8 aimed arms and 3 the body they join (painted apart)
        {"Attack08",
         {P(10, 0, 0, 95, -5, -40, 30, 30, 25, -30, 20).Hand(1).Glow(0.3f),
          P(20, 0, 0, 80, 0, -60, 30, 40, 30, -30, 15).Blade(15).Sweep(-60, 40), Stance(), Stance(), Stance(), Stance(),
          Stance(), Stance(), Stance()}},
        // 0-4 the rising spin (2-4 turn round, 4 the finishing chop); 6-8 the backward hop with a strike
        {"Attack09",
         {P(20, 0, 0, -30, 40, 20, 60, 60, 100, -20, 80).Blade(170),
          P(0, 0, 0, 120, 20, -40, 30, 30, 20, -30, 40).Air(30).Blade(-60).Flutter(0.4f),
          P(0, 0, 0, 95, 0, -95, 0, 40, 60, -10, 50).Air(50).Tilt(-20).Blade(0).Sweep(-170, 0).Flutter(0.6f),
          P(0, 0, 0, -95, 0, 95, 0, 40, 60, -10, 50).Air(55).Tilt(20).Blade(180).Sweep(10, 170).Flutter(0.6f),
          P(25, 0, 0, 70, 0, -60, 20, 50, 70, -15, 50).Air(45).Blade(70).Sweep(-110, 70).Flutter(0.6f), Stance(),
          P(5, 0, 0, 40, 50, -20, 40, 30, 25, -25, 20).Blade(-20),
          P(25, 0, 0, 30, 60, -20, 50, 60, 100, -15, 90).Blade(-10),
          P(-20, 0, 0, 110, 0, -50, 30, 40, 60, 0, 70).Air(40).Blade(-20).Sweep(90, -30).Flutter(0.5f)}},
        // 3-6 the dash to the aimed point: backstep, coil, dash, strike
        {"Attack10",
         {Stance(), Stance(1), Stance(2), P(-12, 0, 0, 40, 60, -20, 40, 30, 20, -40, 30).Air(8).Blade(-30),
          P(25, 0, 0, -20, 50, -30, 40, 60, 90, -40, 40).Blade(170),
          P(38, 0, 0, -40, 20, -60, 30, 70, 40, -65, 15).Blade(175).Speed(1).Flutter(1),
          P(20, 0, 0, 130, 0, -60, 20, 50, 40, -40, 10).Blade(-50).Sweep(120, -60).Flutter(0.6f),
          P(10, 0, 0, 100, 20, -40, 30, 35, 25, -30, 15).Blade(-80), Stance()}},
        // 0-1 the clip strike, 2 a throw, 3 calling the stars, 4-5 circling clips, 6-7 force blast, 8 screw jump
        {"Attack11",
         {P(0, 0, 0, -40, 120, 30, 60, 30, 25, -30, 20).Hand(2),
          P(20, 0, 0, 90, 0, -50, 30, 45, 30, -35, 10).Hand(2).Speed(0.3f),
          P(15, 0, 0, 140, -20, -40, 30, 40, 30, -35, 15).Hand(1),
          P(-8, 0, 0, 175, 0, -30, 30, 20, 10, -20, 10).Hand(1).Glow(0.6f).Head(-20),
          P(5, 0, 0, 60, 110, 50, 120, 25, 20, -25, 20).Hand(2),
          P(0, 0, 0, 120, 0, -120, 0, 35, 20, -35, 20).Hand(1).Glow(0.4f),
          P(-5, 0, 0, -20, 110, -25, 110, 40, 30, -40, 25).Hand(1).Glow(0.6f),
          P(15, 0, 0, 90, 0, 85, 5, 45, 25, -45, 10).Hand(1).Glow(1).Flutter(0.5f),
          P(0, 0, 0, 175, 0, 170, 0, 5, 0, -5, 0).Air(40).Blade(-90).Flutter(0.8f)}},
        // 0-7 the leap and heavy clip: stance, two crouches, take-off, rise, top, fall, the blow
        {"Attack12",
         {Stance(), P(15, 0, 0, 20, 50, -20, 40, 45, 70, -20, 50).Blade(-10),
          P(22, 0, 0, 10, 40, -30, 40, 60, 100, -20, 80).Blade(0),
          P(-5, 0, 0, 150, 20, -40, 30, 30, 30, -30, 50).Air(30).Blade(-100).Flutter(0.3f),
          P(-10, 0, 0, 170, 30, 170, 40, 50, 80, 0, 60).Air(55).Blade(-160).Flutter(0.5f),
          P(-15, 0, 0, 190, 30, 185, 40, 60, 100, 10, 80).Air(60).Blade(-195).Flutter(0.5f),
          P(10, 0, 0, 140, 10, 130, 20, 50, 70, -10, 50).Air(45).Blade(-60).Flutter(0.8f),
          P(35, 0, 0, 60, 0, 55, 10, 70, 100, -40, 40).Blade(80).Sweep(-120, 85).Flutter(0.3f), Stance()}},
        // 0 drawing the line, 1 the blade put away after the strike
        {"Attack13",
         {P(10, 0, 0, 90, -10, -40, 30, 35, 25, -30, 20).Blade(0).Glow(0.4f),
          P(15, 0, 0, 30, 120, -30, 30, 40, 30, -30, 15).Hand(2), Stance(), Stance(), Stance(), Stance(), Stance(),
          Stance(), Stance()}},
        // the capture: 0 ready, 1-7 the chant gathering and raising the hands, 8 the capture shot
        {"Attack14_1",
         {P(5, 0, 0, 20, 30, -15, 30, 20, 15, -18, 12).Hand(2),
          P(3, 0, 0, 40, 100, 35, 105, 22, 15, -20, 12).Hand(1).Glow(0.15f),
          P(3, 0, 0, 45, 100, 40, 105, 22, 15, -20, 12).Hand(1).Glow(0.3f),
          P(2, 0, 0, 50, 100, 45, 105, 22, 15, -20, 12).Hand(1).Glow(0.45f),
          P(0, 0, 0, 80, 70, 75, 75, 22, 15, -20, 12).Hand(1).Glow(0.5f),
          P(-2, 0, 0, 110, 50, 105, 55, 22, 15, -20, 12).Hand(1).Glow(0.6f).Head(-5),
          P(-4, 0, 0, 140, 30, 135, 35, 22, 15, -20, 12).Hand(1).Glow(0.7f).Head(-10),
          P(-6, 0, 0, 170, 10, 165, 15, 22, 15, -20, 12).Hand(1).Glow(0.8f).Head(-15),
          P(20, 0, 0, 90, 0, -60, 30, 45, 30, -40, 10).Hand(1).Glow(0.7f)}},
        // 9 the power rising, 10-12 hovering in the chant, 13-16 drawing the blast back, 17 the blast
        {"Attack14_2",
         {P(-5, 0, 0, 170, 10, 165, 10, 20, 10, -20, 10).Hand(1).Glow(1).Air(10).Flutter(0.6f),
          P(0, 0, 0, 120, 20, -120, 20, 15, 20, -15, 30).Hand(1).Glow(1).Air(25).Flutter(0.7f),
          P(0, 0, 0, 130, 15, -130, 15, 18, 25, -12, 35).Hand(1).Glow(1.1f).Air(30).Flutter(0.8f),
          P(0, 0, 0, 125, 18, -125, 18, 16, 22, -14, 32).Hand(1).Glow(1.05f).Air(28).Flutter(0.75f),
          P(0, 0, 0, -10, 110, -15, 110, 30, 25, -30, 20).Hand(1).Glow(0.5f).Flutter(0.5f),
          P(-3, 0, 0, -15, 112, -20, 112, 33, 28, -33, 22).Hand(1).Glow(0.7f).Flutter(0.6f),
          P(-6, 0, 0, -20, 115, -25, 115, 36, 32, -36, 24).Hand(1).Glow(0.9f).Flutter(0.7f),
          P(-8, 0, 0, -30, 120, -35, 120, 40, 35, -40, 25).Hand(1).Glow(1.2f).Flutter(0.8f),
          P(18, 0, 0, 90, 0, 85, 5, 48, 25, -48, 10).Hand(1).Glow(1.5f).Flutter(1)}},
        // 0-3 sinking into darkness; 4-7 rapid fire: ready, raise, aim, firing
        {"Attack16",
         {P(15, 0, 0, 40, 110, -20, 40, 40, 40, -30, 30).Hand(2),
          P(15, 0, 0, 40, 110, -20, 40, 42, 45, -32, 32).Hand(2).Fade(0.85f),
          P(10, 0, 0, 40, 110, -20, 40, 45, 50, -35, 35).Hand(2).Fade(0.55f),
          P(5, 0, 0, 40, 110, -20, 40, 45, 50, -35, 35).Hand(2).Fade(0.25f),
          P(5, 0, 0, 80, 10, 60, 30, 35, 30, -35, 20).Hand(1),
          P(3, 0, 0, 85, 5, 70, 20, 38, 30, -38, 20).Hand(1).Glow(0.3f),
          P(0, 0, 0, 88, 2, 80, 10, 40, 25, -40, 18).Hand(1).Glow(0.5f),
          P(-5, 0, 0, 90, 0, 85, 0, 45, 20, -45, 15).Hand(1).Glow(0.8f).Flutter(0.4f), Stance()}},
        // the prayer and the ascension: 2 rising, 3 looking up, 4 pushed back, 5 kneeling
        {"ToTheSky",
         {Upright().Head(-25), P(0, 0, 0, 40, 130, -10, 10, 8, 4, -8, 4).Hand(2).Head(-10),
          P(-5, 0, 0, 165, 5, 160, 10, 5, 0, -5, 5).Air(30).Hand(1).Head(-30).Flutter(0.8f), Upright().Head(-20),
          P(-20, 0, 0, 60, 40, -70, 30, 35, 20, -25, 30).Hand(2).Head(-5).Flutter(0.5f),
          P(20, 0, 0, 40, 40, 20, 50, 80, 95, 10, 100).Hand(2).Head(20), Upright(), Upright(), Upright()}},
        // 0-1 kneeling in prayer, 2 a punch, 3 drinking, 4 a throw, 6 clutching the chest
        {"ToTheSky2",
         {P(8, 0, 0, 50, 110, 45, 115, 80, 95, 10, 100).Hand(1).Head(25),
          P(25, 0, 0, 55, 110, 50, 115, 80, 95, 10, 100).Hand(1).Head(35).Eyes(0),
          P(20, 0, 0, 90, 0, -40, 120, 45, 30, -35, 10).Hand(2),
          P(-15, 0, 0, 120, 140, -10, 20, 12, 6, -10, 6).Hand(2).Head(-25),
          P(15, 0, 0, 150, -30, -40, 30, 40, 30, -35, 10).Hand(1), Upright(),
          P(35, 0, 0, 50, 130, 30, 120, 30, 40, -30, 30).Hand(2).Head(20).Eyes(0), Upright(), Upright()}},
        // flying: 0-4 wing beats, 6 hit
        {"Attack17",
         {P(10, 0, 0, 80, 30, -30, 40, 20, 30, -20, 40).Air(60).Tilt(45).Wing(-1).Flutter(1),
          P(10, 0, 0, 80, 30, -30, 40, 20, 30, -20, 40).Air(62).Tilt(45).Wing(-0.5f).Flutter(1),
          P(10, 0, 0, 80, 30, -30, 40, 20, 30, -20, 40).Air(64).Tilt(45).Wing(0).Flutter(1),
          P(10, 0, 0, 80, 30, -30, 40, 20, 30, -20, 40).Air(66).Tilt(45).Wing(0.5f).Flutter(1),
          P(10, 0, 0, 80, 30, -30, 40, 20, 30, -20, 40).Air(68).Tilt(45).Wing(1).Flutter(1),
          P(10, 0, 0, 80, 30, -30, 40, 20, 30, -20, 40).Air(64).Tilt(45).Wing(0).Flutter(1),
          P(-30, 0, 0, 140, 20, 160, 20, 40, 50, 10, 70).Air(60).Tilt(-10).Wing(0.8f).Eyes(0).Flutter(0.6f),
          P(10, 0, 0, 80, 30, -30, 40, 20, 30, -20, 40).Air(64).Tilt(45).Wing(0).Flutter(1),
          P(10, 0, 0, 80, 30, -30, 40, 20, 30, -20, 40).Air(64).Tilt(45).Wing(0).Flutter(1)}},
    };
    // The reference stays valid for the rest of the program, since the map is a static that is
    // never rebuilt.
    return sheets;
}

// The cell index picks the picture: 0 is the hero, 1 and 2 are the sun, and 3 or more are the
// petals. Cells are painted at their own offset on the shared canvas.
void PaintTitleCell(Canvas& c, const Cell& cell) {
    // This is the centre in canvas coordinates, with the cell's offset included. Only the sun uses
    // it.
    float cx = cell.x + cell.w / 2, cy = cell.y + cell.h / 2;
    if (cell.index == 0) {  // the hero, sword ready, on the white start screen
        // The figure is drawn on its own cell-sized canvas so that the outline is traced around
        // the figure alone, then pasted at the cell's corner.
        Canvas fig{int(cell.w), int(cell.h)};
        Pose p = P(12, 0, 0, 95, 10, -50, 30, 45, 35, -40, 15).Blade(-8).Flutter(0.8f);
        // The feet stand at 97 % of the cell's height and 42 % of its width. The scale is 1.25 for
        // every 300 px of cell height, so a 300 px cell draws at 1.25.
        DrawHumanoid(fig, HeroOutfit(), p, cell.w * 0.42f, cell.h * 0.97f, cell.h / 300.f * 1.25f, false);
        // The outline is 2.5 px and does not scale with the figure. The last argument is a fixed
        // 1, whereas the sheet cells pass their pose's alpha.
        PasteWithOutline(c, fig, int(cell.x), int(cell.y), 2.5f, Hex(0x0c0a14), 1);
    } else if (cell.index <= 2) {  // a sun that blinks its rays
        // Cell 1 is the dim sun and cell 2 the bright one. Showing them in turn makes the rays
        // blink.
        bool bright = cell.index == 2;
        c.glow(cx, cy, cell.h * 0.45f, Hex(0xffd080, bright ? 0.8f : 0.5f));
        for (int i = 0; i < 12; ++i) {
            // Twelve rays sit 30° apart. The bright cell turns them by 0.13 rad, about 7.5°, so
            // they also seem to rotate between the two cells.
            float a = 2 * kPi * float(i) / 12 + (bright ? 0.13f : 0);
            // Rays start 40 px from the centre and end at 95 px when dim or 120 px when bright.
            c.capsule({cx + std::cos(a) * 40, cy + std::sin(a) * 40},
                      {cx + std::cos(a) * (bright ? 120.f : 95.f), cy + std::sin(a) * (bright ? 120.f : 95.f)}, 6, 1,
                      Hex(0xffb040, bright ? 0.9f : 0.6f));
        }
        // The core disc is drawn after the glow and rays so it covers their inner ends. Its
        // highlight sits 8 px up and to the left.
        c.circle(cx, cy, 34, Hex(0xffc050));
        c.circle(cx - 8, cy - 8, 18, Hex(0xffe8a0));
    } else {  // petals drifting on the wind, three steps along
        // The generator is rebuilt from the same fixed seed on every call, so each petal cell
        // draws the same fourteen base positions. Only `step` moves the petals between cells,
        // which makes them read as one drift.
        Rng rng("title petals");
        // Cells 3, 4 and 5 give steps 0, 1 and 2. Each step shifts every petal 26 px right and 9
        // px down and turns it 0.7 rad. At step 2 that is +52 px, +18 px and +1.4 rad.
        float step = float(cell.index - 3);
        for (int i = 0; i < 14; ++i) {
            // The draws happen in a fixed order per petal: x, then y, then angle. Changing that
            // order or the petal count reshuffles every petal in all three cells. The -20 lets
            // some petals start left of the cell's edge.
            float x = cell.x + rng.uniform(0, 1) * cell.w + step * 26 - 20,
                  y = cell.y + rng.uniform(0.1f, 0.9f) * cell.h + step * 9;
            float a = rng.uniform(0, kPi) + step * 0.7f;
            // Each petal is a short capsule 14 px long along its angle. Petals whose index is a
            // multiple of three (0, 3, 6, 9, 12, so five of fourteen) take the paler pink.
            c.capsule({x - std::cos(a) * 7, y - std::sin(a) * 7}, {x + std::cos(a) * 7, y + std::sin(a) * 7}, 5, 3,
                      i % 3 ? Hex(0xf8a0c0) : Hex(0xffd0e0));
            // A faint wind streak trails to the left of each petal. Its far end moves 10 px
            // further left with each step.
            c.line({x - 30 - step * 10, y + 6}, {x - 12, y + 3}, 1.5f, Hex(0xa0b8d0, 0.5f));
        }
    }
}

}  // namespace

// The function returns true when the sheet belongs to the hero and has been painted. Returning
// false lets PaintCharacterCell go on to the foe, beast and oddity painters.
bool PaintHeroCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    // These two exact names are tested before the prefix lookup. Both start with "Talvrin_" but
    // have no entry in HeroSheets, so without these tests they would fall through and return
    // false.
    if (sheet == "Talvrin_Title") {
        PaintTitleCell(c, cell);
        return true;
    }
    if (sheet == "Talvrin_And_Takeshi_Wing") {  // both rise on wings, side by side
        Outfit hero = HeroOutfit(), rival = RivalOutfit();
        hero.wings = rival.wings = true;
        rival.cape = false;
        // All cells share one pose. Height grows 8 per cell (cell 0 gives 20, cell 3 gives 44),
        // and the wing value runs from -1 at cell 0 to 1 at cell 2.
        Pose p = P(-5, 0, 0, 170, 10, 160, 10, 5, 0, -5, 5)
                     .Air(20 + 8 * float(cell.index))
                     .Hand(1)
                     .Head(-25)
                     .Wing(float(cell.index) - 1)
                     .Flutter(0.7f);
        Canvas fig{int(cell.w), int(cell.h)};
        // The scale is 1.05 per 300 px of height, below the 1.2 used for single-figure cells, so
        // that two figures fit side by side.
        float unit = cell.h / 300.f * 1.05f;
        // The hero stands at one third of the width and the rival at two thirds, both with feet at
        // 96 %. They share one canvas, so a single outline pass surrounds both.
        DrawHumanoid(fig, hero, p, cell.w * 0.33f, cell.h * 0.96f, unit, false);
        DrawHumanoid(fig, rival, p, cell.w * 0.67f, cell.h * 0.96f, unit, true);
        PasteWithOutline(c, fig, int(cell.x), int(cell.y), 2.2f, Hex(0x0c0a14), 1);
        return true;
    }
    // rfind with a start position of 0 only matches at the very start, which makes this a prefix
    // test. Any other sheet is left for the other painters.
    if (sheet.rfind("Talvrin_", 0) != 0) return false;
    // This strips the eight characters of "Talvrin_". For example, "Talvrin_Attack05" becomes
    // "Attack05", the key used in HeroSheets.
    std::string name = sheet.substr(8);
    auto it = HeroSheets().find(name);
    // A hero-prefixed name with no table entry also returns false, rather than painting a wrong
    // pose.
    if (it == HeroSheets().end()) return false;
    Outfit hero = HeroOutfit();
    // Only Attack17, the flying sheet, adds wings to the hero's outfit.
    if (name == "Attack17") hero.wings = true;
    // The index wraps modulo nine, so cell 9 takes pose 0 and cell 17 takes pose 8. That matches
    // the 9-17 numbering given for Attack14_2.
    const Pose& p = it->second[size_t(cell.index % 9)];
    // Sheet cells draw at 1.2 per 300 px of cell height. For example, a 300 px cell gives 1.2 and
    // a 250 px cell gives 1.0.
    float unit = cell.h / 300.f * 1.2f;
    // For Attack08 only cells 0 and 1 use their table pose, and cell 3 gets the body below. Every
    // other cell is painted as an aimed arm, so the Stance entries in those slots are never drawn.
    if (name == "Attack08" && cell.index != 0 && cell.index != 1 && cell.index != 3) {  // the aimed arms
        // The tables are indexed by cell, and their entries for 0, 1 and 3 are never read. Cell 2
        // gives kind 0; cells 4, 5 and 6 give kind 1 with flash 0, 1 and 2; cells 7 and 8 give
        // kind 2 with flash 0 and 1.
        const int kind[] = {0, 0, 0, 0, 1, 1, 1, 2, 2}, flash[] = {0, 0, 0, 0, 0, 1, 2, 0, 1};
        // The arm turns about the cell's centre and is painted straight onto the shared canvas,
        // without a separate figure canvas.
        PaintAimedArm(c, hero, cell.x, cell.y, cell.w, cell.h, {cell.w / 2, cell.h / 2}, kind[cell.index],
                      flash[cell.index]);
        return true;
    }
    Canvas fig{int(cell.w), int(cell.h)};
    // Feet stand on kFeetLine of the cell's height. Foe cells use the same line, except for
    // Enemy01.
    float ground = cell.h * kFeetLine;
    if (name == "Attack08" &&
        cell.index == 3) {  // the body the aimed arms join: its shoulder on the cell's middle, 10 up
        Pose body = P(30, 0, 0, 90, 0, 50, 70, 55, 75, -50, 30).Armless().Hand(2);
        // Solve finds the joints without drawing. Its shoulder position is used to shift the
        // drawing origin.
        Joints j = Solve(body, hero.build, cell.w / 2, ground, unit);
        // The origin moves by the shoulder's distance from the centre. For example, in a 200 px
        // cell with the shoulder solved at x 130, the body is drawn from x 70, which puts the
        // shoulder at 100.
        DrawHumanoid(fig, hero, body, cell.w / 2 - (j.shoulder.x - cell.w / 2), ground, unit, false);
        // Here the outline scales with the figure: 2.2 × 1.2 gives about 2.6 px at a 300 px cell.
        PasteWithOutline(c, fig, int(cell.x), int(cell.y), 2.2f * unit, Hex(0x0c0a14), 1);
        return true;
    }
    // DrawHumanoid returns the joints it placed, and the effects below are positioned from them.
    Joints j = DrawHumanoid(fig, hero, p, cell.w / 2, ground, unit, false);
    if (name == "Attack14_2") {  // the power gathered around the body
        // The glow centres halfway between hip and neck. Its radius grows with the pose's glow
        // value: the final Glow(1.5) cell gives 0.25 + 0.18 = 0.43 of the width.
        Pt mid = Lerp(j.hip, j.neck, 0.5f);
        fig.glow(mid.x, mid.y, cell.w * (0.25f + 0.12f * p.glow), Hex(0xa0e8ff, 0.35f), Blend::Add);
        // The ring radius cycles through 0.22, 0.28 and 0.34 of the width as index % 3 runs 0 to
        // 2, so the ring pulses across cells.
        fig.ring(mid.x, mid.y, cell.w * (0.22f + 0.06f * float(cell.index % 3)), 3, Hex(0xd0f4ff, 0.6f));
    }
    // Cells 0-3 add a dark cloud centred 30 % of the way from hip to neck. In the same cells the
    // pose fades through the Fade calls in the Attack16 table.
    if (name == "Attack16" && cell.index <= 3) {  // darkness swallowing him
        Pt mid = Lerp(j.hip, j.neck, 0.3f);
        // The radius grows from 0.18 to 0.48 of the width and the opacity from 0.5 to 0.86 across
        // cells 0-3. For example, cell 2 gives 0.38 of the width at 0.74.
        fig.glow(mid.x, mid.y, cell.w * (0.18f + 0.1f * float(cell.index)),
                 Hex(0x200830, 0.5f + 0.12f * float(cell.index)));
    }
    // The effects were drawn onto the figure canvas, so they are pasted together with it. The
    // pose's alpha is passed on, so faded poses paste translucent.
    PasteWithOutline(c, fig, int(cell.x), int(cell.y), 2.2f * unit, Hex(0x0c0a14), p.alpha);
    return true;
}
