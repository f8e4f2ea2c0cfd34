#include "engine/render/Renderer.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/scene/Roster.h"

#include <oneapi/tbb/concurrent_unordered_map.h>

#include <algorithm>
#include <typeinfo>

namespace engine {
namespace {

const AnimatedProperty kAnimatedTint("tint", [](SceneObject& object, Vec4 value) {
    Require(object.FindComponent<Renderer>()).tint = {value.r, value.g, value.b, value.a};
});
const AnimatedProperty kAnimatedOpacity("opacity", [](SceneObject& object, Vec4 value) {
    Require(object.FindComponent<Renderer>()).tint.a = value.x;
});

} // namespace

// A cast across to another base searches the whole tree of the component's type, and every renderer asks it of every
// component above it in every frame. The answer is the type's, and a type outlives all its components, so it is kept
// for each type once it is known, in a table that any thread may read and add to.
bool RendererHost::Hosts(const Component& component) {
    static tbb::concurrent_unordered_map<const std::type_info*, bool> hosts;
    const std::type_info* type = &typeid(component);
    if (const auto known = hosts.find(type); known != hosts.end())
        return known->second;
    return hosts.emplace(type, dynamic_cast<const RendererHost*>(&component) != nullptr).first->second;
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (material_ && material_.get() != ownInstance_) {
        material_ = material_->Instance();
        ownInstance_ = material_.get();
    }
    return material_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    if (material != material_)
        ownInstance_ = nullptr;
    material_ = std::move(material);
}

bool Renderer::IsHosted() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent().Get())
        if (std::ranges::any_of(object->Components(),
                                [](const auto& component) { return RendererHost::Hosts(*component); }))
            return true;
    return false;
}

float Renderer::LargestScale() const {
    const Mat4& world = Owner().WorldMatrix();
    return std::sqrt(std::max({SqrLength(Vec3(world[0])), SqrLength(Vec3(world[1])), SqrLength(Vec3(world[2]))}));
}

void Renderer::OnEnable() {
    Roster<Renderer>::Join(this);
}

void Renderer::OnDisable() {
    Roster<Renderer>::Leave(this);
}

} // namespace engine
