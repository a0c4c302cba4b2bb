#include "engine/runtime/EngineClasses.h"

#include <mutex>

#include "engine/physics/Collider.h"
#include "engine/registry/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace wl {

void registerEngineClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        Registry& registry = Registry::global();
        Collider::describe(registry);
        Body::describe(registry);
        Button::describe(registry);
        CanvasGroup::describe(registry);
        Text::describe(registry);
    });
}

}  // namespace wl
