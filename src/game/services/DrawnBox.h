#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// The corners, in the world and in the pose of the moment, of the boxes around every mesh that is drawn at and below
/// an object: each bone's part of a body apart, and whatever is carried with it, a sign over the head or a crown. What
/// the player sees of a body lies within them. `parts`, when asked for, tells of each eight which object they follow,
/// so that corners can be matched with those of another frame while parts show and hide.
std::vector<Vec3> DrawnCorners(const SceneObject& body, std::vector<uint64_t>* parts = nullptr);

} // namespace velmora
