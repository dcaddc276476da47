// Every script the game builds, read back event by event (its kind, its triggers and actions with
// their classes and values) and compared, by a hash of that text, with tests/fixtures/script-hashes.txt:
// a change in how a script is written must not change what it builds. The stage sections are built
// in order, as the battle builds them, in each form a story can take; the screens outside play
// once each (the continue screen with and without lives).
#include <cxxabi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/GraphCache.h"
#include "platform/testing.h"
#include "tests/story/StoryTestSupport.h"

namespace {

// The class of an action or trigger as written in the scripts.
std::string scriptClassName(const std::type_info& type) {
    int status = 0;
    char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : type.name();
    std::free(plain);
    return name;
}

// Image handles by the file they came from ("file#i" for cell i of a cut picture); a picture the
// script drew itself (a number, a text) has no file and reads "drawn".
class DumpImageNames {
public:
    DumpImageNames() {
        for (const auto& [path, handle] : graphCache.single) names_[handle] = path;
        for (const auto& [path, cells] : graphCache.divided) {
            int i = 0;
            for (const int handle : cells) names_[handle] = path + "#" + std::to_string(i++);
        }
    }
    std::string operator()(int handle) const {
        if (handle == -1) return "none";
        const auto it = names_.find(handle);
        return it != names_.end() ? it->second : "drawn";
    }

private:
    std::map<int, std::string> names_;
};

std::string withImageNames(const std::string& values, const DumpImageNames& names) {
    static const std::regex image("image:(-?[0-9]+)");
    std::string out;
    auto at = values.cbegin();
    for (std::sregex_iterator it(values.begin(), values.end(), image), end; it != end; ++it) {
        out.append(at, values.cbegin() + it->position());
        out += names(std::stoi((*it)[1]));
        at = values.cbegin() + it->position() + it->length();
    }
    out.append(at, values.cend());
    return out;
}

// The runner's events as text, one line per event, trigger and action.
std::string readBackEvents(const Event& ev) {
    const DumpImageNames names;
    std::ostringstream out;
    for (const EventData* e : ev.events) {
        out << (dynamic_cast<const EventData_Endless*>(e) ? "endless" : "once") << " mode " << e->triggerMode << "\n";
        for (const EventDataInitiation* t : e->triggers)
            out << "  when " << scriptClassName(typeid(*t)) << "(" << withImageNames(t->values(), names) << ")\n";
        for (const EventDataDetails* a : e->actions)
            out << "  do " << scriptClassName(typeid(*a)) << "(" << withImageNames(a->values(), names) << ")\n";
    }
    return out.str();
}

// A form the stage sections can take: the keys and saved values their scripts read, whether each
// section is rebuilt after a continue (the runner's checkpoint is the section's own), and the
// sections built in order (none listed: every section from -100 to 3200, then 5000).
struct SectionForm {
    const char* name;
    int eventSkip;
    int openingSkip;
    int releaseAll;
    int bestScore;
    bool afterContinue;
    std::vector<int> checkpoints;
};
const SectionForm kSectionForms[] = {
    {"stories shown", 0, 0, 0, 0, false, {}},
    {"stories skipped", 1, 0, 0, 0, false, {}},
    {"rebuilt after a continue", 0, 0, 1, 0, true, {}},
    {"stories shown, choice offered, all released", 0, 0, 1, 5000, false, {0, 100, 2900, 3000, 3100}},
    {"opening skipped alone", 0, 1, 0, 0, false, {0, 100}},
};

// FNV-1a over 64 bits: the same value on every platform and compiler.
uint64_t scriptTextHash(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// One built script: its name and its text.
struct BuiltScript {
    std::string name;
    std::string text;
};

class ScriptDumpTest : public StoryTest {
protected:
    static std::string fixturePath() { return ProjectRoot() + "/tests/fixtures/script-hashes.txt"; }

    // The spawn waves place some enemies at random: the same seed for every build.
    static void sameChance() { TestSeedRandom(4321); }

    void dumpSections(const SectionForm& form, std::vector<BuiltScript>& out) {
        ScopedProperties keys{battleProperties,
                              {{"Event_Skip", form.eventSkip},
                               {"Event_Talvrin_Skip", form.openingSkip},
                               {"Release_All", form.releaseAll}}};
        if (othersValues.size() > 1) othersValues[1] = form.bestScore;
        sameChance();
        ScriptScene s;
        int previous = -100;
        std::vector<int> checkpoints = form.checkpoints;
        if (checkpoints.empty()) {
            for (int c = -100; c <= EventCount::FinalSection + 100; c += 100) checkpoints.push_back(c);
            checkpoints.push_back(5000);
        }
        for (const int checkpoint : checkpoints) {
            buildAt(s, checkpoint, form.afterContinue ? checkpoint : previous);
            out.push_back({"section " + std::to_string(checkpoint) + ", " + form.name, readBackEvents(s.ev)});
            previous = checkpoint;
        }
    }

    // A screen's script built on a fresh runner by one of the script's builders.
    template <typename Build> static BuiltScript dumpScreen(const std::string& name, Build build) {
        sameChance();
        ScriptScene s;
        s.ev.clearEvents();
        build(s);
        return {name, readBackEvents(s.ev)};
    }

    std::vector<BuiltScript> dumpEverything() {
        std::vector<BuiltScript> out;
        for (const SectionForm& form : kSectionForms) dumpSections(form, out);
        out.push_back(dumpScreen("title", [](ScriptScene& s) { s.script->buildTitleEvents(); }));
        for (const int lives : {3, 0}) {
            out.push_back(dumpScreen("continue, lives " + std::to_string(lives), [lives](ScriptScene& s) {
                s.ev.setVariable(EventVar::Lives, lives);
                s.script->buildContinueEvents();
            }));
        }
        out.push_back(dumpScreen("settings", [](ScriptScene& s) { s.script->buildSettingsEvents(); }));
        out.push_back(dumpScreen("tutorial", [](ScriptScene& s) { s.script->buildTutorialEvents(); }));
        out.push_back(dumpScreen("practice", [](ScriptScene& s) { s.script->buildPracticeEvents(); }));
        out.push_back(
            dumpScreen("skill release notice", [](ScriptScene& s) { s.script->buildSkillReleaseNotice("Skill"); }));
        out.push_back(dumpScreen("resume wipe", [](ScriptScene& s) { s.script->buildResumeWipe(); }));
        return out;
    }
};

// The fixture holds one line per built script: the hash of its text, two spaces, its name.
TEST_F(ScriptDumpTest, EveryScriptBuildsWhatTheFixtureHolds) {
    const std::vector<BuiltScript> built = dumpEverything();
    std::map<std::string, std::string> kept;  // name -> hash
    std::ifstream in(fixturePath());
    for (std::string line; std::getline(in, line);)
        if (line.size() > 18) kept[line.substr(18)] = line.substr(0, 16);

    std::string hashes, text, changed;
    for (const BuiltScript& b : built) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(scriptTextHash(b.text)));
        hashes += std::string(hex) + "  " + b.name + "\n";
        text += "== " + b.name + "\n" + b.text;
        const auto it = kept.find(b.name);
        if (it == kept.end() || it->second != hex) changed += "\n  " + b.name;
        if (it != kept.end()) kept.erase(it);
    }
    for (const auto& [name, hash] : kept) changed += "\n  " + name + " (no longer built)";
    if (changed.empty()) return;

    // The whole text and the hashes built now, for a diff with the text of the code before.
    std::filesystem::create_directories(ProjectRoot() + "/out");
    std::ofstream(ProjectRoot() + "/out/script-dump.txt") << text;
    std::ofstream(ProjectRoot() + "/out/script-hashes.txt") << hashes;
    ADD_FAILURE() << "these scripts build something else:" << changed
                  << "\nthe text built is in out/script-dump.txt and its hashes in out/script-hashes.txt, which "
                     "replaces the fixture if the change is meant";
}

}  // namespace
