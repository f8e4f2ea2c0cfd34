/*
 * Writes the unscaled clock into the particle material on every update, looking both up afresh,
 * and passes over an object that lacks particles or a material.
 */
#include "game/services/effects/UnscaledTimeShader.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(UnscaledTimeShader);

void UnscaledTimeShader::OnUpdate() {
    const Handle<ParticleSystem> particles = Owner().GetComponent<ParticleSystem>();
    if (const std::shared_ptr<Material> material = particles ? particles->GetMaterial() : nullptr)
        material->SetFloat("_UnscaledTime", static_cast<float>(Time::UnscaledNow()));
}

} // namespace velmora
