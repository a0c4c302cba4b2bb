#pragma once

namespace wl {

class GameApp;

// Plays in a window until it is closed or the game quits; runs a script instead when one was
// given. Without a display it says so in one line and returns 2.
int runWindowed(GameApp& app);

}  // namespace wl
