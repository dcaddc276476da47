// The window, the frame, the clock and the random numbers.
// SDL owns the window and its events; frames are drawn into the back buffer in memory and
// PresentFrame copies it into a streaming texture.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <random>
#include <string>
#include <thread>

#include "platform/FileBytes.h"
#include "platform/composecache.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "platform/host/StreamTable.h"

using namespace plat;

namespace plat {
void closeSound();  // sound.cpp: frees every sound and closes the audio device
}

namespace {

struct Window {
    int width = 800, height = 600;
    bool windowed = true;
    std::string caption = "Talvrin Murvex";
    int iconResource = 0;
    bool mayLeave = true;
    bool cursorVisible = true;
    bool started = false;
    bool closed = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

Window& win() {
    static Window* w = new Window;
    return *w;
}

// The picture that stands for the icon resource.
void setIcon(SDL_Window* window) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes("./Properties/icon.png", bytes)) return;
    int w = 0, h = 0;
    PixelVector pixels;
    const char* reason = "";
    if (!decodePng(bytes, w, h, pixels, &reason)) {
        platformLog("window icon \"./Properties/icon.png\": %s", reason);
        return;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

void drawScreenLog() {
    const std::vector<std::string>& lines = screenLogLines();
    if (lines.empty()) return;
    // Drawn over everything, in plain white, whatever the game's draw state.
    DrawState saved = drawState();
    Image* target = drawTarget();
    setDrawTarget(backBuffer());
    SetBlendState(0, 0);
    SetDrawTint(255, 255, 255);
    for (size_t i = 0; i < lines.size(); ++i)
        DrawFormattedText(0, int(i) * 16, MakeColorValue(255, 255, 255), "%s", lines[i].c_str());
    drawState() = saved;
    setDrawTarget(target);
}

// Chance: a Mersenne Twister seeded from the clock, and results a test queued.
struct Chance {
    std::mt19937 engine{uint32_t(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::deque<int> queued;
};

Chance& chance() {
    static Chance* c = new Chance;
    return *c;
}

}  // namespace

int SetScreenResolution(int width, int height, int, int) {
    if (width <= 0 || height <= 0 || win().started) return -1;
    win().width = width;
    win().height = height;
    return 0;
}

int SetWindowedMode(int windowed) {
    win().windowed = windowed != 0;
    if (win().window) SDL_SetWindowFullscreen(win().window, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return 0;
}

int SetWindowCaption(const char* caption) {
    if (!caption) return -1;
    win().caption = caption;
    if (win().window) SDL_SetWindowTitle(win().window, caption);
    return 0;
}

int SetWindowIconResource(int resourceId) {
    win().iconResource = resourceId;
    return 0;
}

int SetCursorMayLeaveWindow(int mayLeave) {
    win().mayLeave = mayLeave != 0;
    if (win().window) SDL_SetWindowGrab(win().window, mayLeave ? SDL_FALSE : SDL_TRUE);
    return 0;
}

int SetCursorVisible(int visible) {
    win().cursorVisible = visible != 0;
    if (win().started) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    return 0;
}

namespace {
// The back buffer's layout, 0xAARRGGBB; the window shows no alpha, so where the renderer takes
// it, the texture has none: the layout of a window surface, which a renderer drawing in software
// copies row by row instead of converting each pixel.
Uint32 textureFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == SDL_PIXELFORMAT_RGB888) return SDL_PIXELFORMAT_RGB888;
    return SDL_PIXELFORMAT_ARGB8888;
}
}  // namespace

int InitializeLibrary() {
    Window& w = win();
    if (w.started) return 0;
    StartFileLayer();  // the archive-aware file layer (platform/host/StreamTable.h)
    platformLog("Starting: %d x %d window \"%s\"", w.width, w.height, w.caption.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platformLog("Cannot start the video system: %s", SDL_GetError());
        return -1;
    }
    Uint32 flags = w.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    w.window =
        SDL_CreateWindow(w.caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w.width, w.height, flags);
    if (!w.window || !createBackBuffer(w.width, w.height)) {
        platformLog("Cannot open the window: %s", SDL_GetError());
        ShutdownLibrary();
        return -1;
    }
    if (w.iconResource != 0) setIcon(w.window);
    prepareReadingMemory();  // before any frame keeps a reading
    prepareReducedLayers(*backBuffer());
    // The renderer only shows the back buffer; without one the game still runs (and draws off screen).
    w.renderer = SDL_CreateRenderer(w.window, -1, 0);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (w.renderer) {
        SDL_RenderSetLogicalSize(w.renderer, w.width, w.height);
        w.texture = SDL_CreateTexture(w.renderer, textureFormat(w.renderer), SDL_TEXTUREACCESS_STREAMING, w.width,
                                      w.height);
    }
    if (!w.texture) platformLog("No renderer for the window: %s", SDL_GetError());
    inputSetWindowSize(w.width, w.height);
    SDL_SetWindowGrab(w.window, w.mayLeave ? SDL_FALSE : SDL_TRUE);
    SDL_ShowCursor(w.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    w.started = true;
    w.closed = false;
    return 0;
}

int ShutdownLibrary() {
    Window& w = win();
    if (w.texture) SDL_DestroyTexture(w.texture);
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    if (w.window) SDL_DestroyWindow(w.window);
    w.texture = nullptr;
    w.renderer = nullptr;
    w.window = nullptr;
    destroyBackBuffer();
    if (w.started) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        platformLog("Shut down");
    }
    w.started = false;
    inputReleaseAll();
    EndFileLayer();
    closeSound();
    closeLogFile();
    return 0;
}

void* MainWindowHandle() { return win().window; }

int PumpWindowMessages() {
    Window& w = win();
    if (!w.started) return -1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
            w.closed = true;
        inputOnEvent(e);
    }
    return w.closed ? 1 : 0;
}

int PresentFrame() {
    ++presentedFrames;
    Window& w = win();
    Image* back = backBuffer();
    if (!w.started || !back) return -1;
    drawScreenLog();
    if (!w.texture || pixelsSkipped) return 0;
    settleBackBuffer();
    SDL_UpdateTexture(w.texture, nullptr, back->row(0), back->stride() * 4);
    SDL_RenderClear(w.renderer);
    SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
    SDL_RenderPresent(w.renderer);
    return 0;
}

static std::chrono::steady_clock::duration sinceClockStart() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return steady_clock::now() - start;
}

