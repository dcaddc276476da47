// Makes every picture of the table, at the size its grid and its use need.
#pragma once

#include <string>

#include "tools/datagen/AssetTable.h"

// Sizes that the properties keys fix (gauges drawn from cut cells).
struct GaugeSizes {
    int soulWidth = 200, soulHeight = 24;    // Battle: SoulGage_Graphic_Width / _Height
    int enemyWidth = 500, enemyLength = 20;  // Battle: EnemyLifeGage_Graphic_Width / _Length
};

// Reads the gauge keys from <root>/Properties/Battle.properties where present.
GaugeSizes ReadGaugeSizes(const std::string& root);

// The pixel size of the whole file of a picture.
void PictureSize(const PictureEntry& e, const GaugeSizes& g, int& width, int& height);

// Paints one picture and writes it to file; false on a write error.
bool MakePicture(const PictureEntry& e, const GaugeSizes& g, const std::string& file);

// The file name without folder and extension: "./Graphics/C_Enemy01_Stand.png" -> "C_Enemy01_Stand".
std::string BaseName(const std::string& path);
