#pragma once

#include "engine/core/Math.h"

#include <limits>

namespace engine {

/// A box along the axes that grows to hold what is added to it.
struct Extent {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// Adds another box, moved by a matrix; one that projects is divided through.
    void Add(const Extent& other, const Mat4& matrix) {
        for (int i = 0; i < 8 && !other.Empty(); ++i) {
            const Vec4 moved = matrix * Vec4(other.Corner(i), 1);
            Add(Vec3(moved) / std::max(moved.w, 1e-4f));
        }
    }
};

} // namespace engine
