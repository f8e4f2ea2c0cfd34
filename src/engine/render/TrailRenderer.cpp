/*
 * Keeps the object's recent positions in a queue and turns them into a strip of quads that faces
 * the viewer. OnAnimate ages the points, drops those past their time and adds the present
 * position; Bounds and AddQuads only read what it left. A single point gives an empty sphere and
 * no quads.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Templates.h"

namespace engine {

ENGINE_COMPONENT(TrailRenderer);

BoundingSphere TrailRenderer::Bounds() const {
    if (points_.size() < 2)
        return {};
    float reach = 0;
    // Every point is measured, not just the oldest, since a path can curl back towards its start.
    for (const Point& point : points_)
        reach = std::max(reach, Distance(point.position, points_.front().position));
    return {points_.front().position, reach + std::max(width, endWidth) * LargestScale()};
}

void TrailRenderer::AddQuads(DrawList& list, Quat view, float alpha) const {
    const DrawState state{.material = SharedMaterial().get()};
    const float scale = LargestScale();
    std::array<DrawVertex, 2> previous;
    for (size_t i = 0; i < points_.size(); ++i) {
        // The direction at a point runs between its neighbours, so that adjoining quads share an
        // edge; an end point stands in for its missing neighbour.
        const Vec3 along = points_[i > 0 ? i - 1 : 0].position - points_[std::min(i + 1, points_.size() - 1)].position;
        const float life = InverseLerp(0, time, points_[i].age);
        const Vec3 side = Normalized(glm::cross(along, view * kForward)) * (Lerp(width, endWidth, life) * scale / 2);
        const Color shown = Lerp(color, endColor, life) * tint * kWhite.WithAlpha(alpha);
        const std::array<DrawVertex, 2> edge{
            {{points_[i].position - side, {0.5f, 0}, shown}, {points_[i].position + side, {0.5f, 1}, shown}}};
        if (i > 0)
            list.AddQuad(state, {previous[0], previous[1], edge[1], edge[0]});
        previous = edge;
    }
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnAnimate() {
    for (Point& point : points_)
        point.age += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    while (!points_.empty() && points_.back().age > time)
        points_.pop_back();
    // An object at rest adds nothing, so its ribbon shrinks away as the points age.
    if (const Vec3 position = Owner().Position(); points_.empty() || points_.front().position != position)
        points_.push_front({position});
}

} // namespace engine
