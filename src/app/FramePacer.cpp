#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace wl {

namespace {

constexpr int kUnknownRefresh = 60;
// A display reports whole hertz (60 for 60.05 Hz); pacing at exactly that rate while vsync holds
// the loop would drift against the real refresh and now and then miss one.
constexpr double kVsyncHeadroom = 1.03;

}  // namespace

FramePacer::FramePacer(double fps) {
    if (fps > 0)
        period_ =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / fps));
}

void FramePacer::wait() {
    if (!paced()) return;
    const Clock::time_point now = Clock::now();
    // A frame that ran past its slot is not made up for: the schedule goes on from now.
    due_ = started_ ? std::max(due_ + period_, now) : now + period_;
    started_ = true;
    std::this_thread::sleep_until(due_);
}

double FramePacer::rateFor(int maxFps, int displayRefresh, bool vsync) {
    if (maxFps <= 0) return 0;
    const double display = double(displayRefresh > 0 ? displayRefresh : kUnknownRefresh) *
                           (vsync ? kVsyncHeadroom : 1);
    return std::min(display, double(maxFps));
}

}  // namespace wl
