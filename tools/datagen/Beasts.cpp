// The three animal-like foes: the beast of the fields (Enemy02, a leaping lizard), the harrier
// (Enemy03, a bird of prey whose pictures face left) and the spark (Enemy06, a lemon-bodied boxer).
#include <array>
#include <map>
#include <string>

#include "tools/datagen/People.h"
#include "tools/datagen/Rig.h"

namespace {

// The rim goes down first, 1.3 px wider on each radius and darkened to 40%, and the true colour is
// drawn over it, so every limb gets a dark edge.
void Seg(Pen& pen, Pt a, Pt b, float ra, float rb, Rgba col) {
    pen.capsule(a, b, ra + 1.3f, rb + 1.3f, Shade(col, 0.4f));
    pen.capsule(a, b, ra, rb, col);
}
// Standard 2D rotation by degrees. Because screen y points down, a positive angle turns +x toward
// +y, which is clockwise on screen, so a jaw tip rotated by a positive angle swings downward.
Pt Rot(Pt v, float deg) {
    float a = Rad(deg), c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Shapes of the beast: how low it crouches, how far it is off the ground, how its body points.
struct BeastPose {
    // crouch lowers the body, lift raises it off the ground in units of u, tilt and arm are in
    // degrees, mouth runs from 0 (shut) to 1, step swings the hind legs against each other, and
    // eyes above 0.5 means open.
    float crouch = 0.15f, lift = 0, tilt = 0, stretch = 0, arm = 30, mouth = 0.1f, step = 0, eyes = 1;
    bool sitting = false;  // up on its haunches, claws together (the prayer)
};

// cx is the figure's centre, ground the y of its feet and u the scale. Parts go back to front:
// tail, far hind leg, far foreleg, body and spikes, near hind leg, head, then near foreleg, so
// each later part covers the earlier ones.
void DrawBeast(Canvas& fig, const BeastPose& b, float cx, float ground, float u) {
    Rgba skin = Hex(0x3f8a3a), belly = Hex(0xc8d890), spike = Hex(0xf0a030);
    // Body centre height above the ground, worked for the default pose: 62 - 32*0.15 = 57.2u, plus
    // 10u per unit of stretch and lift*u.
    Pt B{cx - 8 * u, ground - (62 - 32 * b.crouch + 10 * b.stretch) * u - b.lift * u};
    if (b.sitting) B.y -= 18 * u;
    // Sitting forces the body to -55 degrees and ignores tilt. Otherwise tilt is negated, so a
    // positive pose tilt raises the nose, as in the jumps.
    float tilt = b.sitting ? -55 : -b.tilt;  // screen rotation of the body: nose up is negative
    // pen turns body-space drawing by the body angle about B. flat has no rotation and draws the
    // legs, whose feet have to stay level on the ground.
    Pen pen(fig, B, Rad(tilt), false, cx);
    Pen flat(fig, B, 0, false, cx);
    // body only offsets from B. The rotation is applied when pen draws, and pen.at gives the
    // turned point wherever flat has to join a limb to the body.
    auto body = [&](Pt v) { return Add(B, v); };
    // tail, far legs
    Seg(pen, body({-40 * u, 8 * u}), body({-68 * u, 22 * u}), 13 * u, 8 * u, Shade(skin, 0.9f));
    Seg(pen, body({-68 * u, 22 * u}), body({-88 * u, 42 * u - 10 * u * b.stretch}), 8 * u, 3 * u, Shade(skin, 0.9f));
    // The hip is the rotated body point and the foot is placed in screen space. The knee starts
    // halfway along and is pushed up to 34u forward and 10u up, so the leg straightens as stretch
    // nears 1.
    auto hindLeg = [&](float shift, bool far) {
        Rgba col = far ? Shade(skin, 0.72f) : skin;
        Pt hip = pen.at(body({-26 * u + shift, 14 * u}));
        float e = b.stretch;
        // On the ground the foot sits 8u behind the hip, and up to 38u behind at full stretch.
        // When lifted it hangs 38u to 64u below the hip and does not touch the ground.
        Pt foot{hip.x - (8 + 30 * e) * u + shift * 0.5f, b.lift > 0 || b.sitting ? hip.y + (38 + 26 * e) * u : ground};
        // Sitting overrides the foot and plants it 10u ahead of the hip on the ground.
        if (b.sitting) foot = {hip.x + 10 * u, ground};
        Pt knee = Lerp(hip, foot, 0.5f);
        knee.x += (1 - e) * 34 * u;
        knee.y -= (1 - e) * 10 * u;
        Seg(flat, {hip.x - B.x + B.x, hip.y}, knee, 17 * u, 12 * u, col);
        Seg(flat, knee, foot, 10 * u, 6 * u, col);
        Seg(flat, {foot.x - 8 * u, foot.y - 5 * u}, {foot.x + 20 * u, foot.y - 4 * u}, 6 * u, 4 * u, col);
        for (int i = 0; i < 3; ++i)
            flat.line({foot.x + 18 * u, foot.y - 5 * u}, {foot.x + 27 * u, foot.y - (8 - 4 * float(i)) * u}, 3 * u,
                      spike);
    };
    // The elbow lies 20u from the rotated shoulder at screen angle 90 - a, and the paw 18u further
    // on, bent 30 degrees more. Three claws fan 22 degrees apart around the paw direction.
    auto foreArm = [&](float shift, bool far) {
        Rgba col = far ? Shade(skin, 0.72f) : skin;
        Pt sh = body({24 * u + shift, 6 * u});
        float a = b.sitting ? 120 : b.arm;
        Pt el = Add(pen.at(sh), Dir(Rad(90 - a)), 20 * u), hd = Add(el, Dir(Rad(90 - a - 30)), 18 * u);
        // In the prayer both paws go to the same chest point, so they meet.
        if (b.sitting) hd = {pen.at(body({40 * u, -14 * u})).x, pen.at(body({40 * u, -14 * u})).y};
        Seg(flat, pen.at(sh), el, 8 * u, 7 * u, col);
        Seg(flat, el, hd, 7 * u, 5 * u, col);
        for (int i = -1; i <= 1; ++i)
            flat.line(hd, Add(hd, Dir(Rad(90 - a - 30 + 22 * float(i))), 11 * u), 3 * u, spike);
    };
    // The far limbs go before the body so it hides their roots. The hind legs get opposite shifts
    // of plus and minus 10u times step, so one swings forward while the other goes back.
    hindLeg(10 * u * b.step, true);
    foreArm(-6 * u, true);
    // body, belly, spikes along the back
    pen.oval(B, 50 * u + 1.5f, 34 * u + 1.5f, 0, Shade(skin, 0.4f));
    pen.oval(B, 50 * u, 34 * u, 0, skin);
    pen.oval(body({6 * u, 14 * u}), 38 * u, 16 * u, 0, belly);
    // The five spikes sit at x = -30, -16, -2, 12 and 26 along the top of the 50-by-34 body
    // ellipse. For x = -30: sqrt(1 - 900/2500) = 0.8, so top = -27.2 and the base lands at -23.2u.
    // The max keeps the root non-negative.
    for (int i = 0; i < 5; ++i) {
        float x = -30 + 14 * float(i);
        float top = -std::sqrt(std::max(0.f, 1 - (x * x) / (50 * 50))) * 34;
        Pt base = body({x * u, (top + 4) * u});
        pen.polyEdged({Add(base, {-6 * u, 0}), Add(base, {-3 * u, -16 * u}), Add(base, {6 * u, 0})}, spike,
                      Shade(spike, 0.4f), 1.2f);
    }
    hindLeg(-10 * u * b.step, false);
    // neck and head with its jaw
    Pt head = body({58 * u, -26 * u});
    Seg(pen, body({30 * u, -12 * u}), head, 20 * u, 17 * u, skin);
    // mouth 0..1 becomes 0..22 degrees. The jaw's front lower corner turns by the full angle and
    // its rear corner by half, so the jaw opens like a hinge.
    float open = b.mouth * 22;
    pen.polyEdged({Add(head, {-8 * u, 6 * u}), Add(head, {34 * u, 4 * u}), Add(head, Rot({34 * u, 8 * u}, open)),
                   Add(head, Rot({8 * u, 18 * u}, open * 0.5f))},
                  belly, Shade(skin, 0.4f), 1.3f);
    // Teeth are drawn only in a clearly open mouth, above 0.3.
    if (b.mouth > 0.3f)
        for (int i = 0; i < 4; ++i)
            pen.poly({Add(head, {(10 + 6 * float(i)) * u, 5 * u}), Add(head, {(13 + 6 * float(i)) * u, 11 * u}),
                      Add(head, {(16 + 6 * float(i)) * u, 5 * u})},
                     Hex(0xffffff));
    pen.oval(Add(head, {10 * u, -4 * u}), 28 * u + 1.5f, 14 * u + 1.5f, 0, Shade(skin, 0.4f));
    pen.oval(Add(head, {10 * u, -4 * u}), 28 * u, 14 * u, 0, skin);
    pen.circle(Add(head, {34 * u, -8 * u}), 2 * u, kInk);
    Pt eye = Add(head, {4 * u, -16 * u});
    pen.circle(eye, 9 * u + 1.5f, kInk);
    pen.circle(eye, 9 * u, Hex(0xffe040));
    // Open eyes get a tall slit pupil, and closed eyes a flat line.
    if (b.eyes > 0.5f) pen.oval(Add(eye, {2 * u, 0}), 2.2f * u, 6.5f * u, 0, kInk);
    else pen.line(Add(eye, {-7 * u, 0}), Add(eye, {7 * u, 0}), 2.5f * u, kInk);
    // The near foreleg is drawn last, over the neck and head.
    foreArm(4 * u, false);
}

// The harrier: body, head with hooked beak, two wings fanned by `wing`, tail and talons.
struct BirdPose {
    // wing runs from 1 (raised) to -1 (beaten down). lift sets the flying height and defaults to
    // 50, which puts the body 90u above the ground. The flags choose the sitting, folded, grabbing
    // and praying shapes.
    float wing = 0, lift = 50, tilt = 0, beak = 0, eyes = 1;
    bool perched = false, folded = false, talons = false, praying = false;
};

void DrawBird(Canvas& fig, const BirdPose& b, float cx, float ground, float u, bool mirror) {
    Rgba plume = Hex(0x7a44b0), dark = Hex(0x4a2878), light = Hex(0xd8b8ff), beakCol = Hex(0xffc030);
    // Perched the body is at 78u. Flying it is at 70u + 0.4u*lift, for example 70 + 20 = 90u at
    // lift 50, or 82u at lift 30.
    Pt B{cx, ground - (b.perched ? 78 : 70 + 0.4f * b.lift) * u};
    Pen pen(fig, B, Rad(b.tilt), mirror, cx);
    auto at = [&](float x, float y) { return Add(B, {x * u, y * u}); };
    // A wing: a broad arm from the shoulder to the wrist and a hand of long feathers beyond it,
    // raised (wing 1) or beaten down (wing -1), or folded along the back.
    auto wing = [&](bool far) {
        Pt root = at(-4, -16);
        float raise = b.folded ? 0 : b.wing;
        float armA = b.folded ? 115 : -40 - 75 * raise + (far ? -10 : 0);  // screen angle of the arm
        float handA = b.folded ? 100 : armA - 25 + 20 * raise;
        Pt wrist = Add(root, Dir(Rad(armA)), (b.folded ? 34.f : 38.f) * u);
        Rgba base = far ? Shade(dark, 0.75f) : dark, tips = far ? Shade(light, 0.8f) : light;
        // Open, the primaries spread 14 degrees apart and shorten by 5u each, from 60u to 35u.
        // Folded, they stay 56u long and lie only 6 degrees apart.
        for (int q = 0; q < 6; ++q) {  // primaries fanned from the wrist, longest in front
            float fa = handA + (b.folded ? 6.f : 14.f) * float(q);
            Pt tip = Add(wrist, Dir(Rad(fa)), (b.folded ? 56.f : 60.f - 5 * float(q)) * u);
            Seg(pen, wrist, tip, 8 * u, 2.5f * u, q % 2 ? tips : Shade(tips, 0.9f));
        }
        for (int q = 0; q < 4; ++q) {  // secondaries along the arm
            // The four secondaries start at a quarter, half, three quarters and all of the way
            // along the arm.
            Pt at2 = Lerp(root, wrist, 0.25f + 0.25f * float(q));
            Pt tip = Add(at2, Dir(Rad(handA + 60 + 8 * float(q))), (34 - 3 * float(q)) * u);
            Seg(pen, at2, tip, 8 * u, 3 * u, Shade(base, 1.15f));
        }
        // The arm goes last, over the feather roots.
        Seg(pen, root, wrist, 13 * u, 9 * u, base);
    };
    wing(true);
    for (int i = 0; i < 3; ++i)
        Seg(pen, at(-18, 22), at(-52 - 6 * float(i), 46 - 12 * float(i)), 7 * u, 3 * u, Shade(dark, 1.1f));
    // This leg only runs in flight. talons reaches the foot down and forward to (dx+36, 64) and
    // spreads the claws 20 degrees apart. Otherwise the foot is tucked at (dx-6, 46) with claws at
    // 15, 75 and 135 degrees.
    auto leg = [&](float dx, bool far) {
        Rgba col = far ? Hex(0xb08020) : Hex(0xe0a830);
        Pt hip = at(dx, 26);
        Pt foot = b.perched ? Pt{hip.x + 4 * u, ground} : b.talons ? at(dx + 36, 64) : at(dx - 6, 46);
        if (b.perched) foot = pen.at(foot);
        Pt knee = Lerp(hip, b.perched ? foot : foot, 0.5f);
        Seg(pen, hip, foot, 4 * u, 3 * u, col);
        for (int i = -1; i <= 1; ++i)
            Seg(pen, foot, Add(foot, Dir(Rad(b.talons ? 20.f * float(i) : 15.f + 60.f * float(i + 1))), 12 * u),
                2.5f * u, 1 * u, Hex(0x201018));
        (void)knee;
    };
    if (!b.perched) {
        leg(-6, true);
        leg(6, false);
    }
    pen.oval(B, 30 * u + 1.5f, 38 * u + 1.5f, 0, kInk);
    pen.oval(B, 30 * u, 38 * u, 0, plume);
    pen.oval(at(8, 8), 16 * u, 24 * u, 0, light);
    // Perched legs are drawn after the body with an unrotated pen whose origin is zero. They run
    // straight down at B.x plus or minus 8u, from the rotated hip height to 2u above the ground,
    // so they stay upright even when the body tilts.
    if (b.perched) {
        Pen flat(fig, B, 0, mirror, cx);
        for (float dx : {-8.f, 8.f}) {
            Pt hip = pen.at(at(dx, 30)), foot{hip.x, ground - 2 * u};
            Pen raw(fig, {0, 0}, 0, mirror, cx);
            raw.capsule({B.x + dx * u, hip.y}, {B.x + dx * u, foot.y}, 4 * u, 3 * u, Hex(0xe0a830));
            for (int i = -1; i <= 1; ++i)
                raw.line({B.x + dx * u, foot.y}, {B.x + (dx + 10 + 6 * float(i)) * u, foot.y + 2 * u}, 2.5f * u,
                         Hex(0x201018));
        }
    }
    Pt head = at(10, -44);
    // The crest is three light feathers sweeping back from the head, from -150 to -182 degrees.
    for (int i = 0; i < 3; ++i)
        Seg(pen, head, Add(head, Dir(Rad(-150 - 16 * float(i))), (26 + 6 * float(i)) * u), 5 * u, 1.5f * u, light);
    pen.circle(head, 20 * u + 1.5f, kInk);
    pen.circle(head, 20 * u, plume);
    // beak 0..1 swings the lower mandible's tip down by up to 18 degrees.
    float open = b.beak * 18;
    pen.polyEdged({Add(head, {12 * u, -8 * u}), Add(head, {38 * u, -2 * u}), Add(head, {30 * u, 8 * u}),
                   Add(head, {12 * u, 4 * u})},
                  beakCol, kInk, 1.3f);
    pen.polyEdged({Add(head, {12 * u, 4 * u}), Add(head, Rot({28 * u, 8 * u}, open)), Add(head, {12 * u, 10 * u})},
                  Shade(beakCol, 0.8f), kInk, 1.3f);
    Pt eye = Add(head, {8 * u, -6 * u});
    if (b.eyes > 0.5f) {
        pen.circle(eye, 5 * u, Hex(0xff3040));
        pen.circle(eye, 2 * u, kInk);
    } else {
        pen.line(Add(eye, {-5 * u, 0}), Add(eye, {5 * u, 0}), 2.2f * u, kInk);
    }
    pen.line(Add(eye, {-7 * u, -8 * u}), Add(eye, {8 * u, -4 * u}), 3 * u, kInk);
    // The near wing goes last, over the head and body. When praying it is replaced by four
    // feathers folded across the chest.
    if (!b.praying) wing(false);
    else {  // wings folded forward before the chest like hands
        for (int q = 0; q < 4; ++q)
            Seg(pen, at(-4, -14), at(26 - 3 * float(q), 2 + 8 * float(q)), 9 * u, 3 * u, q < 1 ? light : dark);
    }
}

// The spark: a lemon-shaped body with a leafy top, boxing gloves, short legs in red shoes.
struct SparkPose {
    // squash flattens the figure, lift raises it, and tilt turns it in degrees. armF and armB are
    // the front and back arm angles, reachF stretches the front arm from 0 to 1, legF and legB are
    // the leg angles, and knees bends the shins.
    float squash = 0, lift = 0, tilt = 0, armF = 40, armB = -20, reachF = 0.3f, legF = 15, legB = -15, knees = 20;
    float sparks = 0, mouth = 0, eyes = 1;
    bool dizzy = false, praying = false;
};

void DrawSpark(Canvas& fig, const SparkPose& k, float cx, float ground, float u) {
    Rgba peel = Hex(0xf6d828), peelDark = Hex(0xc8a010), glove = Hex(0x38a848), shoe = Hex(0xe03030);
    // At full squash the legs are 40% shorter and the body 15% wider and 15% lower. For example,
    // squash 0.5 gives legLen 27.2u, rx 47.3u and ry 49.95u.
    float legLen = 34 * u * (1 - 0.4f * k.squash), rx = 44 * u * (1 + 0.15f * k.squash),
          ry = 54 * u * (1 - 0.15f * k.squash);
    // The body centre sits a leg length plus 0.85 ry above the ground, which is 34 + 45.9 = 79.9u
    // at squash 0, and lift adds half its value on top.
    Pt B{cx, ground - legLen - ry * 0.85f - 0.5f * k.lift * u};
    Pen pen(fig, B, Rad(k.tilt), false, cx);
    auto leg = [&](float a, bool far) {
        Rgba col = far ? Shade(peelDark, 0.8f) : peelDark;
        Pt hip = Add(B, {(far ? -10.f : 10.f) * u, ry * 0.8f});
        Pt knee = Add(hip, Dir(Rad(90 - a)), legLen * 0.55f),
           foot = Add(knee, Dir(Rad(90 - a + k.knees)), legLen * 0.55f);
        Seg(pen, hip, knee, 9 * u, 8 * u, col);
        Seg(pen, knee, foot, 8 * u, 7 * u, col);
        Seg(pen, Add(foot, {-6 * u, 3 * u}), Add(foot, {18 * u, 4 * u}), 9 * u, 7 * u, far ? Shade(shoe, 0.75f) : shoe);
        pen.line(Add(foot, {-10 * u, 11 * u}), Add(foot, {22 * u, 11 * u}), 3.5f * u, Hex(0xf4f4f4));
    };
    // The arm is 20u long and reaches 46u at reach 1. The glove centre sits 6u past the hand along
    // the arm, and the white cuff spans 9u to 14u from it back toward the shoulder.
    auto arm = [&](float a, float reach, bool far) {
        Rgba col = far ? Shade(peelDark, 0.8f) : peelDark;
        Pt sh = Add(B, {(far ? -20.f : 22.f) * u, 4 * u});
        float len = (20 + 26 * reach) * u;
        Pt hand = Add(sh, Dir(Rad(90 - a)), len);
        // Praying puts the hand at the front of the body whatever the arm angle.
        if (k.praying) hand = Add(B, {rx * 0.9f, -10 * u});
        Seg(pen, sh, hand, 7 * u, 7 * u, col);
        Pt c = Add(hand, Unit(sh, hand), 6 * u);
        pen.circle(c, 17 * u + 1.5f, kInk);
        pen.circle(c, 17 * u, far ? Shade(glove, 0.75f) : glove);
        pen.circle(Add(c, {-5 * u, -6 * u}), 6 * u, Shade(glove, 1.4f));
        pen.line(Add(c, Unit(hand, sh), 14 * u), Add(c, Unit(hand, sh), 9 * u), 9 * u, Hex(0xf4f4f4));
    };
    if (k.sparks > 0) {
        // The seed comes from the pose, so a given pose always gets the same spark pattern. For
        // example, sparks 1 with tilt 30 gives "spark40".
        Rng rng("spark" + std::to_string(int(k.sparks * 10 + k.tilt)));
        for (int i = 0; i < 7; ++i) {
            // Bolts start at radii of 60u, 70u and 80u in turn and grow 28u longer per unit of
            // sparks. The midpoint is turned 0.12 radians off the line, which puts a kink in each
            // bolt.
            float a = rng.uniform(0, 2 * kPi), r0 = (60 + 10 * float(i % 3)) * u, r1 = r0 + 28 * u * k.sparks;
            Pt p0 = Add(B, Dir(a), r0), mid = Add(Add(B, Dir(a + 0.12f), (r0 + r1) / 2), {0, 0}),
               p1 = Add(B, Dir(a), r1);
            pen.line(p0, mid, 3 * u, Hex(0x80f0ff));
            pen.line(mid, p1, 3 * u, Hex(0xfff8a0));
        }
        // The halo is added rather than blended, so it brightens what lies under it.
        pen.glow(B, 90 * u, Hex(0xfff080, 0.25f * k.sparks), Blend::Add);
    }
    // The back leg and back arm go before the body so it hides their roots. The back arm's reach
    // is fixed at 0.2.
    leg(k.legB, true);
    arm(k.armB, 0.2f, true);
    // the lemon: an oval with a nub at the top front and one at the bottom back
    pen.polyEdged(
        {Add(B, {rx * 0.55f, -ry * 0.95f}), Add(B, {rx * 0.78f, -ry * 1.18f}), Add(B, {rx * 0.86f, -ry * 0.7f})}, peel,
        kInk, 1.5f);
    pen.oval(B, rx + 1.8f, ry + 1.8f, Rad(-20), kInk);
    pen.oval(B, rx, ry, Rad(-20), peel);
    pen.oval(Add(B, {-rx * 0.3f, -ry * 0.35f}), rx * 0.35f, ry * 0.22f, Rad(-20), Hex(0xfff4a0));
    for (int i = 0; i < 6; ++i)
        pen.circle(Add(B, {rx * (-0.5f + 0.2f * float(i)), ry * (0.2f + 0.12f * float(i % 2))}), 1.5f * u, peelDark);
    Pt top = Add(B, {-rx * 0.2f, -ry * 0.98f});
    pen.polyEdged({top, Add(top, {-22 * u, -18 * u}), Add(top, {-4 * u, -8 * u})}, Hex(0x40a040), kInk, 1.3f);
    pen.polyEdged({top, Add(top, {16 * u, -24 * u}), Add(top, {8 * u, -6 * u})}, Hex(0x58c050), kInk, 1.3f);
    // face on the front of the body
    Pt face = Add(B, {rx * 0.42f, -ry * 0.3f});
    // The two eyes sit 18u apart, and their brows slant in opposite directions, which gives a
    // frown.
    for (int e = 0; e < 2; ++e) {
        Pt eye = Add(face, {float(e) * 18 * u - 6 * u, 0});
        if (k.dizzy) {
            pen.line(Add(eye, {-6 * u, -6 * u}), Add(eye, {6 * u, 6 * u}), 3 * u, kInk);
            pen.line(Add(eye, {-6 * u, 6 * u}), Add(eye, {6 * u, -6 * u}), 3 * u, kInk);
        } else if (k.eyes > 0.5f) {
            pen.oval(eye, 8 * u, 10 * u, 0, Hex(0xffffff));
            pen.circle(Add(eye, {3 * u, 1 * u}), 4.5f * u, kInk);
            pen.line(Add(eye, {-8 * u, -14 * u + float(e) * 3 * u}), Add(eye, {8 * u, -11 * u - float(e) * 3 * u}),
                     3.5f * u, kInk);
        } else {
            pen.line(Add(eye, {-7 * u, 0}), Add(eye, {7 * u, 2 * u}), 3 * u, kInk);
        }
    }
    // An open mouth is an oval whose height grows with mouth; anything at 0.3 or less is a flat
    // line.
    if (k.mouth > 0.3f) pen.oval(Add(face, {6 * u, 20 * u}), 8 * u, 7 * u * k.mouth, 0, Hex(0x802020));
    else pen.line(Add(face, {0, 20 * u}), Add(face, {12 * u, 18 * u}), 2.5f * u, kInk);
    leg(k.legF, false);
    arm(k.armF, k.reachF, false);
}

// Each later standing frame crouches 0.04 deeper, and the mouth alternates between 0.1 and 0.15,
// so the idle loop breathes.
BeastPose BeastStand(int i) {
    BeastPose b;
    b.crouch = 0.15f + 0.04f * float(i);
    b.mouth = 0.1f + 0.05f * float(i % 2);
    return b;
}
BeastPose Beast(float crouch, float lift, float tilt, float stretch, float arm, float mouth) {
    BeastPose b;
    b.crouch = crouch, b.lift = lift, b.tilt = tilt, b.stretch = stretch, b.arm = arm, b.mouth = mouth;
    return b;
}

// Any Enemy02 sheet other than Stand and Walk uses the attack branch, whose table is read at index
// % 9, with slot 8 standing. With u = cell.h / 300 * 1.2, a 300-px cell gives u = 1.2. The figure
// is drawn centred on its own cell-sized canvas and pasted into the cell with a 2.2u outline.
void PaintBeast(Canvas& c, const std::string& sheet, const Cell& cell) {
    BeastPose b = BeastStand(0);
    int i = cell.index;
    if (sheet == "Enemy02_Stand") {  // 0-3 stand, 4-6 crouching: going down, down, holding
        if (i <= 3) b = BeastStand(i);
        else b = Beast(i == 4 ? 0.5f : 0.8f, 0, i == 6 ? 8 : 0, 0, 40, 0.2f);
    } else if (sheet == "Enemy02_Walk") {  // 0-4 walk, 5 prayer, 6 hurt, 7 thrown up and dead, 8 appearing
        if (i <= 4) {
            b = BeastStand(1);
            // This is a five-frame cycle. Frame 0 gives step 0, lift 6 and stretch 0.2. Stretch
            // follows step between 0 and 0.4, and the body bobs highest where step crosses zero.
            b.step = std::sin(2 * kPi * float(i) / 5);
            b.lift = 6 * std::fabs(std::cos(2 * kPi * float(i) / 5));
            b.stretch = 0.2f * (1 + b.step);
        } else if (i == 5) {
            b.sitting = true, b.eyes = 0, b.mouth = 0;
        } else if (i == 6) {
            b = Beast(0.2f, 0, -25, 0.2f, -20, 0.8f), b.eyes = 0;
        } else if (i == 7) {
            b = Beast(0, 30, -50, 1, 150, 0.9f), b.eyes = 0;
        } else {
            b = Beast(0.6f, 0, 0, 0, 70, 0.5f);
        }
    } else {  // the attack: 0-2 wind-up, 3 low jump, 4 landing, 5 recovery, 6 coiled for the high jump, 7 high jump
        const BeastPose poses[9] = {
            Beast(0.3f, 0, 5, 0, 20, 0.3f),  Beast(0.5f, 0, 8, 0, 15, 0.5f),  Beast(0.7f, 0, 10, 0, 10, 0.7f),
            Beast(0, 45, 18, 1, 80, 1),      Beast(0.7f, 0, -5, 0, 60, 0.4f), Beast(0.3f, 0, 0, 0, 30, 0.2f),
            Beast(0.9f, 0, 25, 0, 10, 0.3f), Beast(0, 90, 45, 1, 150, 0.8f),  BeastStand(0)};
        b = poses[i % 9];
    }
    Canvas fig{int(cell.w), int(cell.h)};
    float u = cell.h / 300.f * 1.2f;
    DrawBeast(fig, b, cell.w / 2, cell.h * kFeetLine, u);
    PasteWithOutline(c, fig, int(cell.x), int(cell.y), 2.2f * u, kInk, 1);
}

// Builds a flying pose with the given wing beat and height and every other field at its default.
BirdPose Fly(float wing, float lift = 50) {
    BirdPose b;
    b.wing = wing, b.lift = lift;
    return b;
}

void PaintBird(Canvas& c, const std::string& sheet, const Cell& cell) {
    BirdPose b;
    int i = cell.index;
    if (sheet == "Enemy03_Stand") {  // 0-2 perched, 3-5 wing beat, 6 hurt and dead, 7 hurt in the air, 8 appearing
        // 1, 0, -1 are the raised, level and beaten-down wing positions used in turn.
        const float beat[3] = {1, 0, -1};
        if (i <= 2) {
            b.perched = b.folded = true;
            b.tilt = float(i) * 2;
        } else if (i <= 5) {
            b = Fly(beat[i - 3]);
        } else if (i == 6) {
            b.perched = true, b.tilt = -30, b.eyes = 0, b.beak = 1, b.wing = -0.5f;
        } else if (i == 7) {
            b = Fly(0.8f, 40), b.tilt = -40, b.eyes = 0, b.beak = 1;
        } else {
            b = Fly(1, 30), b.beak = 0.6f;
        }
    } else {  // the attack: 0-2 beating while aiming, 3 after the volley, 4 swooping, 5 praying
        const float beat[3] = {1, 0, -1};
        if (i <= 2) b = Fly(beat[i]), b.tilt = -10, b.beak = 0.3f * float(i);
        else if (i == 3) b = Fly(0.6f), b.tilt = -20, b.beak = 1;
        else if (i == 4) b = Fly(-0.8f, 20), b.tilt = 45, b.talons = true, b.beak = 0.8f;
        else if (i == 5) b = Fly(0, 30), b.praying = true, b.eyes = 0;
        else b = Fly(0);
    }
    Canvas fig{int(cell.w), int(cell.h)};
    float u = cell.h / 300.f * 1.2f;
    DrawBird(fig, b, cell.w / 2, cell.h * kFeetLine, u, true);  // these pictures face left
    PasteWithOutline(c, fig, int(cell.x), int(cell.y), 2.2f * u, kInk, 1);
}

SparkPose Spark(float squash, float lift, float tilt, float armF, float reachF, float armB, float legF, float legB,
                float knees) {
    SparkPose k;
    k.squash = squash, k.lift = lift, k.tilt = tilt, k.armF = armF, k.reachF = reachF, k.armB = armB;
    k.legF = legF, k.legB = legB, k.knees = knees;
    return k;
}
// Each later standing frame squashes 0.05 more.
SparkPose SparkStand(int i) { return Spark(0.05f * float(i), 0, 0, 60, 0.2f, 40, 14, -14, 10); }
// This is a six-frame cycle. The legs swing 30 degrees either way and the arms swing 25 degrees
// against them, and the body lifts 4u times |cos|. Frame 0 gives legs at 0, arms at 55 and 35,
// lift 4 and knees 20.
SparkPose SparkWalk(int i) {
    float s = std::sin(2 * kPi * float(i) / 6);
    return Spark(0, 4 * std::fabs(std::cos(2 * kPi * float(i) / 6)), 6, 55 - 25 * s, 0.2f, 35 + 25 * s, 30 * s, -30 * s,
                 20 + 10 * std::fabs(s));
}

void PaintSpark(Canvas& c, const std::string& sheet, const Cell& cell) {
    int i = cell.index;
    SparkPose k = SparkStand(0);
    if (sheet == "Enemy06_Stand") {  // 0-2 stand, 3-8 the walk (4 also its fall)
        // Cells 3 to 8 are walk frames 0 to 5.
        k = i <= 2 ? SparkStand(i) : SparkWalk(i - 3);
        if (i == 4) k.tilt = -8, k.mouth = 0.5f;
    } else if (sheet ==
               "Enemy06_Attack01") {  // 0 crouch, 1 deeper, 2 jump, 3 the diving blow; 5-6 wind-up, 7 the punch
        const SparkPose poses[9] = {Spark(0.4f, 0, 5, 70, 0.1f, 50, 40, -30, 70),
                                    Spark(0.7f, 0, 10, 80, 0.1f, 60, 55, -35, 100),
                                    Spark(0, 60, -10, 160, 0.4f, 140, 10, -20, 60),
                                    Spark(0, 40, 30, 120, 1, 20, 40, -10, 80),
                                    SparkStand(0),
                                    Spark(0.2f, 0, -10, -20, 0.2f, 60, 30, -25, 30),
                                    Spark(0.3f, 0, -15, -40, 0.1f, 70, 35, -30, 40),
                                    Spark(0.1f, 0, 15, 90, 1, -30, 45, -40, 20),
                                    SparkStand(1)};
        k = poses[i % 9];
        if (i == 3 || i == 7) k.sparks = 1, k.mouth = 0.8f;
    } else if (sheet == "Enemy06_Attack02") {  // 0-1 the follow-up blow, 3-4 stunned, 5 landing, 6-7 the leap, 8 prayer
        const SparkPose poses[9] = {Spark(0, 70, -15, 150, 0.3f, 100, 30, -20, 70),
                                    Spark(0, 60, 20, 100, 1, -20, 40, -10, 80),
                                    SparkStand(0),
                                    Spark(0.1f, 0, -25, -30, 0.3f, -60, 35, -20, 30),
                                    Spark(0, 40, -45, 140, 0.4f, 170, 40, 10, 70),
                                    Spark(0.6f, 0, 5, 100, 0.2f, 80, 50, -35, 90),
                                    Spark(0.5f, 0, 15, 60, 0.1f, 40, 45, -35, 80),
                                    Spark(0, 70, 25, 120, 0.8f, 60, 20, -40, 40),
                                    Spark(0, 0, 5, 0, 0, 0, 14, -14, 10)};
        k = poses[i % 9];
        if (i == 3 || i == 4) k.dizzy = true;
        if (i == 1 || i == 7) k.sparks = 0.8f;
        if (i == 8) k.praying = true, k.eyes = 0;
    } else {  // the hop attack, one picture per phase: ready, crouch, hop, kick, landing
        const SparkPose poses[5] = {
            SparkStand(0), Spark(0.6f, 0, 10, 80, 0.1f, 60, 50, -35, 90), Spark(0, 50, -5, 150, 0.3f, 130, 20, -20, 70),
            Spark(0, 45, -25, 100, 0.5f, 60, 95, -20, 0), Spark(0.5f, 0, 5, 60, 0.2f, 50, 45, -30, 80)};
        // Cells past 4 repeat the landing.
        k = poses[std::min(i, 4)];
        if (i == 3) k.sparks = 1;
    }
    Canvas fig{int(cell.w), int(cell.h)};
    float u = cell.h / 300.f * 1.2f;
    DrawSpark(fig, k, cell.w / 2, cell.h * kFeetLine, u);
    PasteWithOutline(c, fig, int(cell.x), int(cell.y), 2.2f * u, kInk, 1);
}

}  // namespace

// rfind with position 0 tests for a prefix. It returns false for sheets outside these three foes,
// so the caller can offer the cell to another painter.
bool PaintBeastCell(Canvas& c, const std::string& sheet, const Cell& cell) {
    if (sheet.rfind("Enemy02_", 0) == 0) PaintBeast(c, sheet, cell);
    else if (sheet.rfind("Enemy03_", 0) == 0) PaintBird(c, sheet, cell);
    else if (sheet.rfind("Enemy06_", 0) == 0) PaintSpark(c, sheet, cell);
    else return false;
    return true;
}
