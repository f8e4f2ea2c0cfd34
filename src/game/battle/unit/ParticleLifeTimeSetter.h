#pragma once

#include "game/utility/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace velmora {

/// Stretches an effect's particles to the duration of the skill that plays it.
class ParticleLifeTimeSetter : public Component {
public:
    void SetLifeTime(float duration);

    std::vector<Handle<ParticleSystem>> durationChangeTargets;
    std::vector<Handle<ParticleSystem>> lifeTimeChangeTargets;
    float addLifeTime = 0;
    ENGINE_FIELDS(durationChangeTargets, lifeTimeChangeTargets, addLifeTime);
};

} // namespace velmora
