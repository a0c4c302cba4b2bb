#pragma once

#include <chrono>

namespace wl {

// Keeps a loop at a steady number of frames a second where nothing else holds it back (vsync
// that the driver ignores, a software renderer): after each frame, waits until the next frame
// is due. A frame that ran late is not caught up with a burst of quick ones.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // FPS 0 or less: no pacing, wait() returns at once.
    explicit FramePacer(double fps);

    // Waits until the next frame is due.
    void wait();
    bool paced() const { return period_.count() > 0; }
    Clock::duration period() const { return period_; }

    // The rate for the windowed game: the display's refresh rate (60 when it is unknown), a
    // little above it while vsync is on so the pacer only binds where vsync does not; capped by
    // MAXFPS when that is above 0. MAXFPS 0 means unpaced (returns 0).
    static double rateFor(int maxFps, int displayRefresh, bool vsync);

private:
    Clock::duration period_{};
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace wl
