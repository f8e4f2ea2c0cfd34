#include "engine/render/CrowdCovers.h"

#include "engine/render/PixelCentres.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

/// The share of its nearness by which what covers a pixel is taken to lie farther than it does, and what is hidden
/// nearer, for our distances and the vertex shader's may differ in the float's last few places.
constexpr float kDepthMargin = 1e-5f;

/// The least whole number not below a value, and the greatest not above it, once it is clamped to [low, high]: a
/// processor without an instruction for rounding would otherwise spend a call on each.
int CeilWithin(float value, int low, int high) {
    const float clamped = std::clamp(value, static_cast<float>(low), static_cast<float>(high));
    const int whole = static_cast<int>(clamped);
    return whole + (static_cast<float>(whole) < clamped);
}

int FloorWithin(float value, int low, int high) {
    const float clamped = std::clamp(value, static_cast<float>(low), static_cast<float>(high));
    const int whole = static_cast<int>(clamped);
    return whole - (static_cast<float>(whole) > clamped);
}

/// Calls `row(y, first, last)` for each row, within a target of `size` pixels, of the pixels whose centres lie within
/// a triangle grown by `reach` pixels, or shrunk for a reach below 0, until it returns false. The corners are in
/// pixels from the centre of the target's first pixel. False when `row` did, or when the triangle is edge-on.
template <class Row> bool ForEachRow(const std::array<Vec2, 3>& corners, float reach, Vec2i size, Row&& row) {
    const float turn = pixel::Turn(corners[0], corners[1], corners[2]);
    if (turn == 0 || !std::isfinite(turn))
        return false;
    const float winding = turn > 0 ? 1.f : -1.f;
    const float grown = std::max(reach, 0.f);
    const float low = std::min({corners[0].y, corners[1].y, corners[2].y}) - grown;
    const float high = std::max({corners[0].y, corners[1].y, corners[2].y}) + grown;
    // Within, each edge turns toward a point by at least -reach times its length, here its spread, which is no less:
    // whether the triangle grows or shrinks, it does so by no less than the reach. Along a row, a slanted edge bounds
    // x on one side, at x = start + slope * y; a level one bounds the rows instead.
    struct Side {
        float start = 0, slope = 0;
    };
    std::array<Side, 3> lefts, rights;
    int leftCount = 0, rightCount = 0;
    float top = high, bottom = low;
    for (size_t i = 0; i < 3; ++i) {
        const Vec2 start = corners[i], edge = corners[(i + 1) % 3] - start;
        // The turn toward (x, y) is across * x + along * y + offset, at least the slack.
        const float across = -winding * edge.y, along = winding * edge.x;
        const float offset = winding * (edge.y * start.x - edge.x * start.y) + reach * pixel::Spread(edge);
        if (across == 0) {
            (along > 0 ? bottom : top) = along > 0 ? std::max(bottom, -offset / along) : std::min(top, -offset / along);
            continue;
        }
        const float inverse = -1 / across;
        (across > 0 ? lefts[leftCount++] : rights[rightCount++]) = {offset * inverse, along * inverse};
    }
    const int first = std::max(0, CeilWithin(bottom, -1, size.y));
    const int last = std::min(size.y - 1, FloorWithin(top, -1, size.y));
    for (int y = first; y <= last; ++y) {
        const float at = static_cast<float>(y);
        float from = lefts[0].start + lefts[0].slope * at, to = rights[0].start + rights[0].slope * at;
        if (leftCount > 1)
            from = std::max(from, lefts[1].start + lefts[1].slope * at);
        if (rightCount > 1)
            to = std::min(to, rights[1].start + rights[1].slope * at);
        const int x0 = CeilWithin(from, 0, size.x), x1 = FloorWithin(to, -1, size.x - 1);
        if (x0 <= x1 && !row(y, x0, x1))
            return false;
    }
    return true;
}

/// How near a triangle lies at a pixel's centre: its nearness, one over its distance ahead of the eye, changes evenly
/// across the screen, as the depth that the rasteriser keeps does.
struct Nearness {
    float start = 0;
    Vec2 slope;

    float At(int x, int y) const { return start + slope.x * static_cast<float>(x) + slope.y * static_cast<float>(y); }
};

/// From the corners as placed, and in pixels from the centre of the first pixel; moved toward the eye, or away for a
/// `lean` below 0, by as much as snapping the corners that many pixels could move it. Nothing when edge-on.
std::optional<Nearness> NearnessOf(const std::array<Vec3, 3>& corners, const std::array<Vec2, 3>& on, float lean) {
    const Vec2 ab = on[1] - on[0], ac = on[2] - on[0];
    const float turn = ab.x * ac.y - ab.y * ac.x;
    if (turn == 0)
        return std::nullopt;
    const float first = 1 / corners[0].z, towardB = 1 / corners[1].z - first, towardC = 1 / corners[2].z - first;
    const Vec2 slope = Vec2(towardB * ac.y - towardC * ab.y, towardC * ab.x - towardB * ac.x) / turn;
    return Nearness{first - glm::dot(slope, on[0]) + (std::abs(slope.x) + std::abs(slope.y)) * lean, slope};
}

