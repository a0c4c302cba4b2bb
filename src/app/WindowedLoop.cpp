#include "app/WindowedLoop.h"

#include <SDL.h>

#include <iostream>

#include "app/GameApp.h"
#include "render/GameWindow.h"

namespace wl {

int runWindowed(GameApp& app) {
    const Options& options = app.options();
    std::string error;
    auto window = GameWindow::open(options.width, options.height, error);
    if (!window) {
        std::cerr << "wakeline: " << error << "; use --headless to run without a window\n";
        return 2;
    }
    Engine& engine = app.engine();
    if (options.script) {
        return app.runScript([&](double dt) {
            window->pollEvents(engine);
            app.frame(dt);
            window->draw(engine);
        });
    }
    app.start();
    Uint64 last = SDL_GetPerformanceCounter();
    while (!app.application().quitRequested() && window->pollEvents(engine)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        app.frame(double(now - last) / double(SDL_GetPerformanceFrequency()));
        last = now;
        window->draw(engine);
    }
    return 0;
}

}  // namespace wl
