#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneFileCache.h"

namespace wl {

class Component;
class Engine;
class GameObject;

// Builds a scene from its file, one piece of work per step() so that a held switch can spread
// it over frames: find and parse the file, build each root object (prefabs expanded), then set
// every field and wire every reference. Everything is validated; a problem is reported as
// "FILE#/json/pointer: what is wrong" and the scene is not used.
class SceneBuilder {
public:
    // CACHE keeps parsed files between builders; without one, every file is read afresh.
    SceneBuilder(Engine& engine, std::vector<std::filesystem::path> sceneDirs, std::string name,
                 SceneFileCache* cache = nullptr);
    ~SceneBuilder();

    // Does the next piece of work; true once finished, successfully or not.
    bool step();
    void runToEnd();
    bool finished() const { return stage_ == Stage::Done; }
    bool failed() const { return !errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    float progress() const;  // 0 to 1
    Scene takeScene();
    // Roots that were marked to survive scene switches.
    const std::vector<GameObject*>& survivingRoots() const { return surviving_; }

private:
    enum class Stage { Parse, Build, Wire, Done };
    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
        std::string file;
        std::string pointer;
        GameObject* prefabRoot;
    };
    class Context;

    void parse();
    std::unique_ptr<GameObject> buildObject(const nlohmann::json& spec, const std::string& file,
                                            const std::string& pointer, GameObject* prefabRoot,
                                            int depth);
    std::unique_ptr<GameObject> instantiatePrefab(const nlohmann::json& spec,
                                                  const std::string& file,
                                                  const std::string& pointer, int depth);
    void applyObjectKeys(GameObject& object, const nlohmann::json& spec, const std::string& file,
                         const std::string& pointer, bool isInstance);
    void addComponents(GameObject& object, const nlohmann::json& list, const std::string& file,
                       const std::string& pointer, GameObject* prefabRoot);
    void addChildren(GameObject& object, const nlohmann::json& list, const std::string& file,
                     const std::string& pointer, GameObject* prefabRoot, int depth);
    void applyOverrides(GameObject& instance, const nlohmann::json& list, const std::string& file,
                        const std::string& pointer);
    void wire(const PendingFields& pending);
    std::shared_ptr<const nlohmann::json> loadPrefab(const std::string& name,
                                                     const std::string& file,
                                                     const std::string& pointer,
                                                     std::string& prefabFile);
    std::shared_ptr<const nlohmann::json> readJson(const std::filesystem::path& path);
    void fail(const std::string& file, const std::string& pointer, const std::string& message);

    Engine& engine_;
    std::vector<std::filesystem::path> dirs_;
    std::string name_;
    std::string file_;
    Stage stage_ = Stage::Parse;
    SceneFileCache* cache_;
    std::unique_ptr<SceneFileCache> ownCache_;
    std::shared_ptr<const nlohmann::json> document_;
    size_t nextRoot_ = 0;
    size_t rootCount_ = 0;
    Scene scene_;
    std::vector<GameObject*> surviving_;
    std::vector<PendingFields> pending_;
    std::map<std::string, std::pair<std::string, std::shared_ptr<const nlohmann::json>>> prefabs_;
    // Prefab copies with their parameters filled in, alive while fields still point into them.
    std::vector<std::shared_ptr<const nlohmann::json>> expanded_;
    std::vector<std::string> errors_;
};

// Replaces "${name}" in every string of SPEC with PARAMS[name]; a string that is exactly one
// placeholder takes the parameter's JSON value and type. Throws std::invalid_argument for an
// unknown name.
nlohmann::json substituteParams(const nlohmann::json& spec, const nlohmann::json& params);
// "a/b~c" -> "a~1b~0c", as a JSON pointer segment.
std::string pointerSegment(const std::string& key);

}  // namespace wl
