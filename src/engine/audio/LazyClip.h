#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioClip.h"

namespace wl {

// A clip of the library whose name, sample rate and length are known at once and whose
// samples are made the first time something needs them: a silent device only advances a
// voice by its length, so a headless run never makes a sample. Making is thread-safe and
// happens once; a caller that arrives while another thread makes the clip waits for it.
class LazyClip {
public:
    using Maker = std::function<AudioClip()>;

    // A clip whose samples are already made.
    explicit LazyClip(std::shared_ptr<const AudioClip> made);
    // A clip of FRAMES frames at SAMPLERATE made by MAKE on first use. MAKE must return
    // exactly that many frames at that rate; a clip that does not is refused when it is made.
    LazyClip(std::string name, int sampleRate, size_t frames, Maker make);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return frames_; }
    double duration() const { return sampleRate_ > 0 ? double(frames_) / sampleRate_ : 0; }

    // The samples, made now if they are not yet (or awaited while another thread makes them).
    std::shared_ptr<const AudioClip> made() const;
    bool isMade() const;

private:
    std::string name_;
    int sampleRate_;
    size_t frames_;
    Maker make_;
    mutable std::once_flag once_;
    mutable std::shared_ptr<const AudioClip> made_;
    mutable std::mutex madeMutex_;  // guards MADE_ for isMade() while another thread makes it
};

}  // namespace wl
