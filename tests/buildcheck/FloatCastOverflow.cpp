// A double too large for the int it is cast to: the sanitizer build must report it (GCC's
// -fsanitize=undefined alone does not). The value comes from the command line, so that the
// compiler cannot fold the cast away.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const double coins = argc > 1 ? std::atof(argv[1]) : 1e10;
    const int balance = static_cast<int>(coins);
    std::printf("balance %d\n", balance);
    return 0;
}
