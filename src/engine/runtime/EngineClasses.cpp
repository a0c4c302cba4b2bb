#include "engine/runtime/EngineClasses.h"

#include <mutex>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/registry/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WaterSurface.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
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
        RectTransform::describe(registry);
        Image::describe(registry);
        RawImage::describe(registry);
        Slider::describe(registry);
        Camera::describe(registry);
        MeshShape::describe(registry);
        WaterSurface::describe(registry);
        ParticleSystem::describe(registry);
        AudioSource::describe(registry);
        Animator::describe(registry);
    });
}

}  // namespace wl
