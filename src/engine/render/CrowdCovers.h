#pragma once

#include "engine/render/FacingTriangles.h"

#include <atomic>
#include <span>
#include <vector>

namespace engine {

/// What a crowd of models draws with depth, laid over the target's pixels: each pixel keeps how near at least the
/// nearest of the triangles lies that surely covers its centre, so that what lies behind is hidden wherever it would
/// be drawn, whatever the shapes, and however many models hide it between them.
class CrowdCovers {
public:
    /// Makes room for a crowd in the target, and clears what the last crowd laid.
    void Begin(const Raster& raster);
    /// Lays what a model puts in front: those of its triangles, with the places of its vertices, that face the eye and
    /// are drawn with depth. Models may be laid on several threads at once.
    void Lay(std::span<const Vec3> places, std::span<const uint32_t> facing);

    /// Whether a triangle is hidden by the crowd, its own model among it, at every pixel that the rasteriser might fill
    /// for it.
    bool Hide(const PlacedTriangle& triangle) const;

private:
    Vec2 half_;
    float snapReach_ = 0, depthReach_ = 0;
    Vec2i pixels_;
    /// For each pixel, row by row, how near at least what surely covers it lies: one over its distance, or 0.
    std::vector<float> nearness_;
    /// The rows that the models laid reach, [first, end), which alone need clearing for the next crowd.
    std::atomic<int> firstRow_ = 0, endRow_ = 0;
};

} // namespace engine
