#pragma once

namespace wl {

class GameApp;
class ProfileStorage;

// Plays in the page's canvas: opens the WebGL 2 window and hands the frame to the browser
// (emscripten_set_main_loop), which calls it once per display refresh; after each frame the
// profile's changes go to STORAGE. Returns 2 (the reason on stderr) when the game cannot start,
// else 0 at once: the browser runs the frames from then on, and APP and STORAGE must outlive them.
int runInBrowser(GameApp& app, ProfileStorage& storage);

}  // namespace wl
