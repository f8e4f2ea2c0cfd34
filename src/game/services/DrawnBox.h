#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// The corners, in the world and in the pose of the moment, of the boxes around every mesh that is drawn at and below
/// an object: each bone's part of a body apart, and whatever is carried with it, a sign over the head or a crown. What
/// the player sees of a body lies within them.
std::vector<Vec3> DrawnCorners(const SceneObject& body);

} // namespace velmora
