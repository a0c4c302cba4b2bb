/*
 * Exposes an image's settings as registry fields, with the fill direction as a word, and limits
 * the fill fraction for its readers.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <stdexcept>

#include "engine/registry/ClassRegistrar.h"
#include "engine/registry/Registry.h"

namespace wl {

namespace {

FieldInfo fillMethodField() {
    FieldInfo f;
    f.name = "fillMethod";
    f.type = ValueType::String;
    f.get = [](Component& c, size_t) {
        return Value(static_cast<Image&>(c).fillMethod == Image::FillMethod::Vertical
                         ? "vertical"
                         : "horizontal");
    };
    // Matching is exact and case-sensitive. Any other word throws before the assignment, so the
    // image keeps the fill method it had.
    f.set = [](Component& c, size_t, const Value& v) {
        const std::string method = detail::FieldTraits<std::string>::fromValue(v);
        if (method == "horizontal")
            static_cast<Image&>(c).fillMethod = Image::FillMethod::Horizontal;
        else if (method == "vertical")
            static_cast<Image&>(c).fillMethod = Image::FillMethod::Vertical;
        else
            throw std::invalid_argument("expected \"horizontal\" or \"vertical\", got \"" + method +
                                        "\"");
    };
    return f;
}

}  // namespace

void Image::describe(Registry& registry) {
    auto builder = registry.add<Image>("Image");
    // Adds the fields shared by drawn elements to the same builder, ahead of the image's own.
    describeGraphic(builder);
    builder.customField(spriteField("sprite", &Image::sprite))
        .WL_FIELD(fillAmount)
        .customField(fillMethodField())
        .WL_FIELD(preserveAspect);
}

// Limits the result, not the field: a fillAmount of 1.4 gives 1 here and still reads as 1.4.
float Image::clampedFill() const {
    return std::clamp(fillAmount, 0.0f, 1.0f);
}

WL_REGISTER_CLASS(Image);

}  // namespace wl
