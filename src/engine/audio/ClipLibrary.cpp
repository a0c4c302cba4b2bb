/*
 * Maps names to shared clips and can make the unmade ones on a background thread. Lookups return
 * shared pointers, so a clip replaced in the map lives on for the voices that hold it. The map
 * itself has no lock; the thread gets its own list instead.
 */
#include "engine/audio/ClipLibrary.h"

namespace wl {

ClipLibrary::~ClipLibrary() {
    if (maker_.joinable()) {
        // The thread looks at the stop request between clips, so the join waits at most for the
        // clip being made.
        maker_.request_stop();
        maker_.join();
    }
}

void ClipLibrary::add(AudioClip clip) {
    // Copied first, as the clip that holds the name is moved away in the next statement.
    std::string name = clip.name;
    clips_[std::move(name)] =
        std::make_shared<const LazyClip>(std::make_shared<const AudioClip>(std::move(clip)));
}

void ClipLibrary::addLazy(std::string name, int sampleRate, size_t frames, LazyClip::Maker make) {
    auto clip = std::make_shared<const LazyClip>(name, sampleRate, frames, std::move(make));
    clips_[std::move(name)] = std::move(clip);
}

std::shared_ptr<const LazyClip> ClipLibrary::clip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AudioClip> ClipLibrary::find(std::string_view name) const {
    auto found = clip(name);
    // Making runs on the calling thread, and an exception from it reaches the caller.
    return found ? found->made() : nullptr;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> all;
    all.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) all.push_back(name);
    return all;
}

void ClipLibrary::makeAllInBackground() {
    if (maker_.joinable()) return;
    // The thread works on its own list: clips added or replaced later do not touch it.
    std::vector<std::shared_ptr<const LazyClip>> pending;
    for (const auto& [name, clip] : clips_)
        if (!clip->isMade()) pending.push_back(clip);
    if (pending.empty()) return;
    maker_ = std::jthread([pending = std::move(pending)](std::stop_token stop) {
        for (const auto& clip : pending) {
            if (stop.stop_requested()) return;
            // An exception that left the thread function would end the process.
            try {
                clip->made();
            } catch (...) {
                // Played, the clip is made again on the main thread, which reports why it failed.
            }
        }
    });
}

}  // namespace wl
