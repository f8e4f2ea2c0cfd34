/*
 * Measures boxes in screen pixels against a frame and against each other, and finds the box that a
 * posed mesh covers. OutermostVertices thins a mesh without regard to its pose, so its result can
 * be kept and handed to ScreenBox with new poses in each frame. AreaOf makes an empty box count 0,
 * so the functions built on it need no check of their own. Nothing here keeps state between calls.
 */
#include "drive/ScreenGeometry.h"

#include <set>

namespace velmora::screen {

float AreaOf(const Area& box) {
    return box.IsEmpty() ? 0 : box.Size().x * box.Size().y;
}

Area ScreenBox(std::span<const MeshVertex> vertices, std::span<const Mat4* const> poses, const Projection& project) {
    Area seen = kNoArea;
    for (const MeshVertex& vertex : vertices) {
        const auto bone = static_cast<size_t>(vertex.bone);
        if (bone >= poses.size() || !poses[bone])
            continue;
        const Vec3 pixel = project(*poses[bone] * Vec4(vertex.position, 1));
        // A perspective projection mirrors points behind the camera, which would stretch the box
        // across the screen.
        if (pixel.z > 0)
            seen = {glm::min(seen.min, Vec2(pixel)), glm::max(seen.max, Vec2(pixel))};
    }
    return seen;
}

std::vector<MeshVertex> OutermostVertices(std::span<const MeshVertex> vertices) {
    // The directions of a 5x5x5 grid about its centre: none lies more than about 13 degrees from another.
    constexpr int kReach = 2;
    std::map<float, std::vector<const MeshVertex*>> byBone;
    for (const MeshVertex& vertex : vertices)
        byBone[vertex.bone].push_back(&vertex);
    std::vector<MeshVertex> outermost;
    for (const auto& [bone, part] : byBone) {
        // A set, since one vertex often lies farthest in several directions: at most 124 stay for
        // a bone, one for each grid point but the centre.
        std::set<const MeshVertex*> kept;
        for (int x = -kReach; x <= kReach; ++x)
            for (int y = -kReach; y <= kReach; ++y)
                for (int z = -kReach; z <= kReach; ++z)
                    if (x != 0 || y != 0 || z != 0)
                        kept.insert(*std::ranges::max_element(part, {}, [&](const MeshVertex* vertex) {
                            return glm::dot(vertex->position, Vec3(x, y, z));
                        }));
        for (const MeshVertex* vertex : kept)
            outermost.push_back(*vertex);
    }
    return outermost;
}

float AreaOutside(const Area& box, const Area& frame) {
    return AreaOf(box) - AreaOf(box.Overlap(frame));
}

bool Pokes(const Area& box, const Area& frame) {
    return !box.IsEmpty() &&
           (glm::any(glm::lessThan(box.min, frame.min)) || glm::any(glm::greaterThan(box.max, frame.max)));
}

float Margin(const Area& box, const Area& frame) {
    // Infinite for kNoArea, so a caller has to rule out an empty box first, as LookAtBoss does.
    const Vec2 low = box.min - frame.min, high = frame.max - box.max;
    return std::min({low.x, low.y, high.x, high.y});
}

bool IsCut(const Area& box, const Area& frame) {
    return !box.Overlap(frame).IsEmpty() && Pokes(box, frame);
}

// Boxes of 0..4 by 0..2 and 2..6 by 1..3 give slabs 0..2, 2..4 and 4..6 with heights 2, 3 and 2: 4
// + 6 + 4 = 14, their shared 2 counted once.
float UnionArea(std::span<const Area> boxes, const Area& clip) {
    // Slab by slab across: in each, the heights that the boxes spanning it cover, merged.
    std::vector<Area> kept;
    std::vector<float> edges;
    for (const Area& box : boxes)
        if (const Area inside = box.Overlap(clip); !inside.IsEmpty()) {
            kept.push_back(inside);
            edges.insert(edges.end(), {inside.min.x, inside.max.x});
        }
    std::ranges::sort(edges);
    float covered = 0;
    std::vector<Vec2> spans;
    for (size_t i = 1; i < edges.size(); ++i) {
        if (edges[i] <= edges[i - 1])
            continue;
        spans.clear();
        for (const Area& box : kept)
            if (box.min.x <= edges[i - 1] && box.max.x >= edges[i])
                spans.emplace_back(box.min.y, box.max.y);
        std::ranges::sort(spans, {}, [](Vec2 span) { return span.x; });
        float height = 0, top = -INFINITY;
        for (const Vec2& span : spans) {
            // Only what rises above the spans before it is new; a span nested in an earlier one
            // adds 0.
            height += std::max(span.y - std::max(span.x, top), 0.f);
            top = std::max(top, span.y);
        }
        covered += height * (edges[i] - edges[i - 1]);
    }
    return covered;
}

} // namespace velmora::screen
