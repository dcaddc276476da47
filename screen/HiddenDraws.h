// Draws that nobody can see: when a picture that a frame draws later lays opaque pixels over the
// whole screen, everything drawn before it in that frame is hidden. A HiddenDraws that lives
// around a frame's drawing finds that picture among the layers of pictures drawn last; from then
// until the picture draws, every draw runs as usual (its logic, its draw state, its tweens) but
// writes no pixel, and the picture and all after it draw as usual.
#pragma once

#include <initializer_list>
#include <vector>

class Picture;

class HiddenDraws {
public:
    // The layers in the order they are drawn, each in its own order. Nothing is hidden when pixels
    // are skipped already, or while switchedOn is false.
    explicit HiddenDraws(std::initializer_list<const std::vector<Picture*>*> layers);
    // Pixels are written again, whether or not the covering picture was drawn.
    ~HiddenDraws();
    HiddenDraws(const HiddenDraws&) = delete;
    HiddenDraws& operator=(const HiddenDraws&) = delete;

    // True while the draws are hidden (until the covering picture draws).
    static bool hiding();
    // Called by every picture as it is about to draw: the covering one ends the hiding.
    static void reached(const Picture* picture);

    // Off, every frame draws everything (frames drawn both ways must be alike).
    static bool switchedOn;

    // What has been hidden so far, for tests and benchmarks: the frames whose draws were hidden up to
    // their covering picture, and the pictures passed over on the way there.
    static int framesHidden;
    static int picturesHidden;

private:
    bool armed_ = false;  // this one started the hiding
    static const Picture* cover_;
};
