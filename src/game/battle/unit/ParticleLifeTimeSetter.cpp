/*
 * Restarts two lists of particle systems, one with a new duration and one with a new lifetime,
 * both from the same clamped sum.
 */
#include "game/battle/unit/ParticleLifeTimeSetter.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Templates.h"

namespace velmora {

ENGINE_COMPONENT(ParticleLifeTimeSetter);

void ParticleLifeTimeSetter::SetLifeTime(float duration) {
    // With addLifeTime -0.5 and duration 0.3 the sum is -0.2, so 0.1 is used.
    const float seconds = std::max(addLifeTime + duration, 0.1f);
    const auto restartWith = [seconds](const auto& systems, auto field) {
        for (const Handle<ParticleSystem>& system : systems) {
            system->Stop();
            system->Clear();
            (*system).*field = seconds;
            system->Play();
        }
    };
    restartWith(durationChangeTargets, &ParticleSystem::duration);
    restartWith(lifeTimeChangeTargets, &ParticleSystem::lifetime);
}

} // namespace velmora
