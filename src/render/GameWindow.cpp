/*
 * Owns the SDL window, its OpenGL context and the renderer, and links them to an Engine. open()
 * starts SDL video, rejects drivers that show nothing, then creates window, context and renderer
 * in that order. pollEvents() translates SDL events into keys for Input and pointers for
 * UiPointerInput, with positions in drawable pixels counted from the lower-left corner. draw() and
 * drawAndCapture() render the engine's state and present it through show(), which also runs the
 * first-frame callback once.
 */
#include "render/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiPointerInput.h"
#include "render/Renderer.h"

namespace wl {

namespace {

// Finger ids are masked to be non-negative, so -1 can never match one.
constexpr int kMousePointer = -1;

// Keys without a mapping give an empty result, and pollEvents() then ignores them. Escape and the
// Android back button both act as Back.
std::optional<Key> keyFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_n:
            return Key::N;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return std::nullopt;
    }
}

// SDL falls back to drivers that draw into memory when it finds no display; a window there
// would play unseen, so such a driver is used only when asked for by name.
bool showsOnScreen() {
    // SDL returns null here while no video driver is initialised.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    // The variable may list several drivers, comma-separated.
    const char* askedFor[] = {SDL_getenv("SDL_VIDEODRIVER"), SDL_GetHint(SDL_HINT_VIDEODRIVER)};
    for (const char* asked : askedFor)
        if (asked && std::string(asked).find(name) != std::string::npos) return true;
    return false;
}

}  // namespace

// Releases everything open() acquired, in reverse order. Its destructor shuts the video subsystem
// down, so an Impl may be created only after SDL_InitSubSystem has succeeded.
struct GameWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<Renderer> renderer;
    std::unique_ptr<UiPointerInput> pointer;
    Engine* pointerEngine = nullptr;

    ~Impl() {
        renderer.reset();  // GL objects go before their context
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    UiPointerInput& pointerFor(Engine& engine) {
        // The pointer input is built for one engine, so it is rebuilt when a different engine is
        // polled. Pointers held in the old one are dropped with it.
        if (!pointer || pointerEngine != &engine) {
            pointer = std::make_unique<UiPointerInput>(engine);
            pointerEngine = &engine;
        }
        return *pointer;
    }

    // Window points to drawable pixels, origin at the lower-left corner.
    glm::vec2 toScreen(float x, float y) const {
        int w = 1, h = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        // On high-density displays a window point covers several pixels. With an 800x600 window
        // and a 1600x1200 drawable, the point (100, 50) becomes (200, 1100). The max avoids
        // dividing by a zero size.
        const float sx = float(dw) / float(std::max(w, 1)), sy = float(dh) / float(std::max(h, 1));
        return {x * sx, float(dh) - y * sy};
    }
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}

