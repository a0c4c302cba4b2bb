#include "engine/audio/LazyClip.h"

#include <stdexcept>

namespace wl {

LazyClip::LazyClip(std::shared_ptr<const AudioClip> made)
    : name_(made->name),
      sampleRate_(made->sampleRate),
      frames_(made->frames()),
      made_(std::move(made)) {
    std::call_once(once_, [] {});
}

LazyClip::LazyClip(std::string name, int sampleRate, size_t frames, Maker make)
    : name_(std::move(name)), sampleRate_(sampleRate), frames_(frames), make_(std::move(make)) {}

std::shared_ptr<const AudioClip> LazyClip::made() const {
    std::call_once(once_, [this] {
        auto clip = std::make_shared<const AudioClip>(make_());
        // A voice on a silent device has advanced by the announced length: the made clip must
        // be that long, or a voice's position would point past its samples.
        if (clip->frames() != frames_ || clip->sampleRate != sampleRate_)
            throw std::logic_error(
                "clip '" + name_ + "' was announced as " + std::to_string(frames_) + " frames at " +
                std::to_string(sampleRate_) + " Hz and made as " + std::to_string(clip->frames()) +
                " at " + std::to_string(clip->sampleRate));
        const std::lock_guard lock(madeMutex_);
        made_ = std::move(clip);
    });
    return made_;
}

bool LazyClip::isMade() const {
    const std::lock_guard lock(madeMutex_);
    return made_ != nullptr;
}

}  // namespace wl
