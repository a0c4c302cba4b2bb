#pragma once

#include <string>

namespace wl {

// The handle of a held scene switch. Progress runs from 0 to 0.9 while the scene is built in
// the background and stops there until activation is allowed; then the switch happens at the
// end of the frame and the load reports done (progress 1).
class AsyncSceneLoad {
public:
    explicit AsyncSceneLoad(std::string scene) : scene_(std::move(scene)) {}

    const std::string& scene() const { return scene_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool allowSceneActivation = false;

private:
    friend class SceneManager;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace wl
