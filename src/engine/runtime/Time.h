#pragma once

namespace wl {

// The clocks of one run. Game time follows the time scale, real time does not.
struct Time {
    static constexpr double fixedDeltaTime = 0.02;  // game seconds per physics step

    double timeScale = 1;
    double deltaTime = 0;          // game seconds of the current frame
    double unscaledDeltaTime = 0;  // real seconds of the current frame
    double time = 0;               // game seconds since start
    double realTime = 0;           // real seconds since start
    long long frameCount = 0;
};

}  // namespace wl
