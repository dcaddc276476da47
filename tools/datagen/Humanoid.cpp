/*
 * Draws a stylised humanoid figure from an Outfit (colours, gear flags, build) and a Pose (angles
 * and animation values), draws a single arm aiming a gun, and provides preset outfits.
 * DrawHumanoid calls Solve for the joint positions and, for a lying pose, shifts them down onto
 * the ground. It then builds a Figure helper holding the pen, outfit, pose, joints, scale and
 * trunk axes, and calls its part painters from back to front, so each later part covers the
 * earlier ones. The two cell painters draw into a scratch canvas the size of one sheet cell and
 * paste it onto the sheet with a dark outline.
 */
#include "tools/datagen/Humanoid.h"

#include <algorithm>

namespace {

Rgba Edge(Rgba c) { return Shade(c, 0.35f); }
// The 1e-6 added to the length makes a zero vector return (0,0) instead of dividing by zero. For
// example, {-0.85, 0.55} has length about 1.012 and becomes about {-0.840, 0.543}.
Pt Norm(Pt d) {
    float l = std::sqrt(d.x * d.x + d.y * d.y) + 1e-6f;
    return {d.x / l, d.y / l};
}

// Holds references to the caller's pen, outfit, pose and joints, so it must not outlive the
// DrawHumanoid call that builds it. s is the solved scale, and u and f let parts place points
// relative to the trunk whatever its lean.
struct Figure {
    Pen& pen;
    const Outfit& o;
    const Pose& p;
    const Joints& j;
    float s;
    Pt u, f;  // along the trunk (toward the head) and forward across it

