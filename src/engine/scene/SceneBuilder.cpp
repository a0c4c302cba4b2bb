/*
 * Turns a scene's JSON file into a tree of game objects, a piece at a time. Each step() parses the
 * file, builds one entry of its root list or wires all fields, until the stage is Done;
 * takeScene() then hands over the result. Entries pass through buildEntry, which expands repeats,
 * and buildObject, which turns to instantiatePrefab for prefab instances. Field values are only
 * queued in pending_ while objects are built and set at the end, when any object can be found by
 * path. Problems are collected with file and JSON pointer, so one run can report several.
 */
#include "engine/scene/SceneBuilder.h"

#include <stdexcept>

#include "engine/data/DefinitionParser.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/registry/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/PrefabPlaceholders.h"
#include "engine/scene/SceneValues.h"

namespace wl {

using nlohmann::json;
using Need = DefinitionReader::Need;

namespace {

// Separators and the dot names are refused because callers join the name to a folder, and it must
// stay a single path segment there.
bool validName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// "boats.json" or "course/buoys.json": a relative path of plain names that ends in ".json".
bool validDataPath(const std::string& path) {
    // Six characters is the shortest possible path, one letter and ".json". The size test comes
    // first because compare would otherwise start before the beginning of a short text.
    if (path.size() < 6 || path.compare(path.size() - 5, 5, ".json") != 0) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        // For the last segment slash is npos and the length is far too large, which substr cuts to
        // the end. An empty segment fails validName, so "/boats.json" and "course//buoys.json" are
        // refused.
        if (!validName(path.substr(start, slash - start))) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// Fills the placeholders of VALUE, a copy of the prefab, where they are: the copy is made
// whole at once and only the strings that hold a placeholder change, instead of building the
// result anew value by value.
void substituteInPlace(json& value, const json& params, bool lenient) {
    // A string's replacement is not walked again, so placeholders that come in with a parameter's
    // value stay as written.
    if (value.is_string()) {
        if (auto filled = filledText(value.get_ref<const std::string&>(), params, lenient))
            value = std::move(*filled);
    } else if (value.is_array()) {
        for (json& item : value) substituteInPlace(item, params, lenient);
    } else if (value.is_object()) {
        // Decided before any member is filled, from the object as it was written. Members inherit
        // it, so nested objects below a repeat keep unknown names too.
        const bool keepForItems = lenient || repeatsOverData(value);
        for (json& member : value) substituteInPlace(member, params, keepForItems);
    }
}

// The keys an object entry may have, in the order of onlyKeys' bits for them: an object
// usually has a few of them, and only those are looked up.
enum ObjectKey : unsigned {
    kName,
    kTag,
    kActive,
    kPosition,
    kRotation,
    kScale,
    kSurvive,
    kComponents,
    kChildren,
    kPrefab,
    kParams,
    kOverrides
};

// The same for a component entry.
enum ComponentKey : unsigned { kClass, kEnabled, kFields };

// The list must keep the order of ObjectKey, since has() tests bits by those numbers. A new key
// goes at the same place in both.
std::uint64_t objectKeysOf(DefinitionReader& spec) {
    return spec.onlyKeys({"name", "tag", "active", "position", "rotation", "scale", "survive",
                          "components", "children", "prefab", "params", "overrides"});
}

// With name and position present the bits are 0 and 3, so keys is 9; has(9, kPosition) shifts by 3
// and finds 1.
bool has(std::uint64_t keys, unsigned key) {
    return (keys >> key) & 1;
}

// The parameters of one item of a repeat: its keys, and "#", its place in the list.
json itemParams(const json& item, size_t index) {
    // An item that is not an object offers only "#": the list [7, 8] gives {"#": 0} and {"#": 1}.
    // An item's own "#" key is overwritten by its place.
    json params = item.is_object() ? item : json::object();
    params["#"] = index;
    return params;
}

}  // namespace

// Works on a copy, so the spec can be filled again for the next item. A name that params lacks
// throws std::invalid_argument, except below a repeat.
json substituteParams(const json& spec, const json& params) {
    json filled = spec;
    substituteInPlace(filled, params, false);
    return filled;
}

// Gives custom field readers access to path resolution and error reporting.
class SceneBuilder::Context : public FieldLoadContext {
public:
    // Only references are kept, so the context must not outlive the builder or the pending entry
    // it was made for.
    Context(SceneBuilder& builder, const PendingFields& pending)
        : builder_(builder), pending_(pending) {}

