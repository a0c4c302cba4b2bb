// The game in a browser page: the page's parameters arrive as the command line (see
// web/shell.html). The saved profile is read from the browser's storage first; the browser
// drives the frames from then on, so everything here outlives main().
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/web/BrowserLoop.h"
#include "app/web/ProfileStorage.h"
#include "engine/store/PreferenceStore.h"

namespace {

wl::Options options;
std::unique_ptr<wl::ProfileStorage> storage;
std::unique_ptr<wl::GameApp> app;

void sayOnPage(const std::string& text) {
    EM_ASM(
        {
            const message = document.getElementById('message');
            if (message) {
                message.textContent = UTF8ToString($0);
                message.style.display = 'flex';
            }
        },
        text.c_str());
}

int exitStatus = 0;

// The status is told once the profile is in the browser's storage, so that whoever waits for it
// (a test closing the browser) loses nothing.
void reportWhenSaved(void*) {
    if (storage->writing()) {
        emscripten_async_call(&reportWhenSaved, nullptr, 10);
        return;
    }
    std::cout << "wakeline: exit status " << exitStatus << std::endl;
    sayOnPage("Wakeline ran headless: exit status " + std::to_string(exitStatus));
}

// --headless: the script or the autoplayed race runs at once, frame after frame without
// drawing, as on the desktop; the page then shows the exit status, and the profile is saved.
void runWithoutDrawing() {
    int status = 2;
    if (options.script)
        status = app->runScript([](double dt) { app->frame(dt); });
    else if (options.autoplay)
        status = app->runHeadless();
    else
        std::cerr << "wakeline: in a page, --headless needs --script or --autoplay\n";
    app->store().save();
    storage->writeBackChanges();
    exitStatus = status;
    reportWhenSaved(nullptr);
}

void startWhenProfileLoaded(void*) {
    if (!storage->loaded()) {
        emscripten_async_call(&startWhenProfileLoaded, nullptr, 10);
        return;
    }
    try {
        app = std::make_unique<wl::GameApp>(options, wl::GameApp::SetUp::Now);
        if (options.headless) {
            runWithoutDrawing();
            return;
        }
        if (wl::runInBrowser(*app, *storage) != 0) sayOnPage("Wakeline cannot start here.");
    } catch (const std::exception& e) {
        std::cerr << "wakeline: " << e.what() << "\n";
        sayOnPage(std::string("Wakeline cannot start: ") + e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        options = wl::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const wl::UsageError& e) {
        std::cerr << "wakeline: " << e.what() << "\n";
        return 2;
    }
    storage = std::make_unique<wl::ProfileStorage>(options.dataDir);
    startWhenProfileLoaded(nullptr);
    return 0;
}
