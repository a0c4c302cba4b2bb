#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/LazyClip.h"

namespace wl {

// The clips an audio source can name, by name. A clip may be added made, or announced with its
// length and made on first use (LazyClip), so that start-up makes no sound nobody hears.
class ClipLibrary {
public:
    ClipLibrary() = default;
    // Waits for the background maker, if one is running.
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // Adds CLIP under its name, replacing a clip of the same name.
    void add(AudioClip clip);
    // Adds a clip of FRAMES frames at SAMPLERATE that MAKE makes on first use.
    void addLazy(std::string name, int sampleRate, size_t frames, LazyClip::Maker make);

    // The clip to play, made or not; null when there is no clip of that name.
    std::shared_ptr<const LazyClip> clip(std::string_view name) const;
    // The clip's samples, made now if they are not yet; null when there is no clip of that name.
    std::shared_ptr<const AudioClip> find(std::string_view name) const;
    bool contains(std::string_view name) const { return clip(name) != nullptr; }
    std::vector<std::string> names() const;
    size_t size() const { return clips_.size(); }

    // Makes the clips added so far on a thread of its own, one after another, so that a device
    // that plays them finds them made; a clip played before its turn is made (or awaited) then.
    // A clip whose making fails is left to fail where it is played, with its error.
    void makeAllInBackground();

private:
    std::map<std::string, std::shared_ptr<const LazyClip>, std::less<>> clips_;
    std::jthread maker_;
};

}  // namespace wl
