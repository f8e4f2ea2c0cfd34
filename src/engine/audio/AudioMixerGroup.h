#pragma once

#include "engine/scene/Resources.h"

namespace engine {

/// A fader that several sources share, such as all effects. Content writes it in place, {volume: 0.8}, or by path.
struct AudioMixerGroup : Resource {
    float volume = 1;

    ENGINE_FIELDS(volume);
};

} // namespace engine
