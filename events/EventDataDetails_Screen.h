// Actions on sound, music, the input enable bytes and the camera. Every constructor takes the
// action's own values in order, then the runner when it needs one.
#pragma once

#include <cstdint>

#include "events/EventDataDetails.h"
#include "events/ScriptValues.h"

class Event;

// PlaySound(id, volume): the sound effect once, centred.
class EventDataDetails_PlaySound : public EventDataDetails {
public:
    EventDataDetails_PlaySound(int id, int volume) : id_(id), volume_(volume) {}
    int run() override;
    std::string values() const override { return scriptValues({id_, volume_}); }

private:
    int id_;
    int volume_;
};

// PlayMusic(0, id): stop all music, then play id. PlayMusic(1): stop all music. Other modes: nothing.
class EventDataDetails_PlayMusic : public EventDataDetails {
public:
    EventDataDetails_PlayMusic(int8_t mode, int id = 0) : mode_(mode), id_(id) {}
    int run() override;
    std::string values() const override { return scriptValues({mode_, id_}); }

private:
    int8_t mode_;
    int id_;
};

// ControlWait(m): 0 toggles the key byte, 1 the mouse byte, 2 both; 3/4 key byte 1/0; 5/6 mouse
// byte 1/0; 7/8 both 1/0; other values nothing.
class EventDataDetails_ControlWait : public EventDataDetails {
public:
    EventDataDetails_ControlWait(int m, Event* ev) : mode_(m), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({mode_}); }

private:
    int mode_;
    Event* ev_;
};

// SetForceCamera(m): the camera's follow mode = m.
class EventDataDetails_SetForceCamera : public EventDataDetails {
public:
    explicit EventDataDetails_SetForceCamera(uint8_t m) : mode_(m) {}
    int run() override;
    std::string values() const override { return scriptValues({mode_}); }

private:
    uint8_t mode_;
};

// SetCameraMagnification(p, f): p = -1 resets the camera at once; otherwise zooms to p % over f frames.
class EventDataDetails_SetCameraMagnification : public EventDataDetails {
public:
    EventDataDetails_SetCameraMagnification(int percent, int frames) : percent_(percent), frames_(frames) {}
    int run() override;
    std::string values() const override { return scriptValues({percent_, frames_}); }

private:
    int percent_;
    int frames_;
};

// SlideCamera(x, y, f): the camera's slide offset moves to (x, y) world pixels over f frames.
class EventDataDetails_SlideCamera : public EventDataDetails {
public:
    EventDataDetails_SlideCamera(int x, int y, int frames) : x_(x), y_(y), frames_(frames) {}
    int run() override;
    std::string values() const override { return scriptValues({x_, y_, frames_}); }

private:
    int x_;
    int y_;
    int frames_;
};
