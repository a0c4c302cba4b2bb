#include "engine/scene/SceneBuilder.h"

#include <set>
#include <stdexcept>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneValues.h"

namespace wl {

using nlohmann::json;

namespace {

constexpr int kMaxPrefabDepth = 16;

const std::set<std::string> kObjectKeys = {"name",     "tag",    "active",  "position",
                                           "rotation", "scale",  "survive", "components",
                                           "children", "prefab", "params",  "overrides"};
const std::set<std::string> kComponentKeys = {"class", "enabled", "fields"};
const std::set<std::string> kOverrideKeys = {"path", "class", "fields", "active"};

bool validName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

}  // namespace

std::string pointerSegment(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

json substituteParams(const json& spec, const json& params) {
    if (spec.is_string()) {
        const std::string& text = spec.get_ref<const std::string&>();
        const size_t open = text.find("${");
        if (open == std::string::npos) return spec;
        std::string result;
        size_t at = 0;
        while (true) {
            const size_t start = text.find("${", at);
            if (start == std::string::npos) break;
            const size_t end = text.find('}', start);
            if (end == std::string::npos) break;
            const std::string key = text.substr(start + 2, end - start - 2);
            if (!params.is_object() || !params.contains(key))
                throw std::invalid_argument("no parameter '" + key + "'");
            const json& value = params.at(key);
            if (start == 0 && end + 1 == text.size()) return value;
            result += text.substr(at, start - at);
            result += value.is_string() ? value.get<std::string>() : value.dump();
            at = end + 1;
        }
        return result + text.substr(at);
    }
    if (spec.is_array()) {
        json out = json::array();
        for (const json& item : spec) out.push_back(substituteParams(item, params));
        return out;
    }
    if (spec.is_object()) {
        json out = json::object();
        for (const auto& [key, value] : spec.items()) out[key] = substituteParams(value, params);
        return out;
    }
    return spec;
}

// Gives custom field readers access to path resolution and error reporting.
class SceneBuilder::Context : public FieldLoadContext {
public:
    Context(SceneBuilder& builder, const PendingFields& pending, std::string pointer)
        : builder_(builder), pending_(pending), pointer_(std::move(pointer)) {}

    GameObject* resolve(const std::string& path) override {
        GameObject* found = resolvePath(path);
        if (!found) fail("no object at path '" + path + "'", "");
        return found;
    }

    GameObject* resolvePath(const std::string& path) const {
        if (path == ".") return pending_.prefabRoot;
        if (path.rfind("./", 0) == 0)
            return pending_.prefabRoot ? pending_.prefabRoot->child(path.substr(2)) : nullptr;
        const size_t slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        auto search = [&](GameObject& root) -> GameObject* {
            if (root.name() != rootName) return nullptr;
            return slash == std::string::npos ? &root : root.child(path.substr(slash + 1));
        };
        for (auto& root : builder_.scene_.roots)
            if (GameObject* found = search(*root)) return found;
        for (GameObject* root : builder_.engine_.roots())
            if (GameObject* found = search(*root)) return found;
        return nullptr;
    }

    void fail(const std::string& message, const std::string& suffix) override {
        builder_.fail(pending_.file, pointer_ + suffix, message);
    }

    void setPointer(std::string pointer) { pointer_ = std::move(pointer); }

private:
    SceneBuilder& builder_;
    const PendingFields& pending_;
    std::string pointer_;
};

SceneBuilder::SceneBuilder(Engine& engine, std::vector<std::filesystem::path> sceneDirs,
                           std::string name, SceneFileCache* cache)
    : engine_(engine), dirs_(std::move(sceneDirs)), name_(std::move(name)), cache_(cache) {
    if (!cache_) {
        ownCache_ = std::make_unique<SceneFileCache>();
        cache_ = ownCache_.get();
    }
    scene_.name = name_;
}

SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::fail(const std::string& file, const std::string& pointer,
                        const std::string& message) {
    errors_.push_back(file + "#" + pointer + ": " + message);
}

float SceneBuilder::progress() const {
    switch (stage_) {
        case Stage::Parse:
            return 0.0f;
        case Stage::Build:
            return 0.1f + 0.8f * (rootCount_ ? float(nextRoot_) / float(rootCount_) : 1.0f);
        case Stage::Wire:
            return 0.9f;
        case Stage::Done:
            return 1.0f;
    }
    return 0.0f;
}

bool SceneBuilder::step() {
    switch (stage_) {
        case Stage::Parse:
            parse();
            stage_ = failed() ? Stage::Done : Stage::Build;
            break;
        case Stage::Build:
            if (nextRoot_ < rootCount_) {
                const size_t i = nextRoot_++;
                const std::string pointer = "/objects/" + std::to_string(i);
                const json& spec = document_->at("objects")[i];
                auto root = buildObject(spec, file_, pointer, nullptr, 0);
                if (root && spec.is_object() && spec.value("survive", false))
                    surviving_.push_back(root.get());
                if (root) scene_.roots.push_back(std::move(root));
            }
            if (nextRoot_ >= rootCount_) stage_ = Stage::Wire;
            break;
        case Stage::Wire:
            for (const PendingFields& pending : pending_) wire(pending);
            stage_ = Stage::Done;
            break;
        case Stage::Done:
            break;
    }
    return stage_ == Stage::Done;
}

void SceneBuilder::runToEnd() {
    while (!step()) {
    }
}

Scene SceneBuilder::takeScene() {
    return std::move(scene_);
}

std::shared_ptr<const json> SceneBuilder::readJson(const std::filesystem::path& path) {
    std::string error;
    auto document = cache_->load(path, error);
    if (!document) fail(path.string(), "", error);
    return document;
}

void SceneBuilder::parse() {
    if (!validName(name_)) {
        errors_.push_back("'" + name_ + "' is not a scene name");
        return;
    }
    for (const auto& dir : dirs_) {
        const auto candidate = dir / (name_ + ".json");
        if (std::filesystem::is_regular_file(candidate)) {
            file_ = candidate.string();
            break;
        }
    }
    if (file_.empty()) {
        std::string looked;
        for (const auto& dir : dirs_) looked += (looked.empty() ? "" : ", ") + dir.string();
        errors_.push_back("no scene '" + name_ + "' (looked in " + looked + ")");
        return;
    }
    document_ = readJson(file_);
    if (!document_) return;
    if (!document_->is_object()) return fail(file_, "", "expected an object");
    for (const auto& [key, value] : document_->items())
        if (key != "objects") fail(file_, "/" + pointerSegment(key), "unknown key");
    if (!document_->contains("objects") || !document_->at("objects").is_array())
        return fail(file_, "/objects", "expected an array of objects");
    rootCount_ = document_->at("objects").size();
}

std::unique_ptr<GameObject> SceneBuilder::buildObject(const json& spec, const std::string& file,
                                                      const std::string& pointer,
                                                      GameObject* prefabRoot, int depth) {
    if (!spec.is_object()) {
        fail(file, pointer, "expected an object");
        return nullptr;
    }
    for (const auto& [key, value] : spec.items())
        if (!kObjectKeys.count(key)) fail(file, pointer + "/" + pointerSegment(key), "unknown key");
    if (spec.contains("prefab")) return instantiatePrefab(spec, file, pointer, depth);
    if (!spec.contains("name") || !spec["name"].is_string() ||
        spec["name"].get<std::string>().empty()) {
        fail(file, pointer + "/name", "every object needs a name");
        return nullptr;
    }
    for (const char* key : {"params", "overrides"})
        if (spec.contains(key))
            fail(file, pointer + "/" + key, "only a prefab instance takes this");
    auto object = std::make_unique<GameObject>(engine_, spec["name"].get<std::string>());
    applyObjectKeys(*object, spec, file, pointer, false);
    if (spec.contains("components"))
        addComponents(*object, spec["components"], file, pointer + "/components", prefabRoot);
    if (spec.contains("children"))
        addChildren(*object, spec["children"], file, pointer + "/children", prefabRoot, depth);
    return object;
}

std::unique_ptr<GameObject> SceneBuilder::instantiatePrefab(const json& spec,
                                                            const std::string& file,
                                                            const std::string& pointer, int depth) {
    if (depth >= kMaxPrefabDepth) {
        fail(file, pointer + "/prefab", "prefabs nest too deep (a prefab that contains itself?)");
        return nullptr;
    }
    if (!spec["prefab"].is_string()) {
        fail(file, pointer + "/prefab", "expected a prefab name");
        return nullptr;
    }
    std::string prefabFile;
    const std::shared_ptr<const json> prefab =
        loadPrefab(spec["prefab"].get<std::string>(), file, pointer + "/prefab", prefabFile);
    if (!prefab) return nullptr;
    const json* body = prefab.get();
    if (spec.contains("params")) {
        if (!spec["params"].is_object()) {
            fail(file, pointer + "/params", "expected an object");
            return nullptr;
        }
        try {
            expanded_.push_back(cache_->expand(prefabFile, prefab, spec["params"]));
            body = expanded_.back().get();
        } catch (const std::invalid_argument& e) {
            fail(prefabFile, "", std::string(e.what()) + " (used at " + file + "#" + pointer + ")");
            return nullptr;
        }
    }
    if (body->contains("prefab")) {
        fail(prefabFile, "/prefab", "a prefab's top object cannot itself be a prefab instance");
        return nullptr;
    }
    // The prefab's own references ("./...") are relative to the new instance.
    const size_t pendingBefore = pending_.size();
    auto instance = buildObject(*body, prefabFile, "", nullptr, depth + 1);
    if (!instance) return nullptr;
    for (size_t i = pendingBefore; i < pending_.size(); ++i)
        if (!pending_[i].prefabRoot) pending_[i].prefabRoot = instance.get();
    applyObjectKeys(*instance, spec, file, pointer, true);
    if (spec.contains("overrides"))
        applyOverrides(*instance, spec["overrides"], file, pointer + "/overrides");
    if (spec.contains("components"))
        addComponents(*instance, spec["components"], file, pointer + "/components", instance.get());
    if (spec.contains("children"))
        addChildren(*instance, spec["children"], file, pointer + "/children", instance.get(),
                    depth);
    return instance;
}

std::shared_ptr<const json> SceneBuilder::loadPrefab(const std::string& name,
                                                     const std::string& file,
                                                     const std::string& pointer,
                                                     std::string& prefabFile) {
    if (auto it = prefabs_.find(name); it != prefabs_.end()) {
        prefabFile = it->second.first;
        return it->second.second;
    }
    if (!validName(name)) {
        fail(file, pointer, "'" + name + "' is not a prefab name");
        return nullptr;
    }
    for (const auto& dir : dirs_) {
        const auto candidate = dir / "prefabs" / (name + ".json");
        if (!std::filesystem::is_regular_file(candidate)) continue;
        auto content = readJson(candidate);
        if (!content) return nullptr;
        auto& slot = prefabs_[name];
        slot = {candidate.string(), std::move(content)};
        prefabFile = slot.first;
        return slot.second;
    }
    fail(file, pointer, "no prefab '" + name + "'");
    return nullptr;
}

void SceneBuilder::applyObjectKeys(GameObject& object, const json& spec, const std::string& file,
                                   const std::string& pointer, bool isInstance) {
    auto vec3 = [&](const char* key, glm::vec3& out) {
        if (!spec.contains(key)) return;
        try {
            out = std::get<glm::vec3>(sceneValue(spec[key], ValueType::Vec3, nullptr));
        } catch (const std::invalid_argument& e) {
            fail(file, pointer + "/" + key, e.what());
        }
    };
    if (isInstance && spec.contains("name")) {
        if (spec["name"].is_string() && !spec["name"].get<std::string>().empty())
            object.setName(spec["name"].get<std::string>());
        else
            fail(file, pointer + "/name", "expected a non-empty name");
    }
    if (spec.contains("tag")) {
        if (spec["tag"].is_string())
            object.setTag(spec["tag"].get<std::string>());
        else
            fail(file, pointer + "/tag", "expected a string");
    }
    if (spec.contains("active")) {
        if (spec["active"].is_boolean())
            object.setActive(spec["active"].get<bool>());
        else
            fail(file, pointer + "/active", "expected true or false");
    }
    if (spec.contains("survive") && !spec["survive"].is_boolean())
        fail(file, pointer + "/survive", "expected true or false");
    vec3("position", object.transform.position);
    vec3("rotation", object.transform.rotation);
    vec3("scale", object.transform.scale);
}

void SceneBuilder::addComponents(GameObject& object, const json& list, const std::string& file,
                                 const std::string& pointer, GameObject* prefabRoot) {
    if (!list.is_array()) return fail(file, pointer, "expected an array of components");
    for (size_t i = 0; i < list.size(); ++i) {
        const json& spec = list[i];
        const std::string at = pointer + "/" + std::to_string(i);
        if (!spec.is_object() || !spec.contains("class") || !spec["class"].is_string()) {
            fail(file, at, "expected {\"class\": NAME, ...}");
            continue;
        }
        for (const auto& [key, value] : spec.items())
            if (!kComponentKeys.count(key))
                fail(file, at + "/" + pointerSegment(key), "unknown key");
        const std::string className = spec["class"].get<std::string>();
        const ClassInfo* info = Registry::global().find(className);
        if (!info) {
            fail(file, at + "/class", "unknown class '" + className + "'");
            continue;
        }
        Component& component = object.addComponent(*info);
        if (spec.contains("enabled")) {
            if (spec["enabled"].is_boolean())
                component.setEnabled(spec["enabled"].get<bool>());
            else
                fail(file, at + "/enabled", "expected true or false");
        }
        if (spec.contains("fields")) {
            if (!spec["fields"].is_object())
                fail(file, at + "/fields", "expected an object");
            else
                pending_.push_back({&component, &spec["fields"], file, at + "/fields", prefabRoot});
        }
    }
}

void SceneBuilder::addChildren(GameObject& object, const json& list, const std::string& file,
                               const std::string& pointer, GameObject* prefabRoot, int depth) {
    if (!list.is_array()) return fail(file, pointer, "expected an array of objects");
    for (size_t i = 0; i < list.size(); ++i) {
        auto child =
            buildObject(list[i], file, pointer + "/" + std::to_string(i), prefabRoot, depth);
        if (child) object.adoptChild(std::move(child));
    }
}

void SceneBuilder::applyOverrides(GameObject& instance, const json& list, const std::string& file,
                                  const std::string& pointer) {
    if (!list.is_array()) return fail(file, pointer, "expected an array of overrides");
    for (size_t i = 0; i < list.size(); ++i) {
        const json& spec = list[i];
        const std::string at = pointer + "/" + std::to_string(i);
        if (!spec.is_object()) {
            fail(file, at, "expected an object");
            continue;
        }
        for (const auto& [key, value] : spec.items())
            if (!kOverrideKeys.count(key))
                fail(file, at + "/" + pointerSegment(key), "unknown key");
        const std::string path = spec.value("path", std::string());
        GameObject* target = path.empty() ? &instance : instance.child(path);
        if (!target) {
            fail(file, at + "/path", "the prefab has no object '" + path + "'");
            continue;
        }
        if (spec.contains("active")) {
            if (spec["active"].is_boolean())
                target->setActive(spec["active"].get<bool>());
            else
                fail(file, at + "/active", "expected true or false");
        }
        if (!spec.contains("fields")) continue;
        const std::string className = spec.value("class", std::string());
        const ClassInfo* info = Registry::global().find(className);
        Component* component = info ? target->getComponent(*info) : nullptr;
        if (!component) {
            fail(file, at + "/class", "'" + path + "' has no component '" + className + "'");
            continue;
        }
        if (!spec["fields"].is_object())
            fail(file, at + "/fields", "expected an object");
        else
            pending_.push_back({component, &spec["fields"], file, at + "/fields", &instance});
    }
}

void SceneBuilder::wire(const PendingFields& pending) {
    Component& component = *pending.component;
    const ClassInfo& info = *component.classInfo();
    Context context(*this, pending, pending.pointer);
    auto resolver = [&](const std::string& path) { return context.resolvePath(path); };
    for (const auto& [key, value] : pending.fields->items()) {
        const std::string at = pending.pointer + "/" + pointerSegment(key);
        const FieldInfo* field = info.field(key);
        if (!field) {
            fail(pending.file, at, info.name + " has no field '" + key + "'");
            continue;
        }
        context.setPointer(at);
        try {
            if (field->load) {
                field->load(component, value, context);
            } else if (field->isArray) {
                if (!value.is_array()) throw std::invalid_argument("expected an array");
                field->resize(component, value.size());
                for (size_t i = 0; i < value.size(); ++i) {
                    context.setPointer(at + "/" + std::to_string(i));
                    field->set(component, i, sceneValue(value[i], field->type, resolver));
                }
            } else {
                field->set(component, 0, sceneValue(value, field->type, resolver));
            }
        } catch (const std::exception& e) {
            context.fail(e.what(), "");
        }
    }
}

}  // namespace wl
