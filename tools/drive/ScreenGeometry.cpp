#include "drive/ScreenGeometry.h"

namespace velmora::screen {

float AreaOf(const Area& box) {
    return box.IsEmpty() ? 0 : box.Size().x * box.Size().y;
}

Area Union(const Area& a, const Area& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Area ScreenBox(const Extent& box, const Mat4& toWorld, const Projection& project) {
    Area seen = kNoArea;
    for (int i = 0; i < 8 && !box.Empty(); ++i) {
        const Vec3 pixel = project(toWorld * Vec4(box.Corner(i), 1));
        if (pixel.z > 0)
            seen = {glm::min(seen.min, Vec2(pixel)), glm::max(seen.max, Vec2(pixel))};
    }
    return seen;
}

float AreaOutside(const Area& box, const Area& frame) {
    return AreaOf(box) - AreaOf(box.Overlap(frame));
}

bool Pokes(const Area& box, const Area& frame) {
    return !box.IsEmpty() &&
           (glm::any(glm::lessThan(box.min, frame.min)) || glm::any(glm::greaterThan(box.max, frame.max)));
}

bool IsCut(const Area& box, const Area& frame) {
    return !box.Overlap(frame).IsEmpty() && Pokes(box, frame);
}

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
            height += std::max(span.y - std::max(span.x, top), 0.f);
            top = std::max(top, span.y);
        }
        covered += height * (edges[i] - edges[i - 1]);
    }
    return covered;
}

} // namespace velmora::screen
