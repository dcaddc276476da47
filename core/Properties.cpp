#include "core/Properties.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "core/DeveloperLog.h"

IntProperties loadedIntProperties;
StringProperties loadedStringProperties;

IntProperties gameProperties;
IntProperties battleProperties;
IntProperties playerProperties;
IntProperties playerAttackProperties;
IntProperties skillCommanderProperties;
IntProperties enemyProperties;
IntProperties enemyAttackProperties;
StringProperties skillMstProperties;
StringProperties othersProperties;

PropertiesFileError::PropertiesFileError(std::string path)
    : std::runtime_error("Can't open file"), path_(std::move(path)) {}

namespace {

bool recordingMissing = false;
std::set<std::string>& missingKeys() {
    static std::set<std::string> keys;
    return keys;
}

bool recordingRead = false;
std::set<std::pair<const void*, std::string>>& readKeys() {
    static std::set<std::pair<const void*, std::string>> keys;
    return keys;
}

// A line of Log.txt written while keys are read: the log reads a key of its own, and that read is the
// log's, not the caller's.
template <typename... Args> void logOutsideTheReads(const char* format, Args... args) {
    const bool wasRecordingRead = recordingRead;
    recordingRead = false;
    logForDevelopers(format, args...);
    recordingRead = wasRecordingRead;
}

// A key missing from one of the nine files is named in Log.txt once a run (a misspelt key would
// otherwise read as 0 without a word), with what is used in its place; maps of the tests' own, named
// "?", are left out.
void noteMissing(const void* map, const std::string& key, const std::string& instead) {
    const std::string file = propertiesFileName(map);
    const std::string name = file + ":" + key;
    if (recordingMissing) missingKeys().insert(name);
    static std::set<std::string> logged;
    if (file == "?" || !logged.insert(name).second) return;
    logOutsideTheReads("%s: %s is missing; %s is used\n", file.c_str(), key.c_str(), instead.c_str());
}

// The refusals written to Log.txt since the last file was loaded.
std::set<std::string>& loggedRefusals() {
    static std::set<std::string> lines;
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Reads an int the way a formatted stream extraction does: leading blanks, an optional sign,
// then decimal digits up to the first non-digit. No digits reads 0; a number beyond the int
// range reads as the nearest limit.
int parseIntValue(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        any = true;
        if (value <= int64_t(INT_MAX) + 1) value = value * 10 + (text[i] - '0');
    }
    if (!any) return 0;
    if (negative) value = -value;
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Whether a value reads as itself: blanks, an optional sign, decimal digits, blanks. Any other text
// still reads as parseIntValue reads it.
bool isWholeNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == digits) return false;
    while (i < text.size() && isBlank(text[i])) ++i;
    return i == text.size();
}

// Values of the integer files that are not whole numbers, by "File.properties:key", with their text:
// each is named in Log.txt at the first read of its key after its file was loaded.
std::map<std::string, std::string>& valuesToName() {
    static std::map<std::string, std::string> values;
    return values;
}

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The text of a value that is not a whole number, at the first read of its key after its file was
// loaded; nothing at any other read.
std::optional<std::string> unevenTextAtFirstRead(const void* map, const std::string& key) {
    if (valuesToName().empty()) return std::nullopt;
    auto found = valuesToName().find(propertiesFileName(map) + std::string(":") + key);
    if (found == valuesToName().end()) return std::nullopt;
    std::string text = found->second;
    valuesToName().erase(found);
    return text;
}

// A key's value as the file gives it, before its reader's bounds. A missing key reads as 0.
struct Lookup {
    int value = 0;
    bool missing = false;
    std::optional<std::string> uneven;  // the text of a value that is not a whole number, at its key's first read
};

Lookup lookUp(const IntProperties& map, const char* key) {
    std::string k(key);
    if (recordingRead) readKeys().emplace(&map, k);
    auto it = map.find(k);
    if (it == map.end()) return Lookup{0, true, std::nullopt};
    return Lookup{it->second, false, unevenTextAtFirstRead(&map, k)};
}

// The one line of Log.txt for a value looked up and used as `used`, which names the value used: a
// missing key (once a run), a value that is not a whole number (which also counts as that value's
// refusal, so that a later read writes no second line), or a whole number outside its range. With
// `quietly`, a whole number changed by the reader is not named.
void reportUse(const IntProperties& map, const char* key, const Lookup& read, int used, bool quietly = false) {
    if (read.missing) {
        noteMissing(&map, key, std::to_string(used));
    } else if (read.uneven) {
        const char* file = propertiesFileName(&map);
        loggedRefusals().insert(std::string(file) + ": " + key + "=" + std::to_string(read.value));
        logOutsideTheReads("%s: %s=%s is not a whole number; %d is used\n", file, key, read.uneven->c_str(), used);
    } else if (used != read.value && !quietly) {
        logRefusedProperty(map, key, read.value, std::to_string(used) + " is used");
    }
}