    // A limb segment with a thin dark edge.
    void segment(Pt a, Pt b, float ra, float rb, Rgba col) {
        // The wider capsule goes down first and the fill on top leaves a rim 1.3 pixels wide. The
        // rim is not multiplied by s, so it keeps the same width at every figure size.
        pen.capsule(a, b, ra + 1.3f, rb + 1.3f, Edge(col));
        pen.capsule(a, b, ra, rb, col);
    }
    void boot(Pt knee, Pt foot, float ground, Rgba col) {
        // fv is the shin direction turned a quarter turn. A shin pointing straight down, d=(0,1),
        // gives fv=(1,0) (forward), and up then becomes (0,-1), which is up on screen.
        Pt d = Unit(knee, foot), fv{d.y, -d.x};
        if (p.plant && foot.y > ground - 14 * s) fv = {1, 0};              // near the ground the sole lies flat on it
        // The toe sits 13s along fv, so capping fv.y at (ground-foot.y)/13s keeps foot.y +
        // 13s*fv.y at or above the ground line. For example, a foot 5s above the ground allows
        // fv.y of at most about 0.38. fv is not renormalised afterwards.
        if (p.plant) fv.y = std::min(fv.y, (ground - foot.y) / (13 * s));  // a toe never dips below the feet line
        Pt up{fv.y, -fv.x};
        float r = (o.armour ? 6.5f : 5.5f) * s;
        // The heel sits 3s behind the foot point and the toe 13s ahead (15s in armour). Both are
        // lifted by their radius along up, so the underside of the sole passes through the foot
        // point.
        Pt heel = Add(Add(foot, fv, -3 * s), up, r),
           toe = Add(Add(foot, fv, (o.armour ? 15.f : 13.f) * s), up, r * 0.8f);
        segment(heel, toe, r, r * 0.8f, col);
        // Unarmoured boots get a sole stripe just inside their lower edge.
        if (!o.armour) pen.line(Add(heel, up, -r * 0.75f), Add(toe, up, -r * 0.6f), 2.2f * s, Shade(col, 0.6f));
    }
    void leg(Pt knee, Pt foot, float ground, bool back) {
        // Back limbs are shaded down so they read as the far side of the body.
        Rgba col = back ? Shade(o.legs, 0.72f) : o.legs;
        float w = o.limbW * s * (o.armour ? 1.25f : 1.1f);
        // With a robe only the boots are drawn, because the skirt painted later hides the legs.
        if (!o.robe) {
            segment(j.hip, knee, w * 1.1f, w, col);
            Rgba shinCol = o.armour ? (back ? Shade(o.coatLight, 0.72f) : o.coatLight) : col;
            // The shin stops 0.8w short of the foot so its rounded end is covered by the boot
            // drawn next.
            segment(knee, Add(foot, Unit(knee, foot), -w * 0.8f), w, w * 0.8f, shinCol);  // ends inside the boot
            if (o.armour) pen.circle(knee, w * 0.95f, back ? Shade(o.coatLight, 0.8f) : Shade(o.coatLight, 1.1f));
        }
        boot(knee, foot, ground, back ? Shade(o.boots, 0.75f) : o.boots);
    }
    void arm(Pt elbow, Pt hand, bool back) {
        // Armour shows the leg colour on the upper arm and coatLight on the forearm. A robe widens
        // the sleeve by 1.35 and keeps the forearm from tapering.
        Rgba sleeve = o.robe ? o.coat : (o.armour ? o.legs : o.coat);
        if (back) sleeve = Shade(sleeve, 0.72f);
        float w = o.limbW * s * (o.robe ? 1.35f : (o.armour ? 1.2f : 1.f));
        segment(j.shoulder, elbow, w, w * 0.9f, sleeve);
        Rgba fore = o.armour ? (back ? Shade(o.coatLight, 0.72f) : o.coatLight) : sleeve;
        segment(elbow, hand, w * 0.9f, w * (o.robe ? 1.0f : 0.8f), fore);
        // Robed figures show bare hands in skin colour instead of gloves.
        Rgba g = o.robe ? o.skin : o.glove;
        pen.circle(hand, w * 0.95f + 1.3f, Edge(g));
        pen.circle(hand, w * 0.95f, back ? Shade(g, 0.8f) : g);
    }
    Pt weaponDir() const {
        // An explicit blade angle is given in degrees. kFollow instead lines the weapon up with
        // the front forearm.
        if (p.blade != Pose::kFollow) return Dir(Rad(p.blade));
        return Unit(j.elbowF, j.handF);
    }
    void weapon(Pt hand, Pt d) {
        // d runs from the hand toward the tip and n lies across the blade. All lengths below are
        // multiplied by s.
        Pt n = Perp(d);
        switch (o.weapon) {
            case Weapon::Sword:
            case Weapon::Katana:
            case Weapon::Broadsword: {
                bool broad = o.weapon == Weapon::Broadsword, katana = o.weapon == Weapon::Katana;
                float len = (broad ? 74.f : katana ? 72.f : 66.f) * s, w = (broad ? 6.f : 4.2f) * s;
                // The blade starts 5s past the hand. Its length is 74s for a broadsword, 72s for a
                // katana and 66s for a sword.
                Pt base = Add(hand, d, 5 * s), tip = Add(hand, d, len);
                // The glow halo is drawn only when bladeGlow has nonzero alpha.
                if (o.bladeGlow.a > 0) pen.capsule(base, tip, w + 5 * s, w * 0.6f + 3 * s, o.bladeGlow);
                pen.capsule(base, tip, w + 1.3f, w * 0.35f + 1.3f, Hex(0x101018));
                pen.capsule(base, tip, w, w * 0.35f, o.blade);
                // A highlight line runs along one side of the blade and narrows toward the tip. It
                // is red on a katana and a lighter blade colour otherwise.
                pen.line(Add(base, n, -w * 0.3f), Add(tip, n, -w * 0.15f), std::max(1.f, w * 0.35f),
                         katana ? Hex(0xe03040) : Shade(o.blade, 1.4f));
                // The grip reaches 12s behind the hand for a broadsword and 9s for the others. A
                // trim-coloured pommel is drawn at its end.
                Pt grip = Add(hand, d, -(broad ? 12.f : 9.f) * s);
                pen.line(grip, Add(hand, d, 3 * s), 4.5f * s, Hex(0x2a1a14));
                if (katana) {
                    pen.circle(Add(hand, d, 4 * s), 5.5f * s, Hex(0x101018));
                    pen.circle(Add(hand, d, 4 * s), 4.3f * s, Hex(0xc09030));
                } else {
                    // g is the half-width of the crossguard, drawn 4s in front of the hand, first
                    // as a dark bar and then as a slightly shorter trim-coloured bar.
                    float g = (broad ? 13.f : 8.f) * s;
                    pen.line(Add(Add(hand, d, 4 * s), n, -g), Add(Add(hand, d, 4 * s), n, g), 4.f * s, Hex(0x101018));
                    pen.line(Add(Add(hand, d, 4 * s), n, -g + 1), Add(Add(hand, d, 4 * s), n, g - 1), 2.6f * s, o.trim);
                }
                pen.circle(grip, 3.2f * s, o.trim);
                break;
            }
            case Weapon::Staff: {
                // The staff extends 75s ahead of the hand and 62s behind it. The orb, its ring and
                // its glow are centred 9s beyond the top.
                Pt top = Add(hand, d, 75 * s), bottom = Add(hand, d, -62 * s);
                pen.line(bottom, top, 6.5f * s, Hex(0x2a1a10));
                pen.line(bottom, top, 4.5f * s, Hex(0x8a6034));
                pen.ring(Add(top, d, 9 * s), 9 * s, 3.5f * s, o.trim);
                pen.circle(Add(top, d, 9 * s), 5 * s, o.accent);
                pen.glow(Add(top, d, 9 * s), 18 * s, WithAlpha(o.accent, 0.5f));
                break;
            }
            case Weapon::None: break;
        }
    }
    void sheathed() {  // the sword rests in its scabbard at the back hip
        // Only the three sword types have a scabbard. The direction is fixed in the pen's frame
        // and does not follow the trunk axes, so the scabbard does not tilt with lean. Its handle
        // occupies the 10s from -22s to -12s along d.
        if (o.weapon == Weapon::None || o.weapon == Weapon::Staff) return;
        Pt at = Add(Add(j.hip, u, 8 * s), f, -o.torsoW * 0.6f * s);
        Pt d = Norm({-0.85f, 0.55f});
        pen.line(Add(at, d, -12 * s), Add(at, d, 55 * s), 6.5f * s, Hex(0x101018));
        pen.line(Add(at, d, -12 * s), Add(at, d, 55 * s), 4.5f * s, Shade(o.coat, 0.55f));
        pen.line(Add(at, d, -22 * s), Add(at, d, -12 * s), 4.5f * s, Hex(0x2a1a14));
    }
    std::vector<Pt> kite(Pt c, float k) {
        std::vector<Pt> pts;
        // The five points form a kite whose wide top is 34 units across and whose point hangs 33
        // units below c. Everything is scaled by k.
        for (Pt q : {Pt{-17, -25}, Pt{17, -25}, Pt{19, 4}, Pt{0, 33}, Pt{-19, 4}})
            pts.push_back({c.x + q.x * k, c.y + q.y * k});
        return pts;
    }
    void shieldAt(Pt c) {
        // The inner kite at 82% of the outer size leaves an edged rim of coatLight. Two trim bars
        // form a cross over it.
        float k = s * 1.15f;
        pen.polyEdged(kite(c, k), o.coatLight, Hex(0x101018), 2.2f);
        pen.poly(kite(c, k * 0.82f), o.accent);
        pen.line({c.x, c.y - 20 * k}, {c.x, c.y + 24 * k}, 5 * k, o.trim);
        pen.line({c.x - 14 * k, c.y - 4 * k}, {c.x + 14 * k, c.y - 4 * k}, 5 * k, o.trim);
    }
    // The back wing is painted first, in a darker tint with 12 degrees more spread. Each wing has
    // six feathers.
    void wings(bool front) {
        Rgba col = front ? Hex(0xffffff) : Hex(0xdcd8f0);
        Pt root = Add(j.shoulder, f, -6 * s);
        for (int q = 0; q < 6; ++q) {
            // Each successive feather fans 11 degrees further and is 11s shorter, with its root 4s
            // further down the trunk. Each unit of p.wing adds 25 degrees of spread. For example,
            // q=0 on the front wing with p.wing=0 points at -120 degrees before lean, and q=5 has
            // spread 85 and length 50s.
            float spread = 30 + 11 * float(q) + p.wing * 25 + (front ? 0 : 12);
            float a = Rad(-90 - spread);  // fanned up and back from the shoulders
            float len = (105 - 11 * float(q)) * s;
            Pt r = Add(root, u, -4 * s * float(q));
            Pt tip = Add(r, Dir(a + j.lean), len);
            pen.capsule(r, tip, 11 * s + 1.3f, 3 * s + 1.3f, Hex(0x5a5070));
            pen.capsule(r, tip, 11 * s, 3 * s, Shade(col, 0.92f + 0.02f * float(q)));
        }
    }
    void halo() {
        Pt c = Add(j.head, u, 27 * s);
        // Twenty-four short chords approximate an ellipse 15s wide and 5s tall. The centre sits
        // 27s above the head along u, but the ellipse axes stay aligned with the pen's frame.
        for (int i = 0; i < 24; ++i) {
            float a0 = 2 * kPi * float(i) / 24, a1 = 2 * kPi * float(i + 1) / 24;
            pen.line({c.x + std::cos(a0) * 15 * s, c.y + std::sin(a0) * 5 * s},
                     {c.x + std::cos(a1) * 15 * s, c.y + std::sin(a1) * 5 * s}, 3.2f * s, o.trim);
        }
        pen.glow(c, 24 * s, Hex(0xfff0a0, 0.45f));
    }
    void coatTails() {
        // The tails hang from two waist points, 0.75 torsoW behind and 0.1 torsoW in front, both
        // 8s above the hip.
        Pt wb = Add(Add(j.hip, u, 8 * s), f, -o.torsoW * 0.75f * s),
           wf = Add(Add(j.hip, u, 8 * s), f, o.torsoW * 0.1f * s);
        float L = o.build.thigh * 1.15f * s;
        // p.flutter blends each hem direction from hanging roughly downward at 0 to streaming
        // backward at 1.
        Pt d1 = Norm(Lerp({-0.3f, 0.95f}, {-1, -0.2f}, p.flutter)),
           d2 = Norm(Lerp({0.05f, 1}, {-1, -0.05f}, p.flutter));
        Pt hb = Add(wb, d1, L), hf = Add(wf, d2, L * 0.9f);
        // The middle of the hem is pulled 9s along the normal of the hem line, cutting a notch
        // between the two tails.
        Pt notch = Add(Lerp(hb, hf, 0.5f), Norm({hb.y - hf.y, hf.x - hb.x}), -9 * s);
        pen.polyEdged({wb, hb, notch, hf, wf}, Shade(o.coat, 0.8f), Edge(o.coat), 1.3f);
    }
    void cape() {
        Pt sb = Add(j.shoulder, f, -o.torsoW * 0.8f * s), sf = Add(j.shoulder, f, 2 * s);
        // The cape spans from 0.8 torsoW behind the shoulder to 2s in front of it, and hangs the
        // torso length plus 1.3 thigh lengths.
        float L = (o.build.torso + o.build.thigh * 1.3f) * s;
        Pt d1 = Norm(Lerp({-0.25f, 1}, {-1, -0.15f}, p.flutter)), d2 = Norm(Lerp({-0.05f, 1}, {-1, 0.1f}, p.flutter));
        // The hem midpoint is raised 6s, so the cape's lower edge bows upward between its two
        // corners.
        Pt hb = Add(sb, d1, L), hf = Add(sf, d2, L * 0.85f), mid = Add(Lerp(hb, hf, 0.5f), {0, -6 * s}, 1);
        pen.polyEdged({sb, hb, mid, hf, sf}, Shade(o.accent, 0.75f), Edge(o.accent), 1.3f);
    }
    void scarfTail() {
        Pt at = Add(j.neck, f, -7 * s);
        // fl never drops below 0.35, so the scarf trails somewhat even when p.flutter is 0.
        float fl = 0.35f + 0.65f * p.flutter;
        Pt d1 = Norm(Lerp({-0.45f, 0.9f}, {-1, -0.05f}, fl)), d2 = Norm(Lerp({-0.2f, 1}, {-1, 0.25f}, fl));
        Pt m = Add(at, d1, 20 * s), e = Add(m, d2, 24 * s);
        Pt n1 = Perp(d1), n2 = Perp(d2);
        // The ribbon narrows from 8s wide at the knot to 7s in the middle and 6s at the end. Its
        // end has a V notch cut 6s back along d2.
        pen.polyEdged(
            {Add(at, n1, -4 * s), Add(m, n1, -3.5f * s), Add(e, n2, -3 * s), Add(Add(e, d2, -6 * s), n2, 0.5f * s),
             Add(e, n2, 3 * s), Add(m, n1, 3.5f * s), Add(at, n1, 4 * s)},
            o.accent, Edge(o.accent), 1.3f);
    }
    void robeSkirt(float ground) {
        Pt tl = Add(Add(j.neck, u, -12 * s), f, -o.torsoW * 0.9f * s),
           tr = Add(Add(j.neck, u, -12 * s), f, o.torsoW * 0.9f * s);
        // The hem sits 5s above the lower foot, and no lower than 6s above the ground when the
        // figure is planted.
        float hem = std::max(j.footF.y, j.footB.y) - 5 * s;
        if (p.plant) hem = std::min(hem, ground - 6 * s);
        // The width covers both feet and the hip with a 16s margin on each side. The centre of the
        // hem dips 3s.
        float left = std::min({j.footF.x, j.footB.x, j.hip.x}) - 16 * s,
              right = std::max({j.footF.x, j.footB.x, j.hip.x}) + 16 * s;
        pen.polyEdged({tl, tr, {right, hem}, {(left + right) / 2, hem + 3 * s}, {left, hem}}, Shade(o.coat, 0.92f),
                      Edge(o.coat), 1.3f);
        pen.line({left + 3 * s, hem - 2 * s}, {right - 3 * s, hem - 2 * s}, 3 * s, o.trim);
    }
    void torso() {
        Rgba body = o.armour ? o.coatLight : o.coat;
        // The trunk capsule is wider at the neck than at the hip, with a lighter capsule along its
        // front as a highlight.
        segment(j.hip, j.neck, o.torsoW * 0.82f * s, o.torsoW * s, body);
        pen.capsule(Add(Add(j.hip, u, 14 * s), f, 3 * s), Add(Add(j.neck, u, -8 * s), f, 4 * s), o.torsoW * 0.3f * s,
                    o.torsoW * 0.4f * s, Shade(body, 1.2f));
        if (o.armour) {  // a tabard with a golden border over the breastplate
            Pt tl = Add(Add(j.neck, u, -10 * s), f, -o.torsoW * 0.7f * s),
               tr = Add(Add(j.neck, u, -10 * s), f, o.torsoW * 0.7f * s);
            // The tabard's lower corners sit 0.75 thigh lengths below the hip in the pen's frame.
            // A trim cross is drawn 22s above the hip.
            Pt bl = Add(j.hip, {-o.torsoW * 0.8f * s, o.build.thigh * 0.75f * s}),
               br = Add(j.hip, {o.torsoW * 0.8f * s, o.build.thigh * 0.75f * s});
            pen.polyEdged({tl, tr, br, bl}, o.accent, o.trim, 1.6f * s);
            Pt c = Add(j.hip, u, 22 * s);
            pen.line(Add(c, u, 8 * s), Add(c, u, -8 * s), 3 * s, o.trim);
            pen.line(Add(c, f, -5 * s), Add(c, f, 5 * s), 3 * s, o.trim);
        }
        // Non-robed figures get a dark belt with a buckle. Robes get a thinner trim sash 16s above
        // the hip instead.
        if (!o.robe) {  // belt and buckle
            Pt b = Add(j.hip, u, 9 * s);
            pen.line(Add(b, f, -o.torsoW * 0.85f * s), Add(b, f, o.torsoW * 0.85f * s), 5 * s, Hex(0x2a1e18));
            pen.circle(Add(b, f, o.torsoW * 0.3f * s), 2.6f * s, o.trim);
        } else {
            Pt b = Add(j.hip, u, 16 * s);
            pen.line(Add(b, f, -o.torsoW * 0.9f * s), Add(b, f, o.torsoW * 0.9f * s), 3.5f * s, o.trim);
        }
        if (o.scarf) segment(Add(j.neck, f, -8 * s), Add(j.neck, f, 6 * s), 5.5f * s, 5.5f * s, o.accent);
    }
    void head() {
        Pt h = j.head;
        float r = o.build.headR * s;
        // hu is the head's up vector after adding the head angle to the trunk lean. At zero for
        // both, hu=(0,-1) and hf=(1,0), facing forward.
        Pt hu{std::sin(j.lean + Rad(p.head)), -std::cos(j.lean + Rad(p.head))}, hf{-hu.y, hu.x};
        auto face = [&]() {
            Pt eye = Add(Add(h, hf, r * 0.45f), hu, r * 0.05f);
            // A pose eyes value above 0.5 draws an open oval eye. Anything else draws a closed
            // slit.
            if (p.eyes > 0.5f) {
                pen.oval(eye, 2.2f * s, 3.2f * s, AngleOf(hf), o.eye);
            } else {
                pen.line(Add(eye, hf, -2.5f * s), Add(eye, hf, 2.5f * s), 1.6f * s, o.eye);
            }
            // The brow sits 5 to 6s above the eye. The next line draws the mouth below and in
            // front of the head centre.
            pen.line(Add(Add(eye, hu, 5 * s), hf, -3 * s), Add(Add(eye, hu, 6 * s), hf, 3 * s), 1.8f * s,
                     Shade(o.hair, 0.8f));
            pen.line(Add(Add(h, hf, r * 0.55f), hu, -r * 0.45f), Add(Add(h, hf, r * 0.8f), hu, -r * 0.4f), 1.4f * s,
                     Shade(o.skin, 0.6f));
        };
        switch (o.headGear) {
            case HeadGear::SpikyHair:
            case HeadGear::LongHair: {
                bool longHair = o.headGear == HeadGear::LongHair;
                // Long hair is drawn as a back panel before the head circle so the face covers its
                // root. p.flutter swings its end further back.
                if (longHair) {
                    Pt a = Add(h, hf, -r * 0.3f), b = Add(Add(h, hu, -r * 2.6f), hf, -r * (1.2f + 0.6f * p.flutter));
                    pen.polyEdged(
                        {Add(a, hu, r), Add(a, hf, -r * 1.1f), b, Add(b, hf, r * 0.8f), Add(h, hu, -r * 0.6f)}, o.hair,
                        Edge(o.hair), 1.3f);
                }
                // The loop condition skips the spikes entirely for long hair. The four spikes sit
                // from 150 to 240 degrees off the facing direction, and every second one is 4s
                // longer.
                for (int i = 0; i < 4 && !longHair; ++i) {  // spikes swept back
                    float a = Rad(150 + 30 * float(i)) + AngleOf(hf);
                    Pt base = Add(h, Dir(a), r * 0.6f);
                    Pt tip = Add(Add(h, Dir(a + Rad(12)), r + (15 + 4 * float(i % 2)) * s), hf, -6 * s * p.flutter);
                    Pt n = Perp(Dir(a));
                    pen.polyEdged({Add(base, n, 7 * s), tip, Add(base, n, -7 * s)}, o.hair, Edge(o.hair), 1.3f);
                }
                // The skin circle is drawn over the hair, then come the hair cap, the fringe, the
                // ear, and finally the face.
                pen.circle(h, r + 1.3f, Edge(o.skin));
                pen.circle(h, r, o.skin);
                pen.oval(Add(Add(h, hf, -r * 0.3f), hu, r * 0.55f), r * 0.9f, r * 0.55f, AngleOf(hf) - Rad(20), o.hair);
                pen.poly({Add(Add(h, hu, r * 0.85f), hf, r * 0.1f), Add(Add(h, hu, r * 0.35f), hf, r * 0.95f),
                          Add(Add(h, hu, r * 0.6f), hf, r * 0.5f)},
                         o.hair);
                pen.circle(Add(Add(h, hf, -r * 0.15f), hu, -r * 0.05f), 3.5f * s, Shade(o.skin, 0.85f));
                face();
                break;
            }
            case HeadGear::Helm: {
                // The helmet is 12% larger than the head. Its plume is drawn first so the shell
                // covers the plume's root.
                float R = r * 1.12f;
                Pt crest = Add(h, hu, R * 0.9f);
                Pt d1 = Norm(Lerp({-0.9f, -0.5f}, {-1, 0.05f}, p.flutter));
                Pt m = Add(crest, d1, 20 * s), e = Add(m, Norm(Lerp({-0.6f, 0.8f}, {-1, 0.1f}, p.flutter)), 24 * s);
                segment(crest, m, 6 * s, 7 * s, o.accent);
                segment(m, e, 7 * s, 3 * s, Shade(o.accent, 0.85f));
                pen.oval(h, R + 1.5f, R * 1.08f + 1.5f, AngleOf(hf), Hex(0x101018));
                pen.oval(h, R, R * 1.08f, AngleOf(hf), o.coatLight);
                pen.oval(Add(Add(h, hf, -R * 0.25f), hu, R * 0.35f), R * 0.55f, R * 0.35f, AngleOf(hf),
                         Shade(o.coatLight, 1.25f));
                // The visor slit runs from near the centre to just past the front of the shell. It
                // is followed by a centre ridge and three rivets.
                Pt slit = Add(h, hu, R * 0.05f);
                pen.line(Add(slit, hf, R * 0.05f), Add(slit, hf, R * 1.02f), 3.2f * s, Hex(0x101018));
                pen.line(Add(h, hu, R), Add(h, hu, -R), 2 * s, Shade(o.coatLight, 0.7f));
                for (int i = 0; i < 3; ++i)
                    pen.circle(Add(Add(h, hu, -R * (0.3f + 0.18f * float(i))), hf, R * 0.7f), 1.3f * s, Hex(0x101018));
                break;
            }
            case HeadGear::Hood: {
                // The hood's tip trails behind the head, and p.flutter pushes it further back.
                Pt tip = Add(Add(h, hu, r * 1.9f), hf, -r * (1.3f + 0.4f * p.flutter));
                pen.polyEdged(
                    {Add(Add(h, hf, r * 1.15f), hu, -r * 0.2f), Add(h, hu, r * 1.2f), tip, Add(h, hf, -r * 1.2f),
                     Add(Add(h, hu, -r * 1.4f), hf, -r * 0.6f), Add(Add(h, hu, -r * 1.3f), hf, r * 0.9f)},
                    o.coat, Edge(o.coat), 1.3f);
                // A dark face opening is painted inside the hood with a single glowing eye. It is
                // followed by a thick pale strand running down from below the face.
                pen.oval(Add(h, hf, r * 0.45f), r * 0.62f, r * 0.78f, AngleOf(hf), Hex(0x1a1410));
                Pt eye = Add(Add(h, hf, r * 0.65f), hu, r * 0.1f);
                pen.glow(eye, 7 * s, Hex(0xfff0a0, 0.9f), Blend::Add);
                pen.circle(eye, 1.8f * s, Hex(0xfff4c0));
                pen.line(Add(Add(h, hf, r * 0.45f), hu, -r * 0.5f), Add(Add(h, hf, r * 0.3f), hu, -r * 1.6f), 7 * s,
                         Hex(0xe8e4dc));
                break;
            }
        }
    }
    void bow() {  // an energy bow held out in the front hand, its string drawn to the back hand
        Pt d = Unit(j.elbowF, j.handF), n = Perp(d);
        Pt top = Add(Add(j.handF, n, -42 * s), d, -10 * s), bottom = Add(Add(j.handF, n, 42 * s), d, -10 * s);
        // The string's pull point moves from 20s to 60s behind the hand as p.bow goes from 0 to 1.
        Pt pull = Add(j.handF, d, -(20 + 40 * p.bow) * s);
        Rgba light = WithAlpha(o.bladeGlow, 1);
        pen.line(top, pull, 1.6f * s, Hex(0xffffff, 0.9f));
        pen.line(bottom, pull, 1.6f * s, Hex(0xffffff, 0.9f));
        // Eight chords trace half of an ellipse, 14s along d and 42s across it, centred 10s behind
        // the hand. At the ends (cos=0) the bow sits 10s back, and at the middle it reaches 4s
        // ahead of the hand.
        for (int i = 0; i < 8; ++i) {
            float a0 = Rad(-90 + 22.5f * float(i)), a1 = Rad(-90 + 22.5f * float(i + 1));
            Pt q0 = Add(Add(j.handF, d, std::cos(a0) * 14 * s - 10 * s), n, std::sin(a0) * 42 * s);
            Pt q1 = Add(Add(j.handF, d, std::cos(a1) * 14 * s - 10 * s), n, std::sin(a1) * 42 * s);
            pen.line(q0, q1, 6 * s, light);
            pen.line(q0, q1, 2.5f * s, Hex(0xffffff));
        }
        // An arrow of light and its glowing head appear once the draw passes 0.2.
        if (p.bow > 0.2f) {
            pen.line(pull, Add(j.handF, d, 30 * s), 2.4f * s, Hex(0xffffff));
            pen.glow(Add(j.handF, d, 30 * s), 12 * s, WithAlpha(light, 0.8f), Blend::Add);
        }
        pen.circle(pull, o.limbW * s * 0.9f, o.glove);
    }
    void pauldron(bool back) {
        Pt c = Add(Add(j.shoulder, f, (back ? -2.f : 2.f) * s), u, 2 * s);
        // The plate is oriented along the upper arm of the side being drawn.
        float a = AngleOf(Unit(j.shoulder, back ? j.elbowB : j.elbowF));
        Rgba col = back ? Shade(o.coatLight, 0.75f) : o.coatLight;
        pen.oval(c, 15 * s + 1.5f, 11 * s + 1.5f, a, Hex(0x101018));
        pen.oval(c, 15 * s, 11 * s, a, col);
        pen.oval(Add(c, u, 3 * s), 9 * s, 5 * s, a, Shade(col, 1.2f));
    }
};

}  // namespace

