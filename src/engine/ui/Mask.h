#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Hides whatever of its descendants lies outside its rectangle, from the eye and from the finger.
class Mask final : public Component {};

} // namespace engine