// Opens the file and hands every key=value line to `store(key, valueText)`.
// Lines are read whole whatever their length; a last line without a line break counts too.
// A byte order mark that another editor put at the start of the file is not part of the first key.
// A path that opens but cannot be read (a folder) fails like one that does not open.
template <typename Store> void readPropertiesFile(const std::string& path, Store store) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PropertiesFileError(path);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
        first = false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        store(line.substr(0, eq), line.substr(eq + 1));
    }
    if (in.bad()) throw PropertiesFileError(path);
}

}  // namespace

void loadIntProperties(std::string path) {
    IntProperties loaded;
    std::map<std::string, std::string> uneven;
    readPropertiesFile(path, [&](std::string key, const std::string& value) {
        if (loaded.emplace(key, parseIntValue(value)).second && !isWholeNumber(value)) uneven.emplace(key, value);
    });
    loadedIntProperties = std::move(loaded);
    loggedRefusals().clear();
    const std::string file = fileNameOf(path) + ":";
    auto& toName = valuesToName();
    for (auto it = toName.begin(); it != toName.end();)
        it = it->first.rfind(file, 0) == 0 ? toName.erase(it) : std::next(it);
    for (const auto& [key, value] : uneven) toName.emplace(file + key, value);
}

void loadStringProperties(std::string path) {
    StringProperties loaded;
    readPropertiesFile(path,
                       [&](std::string key, std::string value) { loaded.emplace(std::move(key), std::move(value)); });
    loadedStringProperties = std::move(loaded);
}

int getProperty(const IntProperties& map, const char* key) {
    const Lookup read = lookUp(map, key);
    reportUse(map, key, read, read.value);
    return read.value;
}

int getPropertyAtLeast1(const IntProperties& map, const char* key) {
    const Lookup read = lookUp(map, key);
    const int used = read.value > kBoundedKeyLimit ? kBoundedKeyLimit : std::max(1, read.value);
    // A whole number below 1 reads as 1 without a word; one above the limit is refused.
    reportUse(map, key, read, used, read.value < 1);
    return used;
}

int getPropertyInRange(const IntProperties& map, const char* key, int low, int high) {
    const Lookup read = lookUp(map, key);
    const int used = std::clamp(read.value, low, high);
    reportUse(map, key, read, used);
    return used;
}

int getBoundedProperty(const IntProperties& map, const char* key) {
    return getPropertyInRange(map, key, -kBoundedKeyLimit, kBoundedKeyLimit);
}

void logRefusedProperty(const IntProperties& map, const char* key, int value, const std::string& instead) {
    std::set<std::string>& logged = loggedRefusals();
    const std::string line = std::string(propertiesFileName(&map)) + ": " + key + "=" + std::to_string(value);
    if (!logged.insert(line).second) return;
    logForDevelopers("%s is out of range; %s\n", line.c_str(), instead.c_str());
}

std::string& getTextProperty(StringProperties& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end()) {
        noteMissing(&map, key, "an empty text");
        it = map.emplace(key, std::string()).first;
    }
    return it->second;
}

std::string& skillMstText(const std::string& key) { return getTextProperty(skillMstProperties, key); }
std::string& othersText(const std::string& key) { return getTextProperty(othersProperties, key); }

void startRecordingMissingKeys() {
    missingKeys().clear();
    recordingMissing = true;
}

void stopRecordingMissingKeys() { recordingMissing = false; }

std::vector<std::string> recordedMissingKeys() {
    return std::vector<std::string>(missingKeys().begin(), missingKeys().end());
}

void startRecordingReadKeys() {
    readKeys().clear();
    recordingRead = true;
}

void stopRecordingReadKeys() { recordingRead = false; }

std::vector<std::string> recordedReadKeys() {
    std::set<std::string> names;
    for (const auto& [map, key] : readKeys()) names.insert(std::string(propertiesFileName(map)) + ":" + key);
    return std::vector<std::string>(names.begin(), names.end());
}

bool recordedRead(const IntProperties& map, const std::string& key) { return readKeys().count({&map, key}) != 0; }

const char* propertiesFileName(const void* map) {
    struct Entry {
        const void* map;
        const char* file;
    };
    static const Entry entries[] = {
        {&gameProperties, "Game.properties"},
        {&battleProperties, "Battle.properties"},
        {&playerProperties, "Player.properties"},
        {&playerAttackProperties, "PlayerAttack.properties"},
        {&skillCommanderProperties, "SkillCommander.properties"},
        {&enemyProperties, "Enemy.properties"},
        {&enemyAttackProperties, "EnemyAttack.properties"},
        {&skillMstProperties, "SkillMST.properties"},
        {&othersProperties, "Others.properties"},
    };
    for (const Entry& e : entries)
        if (e.map == map) return e.file;
    return "?";
}
