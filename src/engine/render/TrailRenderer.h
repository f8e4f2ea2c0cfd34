#pragma once

#include "engine/render/QuadRenderer.h"

#include <deque>

namespace engine {

/// A ribbon along the path that its object has just travelled, narrowing and fading towards its end. The
/// texture's v runs across it.
class TrailRenderer : public QuadRenderer {
public:
    /// The seconds that a point of the path lasts.
    float time = 0.25f;
    float width = 0.3f;
    float endWidth = 0;
    Color color;
    Color endColor = kWhite.WithAlpha(0);
    bool unscaledTime = false;

    void Clear() { points_.clear(); }

    BoundingSphere Bounds() const override;
    void AddQuads(DrawList& list, Quat view, float alpha) const override;

    void OnDisable() override;
    void OnAnimate() override;

    ENGINE_DERIVED_FIELDS(Renderer, time, width, endWidth, color, endColor, unscaledTime);

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    /// The newest first.
    std::deque<Point> points_;
};

} // namespace engine
