// Keyboard, mouse and wheel: the state as of the last event pump, or as a test set it.
// Keys are PC set-1 scan codes, mapped from SDL's scan codes, so they keep their places on any layout.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

// Devices' state as the event pump and the test setters leave it. keys[code] is 1 while the PC
// set-1 key `code` is held. buttons has bit 1 for left, 2 for right and 4 for middle. width and
// height bound the positions that moveMouse accepts.
struct InputDevices {
    std::array<uint8_t, 256> keys{};
    int buttons = 0;
    int mouseX = 0, mouseY = 0;
    double wheel = 0;  // notches not yet consumed, fractions included
    int width = 800, height = 600;
};

// The object is allocated once and never deleted, so it is not destroyed at exit and calls made
// during static destruction still find it.
InputDevices& input() {
    static InputDevices* devices = new InputDevices;
    return *devices;
}

// SDL scan code -> PC set-1 scan code (0: no key of the game's keyboard).
int setOneCode(SDL_Scancode sc) {
    // Built once, on the first call. Any SDL scan code that no loop or pair below sets stays 0,
    // meaning no key.
    static const std::array<uint8_t, SDL_NUM_SCANCODES> table = [] {
        std::array<uint8_t, SDL_NUM_SCANCODES> t{};
        // SDL numbers 1..9 and then 0 in a row, so 0 is SDL_SCANCODE_1 + 9 and gets 0x02 + 9 =
        // 0x0B.
        for (int i = 0; i < 10; ++i) t[SDL_SCANCODE_1 + i] = uint8_t(0x02 + i);  // 1..9, then 0
        const char* letters = "QWERTYUIOP";
        // This relies on SDL's A..Z scan codes being consecutive. Each row's letters take
        // consecutive codes from the row's first; for example, 'W' is the row's second letter and
        // gets 0x11.
        for (int i = 0; letters[i]; ++i) t[SDL_SCANCODE_A + (letters[i] - 'A')] = uint8_t(0x10 + i);
        letters = "ASDFGHJKL";
        for (int i = 0; letters[i]; ++i) t[SDL_SCANCODE_A + (letters[i] - 'A')] = uint8_t(0x1E + i);
        letters = "ZXCVBNM";
        for (int i = 0; letters[i]; ++i) t[SDL_SCANCODE_A + (letters[i] - 'A')] = uint8_t(0x2C + i);
        // F1..F10 are consecutive in both numberings; F11 and F12 are set from the pairs below.
        for (int i = 0; i < 10; ++i) t[SDL_SCANCODE_F1 + i] = uint8_t(0x3B + i);
        const std::pair<SDL_Scancode, uint8_t> rest[] = {
            {SDL_SCANCODE_ESCAPE, 0x01},       {SDL_SCANCODE_MINUS, 0x0C},
            {SDL_SCANCODE_EQUALS, 0x0D},       {SDL_SCANCODE_BACKSPACE, 0x0E},
            {SDL_SCANCODE_TAB, 0x0F},          {SDL_SCANCODE_LEFTBRACKET, 0x1A},
            {SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {SDL_SCANCODE_RETURN, 0x1C},
            {SDL_SCANCODE_LCTRL, 0x1D},        {SDL_SCANCODE_SEMICOLON, 0x27},
            {SDL_SCANCODE_APOSTROPHE, 0x28},   {SDL_SCANCODE_GRAVE, 0x29},
            {SDL_SCANCODE_LSHIFT, 0x2A},       {SDL_SCANCODE_BACKSLASH, 0x2B},
            {SDL_SCANCODE_COMMA, 0x33},        {SDL_SCANCODE_PERIOD, 0x34},
            {SDL_SCANCODE_SLASH, 0x35},        {SDL_SCANCODE_RSHIFT, 0x36},
            {SDL_SCANCODE_KP_MULTIPLY, 0x37},  {SDL_SCANCODE_LALT, 0x38},
            {SDL_SCANCODE_SPACE, 0x39},        {SDL_SCANCODE_CAPSLOCK, 0x3A},
            {SDL_SCANCODE_NUMLOCKCLEAR, 0x45}, {SDL_SCANCODE_SCROLLLOCK, 0x46},
            {SDL_SCANCODE_KP_7, 0x47},         {SDL_SCANCODE_KP_8, 0x48},
            {SDL_SCANCODE_KP_9, 0x49},         {SDL_SCANCODE_KP_MINUS, 0x4A},
            {SDL_SCANCODE_KP_4, 0x4B},         {SDL_SCANCODE_KP_5, 0x4C},
            {SDL_SCANCODE_KP_6, 0x4D},         {SDL_SCANCODE_KP_PLUS, 0x4E},
            {SDL_SCANCODE_KP_1, 0x4F},         {SDL_SCANCODE_KP_2, 0x50},
            {SDL_SCANCODE_KP_3, 0x51},         {SDL_SCANCODE_KP_0, 0x52},
            {SDL_SCANCODE_KP_PERIOD, 0x53},    {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
            {SDL_SCANCODE_F11, 0x57},          {SDL_SCANCODE_F12, 0x58},
            {SDL_SCANCODE_KP_ENTER, 0x9C},     {SDL_SCANCODE_RCTRL, 0x9D},
            {SDL_SCANCODE_KP_DIVIDE, 0xB5},    {SDL_SCANCODE_PRINTSCREEN, 0xB7},
            {SDL_SCANCODE_RALT, 0xB8},         {SDL_SCANCODE_PAUSE, 0xC5},
            {SDL_SCANCODE_HOME, 0xC7},         {SDL_SCANCODE_UP, 0xC8},
            {SDL_SCANCODE_PAGEUP, 0xC9},       {SDL_SCANCODE_LEFT, 0xCB},
            {SDL_SCANCODE_RIGHT, 0xCD},        {SDL_SCANCODE_END, 0xCF},
            {SDL_SCANCODE_DOWN, 0xD0},         {SDL_SCANCODE_PAGEDOWN, 0xD1},
            {SDL_SCANCODE_INSERT, 0xD2},       {SDL_SCANCODE_DELETE, 0xD3},
            {SDL_SCANCODE_LGUI, 0xDB},         {SDL_SCANCODE_RGUI, 0xDC},
            {SDL_SCANCODE_APPLICATION, 0xDD},
        };
        for (auto [s, code] : rest) t[s] = code;
        return t;
    }();
    // A scan code outside the table gives 0, as an unmapped key does.
    return sc >= 0 && sc < SDL_NUM_SCANCODES ? table[sc] : 0;
}

// Buttons other than these three give 0, so their presses and releases change nothing.
int buttonBit(uint8_t button) {
    if (button == SDL_BUTTON_LEFT) return 1;
    if (button == SDL_BUTTON_RIGHT) return 2;
    if (button == SDL_BUTTON_MIDDLE) return 4;
    return 0;
}

void moveMouse(int x, int y) {
    InputDevices& in = input();
    // Outside the window the last position inside stays.
    if (x < 0 || y < 0 || x >= in.width || y >= in.height) return;
    in.mouseX = x;
    in.mouseY = y;
}

}  // namespace

namespace plat {

void inputOnEvent(const SDL_Event& e) {
    InputDevices& in = input();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A key with code 0 is ignored. A repeated key-down only writes 1 again.
            if (int code = setOneCode(e.key.keysym.scancode)) in.keys[size_t(code)] = e.type == SDL_KEYDOWN;
            break;
        case SDL_MOUSEMOTION: moveMouse(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN: in.buttons |= buttonBit(e.button.button); break;
        // Clearing the bit needs no matching press: releasing a button not held leaves buttons
        // unchanged.
        case SDL_MOUSEBUTTONUP: in.buttons &= ~buttonBit(e.button.button); break;
        case SDL_MOUSEWHEEL: {
            // preciseY can be fractional; the fractions add up in wheel until ReadWheelNotches
            // takes whole notches. A flipped event is negated so that its sign matches an
            // unflipped one.
            double notches = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            in.wheel += notches;
            break;
        }
        case SDL_WINDOWEVENT:
            // Keys released while another window has the focus would otherwise stay held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) inputReleaseAll();
            break;
        default: break;
    }
}

// Leaves the wheel and the mouse position as they are; TestReleaseAllInput also clears the wheel.
void inputReleaseAll() {
    InputDevices& in = input();
    in.keys.fill(0);
    in.buttons = 0;
}

// Only bounds later moves; a position already kept is not clamped when the window shrinks.
void inputSetWindowSize(int width, int height) {
    input().width = width;
    input().height = height;
}

}  // namespace plat

// Copies all 256 entries, each 0 or 1; a null buffer gives -1 and copies nothing.
int ReadKeyboardState(uint8_t keys[256]) {
    if (!keys) return -1;
    std::memcpy(keys, input().keys.data(), 256);
    return 0;
}

int IsKeyDown(int scanCode) {
    if (scanCode < 0 || scanCode > 255) return 0;
    return input().keys[size_t(scanCode)] ? 1 : 0;
}

// Bit 1 of mask asks about keys and bit 4 about mouse buttons; other bits are ignored. The result
// holds the asked bits that found something held.
int AnyInputDown(int mask) {
    const InputDevices& in = input();
    int found = 0;
    if ((mask & 1) && std::any_of(in.keys.begin(), in.keys.end(), [](uint8_t k) { return k != 0; })) found |= 1;
    if ((mask & 4) && in.buttons != 0) found |= 4;
    return found;
}

int ReadMouseButtons() { return input().buttons; }

// Either pointer may be null and is then skipped; the result is always 0.
int ReadMousePosition(int* x, int* y) {
    if (x) *x = input().mouseX;
    if (y) *y = input().mouseY;
    return 0;
}

// Truncation goes toward zero, so the fraction stays for later calls. Example: wheel 2.5 returns 2
// and, consuming, leaves 0.5; wheel -1.7 returns -1 and leaves -0.7. Without consume, repeated
// calls return the same count.
int ReadWheelNotches(int consume) {
    InputDevices& in = input();
    int whole = int(std::trunc(in.wheel));
    if (consume) in.wheel -= whole;
    return whole;
}

void TestSetKey(int scanCode, bool down) {
    // Codes outside 0..255 are ignored; a held key is stored as 1.
    if (scanCode >= 0 && scanCode < 256) input().keys[size_t(scanCode)] = down;
}
// This goes through moveMouse, so a position outside the window is ignored, as a motion event's
// would be.
void TestSetMousePosition(int x, int y) { moveMouse(x, y); }
// Only the left, right and middle bits are kept.
void TestSetMouseButtons(int buttons) { input().buttons = buttons & 7; }
void TestAddWheelNotches(int notches) { input().wheel += notches; }
// Besides keys and buttons, the wheel's unconsumed notches and fractions are cleared; the mouse
// position stays.
void TestReleaseAllInput() {
    plat::inputReleaseAll();
    input().wheel = 0;
}
