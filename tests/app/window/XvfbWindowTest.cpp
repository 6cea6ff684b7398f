/*
 * Runs the built game as a separate process on a virtual X server and judges it from outside, by
 * its exit code, its printed lines and one screenshot. The test finds the server program, starts
 * it on a free display, writes a driver script into a temporary folder, runs the game through a
 * shell pipe and reads the picture back. If the server cannot be found or started, the test is
 * skipped. The display object has to outlive the game's run, since its destructor ends the server.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/render/gl/PngFile.h"

namespace {

namespace fs = std::filesystem;

// The Xvfb program on the PATH, or empty.
std::string findXvfb() {
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "";
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = list.find(':', start);
        // After the last colon the count is huge and substr takes the rest of the list: "/a:/b"
        // tries /a/Xvfb, then /b/Xvfb. An empty entry gives a path relative to the working
        // directory.
        const fs::path candidate = fs::path(list.substr(start, colon - start)) / "Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return {};
}

// A virtual X server of its own on a free display number, stopped when the test ends.
class VirtualDisplay {
  public:
    bool start(const std::string& xvfb, std::string* why) {
        for (int n = 90; n < 190; ++n) {
            if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
                fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                continue;
            pid_ = ::fork();
            if (pid_ == 0) {
                // The server's messages stay out of the test's output. execl returns only on
                // failure, and _exit then ends the child without flushing stdio buffers copied
                // from the parent.
                const int null = ::open("/dev/null", O_WRONLY);
                ::dup2(null, STDOUT_FILENO);
                ::dup2(null, STDERR_FILENO);
                const std::string display = ":" + std::to_string(n);
                ::execl(xvfb.c_str(), "Xvfb", display.c_str(), "-screen", "0", "1280x720x24",
                        "-nolisten", "tcp", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            // The socket file is the sign that the server is up. Another process can take the
            // number after the check above; the server then exits, waitpid notices, and the outer
            // loop tries the next number.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::chrono::steady_clock::now() < until) {
                if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                    display_ = ":" + std::to_string(n);
                    return true;
                }
                int status = 0;
                if (::waitpid(pid_, &status, WNOHANG) == pid_) break;  // it gave up (taken)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            stop();
        }
        *why = "Xvfb did not start on any display from :90 to :189";
        return false;
    }
    void stop() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        // With no child recorded, a later call, such as the destructor's, sends no signal.
        pid_ = -1;
    }
    ~VirtualDisplay() { stop(); }
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

TEST(XvfbWindow, TheGameOpensARealWindowDrawsAndTakesKeys) {
    const std::string xvfb = findXvfb();
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    VirtualDisplay x;
    std::string why;
    if (!x.start(xvfb, &why)) GTEST_SKIP() << why;

    const fs::path dir =
        fs::temp_directory_path() / ("propwash-xvfb-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path shot = dir / "window.png";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(dir / "script.pw") << "frames 5\n"
                                        "print scene\n"
                                        "set my_SaveData.CurrentLevel 0\n"
                                        "load Gameplay1\n"
                                        "key Space down\n"
                                        "frames 2\n"
                                        "print scene\n"
                                        "screenshot "
                                     << shot.string() << "\n";
    const fs::path game =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "propwash";
    // Unsetting both variables keeps an inherited setting from steering SDL away from the X
    // display named here. Standard error joins the pipe, so the checks below see both streams.
    const std::string command = "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + x.display() +
                                " ALSOFT_DRIVERS=null '" + game.string() + "' --data-dir '" +
                                (dir / "data").string() + "' --script '" +
                                (dir / "script.pw").string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = ::pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
    // The game opens on the splash; the first level is drawn.
    EXPECT_NE(output.find("scene Splash 0\nscene Gameplay1 4"), std::string::npos) << output;
    EXPECT_EQ(output.find("running headless"), std::string::npos) << output;
    const engine::gl::Pixels p = engine::gl::readPng(shot);
    ASSERT_EQ(p.width, 1280) << output;
    ASSERT_EQ(p.height, 720);
    // Not blank: the sky, the ground and the interface are all there.
    int distinct = 0;
    // No real colour is negative, so the first sample counts as a change. The loop counts changes
    // between neighbouring samples, not unique colours: 720 rows in steps of 9 give 80 samples, of
    // which at least 11 must differ from the one before.
    glm::vec4 previous(-1.0f);
    for (int y = 0; y < p.height; y += 9) {
        const glm::vec4 c = p.get(p.width / 2 + 37, y);
        distinct += glm::length(c - previous) > 0.02f;
        previous = c;
    }
    EXPECT_GT(distinct, 10);
    fs::remove_all(dir);
}

}  // namespace
