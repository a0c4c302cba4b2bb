#include "engine/audio/ClipLibrary.h"

namespace wl {

void ClipLibrary::add(AudioClip clip) {
    std::string name = clip.name;
    clips_[std::move(name)] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> ClipLibrary::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> all;
    all.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) all.push_back(name);
    return all;
}

}  // namespace wl
