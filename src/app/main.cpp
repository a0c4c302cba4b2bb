#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/WindowedLoop.h"

int main(int argc, char** argv) {
    using namespace wl;
    // Past a file size limit (ulimit -f) a write then fails with EFBIG, which the game reports
    // like a full disk, instead of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    try {
        options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "wakeline: " << e.what() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << helpText();
        return 0;
    }
    try {
        // A window takes a while to open; the rest of the game is set up meanwhile.
        GameApp app(options, options.headless ? GameApp::SetUp::Now : GameApp::SetUp::Later);
        if (options.headless) {
            if (options.script) return app.runScript([&](double dt) { app.frame(dt); });
            const int status = app.runHeadless();
            if (options.autoplay) app.exitWithoutTeardown(status);
            return status;
        }
        return runWindowed(app);
    } catch (const std::exception& e) {
        std::cerr << "wakeline: " << e.what() << "\n";
        return 2;
    }
}
