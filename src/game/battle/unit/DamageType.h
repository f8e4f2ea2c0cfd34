/*
 * Names the kinds of damage that a hit passes to `Unit::OnDamage`.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velmora {

ENGINE_ENUM(DamageType, normal, critical, trueDamage, dot, reflection, signleRaidStigma);

} // namespace velmora