Joints DrawHumanoid(Canvas& fig, const Outfit& o, const Pose& p, float cx, float ground, float unit, bool mirror) {
    // A lying pose replaces lean, head and tilt and clears plant and lift before solving. The
    // original pose p still drives the weapon, sweep and gear choices below.
    Pose lie = p;
    if (p.lying) {  // on its back along the ground, head behind, legs forward
        lie.lean = -84, lie.plant = false, lie.lift = 0, lie.head = -10, lie.tilt = 0;
    }
    Joints j = Solve(lie, o.build, cx, ground, unit);
    float s = j.s;
    if (p.lying) {
        // Every joint is moved 22s forward and by dy. This puts the hip 0.8 torsoW*s above the
        // ground, close to the trunk's half-width there, so the back rests on the ground line.
        float dx = 22 * s, dy = ground - o.torsoW * 0.8f * s - j.hip.y;
        for (Pt* q : {&j.hip, &j.neck, &j.head, &j.shoulder, &j.kneeF, &j.footF, &j.kneeB, &j.footB, &j.elbowF,
                      &j.handF, &j.elbowB, &j.handB})
            q->x += dx, q->y += dy;
    }
    // The pen pivots at the hip by the pose tilt and mirrors about cx, so all parts share one
    // transform.
    Pen pen(fig, j.hip, Rad(lie.tilt), mirror, cx);
    // f is up turned a quarter turn, which points forward across the trunk.
    Figure g{pen, o, lie, j, s, j.up(), {-j.up().y, j.up().x}};
    Pt d = g.weaponDir();
    if (p.sweep0 != Pose::kFollow && o.weapon != Weapon::None) {  // the weapon's path, behind the body
        // The sweep arc is centred on the shoulder, at the arm's reach plus 28s, with a thin white
        // band 4s outside it.
        float r = (o.build.upper + o.build.fore + 28) * s;
        Rgba trail = o.bladeGlow.a > 0 ? WithAlpha(o.bladeGlow, 1) : Hex(0xc8d0e0);
        pen.arc(j.shoulder, r, 24 * s, Rad(p.sweep0), Rad(p.sweep1), trail);
        pen.arc(j.shoulder, r + 4 * s, 9 * s, Rad(p.sweep0), Rad(p.sweep1), Hex(0xffffff));
    }
    SpeedLines(pen, Add(j.hip, j.up(), 25 * s), 110 * s, 150 * s, p.speed, Hex(0xffffff, 0.75f));
    // From here the order sets what covers what: the back gear and back limbs, then the skirt and
    // torso, then the front leg and the head, then the front arm and its items.
    if (o.wings) g.wings(false), g.wings(true);
    if (o.cape) g.cape();
    if (o.coatTails) g.coatTails();
    if (o.scarf) g.scarfTail();
    if (o.shield && !p.shieldUp) g.shieldAt(Add(j.handB, {-4 * s, 4 * s}));
    if (o.armour) g.pauldron(true);
    g.arm(j.elbowB, j.handB, true);
    g.leg(j.kneeB, j.footB, ground, true);
    if (o.robe) g.robeSkirt(ground);
    g.torso();
    // The scabbard is drawn only when the weapon is not held (p.hand nonzero). It is painted over
    // the torso but under the front leg.
    if (p.hand != 0) g.sheathed();
    g.leg(j.kneeF, j.footF, ground, false);
    g.head();
    if (o.halo) g.halo();
    // An armless pose still gets its front pauldron but skips the front arm, weapon, bow, raised
    // shield and hand glow.
    if (p.armless) {
        if (o.armour) g.pauldron(false);
        return j;
    }
    // The weapon is painted before the front arm so the hand covers the grip. It is skipped while
    // a bow is drawn (p.bow >= 0).
    if (o.weapon != Weapon::None && p.hand == 0 && p.bow < 0) g.weapon(j.handF, d);
    g.arm(j.elbowF, j.handF, false);
    // p.hand == 1 adds a flat oval 4s past the hand, laid across the forearm.
    if (p.hand == 1)
        pen.oval(Add(j.handF, Unit(j.elbowF, j.handF), 4 * s), 7 * s, 4.5f * s,
                 AngleOf(Unit(j.elbowF, j.handF)) + Rad(90), o.robe ? o.skin : o.glove);
    if (p.bow >= 0) g.bow();
    if (o.armour) g.pauldron(false);
    if (o.shield && p.shieldUp) g.shieldAt(Add(j.handB, {6 * s, -2 * s}));
    if (p.glow > 0) {
        Rgba energy = o.bladeGlow.a > 0 ? WithAlpha(o.bladeGlow, 1) : Hex(0xffe080);
        pen.glow(j.handF, 34 * s * p.glow, WithAlpha(energy, 0.9f), Blend::Add);
        pen.circle(j.handF, 7 * s * p.glow, Hex(0xffffff, 0.9f));
    }
    // The returned joints include the lying shift, so callers get the positions as actually drawn.
    return j;
}

