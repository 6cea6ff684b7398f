#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Binary.h"

namespace e2e {

// The game headless with its driver reading commands as they come (`--script -`), for a test
// that decides what to do from what the game answers, as a player does from what they see.
class InteractiveGame {
  public:
    InteractiveGame(const std::filesystem::path& dataDir, const std::string& extraArg) {
        // A game that has gone is told by its answers, not by a signal to the test.
        ::signal(SIGPIPE, SIG_IGN);
        int toGame[2], fromGame[2];
        if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) throw std::runtime_error("no pipes");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toGame[0], STDIN_FILENO);
            ::dup2(fromGame[1], STDOUT_FILENO);
            ::close(toGame[1]);
            ::close(fromGame[0]);
            const std::string game = gameBinary().string();
            ::execl(game.c_str(), game.c_str(), "--headless", "--data-dir", dataDir.c_str(),
                    "--script", "-", extraArg.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toGame[0]);
        ::close(fromGame[1]);
        in_ = ::fdopen(toGame[1], "w");
        out_ = ::fdopen(fromGame[0], "r");
    }
    ~InteractiveGame() {
        if (in_) std::fclose(in_);
        if (out_) std::fclose(out_);
        if (pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == 0) {
                ::kill(pid_, SIGTERM);
                ::waitpid(pid_, &status, 0);
            }
        }
    }
    InteractiveGame(const InteractiveGame&) = delete;
    InteractiveGame& operator=(const InteractiveGame&) = delete;

    // A command that prints nothing.
    void send(const std::string& command) {
        std::fputs((command + "\n").c_str(), in_);
        std::fflush(in_);
    }
    // A command that prints one line: that line, without its end. A failed command (or a game
    // that has gone) is an exception carrying what the game said.
    std::string ask(const std::string& command) {
        send(command);
        char buffer[4096];
        if (!std::fgets(buffer, sizeof buffer, out_))
            throw std::runtime_error("the game stopped answering at: " + command);
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (line.rfind("error: ", 0) == 0) throw std::runtime_error(line);
        return line;
    }

  private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

}  // namespace e2e
