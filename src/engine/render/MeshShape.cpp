/*
 * Registers MeshShape's fields and checks the shape name on its way in. The shape has a hand-made
 * FieldInfo because its setter compares the name with shapeNames(), the list of accepted shapes,
 * and throws before the component is changed. Code that assigns the public member directly does
 * not go through this check.
 */
#include "engine/render/MeshShape.h"

#include <algorithm>
#include <stdexcept>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"

namespace wl {

namespace {

FieldInfo shapeField() {
    FieldInfo f;
    f.name = "shape";
    f.type = ValueType::String;
    // The casts here and in the setter are unchecked, so this field may only be registered for
    // MeshShape.
    f.get = [](Component& c, size_t) { return Value(static_cast<MeshShape&>(c).shape); };
    f.set = [](Component& c, size_t, const Value& v) {
        std::string name = detail::FieldTraits<std::string>::fromValue(v);
        const auto& names = MeshShape::shapeNames();
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            std::string known;
            // Gives "box, cylinder, sphere" and so on: the empty text before the first name gets
            // no comma.
            for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
            throw std::invalid_argument("no shape '" + name + "' (known: " + known + ")");
        }
        static_cast<MeshShape&>(c).shape = std::move(name);
    };
    return f;
}

}  // namespace

const std::vector<std::string>& MeshShape::shapeNames() {
    static const std::vector<std::string> names = {"box",  "cylinder", "sphere", "hull", "buoy",
                                                   "gate", "pier",     "rock",   "tree", "house"};
    return names;
}

void MeshShape::describe(Registry& registry) {
    registry.add<MeshShape>("MeshShape")
        .customField(shapeField())
        .WL_FIELD(color)
        .WL_FIELD(accentColor)
        .WL_FIELD(size);
}

WL_REGISTER_CLASS(MeshShape);

}  // namespace wl
