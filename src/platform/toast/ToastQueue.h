#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "platform/toast/Toast.h"

namespace wl {

// Our toasts: one at a time, each for kDuration real seconds, the rest waiting in order. What
// is shown now is current(): the text and how long it stays, all a renderer needs to draw it
// (fading in the last kFadeSeconds). The app advances it once a frame with the frame's real time.
class ToastQueue : public Toast {
public:
    static constexpr double kDuration = 2.0;
    static constexpr double kFadeSeconds = 0.25;
    // Toasts asked for while this many wait are dropped: a player hammering a button would
    // otherwise queue minutes of messages.
    static constexpr std::size_t kMaxWaiting = 8;

    struct Shown {
        std::string text;
        double remaining;  // real seconds until it goes
        // 1 while it stands, falling to 0 over its last kFadeSeconds.
        float opacity() const {
            return remaining >= kFadeSeconds ? 1.0f : static_cast<float>(remaining / kFadeSeconds);
        }
    };

    // A text equal to the one last asked for, while that one is still shown or waiting, is not
    // queued again.
    void show(std::string text) override;
    void advance(double realSeconds);

    std::optional<Shown> current() const;
    std::size_t waiting() const { return waiting_.size(); }
    // The text of the last toast asked for, "" before the first.
    const std::string& lastText() const { return last_; }

private:
    std::optional<Shown> current_;
    std::deque<std::string> waiting_;
    std::string last_;
};

}  // namespace wl