// The arm always points along +x from the given shoulder, in the cell's own coordinates. Kind 0 is
// an emitter, 1 a pistol and 3 a machine gun. Every other value draws the cannon, and kind 2 alone
// also gets a blue flash.
void PaintAimedArm(Canvas& sheet, const Outfit& o, float cellX, float cellY, float cellW, float cellH, Pt shoulder,
                   int kind, int flash) {
    Canvas fig{int(cellW), int(cellH)};
    // A cell 300 pixels tall gives unit 1.2, so unit equals cellH/250.
    float unit = cellH / 300.f * 1.2f;
    Pen pen(fig, shoulder, 0, false, shoulder.x);
    float s = unit * o.build.scale, w = o.limbW * s;
    Pt elbow = Add(shoulder, {1, 0}, o.build.upper * s), hand = Add(elbow, {1, 0}, o.build.fore * s);
    auto seg = [&](Pt a, Pt b, float ra, float rb, Rgba col) {
        pen.capsule(a, b, ra + 1.3f, rb + 1.3f, Edge(col));
        pen.capsule(a, b, ra, rb, col);
    };
    seg(shoulder, elbow, w * 1.05f, w * 0.9f, o.coat);
    seg(elbow, hand, w * 0.9f, w * 0.8f, o.coat);
    Pt muzzle = hand;
    if (kind == 0) {  // an emitter strapped over the glove
        seg(Add(hand, {-6 * s, 0}), Add(hand, {14 * s, 0}), 7 * s, 6 * s, Hex(0x404a5a));
        pen.circle(Add(hand, {14 * s, 0}), 4.5f * s, Hex(0xff4060));
        muzzle = Add(hand, {18 * s, 0});
    } else if (kind == 1) {  // a pistol
        seg(Add(hand, {-4 * s, -3 * s}), Add(hand, {34 * s, -4 * s}), 7 * s, 6 * s, Hex(0x3a3e48));
        seg(Add(hand, {4 * s, -8 * s}), Add(hand, {30 * s, -8 * s}), 2 * s, 2 * s, Hex(0x80889a));
        seg(hand, Add(hand, {-4 * s, 13 * s}), 5 * s, 4.5f * s, Hex(0x2a1e18));
        muzzle = Add(hand, {40 * s, -4 * s});
    } else if (kind == 3) {  // a light machine gun: long barrel, drum under it
        seg(Add(hand, {-18 * s, -4 * s}), Add(hand, {52 * s, -5 * s}), 8 * s, 5 * s, Hex(0x2e3038));
        pen.circle(Add(hand, {10 * s, 8 * s}), 11 * s, Hex(0x3a3e48));
        pen.circle(Add(hand, {10 * s, 8 * s}), 5 * s, Hex(0x60687a));
        muzzle = Add(hand, {58 * s, -5 * s});
    } else {  // a plasma cannon over the forearm
        seg(Add(elbow, {4 * s, 0}), Add(hand, {28 * s, 0}), 10 * s, 8 * s, Hex(0x506080));
        pen.line(Add(elbow, {8 * s, -5 * s}), Add(hand, {22 * s, -5 * s}), 2.5f * s, Hex(0x90e8ff));
        pen.circle(Add(hand, {28 * s, 0}), 7 * s, Hex(0x90e8ff));
        muzzle = Add(hand, {34 * s, 0});
    }
    pen.circle(hand, w * 0.95f + 1.3f, Edge(o.glove));
    pen.circle(hand, w * 0.95f, o.glove);
    // Flash 1 draws at full size. Any other positive value draws at 0.75 size, and flash 2 also
    // rotates the spikes by 12 degrees. The five spikes fan from -50 to +50 degrees and alternate
    // between 30s and 18s long.
    if (flash > 0) {
        Rgba hot = kind == 2 ? Hex(0x80e8ff) : Hex(0xffd060);
        float big = flash == 1 ? 1 : 0.75f;
        pen.glow(muzzle, 34 * s * big, WithAlpha(hot, 0.9f), Blend::Add);
        for (int i = 0; i < 5; ++i) {
            float a = Rad(-50 + 25 * float(i) + (flash == 2 ? 12 : 0));
            pen.capsule(muzzle, Add(muzzle, Dir(a), (i % 2 ? 18.f : 30.f) * s * big), 4 * s, 1 * s, Hex(0xfff4c0));
        }
        pen.circle(muzzle, 7 * s * big, Hex(0xffffff));
    }
    PasteWithOutline(sheet, fig, int(cellX), int(cellY), 2.2f * unit, Hex(0x0c0a14), 1);
}

