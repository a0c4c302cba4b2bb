#pragma once

namespace wl {

class GameApp;

// Plays in the page's canvas: opens the WebGL 2 window and hands the frame to the browser
// (emscripten_set_main_loop), which calls it once per display refresh. Returns only when the
// game cannot start (2, the reason on stderr); otherwise the browser owns the run from here.
int runInBrowser(GameApp& app);

}  // namespace wl
