// The platform layer: window, input, clock, pictures, 2D and 3D drawing, text and sound.
// Every handle is a positive int; 0 is never valid, -1 is failure and -2 names the back buffer.
// Every call given -1, 0 or an unknown handle does nothing and returns -1.
#pragma once

#include <cstdint>

using ColorValue = uint32_t;

// A point of the 3D backdrop space (left-handed, y up, z away from the viewer).
struct Vec3 {
    float x = 0, y = 0, z = 0;
};

// ---- Start-up, window, frame, logs ------------------------------------------------------
int SetScreenResolution(int width, int height, int colorBits, int refreshRate);
int SetWindowedMode(int windowed);
int SetWindowCaption(const char* caption);
int SetWindowIconResource(int resourceId);
int EnableLogFile(int enabled);
int SelectSoundOutput(int mode);
int SetCursorMayLeaveWindow(int mayLeave);
int InitializeLibrary();
int ShutdownLibrary();
void* MainWindowHandle();
int SetCursorVisible(int visible);
int PumpWindowMessages();  // non-zero once the window was closed
int PresentFrame();
int PrintToScreenLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Reads a Windows cursor file and installs it as the window's cursor; on failure the system cursor stays.
int LoadWindowCursor(const char* path);
int DestroyWindowCursor();

// ---- Input ------------------------------------------------------------------------------
// Key codes are PC set-1 scan codes (0x01 Escape, 0x0F Tab, 0x1C Enter, 0x39 Space, 0x43 F9, ...).
int ReadKeyboardState(uint8_t keys[256]);
int IsKeyDown(int scanCode);
int AnyInputDown(int mask);
int ReadMouseButtons();  // bit 0 left, bit 1 right
int ReadMousePosition(int* x, int* y);
int ReadWheelNotches(int consume);

// ---- Clock and random --------------------------------------------------------------------
int64_t GetTimeMilliseconds(int unused);
// The same clock in microseconds, for waits that must not come up short by a partly elapsed millisecond.
int64_t GetTimeMicroseconds();
// Returns once GetTimeMicroseconds() has reached deadline: sleeps until shortly before it (the system
// may wake a sleeper late), then watches the clock for the rest, so the wait neither comes
// up short nor spins a core for its whole length. A deadline already passed returns at once.
void WaitUntilMicroseconds(int64_t deadline);
int RandomUpTo(int n);  // uniform on 0..n inclusive; n <= 0 gives 0

// ---- Pictures and draw targets -------------------------------------------------------------
int SetColorKey(int r, int g, int b);
int SetImageLoadFlag(int flag);
int LoadImageFile(const char* path, int flag);
int LoadImageGrid(const char* path, int total, int countX, int countY, int cellWidth, int cellHeight, int* out,
                  int flag);
int DeleteAllImages(int flag);
// An image batch: from Begin to End, LoadImageFile and LoadImageGrid give their handles at once (the
// same handles, in the same order, as outside a batch) from the file's header, and End hands the
// batch's pictures to worker threads, which decode them while the game goes on. The first draw or
// read of a picture not yet decoded (before End too) waits for that picture alone. A file whose image data is
// too short for the size its header declares gets no handle (-1, logged), as outside a batch. One
// whose data turns out damaged after a sound header keeps its handles as a fully transparent
// stand-in of the declared size that holds no pixels: a draw of it draws nothing (logged). Batches
// nest: the outermost End decodes. End gives -1 when no batch was begun.
int BeginImageBatch();
int EndImageBatch();
// Waits until every picture handed to the workers so far is decoded (a batch still open keeps its
// pictures); 0. For a build that should start play with nothing left to decode beside it.
int FinishImageDecoding();
// Frees the pixels of the picture file load that `image` is a part of (every handle of that load
// stays valid); the first draw or read of any of them, or RestorePicturePixels, reads the file again
// (in an image batch, with the batch). The picture is the same after: its file does not change
// while the game runs. -1 for a handle that is not a picture loaded from a file.
int ReleasePicturePixels(int image);
int RestorePicturePixels(int image);
int QueryImageSize(int image, int* width, int* height);
// 1 when every pixel of the image is fully opaque (a picture without a pixel that lets what is below
// show, or a draw target without alpha), 0 when not, -1 for an unknown handle.
int QueryImageOpaque(int image);
// 1 when a picture of the file load that `image` is a part of was drawn or read in the frame being
// made (since the last PresentFrame) or in the frame PresentFrame showed last; 0 when not; -1 for an
// unknown handle.
int PictureUsedLately(int image);
int CreateRenderTargetImage(int width, int height, int alpha);
int SelectDrawTarget(int image);          // -2: the back buffer
int ClearRenderTarget(const void* area);  // nullptr: the whole target
// A reduced layer: from Begin to End, pictures are drawn into a transparent layer `factor` (2..8)
// times smaller than the draw target, their maps scaled down with it; End lays the layer, scaled
// back up (bilinear), over the target with the alpha blend. For soft pictures drawn many times
// over each other under the alpha blend, this costs about 1 / factor^2 of drawing them directly
// and looks alike. Only picture draws may run in between, under blend mode 1. Begin gives -1 with
// no draw target, a factor out of range or a layer already begun; End gives -1 when none was begun.
int BeginReducedLayer(int factor);
int EndReducedLayer();

