// The properties store: nine key=value files read once at start into program-wide maps.
// Code looks a value up at each use; a missing key reads as 0 (or an empty text).
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using IntProperties = std::map<std::string, int>;
using StringProperties = std::map<std::string, std::string>;

// Scratch maps: each file lands here while it is read, then Game::run copies it into its own map.
extern IntProperties loadedIntProperties;
extern StringProperties loadedStringProperties;

// One map per file of ./Properties/.
extern IntProperties gameProperties;            // Game.properties
extern IntProperties battleProperties;          // Battle.properties
extern IntProperties playerProperties;          // Player.properties
extern IntProperties playerAttackProperties;    // PlayerAttack.properties
extern IntProperties skillCommanderProperties;  // SkillCommander.properties
extern IntProperties enemyProperties;           // Enemy.properties
extern IntProperties enemyAttackProperties;     // EnemyAttack.properties
extern StringProperties skillMstProperties;     // SkillMST.properties (skill names, descriptions)
extern StringProperties othersProperties;       // Others.properties (settings-screen texts)

// Raised by the readers when a properties file cannot be opened. what() is "Can't open file";
// path() names the file.
class PropertiesFileError : public std::runtime_error {
public:
    explicit PropertiesFileError(std::string path);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Read one file into loadedIntProperties / loadedStringProperties (cleared first).
// Lines: "#" in column 1 is a comment; a line without "=" is ignored; the key is the text before
// the first "=" as written, the value everything after it; the first of two equal keys wins.
// Integer values read like a stream extraction of an int (blanks, sign, digits; the rest ignored);
// a value that is not a whole number ("abc", "3.7", "0x10") is named in Log.txt at the first read of
// its key, with the value that read uses. A UTF-8 byte order mark at the start of a file is skipped.
// Throws PropertiesFileError when the file cannot be opened or read, as a folder cannot (the
// scratch map is then untouched).
void loadIntProperties(std::string path);
void loadStringProperties(std::string path);

// The value of key in one of the integer maps; 0 when the key is not there. A key missing from one
// of the nine files is named in Log.txt, once per key in a run, with the value its first read uses.
int getProperty(const IntProperties& map, const char* key);

// The same for keys the code divides by (or uses as a step or loop bound): a missing key, 0 or a
// negative value reads as 1; a value above kBoundedKeyLimit reads as that limit and is named in
// Log.txt as getPropertyInRange names it.
int getPropertyAtLeast1(const IntProperties& map, const char* key);

// The value of a key whose use must stay inside [low, high]: a count or size that a loop or an
// allocation follows, or a number whose arithmetic would otherwise leave the int range. A value
// outside is clamped into the range, and Log.txt gets a line naming the file, the key, the value
// and the value used (once per key and value until the next file is loaded, so a key read every
// frame writes one line).
int getPropertyInRange(const IntProperties& map, const char* key, int low, int high);

// The bound of keys that hold a coordinate, a distance, a speed or a size in pixels, a percent, an
// angle or a count: sums of such values and their products with byte-sized factors stay far inside
// the int range, and a loop or a list they size stays short.
constexpr int kBoundedKeyLimit = 1000000;
// getPropertyInRange(map, key, -kBoundedKeyLimit, kBoundedKeyLimit).
int getBoundedProperty(const IntProperties& map, const char* key);

// Writes the line of a refused key value to the developers' log ("File.properties: key=value is out
// of range; " and `instead`), once per file, key and value until the next file is loaded.
void logRefusedProperty(const IntProperties& map, const char* key, int value, const std::string& instead);

// The integer keys of one properties file, each read through the bound its use needs, the bound
// named in the call: plain for a flag compared at its use or a value checked where it is used,
// bounded for a coordinate, speed, size, percent, angle or count (within kBoundedKeyLimit),
// atLeast1 for a divisor, step or period, inRange for a use with bounds of its own.
class PropertyKeys {
public:
    constexpr explicit PropertyKeys(const IntProperties& map) : map_(&map) {}
    int plain(const char* key) const { return getProperty(*map_, key); }
    int bounded(const char* key) const { return getBoundedProperty(*map_, key); }
    float boundedFloat(const char* key) const { return static_cast<float>(bounded(key)); }
    int atLeast1(const char* key) const { return getPropertyAtLeast1(*map_, key); }
    int inRange(const char* key, int low, int high) const { return getPropertyInRange(*map_, key, low, high); }
    int plain(const std::string& key) const { return plain(key.c_str()); }
    int bounded(const std::string& key) const { return bounded(key.c_str()); }
    float boundedFloat(const std::string& key) const { return boundedFloat(key.c_str()); }
    int atLeast1(const std::string& key) const { return atLeast1(key.c_str()); }
    int inRange(const std::string& key, int low, int high) const { return inRange(key.c_str(), low, high); }

private:
    const IntProperties* map_;
};
inline constexpr PropertyKeys gameKeys{gameProperties};
inline constexpr PropertyKeys battleKeys{battleProperties};
inline constexpr PropertyKeys playerKeys{playerProperties};
inline constexpr PropertyKeys playerAttackKeys{playerAttackProperties};
inline constexpr PropertyKeys skillCommanderKeys{skillCommanderProperties};
inline constexpr PropertyKeys enemyKeys{enemyProperties};
inline constexpr PropertyKeys enemyAttackKeys{enemyAttackProperties};

// Text lookup by key: a missing key yields an empty text and is added to the map with it.
std::string& getTextProperty(StringProperties& map, const std::string& key);
std::string& skillMstText(const std::string& key);  // skillMstProperties
std::string& othersText(const std::string& key);    // othersProperties

// Test aid: while recording, every lookup of a key that is missing from its map is noted as
// "File.properties:key" (a map other than the nine is named "?"). Starting clears the record.
void startRecordingMissingKeys();
void stopRecordingMissingKeys();
std::vector<std::string> recordedMissingKeys();  // sorted, each key once

// Test aid: while recording, every key looked up in one of the integer maps (present or not) is
// noted as "File.properties:key". Starting clears the record.
void startRecordingReadKeys();
void stopRecordingReadKeys();
std::vector<std::string> recordedReadKeys();  // sorted, each key once
bool recordedRead(const IntProperties& map, const std::string& key);

// The file name ("Battle.properties") of one of the nine maps; "?" for any other map.
const char* propertiesFileName(const void* map);
