// The yardstick for the windowed game's own costs: the least an SDL2 + OpenGL 3.3 program does
// to put frames on the screen (open a window, clear it, swap), with the game's window settings.
// tools/measure-pacing runs it beside the game for as long; tools/measure-startup runs it with
// --frames 1 for the start-up reference.
//
// usage: wl_minimal_gl [--frames N] [--seconds S] [--fps F] [--size WxH]
//   --frames N    stop after N frames (default: no limit)
//   --seconds S   stop after S seconds (default 5 when no --frames is given)
//   --fps F       frames a second, paced as the game paces its window (0 = as fast as it can;
//                 default 60)
// Prints "first frame drawn after N ms" (from the process's start, as the game logs it) and, at
// the end, "N frames in S s".
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/FramePacer.h"
#include "app/ProcessUptime.h"

namespace {

struct Options {
    long long frames = -1;
    double seconds = -1;
    double fps = 60;
    int width = 1280;
    int height = 720;
};

[[noreturn]] void usage(const std::string& problem) {
    std::fprintf(stderr,
                 "wl_minimal_gl: %s\nusage: wl_minimal_gl [--frames N] [--seconds S] [--fps F] "
                 "[--size WxH]\n",
                 problem.c_str());
    std::exit(2);
}

double number(const char* option, const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value) || value < 0)
        usage(std::string(option) + " expects a non-negative number, got '" + text + "'");
    return value;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) usage(arg + " needs a value");
        const char* value = argv[++i];
        if (arg == "--frames")
            options.frames = static_cast<long long>(number("--frames", value));
        else if (arg == "--seconds")
            options.seconds = number("--seconds", value);
        else if (arg == "--fps")
            options.fps = number("--fps", value);
        else if (arg == "--size") {
            if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2 ||
                options.width < 1 || options.height < 1)
                usage(std::string("--size expects WxH, got '") + value + "'");
        } else
            usage("unknown option " + arg);
    }
    if (options.frames < 0 && options.seconds < 0) options.seconds = 5;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "wl_minimal_gl: %s\n", SDL_GetError());
        return 2;
    }
    // The same context and window as the game's.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(
        "wl_minimal_gl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "wl_minimal_gl: %s\n", SDL_GetError());
        return 2;
    }
    SDL_GL_SetSwapInterval(1);
    wl::FramePacer pacer(options.fps);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    long long frames = 0;
    bool open = true;
    while (open && (options.frames < 0 || frames < options.frames) &&
           (options.seconds < 0 || elapsed() < options.seconds)) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) open = false;
        int w = 1, h = 1;
        SDL_GL_GetDrawableSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (++frames == 1) {
            std::printf("first frame drawn after %ld ms\n",
                        std::lround(wl::millisecondsSinceProcessStart()));
            std::fflush(stdout);
        }
        pacer.wait();
    }
    std::printf("%lld frames in %.2f s\n", frames, elapsed());
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
