// What animation clips can drive on interface objects, besides their pose.

#include "engine/animation/AnimatedProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

const AnimatedProperty kAnimatedAlpha("alpha", [](SceneObject& object, Vec4 value) {
    object.GetOrAddComponent<CanvasGroup>()->alpha = value.x;
});

const AnimatedProperty kAnimatedColor("color", [](SceneObject& object, Vec4 value) {
    object.GetComponent<Graphic>()->color = {value.r, value.g, value.b, value.a};
});

const AnimatedProperty kAnimatedFill("fill", [](SceneObject& object, Vec4 value) {
    object.GetComponent<Image>()->fillAmount = value.x;
});

} // namespace
} // namespace engine
