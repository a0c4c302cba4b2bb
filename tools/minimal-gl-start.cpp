// The reference for the game's start-up figure: the least an SDL2 + OpenGL program does before
// its first frame is on the screen (the game's window, context and attributes; one clear and a
// swap), timed the way the game times its own first frame: from the kernel's start time of the
// process in /proc/self/stat. Prints "first frame drawn after N ms" and exits.
// usage: wl_minimal_gl_start [WIDTH HEIGHT]
#include <SDL.h>
#include <epoxy/gl.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Milliseconds since the process started; negative when /proc cannot tell.
double sinceProcessStart() {
    FILE* stat = std::fopen("/proc/self/stat", "r");
    if (!stat) return -1;
    char text[1024] = {};
    const size_t length = std::fread(text, 1, sizeof text - 1, stat);
    std::fclose(stat);
    const char* rest = std::strrchr(text, ')');
    if (!rest || length == 0) return -1;
    // After the name come fields 3, 4, ...; the start time in clock ticks is field 22.
    unsigned long long startTicks = 0;
    const char* field = rest + 2;
    for (int number = 3; number < 22 && field; ++number) {
        field = std::strchr(field, ' ');
        if (field) ++field;
    }
    timespec now{};
    if (!field || std::sscanf(field, "%llu", &startTicks) != 1 ||
        clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const double started = double(startTicks) / double(sysconf(_SC_CLK_TCK));
    return (double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - started) * 1000;
}

}  // namespace

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 1280;
    const int height = argc > 2 ? std::atoi(argv[2]) : 720;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "wl_minimal_gl_start: %s\n", SDL_GetError());
        return 2;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("reference", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "wl_minimal_gl_start: %s\n", SDL_GetError());
        return 2;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    const double ms = sinceProcessStart();
    std::printf("first frame drawn after %ld ms\n", std::lround(ms));
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return ms >= 0 ? 0 : 1;
}