void PaintHumanoidCell(Canvas& sheet, const Outfit& o, const Pose& p, float cellX, float cellY, float cellW,
                       float cellH, float feetLine, bool mirror) {
    Canvas fig{int(cellW), int(cellH)};
    float unit = cellH / 300.f * 1.2f;
    // The figure is centred horizontally with its feet at the feetLine fraction of the cell
    // height. Its outline is 2.2 units thick and it is pasted with the pose alpha.
    DrawHumanoid(fig, o, p, cellW / 2, cellH * feetLine, unit, mirror);
    PasteWithOutline(sheet, fig, int(cellX), int(cellY), 2.2f * unit, Hex(0x0c0a14), p.alpha);
}

Outfit HeroOutfit() {
    Outfit o;
    // Starts from the Outfit defaults and adds coat tails, a scarf, a red accent and a faint cyan
    // blade glow.
    o.coatTails = o.scarf = true;
    o.accent = Hex(0xd83040);
    o.bladeGlow = Hex(0x7fdcff, 0.35f);
    return o;
}

Outfit RivalOutfit() {
    Outfit o;
    o.coat = Hex(0x22222c), o.coatLight = Hex(0x3a3a4a), o.legs = Hex(0x18181f), o.boots = Hex(0x101014);
    o.glove = Hex(0x101014), o.accent = Hex(0xc81e32), o.hair = Hex(0xe8e8f0), o.trim = Hex(0xc09030);
    o.blade = Hex(0xc8ccd8), o.bladeGlow = Hex(0xff3048, 0.3f);
    o.skin = Hex(0xe8c8a8);
    o.weapon = Weapon::Katana;
    o.cape = true;
    // Only the torso length of the default build changes. The katana and a red glow make the trail
    // and the hand energy red.
    o.build.torso = 58;
    return o;
}

