#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// What one battle asks of the battle camera beside following its squad's leader: a boss to be seen whole, where one
/// is about to appear, the heroes to keep on the screen and the rows of the screen that its panels leave clear. The
/// battle owns it, so what the camera works out and remembers for a battle is made and dropped with that battle.
struct CameraFraming {
    /// A ground spot and the reach of a body that stands there, the ball that frames it before it is there.
    struct Spot {
        Vec3 at;
        float radius = 0;
    };

    /// The body to be seen whole, or none.
    ObjectHandle framed;
    /// Where a body will appear soon; framed as a box of about a boss's size while `framed` is none.
    std::optional<Spot> expected;
    /// Ground points to be seen with the body: where its blows will land.
    std::vector<Vec3> marks;
    /// Whether the body comes before the heroes when the view cannot hold both: while it enters or warns of a blow.
    bool bodyFirst = false;
    /// The heroes, each kept on the screen.
    std::vector<ObjectHandle> squad;
    /// The rows of the screen, as shares of its height from the bottom, between which nothing covers the field.
    float clearBottom = 0;
    float clearTop = 1;

    /// The camera's own: its distance and field of view as the scene made them; 0 until it has seen them.
    float ownDistance = 0;
    float ownFieldOfView = 0;
    float ownDamping = 0;
    /// The framed body's corners in the frame before, and the parts that they followed.
    std::vector<Vec3> lastCorners;
    std::vector<uint64_t> lastParts;
};

} // namespace velmora
