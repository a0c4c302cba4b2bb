/*
 * Moves texts from a waiting line into the single visible slot. Texts wait only while the slot is
 * taken, so show() can fill an empty slot without overtaking anyone.
 */
#include "platform/toast/ToastQueue.h"

namespace wl {

void ToastQueue::show(std::string text) {
    // Only the newest text is compared: A, A shows once, but A, B, A shows all three.
    const bool repeatsTheLast =
        !waiting_.empty() ? waiting_.back() == text : current_ && current_->text == text;
    last_ = text;
    if (repeatsTheLast) return;
    if (!current_) {
        current_ = Shown{std::move(text), kDuration};
        return;
    }
    if (waiting_.size() < kMaxWaiting) waiting_.push_back(std::move(text));
}

void ToastQueue::advance(double realSeconds) {
    if (!current_) return;
    current_->remaining -= realSeconds;
    // The tolerance ends a toast whose remaining time is just rounding residue from many
    // subtractions.
    if (current_->remaining > 1e-9) return;
    current_.reset();
    if (waiting_.empty()) return;
    current_ = Shown{std::move(waiting_.front()), kDuration};
    waiting_.pop_front();
}

std::optional<ToastQueue::Shown> ToastQueue::current() const {
    return current_;
}

}  // namespace wl
