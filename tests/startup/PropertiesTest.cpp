// The properties reader and the lookups.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Properties.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "tests/support/TestEnv.h"

namespace {

// Binary mode writes the text byte for byte, so the CR LF and byte order mark cases reach the
// reader as written; the stream is a temporary, so the file is closed by the end of the statement
// and ready to load.
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Closes Log.txt, which the test opened in its folder, and returns what it holds.
std::string closeAndReadLog(TempGameDir& dir) {
    plat::closeLogFile();
    EnableLogFile(0);
    // The log is read from the test's own folder, where the test reopened it with EnableLogFile(1)
    // after closing the one it had before.
    std::ifstream in(dir.file("Log.txt"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct IntCase {
    const char* name;
    const char* text;
    // Comparing the whole map makes a case fail on a stray extra key as well as on a wrong value.
    IntProperties expected;  // the whole loaded map
};

TEST(PropertiesReader, IntegerFilesLoadByTheLineRules) {
    const std::string longKey(300, 'k');
    // The cases show the reader's rules: only a '#' in the first column makes a comment, so " #c"
    // is a key; a sign must touch the digits ("- 3" reads 0); reading stops at the first non-digit
    // ("12abc" is 12, "0x10" is 0, "3=4" is 3); values past the int range clamp to INT_MAX or
    // INT_MIN; a byte order mark is skipped only at the very start of the file.
    const IntCase cases[] = {
        {"comment only in column 1", "#c=1\n #c=2\n", {{" #c", 2}}},
        {"blanks stay in the key", "k =5\n k=6\nv= 7\n", {{"k ", 5}, {" k", 6}, {"v", 7}}},
        {"first of two equal keys wins", "a=1\na=2\n", {{"a", 1}}},
        {"signs", "p=+7\nn=-3\nm=- 3\n", {{"p", 7}, {"n", -3}, {"m", 0}}},
        {"digits then letters", "d=12abc\nh=0x10\nx=abc\ne=\n", {{"d", 12}, {"h", 0}, {"x", 0}, {"e", 0}}},
        {"lines without = are ignored", "\nplain line\n=4\n", {{"", 4}}},
        {"further = belong to the value", "a=3=4\n", {{"a", 3}}},
        {"beyond the int range", "big=99999999999\nsmall=-99999999999\n", {{"big", INT_MAX}, {"small", INT_MIN}}},
        {"empty file", "", {}},
        {"last line without a line break", "a=1\nlast=9", {{"a", 1}, {"last", 9}}},
        {"CR LF line ends", "a=1\r\nb=2\r\n", {{"a", 1}, {"b", 2}}},
        {"a byte order mark before the first key", "\xEF\xBB\xBFstartScene=2\n", {{"startScene", 2}}},
        {"a byte order mark before a comment", "\xEF\xBB\xBF#c=1\na=1\n", {{"a", 1}}},
        {"a byte order mark after the first line is kept", "a=1\n\xEF\xBB\xBFk=2\n", {{"a", 1}, {"\xEF\xBB\xBFk", 2}}},
    };
    TempGameDir dir(false);
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case rewrites and reloads the same file, so the exact comparison also checks that
        // a load keeps nothing from the case before it.
        writeFile("p.properties", c.text);
        loadIntProperties("p.properties");
        EXPECT_EQ(loadedIntProperties, c.expected);
    }

    // This one trace covers the rest of the test: a 300-character key, a 400-character comment
    // line and a last line without a line break.
    SCOPED_TRACE("a line longer than 255 characters is read whole");
    writeFile("p.properties", longKey + "=11\nafter=12\n#" + std::string(400, 'x') + "\nend=13");
    loadIntProperties("p.properties");
    EXPECT_EQ(loadedIntProperties, (IntProperties{{longKey, 11}, {"after", 12}, {"end", 13}}));
}

TEST(PropertiesReader, TextFilesKeepTheRestOfTheLine) {
    TempGameDir dir(false);
    // Text values keep their blanks and any further '=' but lose a trailing CR, so "cr=\r\n" gives
    // an empty value; the leading byte order mark keeps "#x=y" a comment.
    writeFile("t.properties", "\xEF\xBB\xBF#x=y\nname=Fire =Ball\nlead= two  \r\ncr=\r\nlast=kept");
    loadStringProperties("t.properties");
    EXPECT_EQ(loadedStringProperties,
              (StringProperties{{"name", "Fire =Ball"}, {"lead", " two  "}, {"cr", ""}, {"last", "kept"}}));
}

TEST(PropertiesReader, MissingFileRaisesBeforeTouchingTheScratchMap) {
    TempGameDir dir(false);
    writeFile("p.properties", "kept=1\n");
    // A known map is loaded first so the checks below can see that each failed load left it as it
    // was.
    loadIntProperties("p.properties");
    try {
        loadIntProperties("./Properties/Nothing.properties");
        FAIL() << "no error raised";
    } catch (const PropertiesFileError& e) {
        EXPECT_STREQ(e.what(), "Can't open file");
        EXPECT_EQ(e.path(), "./Properties/Nothing.properties");
    }
    EXPECT_EQ(loadedIntProperties, (IntProperties{{"kept", 1}}));
    EXPECT_THROW(loadStringProperties("missing.properties"), PropertiesFileError);
    std::filesystem::create_directory("folder.properties");
    // A folder named like a properties file raises the same error as a missing file and leaves the
    // map alone too.
    EXPECT_THROW(loadIntProperties("folder.properties"), PropertiesFileError) << "a folder is no file";
    EXPECT_EQ(loadedIntProperties, (IntProperties{{"kept", 1}}));
}

TEST(PropertiesLookup, MissingKeysReadZeroOrEmptyAndAreRecorded) {
    // battleProperties is a global shared with other tests, so it is saved here and put back at
    // the end.
    IntProperties saved = battleProperties;
    // debug_LogPrint: the log line of the refused Huge reads it.
    battleProperties = {{"Zero", 0}, {"Neg", -4}, {"Seven", 7}, {"Huge", INT_MAX}, {"debug_LogPrint", 0}};
    startRecordingMissingKeys();

    struct Case {
        const char* key;
        int value;
        int atLeast1;
    } cases[] = {{"Seven", 7, 7},  {"Zero", 0, 1},  {"Neg", -4, 1},
                 {"Absent", 0, 1}, {"seven", 0, 1}, {"Huge", INT_MAX, kBoundedKeyLimit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(getProperty(battleProperties, c.key), c.value);
        EXPECT_EQ(getPropertyAtLeast1(battleProperties, c.key), c.atLeast1);
    }

    EXPECT_EQ(othersText("NoSuchText"), "");
    // A text lookup of a missing key adds it with an empty value, which is why the second lookup
    // finds it and records nothing, and why the key is erased at the end.
    EXPECT_EQ(othersProperties.count("NoSuchText"), 1u);  // a text lookup adds the key
    othersText("NoSuchText");                             // now present: not recorded again
    IntProperties local;
    // A map that belongs to no file is recorded under the file name "?".
    getProperty(local, "Loose");
    stopRecordingMissingKeys();
    getProperty(battleProperties, "AfterStop");

    // "?:Loose" comes first though it was read last, and "Absent", read twice, shows once: the
    // list comes back sorted with duplicates dropped.
    EXPECT_EQ(recordedMissingKeys(),
              (std::vector<std::string>{"?:Loose", "Battle.properties:Absent", "Battle.properties:seven",
                                        "Others.properties:NoSuchText"}));
    othersProperties.erase("NoSuchText");
    battleProperties = saved;
}

TEST(PropertiesLookup, KeysReadWhileRecordingAreNotedPresentOrNot) {
    IntProperties saved = battleProperties;
    battleProperties = {{"Seven", 7}};
    getProperty(battleProperties, "Before");
    startRecordingReadKeys();
    getProperty(battleProperties, "Seven");
    getBoundedProperty(battleProperties, "Absent");
    // The same key in another file's map is a separate entry, so recordedRead matches map and key
    // together.
    getPropertyAtLeast1(enemyProperties, "Seven");
    stopRecordingReadKeys();
    getProperty(battleProperties, "After");
    EXPECT_EQ(recordedReadKeys(), (std::vector<std::string>{"Battle.properties:Absent", "Battle.properties:Seven",
                                                            "Enemy.properties:Seven"}));
    EXPECT_TRUE(recordedRead(battleProperties, "Seven"));
    EXPECT_FALSE(recordedRead(battleProperties, "After"));
    EXPECT_FALSE(recordedRead(playerProperties, "Seven"));
    battleProperties = saved;
}

// Each file's accessor reads with the bound its name says, and a key missing from a file is named in
// Log.txt once however often it is read; a map of a test's own is not named.
TEST(PropertiesLookup, AccessorsBoundAsNamedAndAMissingKeyIsLoggedOnce) {
    TempGameDir dir(false);
    plat::closeLogFile();  // Log.txt opens afresh in this folder
    EnableLogFile(1);
    IntProperties saved = enemyProperties;
    // The four values probe each accessor's bounds: INT_MAX caps at kBoundedKeyLimit, INT_MIN at
    // its negative for bounded but 1 for atLeast1, and inRange clamps both into 0..10.
    enemyProperties = {{"Huge", INT_MAX}, {"Low", INT_MIN}, {"Zero", 0}, {"Seven", 7}};
    struct Case {
        const char* key;
        int plain, bounded, atLeast1, inRange0To10;
    } cases[] = {
        {"Seven", 7, 7, 7, 7},
        {"Zero", 0, 0, 1, 0},
        {"Huge", INT_MAX, kBoundedKeyLimit, kBoundedKeyLimit, 10},
        {"Low", INT_MIN, -kBoundedKeyLimit, 1, 0},
        {"Misspelt_Key", 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(enemyKeys.plain(c.key), c.plain);
        EXPECT_EQ(enemyKeys.bounded(std::string(c.key)), c.bounded);
        EXPECT_EQ(enemyKeys.atLeast1(c.key), c.atLeast1);
        EXPECT_EQ(enemyKeys.inRange(c.key, 0, 10), c.inRange0To10);
    }
    IntProperties local;
    // A local map's missing key is not logged, which the check for "?: Misspelt_Key" below
    // confirms.
    getProperty(local, "Misspelt_Key");
    const std::string log = closeAndReadLog(dir);
    const std::string missing = "Enemy.properties: Misspelt_Key is missing; 0 is used";
    EXPECT_NE(log.find(missing), std::string::npos) << log;
    // find equal to rfind means the line occurs exactly once, though four accessors read the key.
    EXPECT_EQ(log.find(missing), log.rfind(missing)) << log;
    EXPECT_EQ(log.find("?: Misspelt_Key"), std::string::npos) << log;
    EXPECT_EQ(log.find("Seven"), std::string::npos) << log;
    enemyProperties = saved;
}

// A value that is not a whole number reads as a stream extraction reads it, and is named in Log.txt
// once, at the first read of its key after its file was loaded; whole numbers are not named.
TEST(PropertiesLookup, AValueThatIsNotAWholeNumberIsNamedOnce) {
    struct Case {
        const char* key;
        const char* text;
        int value;
        bool named;
    } cases[] = {
        {"Letters", "abc", 0, true}, {"Exponent", "1e9", 1, true},    {"Hex", "0x10", 0, true},
        {"Decimal", "3.7", 3, true}, {"Trailing", "12abc", 12, true}, {"SpacedSign", "- 3", 0, true},
        {"Empty", "", 0, true},      {"Whole", "42", 42, false},      {"Signed", "-5", -5, false},
        {"Plus", "+7", 7, false},    {"Blanks", " 12 \t", 12, false},
    };
    TempGameDir dir(false);
    plat::closeLogFile();  // Log.txt opens afresh in this folder
    EnableLogFile(1);
    const IntProperties savedEnemy = enemyProperties, savedBattle = battleProperties;
    // The log line reads debug_LogPrint from the battle map; having it present lets the final
    // check that nothing is missing concern the enemy keys alone.
    battleProperties = {{"debug_LogPrint", 0}};
    // The byte order mark tests that the first key, "Letters", is still found and named under its
    // own name.
    std::string text = "\xEF\xBB\xBF";
    for (const Case& c : cases) text += std::string(c.key) + "=" + c.text + "\n";
    writeFile("Enemy.properties", text);
    loadIntProperties("./Enemy.properties");
    // The load fills the scratch map; the accessors read enemyProperties, so the result is copied
    // there.
    enemyProperties = loadedIntProperties;
    // Three passes over every key show the log line is written at the first read only.
    for (int read = 0; read < 3; ++read)
        for (const Case& c : cases) EXPECT_EQ(enemyKeys.plain(c.key), c.value) << c.key;
    const std::string log = closeAndReadLog(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string line = "Enemy.properties: " + std::string(c.key) + "=" + c.text + " is not a whole number; " +
                                 std::to_string(c.value) + " is used";
        // Any line starting with the key and '=' counts, so a second line with other wording still
        // fails the once-only check.
        const std::string any = "Enemy.properties: " + std::string(c.key) + "=";
        if (c.named) {
            EXPECT_NE(log.find(line), std::string::npos) << log;
            EXPECT_EQ(log.find(any), log.rfind(any)) << "named more than once\n" << log;
        } else {
            EXPECT_EQ(log.find(any), std::string::npos) << log;
        }
    }
    EXPECT_EQ(log.find("is missing"), std::string::npos) << log;
    enemyProperties = savedEnemy;
    battleProperties = savedBattle;
}

// Whatever reader a key is read with, its line in Log.txt names the value the game then uses, once:
// a value that is not a whole number read with a floor or a range, and a missing key.
TEST(PropertiesLookup, TheLogNamesTheValueItsReaderUsesOnce) {
    enum Reader { Plain, AtLeast1, InRange5To10, Bounded };
    struct Case {
        const char* key;
        const char* text;  // nullptr: the key is not in the file
        Reader reader;
        int used;
        // The number in each line is what the reader hands back, with its bound applied to the
        // extracted value: "40px" reads 40 and clamps to 10, "0.5" reads 0 and rises to 1,
        // "99999999999x" clamps to INT_MAX and then to kBoundedKeyLimit (1000000), and an empty or
        // missing value under 5..10 gives 5.
        const char* line;
    } cases[] = {
        {"Letters", "abc", AtLeast1, 1, "Letters=abc is not a whole number; 1 is used"},
        {"Decimal", "0.5", AtLeast1, 1, "Decimal=0.5 is not a whole number; 1 is used"},
        {"Empty", "", InRange5To10, 5, "Empty= is not a whole number; 5 is used"},
        {"Trailing", "40px", InRange5To10, 10, "Trailing=40px is not a whole number; 10 is used"},
        {"Exponent", "1e9", Plain, 1, "Exponent=1e9 is not a whole number; 1 is used"},
        {"Huge", "99999999999x", Bounded, kBoundedKeyLimit, "Huge=99999999999x is not a whole number; 1000000 is used"},
        {"Absent", nullptr, AtLeast1, 1, "Absent is missing; 1 is used"},
        {"Gone", nullptr, InRange5To10, 5, "Gone is missing; 5 is used"},
    };
    TempGameDir dir(false);
    plat::closeLogFile();  // Log.txt opens afresh in this folder
    EnableLogFile(1);
    const IntProperties savedEnemy = enemyProperties, savedBattle = battleProperties;
    battleProperties = {{"debug_LogPrint", 0}};
    std::string text;
    for (const Case& c : cases)
        if (c.text) text += std::string(c.key) + "=" + c.text + "\n";
    writeFile("Enemy.properties", text);
    loadIntProperties("./Enemy.properties");
    enemyProperties = loadedIntProperties;
    auto read = [](const Case& c) {
        switch (c.reader) {
            case Plain: return enemyKeys.plain(c.key);
            case AtLeast1: return enemyKeys.atLeast1(c.key);
            case InRange5To10: return enemyKeys.inRange(c.key, 5, 10);
            case Bounded: return enemyKeys.bounded(c.key);
        }
        // Every Reader returns inside the switch; this line only gives the lambda a return after
        // it.
        return -1;
    };
    for (int pass = 0; pass < 3; ++pass)
        for (const Case& c : cases) EXPECT_EQ(read(c), c.used) << c.key;
    const std::string log = closeAndReadLog(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string line = std::string("Enemy.properties: ") + c.line;
        // Matching on the key alone counts "is missing" lines and "=" lines together, so each key
        // must be named once in either form.
        const std::string any = "Enemy.properties: " + std::string(c.key);
        EXPECT_NE(log.find(line), std::string::npos) << log;
        EXPECT_EQ(log.find(any), log.rfind(any)) << "named more than once\n" << log;
    }
    // Both globals go back to their saved maps so later tests see the project's values.
    enemyProperties = savedEnemy;
    battleProperties = savedBattle;
}

}  // namespace
