#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

const std::string kLadder = "MenuCanvas/CoinLadder/Window/";

// Which steps can be pressed and which are checked, as the driver prints them.
std::string states() {
    std::string out;
    for (int i = 1; i <= 5; ++i)
        out += "get " + kLadder + "Step" + std::to_string(i) + " Button.interactable\n";
    for (int i = 1; i <= 5; ++i)
        out += "print active " + kLadder + "Check" + std::to_string(i) + "\n";
    return out + "print text " + kLadder + "Steps\n";
}

std::string expectedStates(int taken) {
    std::string out;
    for (int i = 1; i <= 5; ++i)
        out += kLadder + "Step" + std::to_string(i) +
               " Button.interactable = " + (i == taken + 1 ? "true" : "false") + "\n";
    for (int i = 1; i <= 5; ++i)
        out += "active " + kLadder + "Check" + std::to_string(i) + " = " +
               (i <= taken ? "true" : "false") + "\n";
    return out + "text " + kLadder + "Steps = \"" + std::to_string(taken) + "\"\n";
}

}  // namespace

// The video coin ladder from its first step to its last: each opening offers only the next
// step, each watched video pays that step's coins once, and after the fifth (15000 coins in
// all) no step can be pressed. A video closed early pays nothing and leaves the step.
TEST_F(GameTest, CoinLadderEachVideoPaysItsStepOnceToTheLastStep) {
    const std::string open = "click MenuCanvas/Menus/FreeCoinsButton\nframes 2\n";
    const std::string close = "click " + kLadder + "CloseButton\nframes 2\n";
    std::string script = "load menu\nseconds 1\n" + open + "click " + kLadder +
                         "Step1\nseconds 2\nads close\nframes 2\nprint key coins\n" + close;
    std::string expected = "key coins absent\n";
    for (int step = 1; step <= 5; ++step) {
        script += open + states() + "click " + kLadder + "Step" + std::to_string(step) +
                  "\nseconds 6\nads close\nframes 2\nprint key coins\n" + close;
        expected += expectedStates(step - 1) + "key coins = int " +
                    std::to_string(1000 * step * (step + 1) / 2) + "\n";
    }
    script += open + states() + "print key RewardUnlocked\n";
    expected += expectedStates(5);
    expected += "key RewardUnlocked = int 5\n";
    const auto r = runGame(dataDir, script);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string printed;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("propwash:", 0) != 0) printed += line + "\n";
    EXPECT_EQ(printed, expected);
}
