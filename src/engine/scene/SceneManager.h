#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/AsyncSceneLoad.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFileCache.h"

namespace wl {

class Engine;
class GameObject;
class SceneBuilder;

// The active scene, the objects that survive switches, and the two kinds of switch: direct (at
// the end of the frame) and held (built over several frames, activated only when allowed).
// A switch to a scene that does not exist or does not load logs an error and changes nothing.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void setSceneDirs(std::vector<std::filesystem::path> dirs) { dirs_ = std::move(dirs); }
    const std::vector<std::filesystem::path>& sceneDirs() const { return dirs_; }

    const std::string& activeSceneName() const { return active_.name; }
    // Counts scene activations, so that services can tell a new scene (or a reload) apart.
    unsigned long activations() const { return activations_; }
    std::vector<GameObject*> roots() const;

    // Replaces the current scene at the end of this frame.
    void loadDirect(std::string name);
    // Replaces the current scene at once (start-up, console); false when it failed.
    bool loadNow(const std::string& name);
    // Starts a held switch; it replaces any earlier held switch still under way.
    std::shared_ptr<AsyncSceneLoad> loadHeld(std::string name);

    // Makes ROOT (a root of the active scene) survive scene switches.
    void keepAcrossSwitches(GameObject& root);

    // Frame hooks, called by the engine.
    void advanceHeldLoad();
    void applyPendingSwitch();
    void destroyRoot(GameObject& root);
    void destroyAll();

private:
    struct HeldLoad {
        std::shared_ptr<AsyncSceneLoad> handle;
        std::unique_ptr<SceneBuilder> builder;
    };

    std::unique_ptr<SceneBuilder> build(const std::string& name);
    bool reportFailure(const SceneBuilder& builder);
    void activate(SceneBuilder& builder);
    void tearDownActive();

    Engine& engine_;
    std::vector<std::filesystem::path> dirs_;
    SceneFileCache files_;
    Scene active_;
    std::vector<std::unique_ptr<GameObject>> survivors_;
    std::optional<std::string> pendingDirect_;
    unsigned long activations_ = 0;
    std::optional<HeldLoad> held_;
};

}  // namespace wl
