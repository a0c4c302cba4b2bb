#pragma once

#include <chrono>
#include <functional>

#include "platform/clock/DeviceClock.h"

namespace wl {

// Our device clock: the system clock (or, for tests, any source) moved by an offset that the
// console sets, as a player would by changing the phone's date.
class AdjustableClock : public DeviceClock {
public:
    using Source = std::function<TimePoint()>;

    explicit AdjustableClock(Source source = [] { return std::chrono::system_clock::now(); })
        : source_(std::move(source)) {}

    TimePoint now() const override { return source_() + offset_; }

    void moveBy(std::chrono::seconds amount) { offset_ += amount; }
    void moveDays(int days) { moveBy(std::chrono::hours(24) * days); }
    std::chrono::seconds offset() const { return offset_; }

private:
    Source source_;
    std::chrono::seconds offset_{0};
};

}  // namespace wl