    // A miss is reported here and still returns null, while resolvePath stays silent and leaves
    // the reaction to its caller.
    GameObject* resolve(const std::string& path) override {
        GameObject* found = resolvePath(path);
        if (!found) fail("no object at path '" + path + "'", "");
        return found;
    }

    GameObject* resolvePath(const std::string& path) const {
        // prefabRoot is null for fields written directly in the scene file, so "." and "./..."
        // find nothing there.
        if (path == ".") return pending_.prefabRoot;
        if (path.rfind("./", 0) == 0)
            return pending_.prefabRoot
                       ? pending_.prefabRoot->child(std::string_view(path).substr(2))
                       : nullptr;
        // "PlayerBoats/Boat1" looks for a root named "PlayerBoats" and hands "Boat1" to its
        // child(). Without a slash the root itself is the result.
        const size_t slash = path.find('/');
        const std::string_view rootName = std::string_view(path).substr(0, slash);
        auto search = [&](GameObject& root) -> GameObject* {
            if (root.name() != rootName) return nullptr;
            return slash == std::string::npos
                       ? &root
                       : root.child(std::string_view(path).substr(slash + 1));
        };
        // The scene being built goes first, so its root wins over a running one of the same name.
        // A root that matches by name but lacks the child doesn't end the search.
        for (auto& root : builder_.scene_.roots)
            if (GameObject* found = search(*root)) return found;
        for (GameObject* root : builder_.engine_.roots())
            if (GameObject* found = search(*root)) return found;
        return nullptr;
    }

    void fail(const std::string& message, const std::string& suffix) override {
        builder_.fail(*pending_.file, pointer() + suffix, message);
    }