int64_t GetTimeMilliseconds(int) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceClockStart()).count();
}

int64_t GetTimeMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceClockStart()).count();
}

// Sleeps until shortly before the deadline, then watches the clock for the rest. A sleep here wakes
// 150-250 us late (measured idle), so the last 400 us are watched: the deadline is kept to a few
// microseconds without spinning most of a millisecond every frame.
void WaitUntilMicroseconds(int64_t deadline) {
    constexpr int64_t kSpinMicroseconds = 400;
    const int64_t left = deadline - GetTimeMicroseconds();
    if (left > kSpinMicroseconds) std::this_thread::sleep_for(std::chrono::microseconds(left - kSpinMicroseconds));
    while (GetTimeMicroseconds() < deadline) {}
}

int RandomUpTo(int n) {
    Chance& c = chance();
    if (!c.queued.empty()) {
        int v = c.queued.front();
        c.queued.pop_front();
        return std::clamp(v, 0, std::max(n, 0));
    }
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n)(c.engine);
}

void TestSeedRandom(uint32_t seed) {
    chance().engine.seed(seed);
    chance().queued.clear();
}

void TestQueueRandom(const std::vector<int>& results) {
    chance().queued.insert(chance().queued.end(), results.begin(), results.end());
}

uint32_t TestReadImagePixel(int image, int x, int y) {
    Image* img = findImageOrBackBuffer(image);
    if (!img || x < 0 || y < 0 || x >= img->width || y >= img->height || img->store->standIn) return 0;
    if (img == backBuffer()) settleBackBuffer();
    uint32_t p = img->row(y)[x];
    return img->hasAlpha ? unpremultiply(p) : (p | 0xFF000000u);
}

uint32_t TestReadPixel(int x, int y) { return TestReadImagePixel(-2, x, y); }

int TestSaveBackBufferPng(const char* path) {
    Image* back = backBuffer();
    if (!back) return -1;
    settleBackBuffer();
    std::vector<uint32_t> opaque(size_t(back->width) * back->height);
    for (int y = 0; y < back->height; ++y)
        for (int x = 0; x < back->width; ++x) opaque[size_t(y) * back->width + x] = back->row(y)[x] | 0xFF000000u;
    return writePng(path, opaque.data(), back->width, back->height, back->width) ? 0 : -1;
}
