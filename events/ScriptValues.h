// The values of a built action or trigger as text, so that a built script can be read back (and two
// builds of it compared) although the values themselves are private.
#pragma once

#include <initializer_list>
#include <string>

// "a, b, c".
inline std::string scriptValues(std::initializer_list<long long> values) {
    std::string text;
    for (const long long v : values) {
        if (!text.empty()) text += ", ";
        text += std::to_string(v);
    }
    return text;
}

// An image handle among the values: "image:h".
inline std::string scriptImage(int handle) { return "image:" + std::to_string(handle); }