    // The field (and item) being read; its pointer is spelled out only for a problem.
    void setPlace(std::string_view field, long long item = -1) {
        // field_ is a view, so the key passed in must stay alive while the context may still
        // report a problem. An item of -1 means the field as a whole.
        field_ = field;
        item_ = item;
    }
    // For field "speed" and item 2 this adds "/speed/2" to the place of the fields object.
    std::string pointer() const {
        std::string out = pending_.place.pointer();
        out += '/';
        out += pointerSegment(field_);
        if (item_ >= 0) {
            out += '/';
            out += std::to_string(item_);
        }
        return out;
    }

private:
    SceneBuilder& builder_;
    const PendingFields& pending_;
    std::string_view field_;
    long long item_ = -1;
};

SceneBuilder::SceneBuilder(Engine& engine, std::vector<std::filesystem::path> sceneDirs,
                           std::string name, SceneFileCache* cache)
    : engine_(engine), dirs_(std::move(sceneDirs)), name_(std::move(name)), cache_(cache) {
    // The rest of the builder uses cache_ without a null check, so a private cache stands in when
    // none is given. A cache passed in stays the caller's and must outlive the builder.
    if (!cache_) {
        ownCache_ = std::make_unique<SceneFileCache>();
        cache_ = ownCache_.get();
    }
    scene_.name = name_;
}

SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::fail(const std::string& file, const std::string& pointer,
                        const std::string& message) {
    failWithoutFile(file + "#" + pointer + ": " + message);
}

void SceneBuilder::failWithoutFile(const std::string& line) {
    // Each problem is counted, but the list stops at kMaxErrors lines plus one closing note. After
    // the note the size is past the limit, so neither branch adds anything more.
    ++problems_;
    if (errors_.size() < kMaxErrors)
        errors_.push_back(line);
    else if (errors_.size() == kMaxErrors)
        errors_.push_back("... and more problems, not listed");
}

// Keeps one running total for the whole scene. The total grows even when the answer is no, so
// later requests are refused as well, but only the call that crosses the limit reports it.
bool SceneBuilder::fill(size_t values, DefinitionReader& reader) {
    const bool within = filledValues_ <= kMaxFilledValues;
    filledValues_ += values;
    if (filledValues_ <= kMaxFilledValues) return true;
    if (within)
        reader.fail("the scene's prefabs and repeats fill in more than " +
                    std::to_string(kMaxFilledValues) + " values");
    return false;
}

// One sink per file, made on first use. It lives on the heap, so the pointer a Prefab keeps to it
// stays good when more files are added; the callback holds its own copy of the file name.
const DefinitionErrors& SceneBuilder::errorsOf(const std::string& file) {
    auto& sink = sinks_[file];
    if (!sink)
        sink = std::make_unique<DefinitionErrors>(
            [this, file](const std::string& pointer, const std::string& message) {
                fail(file, pointer, message);
            });
    return *sink;
}

float SceneBuilder::progress() const {
    switch (stage_) {
        case Stage::Parse:
            return 0.0f;
        case Stage::Build:
            // With 2 of 4 entries built this gives 0.1 + 0.8 * 0.5 = 0.5. An empty scene counts as
            // fully built, which also avoids dividing by zero.
            return 0.1f + 0.8f * (rootCount_ ? float(nextRoot_) / float(rootCount_) : 1.0f);
        case Stage::Wire:
            return 0.9f;
        case Stage::Done:
            return 1.0f;
    }
    return 0.0f;
}

// Returns true once there is nothing left to do, whether the scene was built or given up; further
// calls change nothing and return true again.
bool SceneBuilder::step() {
    // Whatever goes wrong inside is a problem of this scene, never of the frame.
    try {
        doStep();
    } catch (const std::exception& e) {
        // file_ is still empty until parse() has found the scene file, so the scene's name takes
        // its place in the message.
        fail(file_.empty() ? name_ : file_, "", std::string("cannot be built: ") + e.what());
        stage_ = Stage::Done;
    }
    return stage_ == Stage::Done;
}

void SceneBuilder::doStep() {
    switch (stage_) {
        case Stage::Parse:
            parse();
            // A problem while parsing skips building and wiring altogether, whereas problems found
            // during Build let the remaining entries go on.
            stage_ = failed() ? Stage::Done : Stage::Build;
            break;
        case Stage::Build:
            // One entry of "objects" per call keeps steps short. A repeat entry still adds all its
            // objects within a single step.
            if (nextRoot_ < rootCount_) {
                DefinitionReader root(document_->at("objects")[nextRoot_],
                                      "/objects/" + std::to_string(nextRoot_), errorsOf(file_));
                ++nextRoot_;
                buildEntry(root, file_, nullptr, {},
                           [this](std::unique_ptr<GameObject> object, bool survive) {
                               // The pointer is noted before ownership moves into roots; moving
                               // the unique_ptr does not move the object, so it stays valid.
                               if (survive) surviving_.push_back(object.get());
                               scene_.roots.push_back(std::move(object));
                           });
            }
            // Checked after building, so the last entry's step already moves the stage on, and an
            // empty list gets past Build too.
            if (nextRoot_ >= rootCount_) stage_ = Stage::Wire;
            break;
        case Stage::Wire:
            // Runs in queue order, and that order matters: a prefab's own fields were queued
            // before its instance's overrides, so the override is set last and wins.
            for (const PendingFields& pending : pending_) wire(pending);
            stage_ = Stage::Done;
            break;
        case Stage::Done:
            break;
    }
}

void SceneBuilder::runToEnd() {
    while (!step()) {
    }
}

// Leaves the builder's scene without its roots, so it is meant to be called once, after step() has
// returned true.
Scene SceneBuilder::takeScene() {
    return std::move(scene_);
}

// A null result has two meanings. With found false the file is not there and the caller may try
// the next folder; with found true it is there but could not be used, and the problem has been
// reported already.
std::shared_ptr<const json> SceneBuilder::readJson(const std::filesystem::path& path, bool& found) {
    std::string error;
    std::string pointer;
    auto document = cache_->load(path, error, &pointer);
    found = document || !error.empty();
    if (!document && found) fail(path.string(), pointer, error);
    return document;
}

// Gives the value with its placeholders filled in. Where the overlay doesn't reach it, the shared
// value is returned without a copy; otherwise the copy is kept in expanded_, so the reference
// stays valid as long as the builder does.
const json& SceneBuilder::settled(const DefinitionReader& reader) {
    const ValueOverlay* overlay = reader.overlay();
    if (!overlay || !overlay->reaches(reader.value())) return reader.value();
    expanded_.push_back(std::make_shared<const json>(overlay->copy(reader.value())));
    return *expanded_.back();
}

void SceneBuilder::parse() {
    if (!validName(name_)) {
        return failWithoutFile("'" + name_ + "' is not a scene name");
    }
    for (const auto& dir : dirs_) {
        const auto candidate = dir / (name_ + ".json");
        bool found = false;
        document_ = readJson(candidate, found);
        // The first folder that has the file decides. If that file can't be read or parsed, later
        // folders are not tried, and the null document ends parse() further down.
        if (!found) continue;
        file_ = candidate.string();
        break;
    }
    if (file_.empty()) {
        std::string looked;
        for (const auto& dir : dirs_) looked += (looked.empty() ? "" : ", ") + dir.string();
        return failWithoutFile("no scene '" + name_ + "' (looked in " + looked + ")");
    }
    if (!document_) return;
    DefinitionReader scene(*document_, "", errorsOf(file_));
    if (!scene.expectObject()) return;
    scene.onlyKeys({"objects"});
    if (!scene.array("objects", Need::Required)) return;
    rootCount_ = document_->at("objects").size();
}

// The add callback decides where an object goes: into the scene's roots or under a parent. It may
// be called not at all, once, or once per item of a repeat.
void SceneBuilder::buildEntry(DefinitionReader& entry, const std::string& file,
                              GameObject* prefabRoot, Nesting nesting, const AddObject& add) {
    if (entry.has("repeat")) return buildRepeat(entry, file, prefabRoot, nesting, add);
    bool survive = false;
    auto object = buildObject(entry, file, prefabRoot, nesting, false, survive);
    if (object) add(std::move(object), survive);
}

// {"repeat": "boats.json#/boats", ...}: the rest of the entry once per item of the list, its
// placeholders filled from the item; a prefab instance also takes the item's keys as parameters.
void SceneBuilder::buildRepeat(DefinitionReader& entry, const std::string& file,
                               GameObject* prefabRoot, Nesting nesting, const AddObject& add) {
    auto reference = entry.member("repeat");
    std::string where;
    std::shared_ptr<const json> data;
    const json* list = dataList(*reference, where, data);
    if (!list) return;
    const json& written = settled(entry);
    auto made = cache_->repeat(written, data, [&]() -> std::optional<SceneFileCache::Entries> {
        json body = written;
        // Without this each filled copy would still be a repeat, and buildEntry would expand it
        // again without end.
        body.erase("repeat");
        SceneFileCache::Entries entries;
        for (size_t i = 0; i < list->size(); ++i) {
            json params = itemParams((*list)[i], i);
            auto one = std::make_shared<json>();
            try {
                *one = substituteParams(body, params);
            } catch (const std::invalid_argument& e) {
                entry.fail(std::string(e.what()) + " (item " + std::to_string(i) + " of " + where +
                           ")");
                // One bad item gives up the whole repeat, so none of its objects is built.
                return std::nullopt;
            }
            if (one->contains("prefab")) {
                // The entry's own params go over the item's keys. An item {"index": 3, "speed": 5}
                // with "params": {"speed": 8} ends as index 3, speed 8 and the item's "#".
                if (auto own = one->find("params"); own != one->end() && own->is_object())
                    params.update(*own);
                (*one)["params"] = std::move(params);
            }
            entries.push_back(std::move(one));
        }
        return entries;
    });
    if (!made) return;
    // Queued fields point into these entries until the Wire stage, so the builder holds on to
    // them.
    repeats_.push_back(made);
    // All items share the pointer of the entry as it was written, since the filled copies have no
    // place of their own in the file.
    const std::string pointer = entry.pointer();
    const DefinitionErrors& errors = errorsOf(file);
    for (const auto& one : *made) {
        // Past the limit buildObject refuses every object, so the remaining items are not worth
        // visiting. The problem was reported when the limit was crossed.
        if (objectCount_ > kMaxObjects) break;
        DefinitionReader item(*one, pointer, errors);
        buildEntry(item, file, prefabRoot, nesting, add);
    }
}

// The array a data reference ("boats.json#/boats") names, from the "data" folder beside the
// scene folders; WHERE is set to the reference for messages.
const json* SceneBuilder::dataList(DefinitionReader& reference, std::string& where,
                                   std::shared_ptr<const json>& document) {
    // Returns null after the problem has been reported, so callers just stop. On success the list
    // points into the document, which is handed back as well so that a caller can keep it alive.
    const auto text = reference.asText(DefinitionReader::Text::NonEmpty);
    if (!text) return nullptr;
    where = *text;
    // "boats.json#/boats" splits into the path "boats.json" and the pointer "/boats". Without '#'
    // the pointer is empty and names the whole document, which must then be a list itself.
    const size_t hash = text->find('#');
    const std::string path = text->substr(0, hash);
    const std::string pointer = hash == std::string::npos ? "" : text->substr(hash + 1);
    if (!validDataPath(path)) {
        reference.fail("'" + path + "' is not a data file inside the data folder (a relative " +
                       "path of plain names ending in .json)");
        return nullptr;
    }
    auto known = dataFiles_.find(path);
    if (known == dataFiles_.end()) {
        std::shared_ptr<const json> document;
        bool found = false;
        for (const auto& dir : dirs_) {
            // For a scene folder "assets/scenes" this looks in "assets/data". The ".." is resolved
            // on the text of the path alone.
            document = readJson((dir / "..").lexically_normal() / "data" / path, found);
            if (found) break;
        }
        // readJson has already reported this file, so a second message would only repeat it.
        if (found && !document) return nullptr;
        if (!found) {
            reference.fail("no data file '" + path + "'");
            return nullptr;
        }
        // Files are remembered by path without the pointer, so references to different lists in
        // one file share its document. Failed lookups are not remembered.
        known = dataFiles_.emplace(path, std::move(document)).first;
    }
    // Sets the caller's document; the variable of the same name in the block above is a local one.
    document = known->second;
    const json* list = nullptr;
    try {
        // Both a malformed pointer, such as one without its leading '/', and one that leads
        // nowhere throw a json::exception and end in the same message.
        list = &known->second->at(json::json_pointer(pointer));
    } catch (const json::exception&) {
        reference.fail("'" + path + "' has nothing at '" + pointer + "'");
        return nullptr;
    }
    if (!list->is_array()) {
        reference.fail("'" + where + "' is not a list");
        return nullptr;
    }
    // Checked before any item is copied, so an oversized list costs no filling.
    if (list->size() > size_t(kMaxObjects)) {
        reference.fail("'" + where + "' has more than " + std::to_string(kMaxObjects) + " items");
        return nullptr;
    }
    return list;
}

// Returns null when nothing was built, and callers then leave the entry out. survive is an output
// for the caller that places the object; only root objects make use of it.
std::unique_ptr<GameObject> SceneBuilder::buildObject(DefinitionReader& spec,
                                                      const std::string& file,
                                                      GameObject* prefabRoot, Nesting nesting,
                                                      bool prefabTop, bool& survive) {
    if (!spec.expectObject()) return nullptr;
    if (nesting.objects >= kMaxObjectDepth) {
        spec.fail("too deep (more than " + std::to_string(kMaxObjectDepth) +
                  " objects inside each other)");
        return nullptr;
    }
    // A prefab instance counts twice, once for its entry and once for the prefab's top object,
    // which comes through here as well. Only the object that crosses the limit reports it; later
    // ones are dropped silently.
    if (++objectCount_ > kMaxObjects) {
        if (objectCount_ == kMaxObjects + 1)
            spec.fail("the scene expands to more than " + std::to_string(kMaxObjects) + " objects");
        return nullptr;
    }
    const std::uint64_t keys = objectKeysOf(spec);
    if (has(keys, kPrefab)) return instantiatePrefab(spec, keys, file, nesting, survive);
    if (!has(keys, kName)) {
        spec.fail("name", "every object needs a name");
        return nullptr;
    }
    const auto name = spec.text("name", Need::Optional, DefinitionReader::Text::NonEmpty);
    if (!name) return nullptr;
    // A prefab's top object may give its parameters' defaults.
    if (has(keys, kParams) && !prefabTop) spec.fail("params", "only a prefab instance takes this");
    // A misplaced key is reported, but the object is still built, so problems further down come to
    // light in the same run.
    if (has(keys, kOverrides)) spec.fail("overrides", "only a prefab instance takes this");
    auto object = std::make_unique<GameObject>(engine_, *name);
    // The name was given to the constructor, so false tells applyObjectKeys to leave it alone.
    survive = applyObjectKeys(*object, spec, keys, false);
    if (has(keys, kComponents))
        if (auto components = spec.member("components"))
            addComponents(*object, *components, file, prefabRoot);
    if (has(keys, kChildren))
        if (auto children = spec.member("children"))
            addChildren(*object, *children, file, prefabRoot, nesting);
    return object;
}

// Builds the prefab's top object as if it were a plain one, then lays the instance's own keys,
// overrides, components and children over it in that order.
std::unique_ptr<GameObject> SceneBuilder::instantiatePrefab(DefinitionReader& spec,
                                                            std::uint64_t keys,
                                                            const std::string& file,
                                                            Nesting nesting, bool& survive) {
    auto name = spec.member("prefab");
    // This limit is what stops a prefab that contains itself, directly or through others; each
    // level adds one to nesting.prefabs.
    if (nesting.prefabs >= kMaxPrefabDepth) {
        name->fail("prefabs nest too deep (a prefab that contains itself?)");
        return nullptr;
    }
    const Prefab* loaded = loadPrefab(*name);
    if (!loaded) return nullptr;
    const std::string& prefabFile = loaded->file;
    const std::shared_ptr<const json>& prefab = loaded->document;
    const json* body = prefab.get();
    // A prefab's own "params" are its defaults; an instance's parameters go over them.
    const json* defaults = loaded->defaults;
    auto params = has(keys, kParams) ? spec.member("params") : std::nullopt;
    if (params && !params->expectObject()) return nullptr;
    // The instance reads the shared prefab with its parameters filled in over it.
    const ValueOverlay* filled = nullptr;
    if (params || defaults) {
        // The prefab's full value count is charged for each instance that has parameters or
        // defaults; other instances read the shared document and cost nothing here.
        if (!fill(loaded->values, spec)) return nullptr;
        json effective;
        if (params && defaults) {
            // Defaults {"speed": 5, "color": "red"} with the instance's {"speed": 8} give speed 8
            // and color "red". The merge is one level deep, so an object given by the instance
            // replaces the default object whole.
            effective = *defaults;
            effective.update(settled(*params));
        } else {
            effective = params ? settled(*params) : *defaults;
        }
        // Filled in, parameters nest at most twice as deep as any parsed file.
        if (!DefinitionParser::depthWithin(effective, DefinitionParser::kMaxDepth)) {
            (params ? *params : spec).fail("too deep");
            return nullptr;
        }
        try {
            filled = &cache_->fill(prefab, std::move(effective));
        } catch (const std::invalid_argument& e) {
            // Reported against the prefab's file, where the placeholder stands, with the place of
            // the instance added because that is where the parameter is missing.
            fail(prefabFile, "",
                 std::string(e.what()) + " (used at " + file + "#" + spec.pointer() + ")");
            return nullptr;
        }
    }
    if (body->contains("prefab")) {
        fail(prefabFile, "/prefab", "a prefab's top object cannot itself be a prefab instance");
        return nullptr;
    }
    // The prefab's own references ("./...") are relative to the new instance.
    const size_t pendingBefore = pending_.size();
    // Starts with an empty pointer and the prefab's own sink, so problems inside are reported at
    // their place in the prefab file and not at the instance.
    DefinitionReader top(*body, "", *loaded->errors, filled);
    // Takes the prefab's own "survive", which is then dropped; only the instance entry decides
    // this.
    bool unused = false;
    auto instance =
        buildObject(top, prefabFile, nullptr, {nesting.objects, nesting.prefabs + 1}, true, unused);
    if (!instance) return nullptr;
    // The instance did not exist while its fields were queued, so they went in with a null root.
    // Entries of prefabs nested inside already got their own instance and must keep it.
    for (size_t i = pendingBefore; i < pending_.size(); ++i)
        if (!pending_[i].prefabRoot) pending_[i].prefabRoot = instance.get();
    survive = applyObjectKeys(*instance, spec, keys, true);
    // Applied before the instance's extra components and children are added, so override paths and
    // classes are matched against what the prefab brought.
    if (has(keys, kOverrides))
        if (auto overrides = spec.member("overrides")) applyOverrides(*instance, *overrides, file);
    // These come from the using file but get the instance as their root, so "./..." in them refers
    // to the prefab's objects.
    if (has(keys, kComponents))
        if (auto components = spec.member("components"))
            addComponents(*instance, *components, file, instance.get());
    if (has(keys, kChildren))
        if (auto children = spec.member("children"))
            addChildren(*instance, *children, file, instance.get(), nesting);
    return instance;
}

const SceneBuilder::Prefab* SceneBuilder::loadPrefab(DefinitionReader& reference) {
    const auto name = reference.asText();
    if (!name) return nullptr;
    // Only names that loaded successfully are in here, so the name check can come after the
    // lookup.
    if (auto it = prefabs_.find(*name); it != prefabs_.end()) return &it->second;
    if (!validName(*name)) {
        reference.fail("'" + *name + "' is not a prefab name");
        return nullptr;
    }
    for (const auto& dir : dirs_) {
        const auto candidate = dir / "prefabs" / (*name + ".json");
        bool found = false;
        auto content = readJson(candidate, found);
        if (!found) continue;
        // A prefab file that is there but can't be used ends the search, as with scene files;
        // readJson has reported it.
        if (!content) return nullptr;
        const std::string file = candidate.string();
        const json* defaults = nullptr;
        // defaults points into the document, which the Prefab then owns, so both stay valid
        // together. A "params" that is not an object is treated as no defaults.
        if (content->is_object())
            if (auto it = content->find("params"); it != content->end() && it->is_object())
                defaults = &*it;
        // Counted here because the next statement moves content away.
        const size_t values = DefinitionParser::countValues(*content);
        return &(prefabs_[*name] =
                     Prefab{file, std::move(content), &errorsOf(file), defaults, values});
    }
    reference.fail("no prefab '" + *name + "'");
    return nullptr;
}

// Sets the object keys of SPEC on OBJECT; returns whether it asks to survive scene switches.
bool SceneBuilder::applyObjectKeys(GameObject& object, DefinitionReader& spec, std::uint64_t keys,
                                   bool isInstance) {
    // Keys that are present replace what the prefab set, and absent ones leave it as it is. keys
    // must come from objectKeysOf on the same spec, since only the values marked there are read.
    if (isInstance && has(keys, kName))
        if (auto name = spec.text("name", Need::Optional, DefinitionReader::Text::NonEmpty))
            object.setName(*name);
    if (has(keys, kTag))
        if (auto tag = spec.text("tag")) object.setTag(*tag);
    if (has(keys, kActive))
        if (auto active = spec.boolean("active")) object.setActive(*active);
    if (has(keys, kPosition))
        if (auto position = spec.vec3("position")) object.transform.position = *position;
    if (has(keys, kRotation))
        if (auto rotation = spec.vec3("rotation")) object.transform.rotation = *rotation;
    if (has(keys, kScale))
        if (auto scale = spec.vec3("scale")) object.transform.scale = *scale;
    return has(keys, kSurvive) && spec.boolean("survive").value_or(false);
}

void SceneBuilder::addComponents(GameObject& object, DefinitionReader& list,
                                 const std::string& file, GameObject* prefabRoot) {
    if (!list.expectArray("expected an array of components")) return;
    for (size_t i = 0; i < list.size(); ++i) {
        DefinitionReader spec = list.item(i);
        // A faulty entry is skipped and the loop goes on, so one bad component doesn't hide
        // problems in the others.
        if (!spec.expectObjectWith({"class"}, "expected {\"class\": NAME, ...}")) continue;
        const std::uint64_t keys = spec.onlyKeys({"class", "enabled", "fields"});
        const auto className = spec.text("class");
        if (!className) continue;
        const ClassInfo* info = Registry::global().find(*className);
        if (!info) {
            spec.fail("class", "unknown class '" + *className + "'");
            continue;
        }
        Component& component = object.addComponent(*info);
        if (has(keys, kEnabled))
            if (auto enabled = spec.boolean("enabled")) component.setEnabled(*enabled);
        // Only addresses are queued: the fields, the overlay and the file name must all stay in
        // place until Wire. For this reason file has to be a long-lived string, such as file_ or a
        // Prefab's file, and not a temporary.
        if (has(keys, kFields))
            if (auto fields = spec.object("fields"))
                pending_.push_back({&component, &fields->value(), &file, fields->place(),
                                    prefabRoot, fields->overlay()});
    }
}

void SceneBuilder::addChildren(GameObject& object, DefinitionReader& list, const std::string& file,
                               GameObject* prefabRoot, Nesting nesting) {
    if (!list.expectArray("expected an array of objects")) return;
    for (size_t i = 0; i < list.size(); ++i) {
        DefinitionReader child = list.item(i);
        // Only the object depth grows here, since a child is no further prefab level. The callback
        // ignores the survive flag, so that key has no effect on children.
        buildEntry(child, file, prefabRoot, {nesting.objects + 1, nesting.prefabs},
                   [&object](std::unique_ptr<GameObject> built, bool) {
                       object.adoptChild(std::move(built));
                   });
    }
}

void SceneBuilder::applyOverrides(GameObject& instance, DefinitionReader& list,
                                  const std::string& file) {
    if (!list.expectArray("expected an array of overrides")) return;
    for (size_t i = 0; i < list.size(); ++i) {
        DefinitionReader spec = list.item(i);
        if (!spec.expectObject()) continue;
        spec.onlyKeys({"path", "class", "fields", "active"});
        const auto path = spec.text("path");
        // A path of the wrong kind must not be taken for a missing one, because without a path the
        // override would go to the instance itself.
        if (spec.has("path") && !path) continue;
        GameObject* target = !path || path->empty() ? &instance : instance.child(*path);
        if (!target) {
            spec.fail("path", "the prefab has no object '" + *path + "'");
            continue;
        }
        if (auto active = spec.boolean("active")) target->setActive(*active);
        // An override that only switches an object on or off needs no class, so it ends here.
        if (!spec.has("fields")) continue;
        // A missing class becomes an empty name and is reported below as a component that was not
        // found.
        const std::string className = spec.text("class").value_or("");
        const ClassInfo* info = Registry::global().find(className);
        Component* component = info ? target->getComponent(*info) : nullptr;
        if (!component) {
            spec.fail("class", "'" + path.value_or("") + "' has no component '" + className + "'");
            continue;
        }
        // Queued behind the prefab's own fields for the same component, so wire() sets these
        // values later and they replace the earlier ones.
        if (auto fields = spec.object("fields"))
            pending_.push_back({component, &fields->value(), &file, fields->place(), &instance,
                                fields->overlay()});
    }
}

// {"each": "boats.json#/boats", "value": "PlayerBoats/PlayerBoat${index}"}: a list with one
// VALUE per item, its placeholders filled from the item.
std::optional<json> SceneBuilder::expandEach(const json& spec, const std::string& file,
                                             const std::string& pointer) {
    DefinitionReader each(spec, pointer, errorsOf(file));
    each.onlyKeys({"each", "value"}, "a repeated list");
    auto reference = each.member("each", Need::Required);
    auto value = each.member("value", Need::Required);
    // Both members are read before giving up, so an entry that lacks both gets both problems
    // reported.
    if (!reference || !value || !each.ok()) return std::nullopt;
    std::string where;
    std::shared_ptr<const json> data;
    const json* list = dataList(*reference, where, data);
    if (!list) return std::nullopt;
    // Charged before anything is copied: a value of 10 parts over 30 items asks for 300 from the
    // scene's total.
    if (!fill(DefinitionParser::countValues(value->value()) * list->size(), each))
        return std::nullopt;
    json out = json::array();
    for (size_t i = 0; i < list->size(); ++i) {
        try {
            // Items keep the order of the data list. A placeholder that the item can't fill drops
            // the whole list, so the field is never set with only some of its entries.
            out.push_back(substituteParams(value->value(), itemParams((*list)[i], i)));
        } catch (const std::invalid_argument& e) {
            value->fail(std::string(e.what()) + " (item " + std::to_string(i) + " of " + where +
                        ")");
            return std::nullopt;
        }
    }
    return out;
}

// Sets the queued fields of one component. Keys come in the sorted order of a JSON object and not
// as written in the file, so no field may count on another being set first because of its place
// there.
void SceneBuilder::wire(const PendingFields& pending) {
    Component& component = *pending.component;
    const ClassInfo& info = *component.classInfo();
    Context context(*this, pending);
    // Gives null for a path that is not found and reports nothing itself.
    auto resolver = [&](const std::string& path) { return context.resolvePath(path); };
    for (const auto& [key, written] : pending.fields->items()) {
        context.setPlace(key);
        const FieldInfo* field = info.field(key);
        if (!field) {
            context.fail(info.name + " has no field '" + key + "'", "");
            continue;
        }
        // A prefab instance's value as filled in: a placeholder's value, or, for a list or an
        // object with placeholders inside, a filled-in copy.
        const json* value = pending.overlay ? &pending.overlay->shown(written) : &written;
        // Declared outside the if because value may point into it until the end of this pass; the
        // same goes for listed below.
        std::optional<json> filledCopy;
        if (pending.overlay && pending.overlay->holds(written)) {
            filledCopy = pending.overlay->copy(written);
            value = &*filledCopy;
        }
        std::optional<json> listed;
        // Checked on the filled value, so the data reference may itself hold a prefab's
        // parameters. Placeholders for the items were kept until now by the lenient filling.
        if (value->is_object() && value->contains("each")) {
            listed = expandEach(*value, *pending.file, context.pointer());
            // expandEach has reported the problem, and the field keeps the value it had.
            if (!listed) continue;
            value = &*listed;
        }
        try {
            // A custom loader comes before the array and single-value paths and gets the value as
            // it is, with the context for paths and problems.
            if (field->load) {
                field->load(component, *value, context);
            } else if (field->isArray) {
                if (!value->is_array()) throw std::invalid_argument("expected an array");
                field->resize(component, value->size());
                for (size_t i = 0; i < value->size(); ++i) {
                    // Names the element being read, so a failure in the third one is reported at
                    // "/2". Elements before it stay set, and the array keeps its new size.
                    context.setPlace(key, static_cast<long long>(i));
                    field->set(component, i, sceneValue((*value)[i], field->type, resolver));
                }
            } else {
                field->set(component, 0, sceneValue(*value, field->type, resolver));
            }
        } catch (const std::exception& e) {
            // A failed field doesn't stop the others. The next pass calls setPlace with the key
            // alone, which also clears the item number.
            context.fail(e.what(), "");
        }
    }
}

}  // namespace wl