/// Brings the pixels [from, to] of row y as near as a triangle laid there. Two threads laying one pixel at once may
/// leave the farther of their nearnesses there, which only hides less; a pixel is never left nearer than what lies
/// there.
void LayRow(std::span<float> nearness, int y, int from, int to, const Nearness& laid) {
    for (int x = from; x <= to; ++x) {
        const float near = laid.At(x, y) * (1 - kDepthMargin);
        const std::atomic_ref<float> kept(nearness[static_cast<size_t>(x)]);
        if (near > kept.load(std::memory_order_relaxed))
            kept.store(near, std::memory_order_relaxed);
    }
}

} // namespace

void CrowdCovers::Begin(const Raster& raster) {
    half_ = raster.pixels / 2.f;
    snapReach_ = raster.snapReach;
    depthReach_ = raster.depthReach;
    const Vec2i size = glm::max(Vec2i(raster.pixels), 1);
    if (std::exchange(pixels_, size) != size)
        nearness_.assign(static_cast<size_t>(size.x) * size.y, 0.f);
    else if (firstRow_ < endRow_)
        std::fill(nearness_.begin() + static_cast<ptrdiff_t>(firstRow_) * size.x,
                  nearness_.begin() + static_cast<ptrdiff_t>(endRow_) * size.x, 0.f);
    firstRow_ = size.y;
    endRow_ = 0;
}

// A triangle drawn with depth surely covers the centres well within it, and lies there as near as its nearness at
// each, less what snapping its corners could take off. The centres near an edge that it shares with another are left
// out, which only hides less.
void CrowdCovers::Lay(std::span<const Vec3> places, std::span<const uint32_t> facing) {
    int first = pixels_.y, end = 0;
    for (size_t i = 0; i + 2 < facing.size(); i += 3) {
        const uint32_t a = facing[i], b = facing[i + 1], c = facing[i + 2];
        if (std::max({a, b, c}) >= places.size())
            continue;
        const std::array<Vec3, 3> corners{places[a], places[b], places[c]};
        // What reaches behind the eye is clipped.
        if (std::min({corners[0].z, corners[1].z, corners[2].z}) <= 0)
            continue;
        const std::array<Vec2, 3> on = pixel::FromFirstPixel(corners, half_);
        const std::optional<Nearness> laid = NearnessOf(corners, on, -snapReach_);
        if (!laid)
            continue;
        ForEachRow(on, -snapReach_, pixels_, [&](int y, int from, int to) {
            LayRow(std::span(nearness_).subspan(static_cast<size_t>(y) * pixels_.x, pixels_.x), y, from, to, *laid);
            first = std::min(first, y);
            end = std::max(end, y + 1);
            return true;
        });
    }
    for (int seen = firstRow_; first < seen && !firstRow_.compare_exchange_weak(seen, first);)
        ;
    for (int seen = endRow_; end > seen && !endRow_.compare_exchange_weak(seen, end);)
        ;
}

bool CrowdCovers::Hide(const PlacedTriangle& triangle) const {
    // Its nearness is nowhere greater than at its nearest corner, nor than its own at a pixel, but for what rounding
    // to the depth buffer could bring it nearer by.
    const float nearest = 1 / triangle.nearest + depthReach_;
    // Most triangles show, which the pixel at the middle of one tells at little cost; if that pixel lies beside a
    // thin one, it is only kept.
    const Vec2 middle =
        (Vec2(triangle.corners[0]) + Vec2(triangle.corners[1]) + Vec2(triangle.corners[2])) / 3.f + half_;
    if (middle.x >= 0 && middle.y >= 0 && middle.x < static_cast<float>(pixels_.x) &&
        middle.y < static_cast<float>(pixels_.y) &&
        nearness_[static_cast<size_t>(middle.y) * pixels_.x + static_cast<size_t>(middle.x)] <= nearest)
        return false;
    // Every pixel that the rasteriser might fill must lie behind what surely covers it; one that fills none is left
    // to be told by its smallness.
    const std::array<Vec2, 3> on = pixel::FromFirstPixel(triangle.corners, half_);
    const std::optional<Nearness> own = NearnessOf(triangle.corners, on, snapReach_);
    if (!own)
        return false;
    bool fills = false;
    return ForEachRow(on, snapReach_, pixels_,
                      [&](int y, int from, int to) {
                          const float* const row = &nearness_[static_cast<size_t>(y) * pixels_.x];
                          fills = true;
                          for (int x = from; x <= to; ++x)
                              if (!(row[x] > std::min(nearest, own->At(x, y) * (1 + kDepthMargin) + depthReach_)))
                                  return false;
                          return true;
                      }) &&
           fills;
}

} // namespace engine
