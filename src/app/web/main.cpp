// The game in a browser page: the page's parameters arrive as the command line (see
// web/shell.html), and the browser drives the frames from then on.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/web/BrowserLoop.h"

int main(int argc, char** argv) {
    using namespace wl;
    Options options;
    try {
        options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "wakeline: " << e.what() << "\n";
        return 2;
    }
    try {
        // The page's run outlives main(): the browser calls its frames afterwards.
        static std::unique_ptr<GameApp> app;
        app = std::make_unique<GameApp>(options, GameApp::SetUp::Now);
        return runInBrowser(*app);
    } catch (const std::exception& e) {
        std::cerr << "wakeline: " << e.what() << "\n";
        return 2;
    }
}
