// The 3D backdrop: camera, fog, triangles, lines and camera-facing images.
#include "platform/platform.h"

int SetCameraDepthRange(float, float) { return 0; }
int PlaceCamera(Vec3, Vec3) { return 0; }
int EnableFog(int) { return 0; }
int SetFogRgb(int, int, int) { return 0; }
int SetFogDistanceRange(float, float) { return 0; }
int DrawSpaceTriangle(Vec3, Vec3, Vec3, ColorValue, int) { return -1; }
int DrawSpaceLine(Vec3, Vec3, ColorValue) { return -1; }
int DrawCameraFacingImage(Vec3, float, float, float, float, int, int, int) { return -1; }
