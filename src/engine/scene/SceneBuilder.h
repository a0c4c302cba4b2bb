#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DefinitionReader.h"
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
    // Limits that keep a hostile or mistaken file from exhausting the stack or the memory.
    static constexpr int kMaxObjectDepth = 32;  // objects inside each other, prefabs included
    static constexpr int kMaxPrefabDepth = 16;  // prefab instances inside each other
    static constexpr int kMaxObjects = 20000;   // objects one scene may expand to
    static constexpr size_t kMaxErrors = 50;    // problems listed; the rest are counted
    // JSON values one scene may copy when it fills prefabs and repeats (a large prefab used
    // many times would otherwise exhaust the memory long before the object limit).
    static constexpr size_t kMaxFilledValues = 4'000'000;

    // CACHE keeps parsed files between builders; without one, every file is read afresh.
    SceneBuilder(Engine& engine, std::vector<std::filesystem::path> sceneDirs, std::string name,
                 SceneFileCache* cache = nullptr);
    ~SceneBuilder();

    // Does the next piece of work; true once finished, successfully or not.
    bool step();
    void runToEnd();
    bool finished() const { return stage_ == Stage::Done; }
    bool failed() const { return problems_ > 0; }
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
        const std::string* file;  // kept by the builder
        DefinitionReader::Place place;
        GameObject* prefabRoot;
        const ValueOverlay* overlay;  // the instance's filled-in placeholders, or null
    };
    // How deep the object being built sits.
    struct Nesting {
        int objects = 0;
        int prefabs = 0;
    };
    // Takes each object built from a list entry (a repeat gives several).
    using AddObject = std::function<void(std::unique_ptr<GameObject>, bool survive)>;
    class Context;

    void parse();
    void doStep();
    void buildEntry(DefinitionReader& entry, const std::string& file, GameObject* prefabRoot,
                    Nesting nesting, const AddObject& add);
    void buildRepeat(DefinitionReader& entry, const std::string& file, GameObject* prefabRoot,
                     Nesting nesting, const AddObject& add);
    std::unique_ptr<GameObject> buildObject(DefinitionReader& spec, const std::string& file,
                                            GameObject* prefabRoot, Nesting nesting, bool prefabTop,
                                            bool& survive);
    // KEYS: which keys SPEC has, as DefinitionReader::onlyKeys tells them for kObjectKeys.
    std::unique_ptr<GameObject> instantiatePrefab(DefinitionReader& spec, std::uint64_t keys,
                                                  const std::string& file, Nesting nesting,
                                                  bool& survive);
    bool applyObjectKeys(GameObject& object, DefinitionReader& spec, std::uint64_t keys,
                         bool isInstance);
    void addComponents(GameObject& object, DefinitionReader& list, const std::string& file,
                       GameObject* prefabRoot);
    void addChildren(GameObject& object, DefinitionReader& list, const std::string& file,
                     GameObject* prefabRoot, Nesting nesting);
    void applyOverrides(GameObject& instance, DefinitionReader& list, const std::string& file);
    void wire(const PendingFields& pending);
    std::optional<nlohmann::json> expandEach(const nlohmann::json& spec, const std::string& file,
                                             const std::string& pointer);
    // The list a data reference names, and the data file's DOCUMENT that holds it.
    const nlohmann::json* dataList(DefinitionReader& reference, std::string& where,
                                   std::shared_ptr<const nlohmann::json>& document);
    struct Prefab {
        std::string file;
        std::shared_ptr<const nlohmann::json> document;
        const DefinitionErrors* errors;
        const nlohmann::json* defaults;  // its top object's "params", or null
        size_t values;                   // how many JSON values it holds
    };
    const Prefab* loadPrefab(DefinitionReader& name);
    // READER's value with what its overlay fills in, for code that reads the JSON itself:
    // the value, or a copy kept while the builder lives.
    const nlohmann::json& settled(const DefinitionReader& reader);
    // The parsed file at PATH; FOUND tells whether there is one (a problem is reported).
    std::shared_ptr<const nlohmann::json> readJson(const std::filesystem::path& path, bool& found);
    const DefinitionErrors& errorsOf(const std::string& file);
    void fail(const std::string& file, const std::string& pointer, const std::string& message);
    void failWithoutFile(const std::string& line);
    // Counts VALUES more JSON values filled in; false (reported once, at READER) past the limit.
    bool fill(size_t values, DefinitionReader& reader);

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
    int objectCount_ = 0;
    size_t filledValues_ = 0;
    Scene scene_;
    std::vector<GameObject*> surviving_;
    std::vector<PendingFields> pending_;
    std::map<std::string, Prefab, std::less<>> prefabs_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>> dataFiles_;
    // Error sinks by file, and the files they name.
    std::map<std::string, std::unique_ptr<DefinitionErrors>> sinks_;
    // Filled-in copies of the values read as JSON (fields, parameters) and repeated entries,
    // alive while fields still point into them.
    std::vector<std::shared_ptr<const nlohmann::json>> expanded_;
    std::vector<std::shared_ptr<const SceneFileCache::Entries>> repeats_;
    std::vector<std::string> errors_;
    size_t problems_ = 0;
};

// Replaces "${name}" in every string of SPEC with PARAMS[name]; a string that is exactly one
// placeholder takes the parameter's JSON value and type. "${name/a/0}" reads inside the
// parameter by JSON pointer, and "${name * -0.5}" scales a number. Objects that repeat
// ("repeat", "each") keep the placeholders PARAMS lacks, for their items to fill. Throws
// std::invalid_argument for an unknown name.
nlohmann::json substituteParams(const nlohmann::json& spec, const nlohmann::json& params);

}  // namespace wl
