// The first look every tool and benchmark program takes at its arguments, before it reads them its
// own way: --help (or -h) prints the usage and ends the program well, and an argument that looks
// like an option but is not one the program knows ends it with a message and a failure, so that it
// is never taken for a folder, a file or a name.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct KnownOption {
    const char* name;         // "--frames", "-o", or a prefix ending in '=' such as "--only="
    bool takesValue = false;  // the next argument is its value, whatever it looks like
};

struct OptionCheck {
    enum Outcome { Go, Help, Unknown };
    Outcome outcome = Go;
    std::string refused;  // the unknown option
};

// An argument looks like an option when it starts with '-' and is neither "-" alone nor a number
// ("-3", "-0.5", "-.5": a coordinate of the stage viewer).
inline bool looksLikeOption(const std::string& a) {
    if (a.size() < 2 || a[0] != '-') return false;
    return !((a[1] >= '0' && a[1] <= '9') || a[1] == '.');
}

inline OptionCheck checkOptions(const std::vector<std::string>& args, const std::vector<KnownOption>& known) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") return {OptionCheck::Help, ""};
        if (!looksLikeOption(a)) continue;
        const KnownOption* match = nullptr;
        for (const KnownOption& k : known) {
            const std::string name = k.name;
            if (a == name || (name.back() == '=' && a.compare(0, name.size(), name) == 0)) {
                match = &k;
                break;
            }
        }
        if (!match) return {OptionCheck::Unknown, a};
        if (match->takesValue) ++i;  // its value is not looked at
    }
    return {};
}

// Prints the usage for --help (status 0) or the refusal of an unknown option with the usage (status
// 2); -1 when the program should go on and read its arguments.
inline int answerOptions(const char* program, int argc, char** argv, const std::vector<KnownOption>& known,
                         const char* usage) {
    const OptionCheck check = checkOptions(std::vector<std::string>(argv + 1, argv + argc), known);
    if (check.outcome == OptionCheck::Help) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (check.outcome == OptionCheck::Unknown) {
        std::fprintf(stderr, "%s: unknown option %s (--help shows the usage)\n%s", program, check.refused.c_str(),
                     usage);
        return 2;
    }
    return -1;
}
