#pragma once

#include <cstddef>
#include <string>

namespace game::utf8 {

// Text typed out letter by letter: a letter is one UTF-8 character, typed whole.

// Length of the UTF-8 sequence that begins with `lead`.
inline std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

inline int characterCount(const std::string& s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); i += sequenceLength(static_cast<unsigned char>(s[i])))
        ++n;
    return n;
}

}  // namespace game::utf8
