#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace app {

// A command of a script that cannot be carried out; the message says what went wrong.
class DriverError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Splits a script line into words: whitespace separates them, double quotes keep a phrase
// together (with \" and \\ inside), and # outside quotes starts a comment.
std::vector<std::string> splitWords(std::string_view line);

// The automation driver: runs a script of commands against the game, one per line, the way a
// tester plays it. Frames advance only inside commands that wait (load, frames, seconds,
// until). The first failing command prints "error: LINE: what went wrong" and ends the run.
class Driver {
  public:
    using Step = std::function<void()>;  // runs one frame
    using Command = std::function<void(Driver&, const std::vector<std::string>& args)>;

    Driver(engine::Engine& engine, double frameSeconds, Step step, std::ostream& out);

    // Adds (or replaces) a command; window mode and content add their own.
    void addCommand(std::string name, Command command);

    // Runs a whole script; returns the exit code (0, or 1 after the first error).
    int run(std::istream& script);
    // Runs one line; throws DriverError.
    void runLine(std::string_view line);

    engine::Engine& engine() { return engine_; }
    std::ostream& out() { return out_; }
    double frameSeconds() const { return frameSeconds_; }
    void runFrames(long count);
    // Runs frames until `done` holds, at most `seconds` of unscaled time; throws with
    // `what` when it does not.
    void runUntil(const std::function<bool()>& done, double seconds, const std::string& what);
    // The frames that run `seconds` of time; throws, naming `command`, when there are more
    // than kMostFrames.
    long framesFor(double seconds, std::string_view command) const;
    static constexpr double kMostFrames = 9007199254740992.0;  // 2^53

  private:
    void addStandardCommands();

    engine::Engine& engine_;
    double frameSeconds_;
    Step step_;
    std::ostream& out_;
    std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace app