Outfit AngelOutfit() {
    // Starts from the rival, so it keeps the rival's skin colour and 58 torso length. It then
    // switches to a sword, drops the cape and adds robe, wings, halo and long hair.
    Outfit o = RivalOutfit();
    o.coat = Hex(0xf4f0ff), o.coatLight = Hex(0xffffff), o.legs = Hex(0xd8d0f0), o.boots = Hex(0xc8b070);
    o.glove = Hex(0xf8f0e0), o.accent = Hex(0xffd860), o.hair = Hex(0xf4e8b0), o.trim = Hex(0xe8c040);
    o.blade = Hex(0xfff8d0), o.bladeGlow = Hex(0xffe070, 0.45f);
    o.weapon = Weapon::Sword;
    o.cape = false;
    o.robe = o.wings = o.halo = true;
    o.headGear = HeadGear::LongHair;
    return o;
}

Outfit KnightOutfit() {
    Outfit o;
    o.build = Build{38, 37, 54, 29, 28, 17, 3, 1};
    o.coat = Hex(0x8c1c24), o.coatLight = Hex(0xa9b1c0), o.legs = Hex(0x6a707e), o.boots = Hex(0x8a92a2);
    o.glove = Hex(0x7a8292), o.accent = Hex(0x9a1e28), o.trim = Hex(0xe0b848);
    o.blade = Hex(0xe8ecf4);
    o.torsoW = 19, o.limbW = 7.5f;
    o.headGear = HeadGear::Helm;
    o.weapon = Weapon::Broadsword;
    // Armour widens the limbs and boots, draws a tabard and pauldrons, and colours the forearms
    // and shins with coatLight.
    o.armour = o.shield = true;
    return o;
}

Outfit PriestOutfit() {
    Outfit o;
    o.build = Build{40, 42, 60, 31, 29, 16, 4, 1};
    o.coat = Hex(0xe6e0d0), o.coatLight = Hex(0xffffff), o.legs = Hex(0xb8b0a0), o.boots = Hex(0x5a4a3a);
    o.skin = Hex(0xd8b898), o.accent = Hex(0x70d0ff), o.trim = Hex(0xc8a040);
    o.torsoW = 16, o.limbW = 6;
    o.headGear = HeadGear::Hood;
    o.weapon = Weapon::Staff;
    // The glove colour is left at its default. Robed hands are drawn in skin colour instead, and
    // the staff never gets a scabbard.
    o.robe = true;
    return o;
}
