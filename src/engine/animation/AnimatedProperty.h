#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Something besides the pose that a clip can drive. "active" is built in; the layers above add their
/// own, each with one line at namespace scope:
///
///     const AnimatedProperty kAlpha("alpha", [](SceneObject& object, Vec4 value) { ... });
class AnimatedProperty {
public:
    using Setter = void (*)(SceneObject&, Vec4);

    AnimatedProperty(std::string_view name, Setter setter);

    /// Null for an unknown name.
    static Setter Find(std::string_view name);
};

} // namespace engine
