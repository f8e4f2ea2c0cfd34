#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

/// The two directions of the interface; they index a Vec2.
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// How much of the spare room lies to the left of, and above, something so aligned.
inline Vec2 LeadingShare(Alignment alignment) {
    return Vec2(ToInt(alignment) % 3, ToInt(alignment) / 3) / 2.f;
}

/// An upright box from its bottom left to its top right corner.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at a fraction of the width and of the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Area Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The least box around both; an empty one adds nothing.
    Area Around(const Area& other) const {
        return IsEmpty() ? other : other.IsEmpty() ? *this : Area{glm::min(min, other.min), glm::max(max, other.max)};
    }

    bool operator==(const Area&) const = default;
};

/// Room kept free inside the edges of a rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    ENGINE_FIELDS(left, right, top, bottom);

    Vec2 Leading() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

} // namespace engine