namespace {

// llvmpipe reads its thread count when the driver is loaded, with the window. One thread a core
// suits a frame drawn as fast as possible; at a paced 60 frames a second a few threads draw a
// frame in a fraction of its slot, and waking a dozen more for every frame costs more CPU
// than they save. Other drivers ignore the variable.
void limitSoftwareThreads(int threads) {
    // The last argument 0 keeps a value already set in the environment. A count of zero or less
    // leaves the choice to the driver.
    if (threads > 0) setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace

// Must run before the graphics driver is loaded to have an effect. open() calls it too, and a
// second call changes nothing because the variable is then already set.
void GameWindow::prepareEnvironment(const Config& config) {
    limitSoftwareThreads(config.softwareThreads);
}

std::unique_ptr<GameWindow> GameWindow::open(const Config& config, Log& log, std::string& error) {
    prepareEnvironment(config);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (!showsOnScreen()) {
        const std::string driver = SDL_GetCurrentVideoDriver();
        error = "no display to open a window on (only SDL's " + driver +
                " driver, which shows nothing; SDL_VIDEODRIVER=" + driver + " asks for it)";
        // No Impl exists yet to do this, so the subsystem is shut down by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here on the Impl owns the cleanup, and each early return below releases whatever was
    // created so far.
    std::unique_ptr<GameWindow> window(new GameWindow());
    Impl& impl = *window->impl_;
#ifdef __EMSCRIPTEN__
    // In a browser: WebGL 2, which is OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    impl.window = SDL_CreateWindow(
        "Wakeline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width, config.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl.window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    impl.context = SDL_GL_CreateContext(impl.window);
    if (!impl.context) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
    // this one.
    SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
    // The renderer comes last because its GL objects need a current context.
    impl.renderer.emplace();
    impl.renderer->init(log, config.fontFile, config.softwareMultisample);
    return window;
}

GameWindow::~GameWindow() = default;

glm::ivec2 GameWindow::drawableSize() const {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {w, h};
}

int GameWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    // Gives 0 when the mode cannot be read. SDL also uses 0 for an unspecified rate, so callers
    // must treat it as unknown.
    if (SDL_GetWindowDisplayMode(impl_->window, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool GameWindow::vsyncRequested() const {
    // Asks SDL for the interval in force instead of repeating the config, so a refused request
    // shows up as false.
    return SDL_GL_GetSwapInterval() != 0;
}

bool GameWindow::pollEvents(Engine& engine) {
    // The Input service may be absent. Keys are then dropped, while pointer events still get
    // through.
    Input* input = engine.service<Input>();
    UiPointerInput& pointer = impl_->pointerFor(engine);
    const glm::vec2 screen(drawableSize());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // Returning false tells the caller to stop; events still in the queue are left
                // unread.
                return false;
            case SDL_KEYDOWN:
                // Auto-repeat is filtered out, so holding a key gives a single keyDown.
                if (auto key = keyFor(event.key.keysym.sym); key && input && !event.key.repeat)
                    input->keyDown(*key);
                break;
            case SDL_KEYUP:
                if (auto key = keyFor(event.key.keysym.sym); key && input) input->keyUp(*key);
                break;
            // Touches arrive as finger events; SDL's mouse copies of them are left out.
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT)
                    pointer.pointerDown(
                        kMousePointer,
                        impl_->toScreen(float(event.button.x), float(event.button.y)), screen);
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID)
                    pointer.pointerMove(
                        kMousePointer,
                        impl_->toScreen(float(event.motion.x), float(event.motion.y)), screen);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID &&
                    event.button.button == SDL_BUTTON_LEFT)
                    pointer.pointerUp(kMousePointer,
                                      impl_->toScreen(float(event.button.x), float(event.button.y)),
                                      screen);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions run from 0 to 1 with y downwards. On a 1600x1200 drawable,
                // (0.25, 0.25) becomes (400, 900).
                const glm::vec2 at(event.tfinger.x * screen.x, (1 - event.tfinger.y) * screen.y);
                // SDL's finger id has 64 bits; the mask makes it fit a non-negative int.
                const int id = int(event.tfinger.fingerId & 0x7fffffff);
                if (event.type == SDL_FINGERDOWN)
                    pointer.pointerDown(id, at, screen);
                else if (event.type == SDL_FINGERMOTION)
                    pointer.pointerMove(id, at, screen);
                else
                    pointer.pointerUp(id, at, screen);
                break;
            }
            case SDL_WINDOWEVENT:
                // Releases that happen while another window has the focus may never arrive here,
                // so all held pointers and keys are let go now to keep them from sticking.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    pointer.cancelAll();
                    if (input) input->releaseAll();
                }
                break;
            default:
                break;
        }
    }
    return true;
}

void GameWindow::draw(Engine& engine) {
    const Application* application = engine.service<Application>();
    // Without an Application service the quality level is 2.
    impl_->renderer->draw(engine, drawableSize(), application ? application->qualityLevel() : 2);
    show();
}

bool GameWindow::drawAndCapture(Engine& engine, const std::filesystem::path& screenshot,
                                std::string& error) {
    // The first frame reaches the screen (and is reported) before any screenshot work: the
    // start-up a player waits for does not include reading the frame back. The capture draws
    // the same state again.
    if (firstFrame_) draw(engine);
    const Application* application = engine.service<Application>();
    impl_->renderer->draw(engine, drawableSize(), application ? application->qualityLevel() : 2);
    // The pixels are read before the swap, because the back buffer's content is undefined
    // afterwards.
    const Renderer::Pixels pixels = Renderer::readBack(drawableSize());
    show();
    return Renderer::writePng(screenshot, pixels, error);
}

void GameWindow::show() {
    SDL_GL_SwapWindow(impl_->window);
    // The callback is cleared before it is called, so it runs only once, even if it draws another
    // frame itself.
    if (firstFrame_) std::exchange(firstFrame_, nullptr)();
}

// Presents a black frame without going through show(), so it does not count as the first frame and
// leaves the callback pending.
void GameWindow::drawEmpty() {
    const glm::ivec2 size = drawableSize();
    // Framebuffer 0 is the window itself; an offscreen target left bound would otherwise receive
    // the clear.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(impl_->window);
}

}  // namespace wl
