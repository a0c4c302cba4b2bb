#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/object/Component.h"
#include "engine/registry/ClassBuilder.h"
#include "engine/ui/Sprite.h"

namespace wl {

// What every drawn UI element shares: its colour and whether it catches presses (a raycast
// target). Presses go to the topmost raycast target; an element that is not one lets them
// through to what lies beneath.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

protected:
    template <class C>
    static void describeGraphic(ClassBuilder<C>& builder) {
        builder.WL_FIELD(color).WL_FIELD(raycastTarget);
    }
};

// A field holding a sprite: scene files and the console name a built-in ("circle"); "" is none.
// Code may put any decoded sprite there; the field then reads as that sprite's name.
template <class C>
FieldInfo spriteField(std::string name, SpritePtr C::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = ValueType::String;
    f.get = [member](Component& c, size_t) {
        const SpritePtr& sprite = static_cast<C&>(c).*member;
        return Value(sprite ? sprite->name : std::string());
    };
    f.set = [member](Component& c, size_t, const Value& v) {
        const std::string spriteName = detail::FieldTraits<std::string>::fromValue(v);
        static_cast<C&>(c).*member = spriteName.empty() ? nullptr : Sprite::builtIn(spriteName);
    };
    return f;
}

}  // namespace wl
