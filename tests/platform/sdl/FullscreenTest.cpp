#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "SdlScreen.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SdlWindow.h"

namespace {

// An X server of the test's own, with no window manager: nobody but the game moves or
// resizes its window.
class BareXServer {
public:
    BareXServer() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            std::freopen("/dev/null", "w", stderr);
            // Xvfb picks a free display and writes its number once it listens.
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24",
                     "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (pid_ < 0) {
            ::close(fds[0]);
            return;
        }
        char number[32] = {};
        std::size_t got = 0;
        while (got + 1 < sizeof number) {
            const ssize_t n = ::read(fds[0], number + got, sizeof number - 1 - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
            if (std::strchr(number, '\n')) break;
        }
        ::close(fds[0]);
        if (got > 0 && number[0] >= '0' && number[0] <= '9') {
            name_ = ":" + std::string(number, std::strcspn(number, "\n"));
        }
    }
    ~BareXServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    bool ready() const { return !name_.empty(); }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// The window's size as the X server has it, read by xwininfo.
SDL_Point serverSize(const std::string& display, const std::string& title) {
    const std::string command =
        "DISPLAY=" + display + " xwininfo -name '" + title + "' 2>/dev/null";
    SDL_Point size{0, 0};
    std::unique_ptr<FILE, int (*)(FILE*)> out(::popen(command.c_str(), "r"), ::pclose);
    if (!out) return size;
    char line[256];
    while (std::fgets(line, sizeof line, out.get())) {
        std::sscanf(line, " Width: %d", &size.x);
        std::sscanf(line, " Height: %d", &size.y);
    }
    return size;
}

bool onPath(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// F11 under an X server with no window manager: the window really becomes the whole screen
// and back, and the game lays its picture out for the size the window really has.
TEST(Fullscreen, WithNoWindowManagerTheGameFollowsTheWindowsRealSize) {
    if (!onPath("Xvfb") || !onPath("xwininfo")) GTEST_SKIP() << "needs Xvfb and xwininfo";
    BareXServer server;
    ASSERT_TRUE(server.ready());
    ::setenv("DISPLAY", server.name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    // A test's own X server has no desktop session: SDL is kept off the machine's message
    // buses, whose library holds a buffer to the end (which the sanitizer build reports).
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:", 1);

    engine::SceneList scenes;
    scenes.add("test", [](engine::World& w) { sdl_test::addCanvas(w); });
    engine::World world(std::move(scenes), {});
    platform::WindowOptions options;
    options.width = 800;
    options.height = 500;
    options.title = "Fullscreen test";
    auto window = platform::SdlWindow::open(options, world.log());
    ASSERT_TRUE(window);
    platform::EventPump pump(*window);
    world.start(0);
    auto settle = [&] {
        for (int i = 0; i < 20; ++i) {
            pump.pump(&world);
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    auto pressF11 = [&] {
        sdl_test::pushKey(window->window(), SDLK_F11);
        settle();
    };
    settle();
    EXPECT_EQ(serverSize(server.name(), options.title).x, 800);

    const struct {
        const char* step;
        bool fullscreen;
        SDL_Point size;
    } steps[] = {{"full screen", true, {1280, 800}},
                 {"back in a window", false, {800, 500}},
                 {"full screen again", true, {1280, 800}}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        pressF11();
        const SDL_Point real = serverSize(server.name(), options.title);
        EXPECT_EQ(window->fullscreen(), s.fullscreen);
        EXPECT_EQ(real.x, s.size.x);
        EXPECT_EQ(real.y, s.size.y);
        EXPECT_EQ(world.screenWidth(), real.x) << "the picture is laid out for the real window";
        EXPECT_EQ(world.screenHeight(), real.y);
    }
    window.reset();
    SDL_Quit();
}

}  // namespace
