// Keys built from numbers, as the game builds its stored keys ("UnlockedPlayer" + 6): the code
// on which GCC 12 gives its false overlapping-copy warning at -O3.
#include <string>
#include <vector>

namespace {

std::vector<std::string> keys(int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back("UnlockedPlayer" + std::to_string(i));
    out.push_back("k" + std::to_string(count));
    return out;
}

}  // namespace

int main() {
    return keys(3).size() == 4 ? 0 : 1;
}
