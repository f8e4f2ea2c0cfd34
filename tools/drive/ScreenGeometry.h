#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/Area.h"
#include "game/utility/Prelude.h"

namespace velmora::screen {

/// Turns a point of the world into screen pixels, with its distance in front of the camera as z.
using Projection = std::function<Vec3(Vec3)>;

/// Nothing: the union of no boxes.
inline constexpr Area kNoArea{Vec2(INFINITY), Vec2(-INFINITY)};

float AreaOf(const Area& box);
/// The pixels that a mesh's vertices cover on the screen, each placed in the world by the pose of its bone; a bone
/// without one is hidden. Vertices behind the camera are left out; with all of them behind, nothing.
Area ScreenBox(std::span<const MeshVertex> vertices, std::span<const Mat4* const> poses, const Projection& project);
/// Of each bone's vertices, those that lie farthest out in some of many directions: enough to find the box of the
/// whole on the screen in any pose, to a few hundredths of a part's size.
std::vector<MeshVertex> OutermostVertices(std::span<const MeshVertex> vertices);
/// How much of a box lies outside a frame, in square pixels.
float AreaOutside(const Area& box, const Area& frame);
/// Some of it lies outside the frame.
bool Pokes(const Area& box, const Area& frame);
/// How far the box lies within the frame at its nearest side, in pixels; below 0 where it pokes out.
float Margin(const Area& box, const Area& frame);
/// Cut by the frame's edge: partly in it and partly out.
bool IsCut(const Area& box, const Area& frame);
/// The area that the boxes cover together within `clip`, each pixel once.
float UnionArea(std::span<const Area> boxes, const Area& clip);

} // namespace velmora::screen
