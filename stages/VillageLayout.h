// The houses shared by the village and the empire: eleven placements of the first and second
// building sheets (anchor (0, 0.3)).
#pragma once

struct VillagePlacement {
    int sheet;  // 1: the small houses (5 cells), 2: the large buildings (2 cells)
    int cell;
    float x, y, z, size;
};

inline constexpr VillagePlacement kVillageHouses[11] = {
    {1, 4, -60, 5, -20, 60},  {1, 4, 30, 5, -20, 60},  {1, 3, -100, 5, -10, 60}, {1, 2, 60, 5, -10, 60},
    {1, 0, -150, 5, 0, 60},   {2, 0, -90, 5, 5, 120},  {1, 0, 40, 5, 0, 60},     {1, 1, 90, 5, 0, 60},
    {1, 0, -140, 10, 20, 60}, {1, 0, -80, 10, 20, 60}, {1, 0, 0, 5, 20, 60},
};
