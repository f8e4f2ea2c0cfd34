#pragma once

#include "engine/render/Extent.h"
#include "engine/ui/Area.h"
#include "game/utility/Prelude.h"

namespace velmora::screen {

/// Turns a point of the world into screen pixels, with its distance in front of the camera as z.
using Projection = std::function<Vec3(Vec3)>;

/// Nothing: the union of no boxes.
inline constexpr Area kNoArea{Vec2(INFINITY), Vec2(-INFINITY)};

float AreaOf(const Area& box);
/// The least box that holds both; an empty one adds nothing.
Area Union(const Area& a, const Area& b);
/// The pixels of a box, placed in the world by `toWorld`, on the screen: the box of its eight corners. Corners behind
/// the camera are left out; with all of them behind, nothing.
Area ScreenBox(const Extent& box, const Mat4& toWorld, const Projection& project);
/// How much of a box lies outside a frame, in square pixels.
float AreaOutside(const Area& box, const Area& frame);
/// Some of it lies outside the frame.
bool Pokes(const Area& box, const Area& frame);
/// Cut by the frame's edge: partly in it and partly out.
bool IsCut(const Area& box, const Area& frame);
/// The area that the boxes cover together within `clip`, each pixel once.
float UnionArea(std::span<const Area> boxes, const Area& clip);

} // namespace velmora::screen
