/*
 * Translates text alignments to and from their names and describes Text to the registry. The
 * alignment field reads through TextAlignment::name and writes through parse, so the two name
 * tables settle the spelling for both directions.
 */
#include "engine/ui/Text.h"

#include <array>
#include <stdexcept>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"

namespace wl {

namespace {

// Both tables must keep the order of their enums, since parse casts an index to an enum value and
// name uses the value as an index.
constexpr std::array<const char*, 3> kVertical = {"upper", "middle", "lower"};
constexpr std::array<const char*, 3> kHorizontal = {"left", "center", "right"};

FieldInfo alignmentField() {
    FieldInfo f;
    f.name = "alignment";
    f.type = ValueType::String;
    f.get = [](Component& c, size_t) { return Value(static_cast<Text&>(c).alignment.name()); };
    f.set = [](Component& c, size_t, const Value& v) {
        // parse throws before the assignment, so a bad name leaves the old alignment in place.
        static_cast<Text&>(c).alignment =
            TextAlignment::parse(detail::FieldTraits<std::string>::fromValue(v));
    };
    return f;
}

}  // namespace

TextAlignment TextAlignment::parse(const std::string& name) {
    for (size_t h = 0; h < kHorizontal.size(); ++h) {
        if (name == kHorizontal[h]) return {Horizontal(h), Vertical::Middle};
        for (size_t v = 0; v < kVertical.size(); ++v)
            if (name == std::string(kVertical[v]) + "-" + kHorizontal[h])
                return {Horizontal(h), Vertical(v)};
    }
    throw std::invalid_argument(
        "expected an alignment like \"middle-center\" or \"upper-left\", got \"" + name + "\"");
}

std::string TextAlignment::name() const {
    // Writes the full form even after a short one was parsed: "left" comes back as "middle-left".
    return std::string(kVertical[size_t(vertical)]) + "-" + kHorizontal[size_t(horizontal)];
}

void Text::describe(Registry& registry) {
    auto builder = registry.add<Text>("Text");
    builder.WL_FIELD(text).WL_FIELD(fontSize);
    describeGraphic(builder);
    builder.customField(alignmentField());
}

WL_REGISTER_CLASS(Text);

}  // namespace wl
