/*
 * Registers setters by name in one map; the map is a local static, so registrations at namespace
 * scope in other source files can run in any order and still find it built.
 */
#include "engine/animation/AnimatedProperty.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, AnimatedProperty::Setter, std::less<>>& TheSetters() {
    static std::map<std::string, AnimatedProperty::Setter, std::less<>> setters;
    return setters;
}

const AnimatedProperty kActive("active", [](SceneObject& object, Vec4 value) { object.SetActive(value.x > 0.5f); });

} // namespace

AnimatedProperty::AnimatedProperty(std::string_view name, Setter setter) {
    // `emplace` keeps the first setter when a name is registered twice.
    TheSetters().emplace(name, setter);
}

AnimatedProperty::Setter AnimatedProperty::Find(std::string_view name) {
    const auto found = TheSetters().find(name);
    return found != TheSetters().end() ? found->second : nullptr;
}

} // namespace engine