// ---- 2D drawing and draw state --------------------------------------------------------------
// Blend modes: 0 none, 1 alpha, 2 additive, 3 subtractive, 11 multiplicative.
int SetBlendState(int mode, int parameter);
int SetDrawTint(int r, int g, int b);
int SetTextureFilter(int bilinear);
ColorValue MakeColorValue(int r, int g, int b);
int DrawImageAt(int x, int y, int image, int transparent);
int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent);
int DrawImagePart(int x, int y, int srcX, int srcY, int width, int height, int image, int transparent, int mirror);
int DrawImageRotated(int x, int y, double scale, double angle, int image, int transparent, int mirror);
int DrawImageRotatedAboutPoint(int x, int y, int centerX, int centerY, double scale, double angle, int image,
                               int transparent, int mirror);
int DrawImageRotatedScaledXY(int x, int y, int pivotX, int pivotY, double scaleX, double scaleY, double angle,
                             int image, int transparent, int mirror);
int DrawRectangle(int x1, int y1, int x2, int y2, ColorValue color, int filled);
int DrawScreenLine(int x1, int y1, int x2, int y2, ColorValue color, int thickness = 1);
// While pixels are skipped, every draw (pictures, rectangles, lines, text, the 3D backdrop, clearing a
// target, ending a reduced layer) checks its arguments, looks up its handles, works out where it would
// land and notes its cost as before, and returns what it would return, but changes no pixel of any draw
// target, and PresentFrame shows the window's last picture again. For frames whose pixels nobody sees
// or reads. Off by default.
void SetPixelsSkipped(bool skip);
bool PixelsSkipped();

// ---- 3D backdrop ------------------------------------------------------------------------------
int SetCameraDepthRange(float nearZ, float farZ);
int PlaceCamera(Vec3 eye, Vec3 target);
int EnableFog(int enabled);
int SetFogRgb(int r, int g, int b);
int SetFogDistanceRange(float start, float end);
int DrawSpaceTriangle(Vec3 a, Vec3 b, Vec3 c, ColorValue color, int filled);
int DrawSpaceLine(Vec3 a, Vec3 b, ColorValue color);
int DrawCameraFacingImage(Vec3 position, float anchorX, float anchorY, float size, float angle, int image,
                          int transparent, int flip);

// ---- Text ---------------------------------------------------------------------------------------
// Font type 0 is plain, 1 draws a one-pixel edge. Text is UTF-8.
int MakeFontHandle(const char* face, int size, int thickness, int fontType, int charSet = -1, int edgeSize = -1,
                   int italic = 0);
int ReleaseHandle(int font);
int DrawTextWithFont(int x, int y, const char* text, ColorValue color, int font, ColorValue edgeColor = 0,
                     int vertical = 0);
int MeasureTextWidth(const char* text, int lengthBytes, int font, int vertical = 0);
int DrawFormattedText(int x, int y, ColorValue color, const char* format, ...) __attribute__((format(printf, 4, 5)));
int DrawFormattedTextWithFont(int x, int y, ColorValue color, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// ---- Sound and music ------------------------------------------------------------------------------
// Play modes: 1 once in the background, 3 loop.
int LoadSoundFile(const char* path, int buffers, int unused);
int SetNextPlayPan(int pan, int sound);        // -255 left .. 255 right
int SetNextPlayVolume(int volume, int sound);  // 0..255
int PlaySoundHandle(int sound, int mode, int fromStart);
int StopSoundHandle(int sound);
int DeleteResourceHandle(int sound, int flag);
int DeleteAllSounds();
