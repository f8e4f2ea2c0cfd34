/*
 * Turns a coverage bitmap into a signed distance field at half its resolution. SquaredDistances
 * runs twice, once towards the ink and once towards the paper, and the difference of the two roots
 * is how deep a pixel lies inside the outline, negative outside. Each run applies LineTransform to
 * all columns and then to all rows of one grid, reusing the same scratch buffers.
 * MakeDistanceField averages blocks of 2 x 2 depths and maps them to bytes.
 */
#include "engine/ui/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Larger than any real squared distance, yet finite: subtracting two infinite samples in Crossing
// would give NaN.
constexpr float kFarAway = 1e12f;

// The exact squared distance transform of one line: the lower envelope of the parabolas rooted at its samples.
class LineTransform {
public:
    explicit LineTransform(int longest) : samples_(longest), roots_(longest), starts_(longest + 1) {}

    void Apply(float* line, int stride, int length) {
        // The line is overwritten below while the parabolas still need its old values, hence the
        // copy.
        for (int i = 0; i < length; ++i)
            samples_[i] = line[i * stride];
        FindEnvelope(length);
        for (int i = 0, k = 0; i < length; ++i) {
            // The last start is infinite, so k stops at the last parabola of the envelope.
            while (starts_[k + 1] < float(i))
                ++k;
            const int gap = i - roots_[k];
            line[i * stride] = samples_[roots_[k]] + float(gap * gap);
        }
    }

private:
    void FindEnvelope(int length) {
        roots_[0] = 0;
        starts_[0] = -INFINITY;
        starts_[1] = INFINITY;
        for (int i = 1, k = 0; i < length; ++i) {
            // Drops parabolas that the new one hides completely. The first start is minus
            // infinity, so k cannot fall below 0.
            while (Crossing(i, roots_[k]) <= starts_[k])
                --k;
            starts_[k + 1] = Crossing(i, roots_[k]);
            roots_[++k] = i;
            starts_[k + 1] = INFINITY;
        }
    }

    float Crossing(int a, int b) const {
        // Where the two parabolas are equally high: with both samples 0, roots 4 and 0 give 16 / 8
        // = 2, halfway.
        return (samples_[a] - samples_[b] + float(a * a - b * b)) / float(2 * (a - b));
    }

    std::vector<float> samples_;
    std::vector<int> roots_;
    std::vector<float> starts_;
};

// The squared distance of every pixel to the ink, or to the paper. Partly covered pixels place the edge between
// samples.
std::vector<float> SquaredDistances(const GreyBitmap& coverage, bool toInk) {
    std::vector<float> grid(coverage.pixels.size());
    std::ranges::transform(coverage.pixels, grid.begin(), [toInk](std::uint8_t ink) {
        const int covered = toInk ? ink : 255 - ink;
        // Half coverage or more counts as distance 0; a fifth covered gives 0.3, stored as 0.09.
        const float gap = std::max(0.f, 0.5f - float(covered) / 255);
        return covered == 0 ? kFarAway : gap * gap;
    });
    LineTransform transform(std::max(coverage.width, coverage.height));
    for (int x = 0; x < coverage.width; ++x)
        transform.Apply(&grid[x], coverage.width, coverage.height);
    // Squared distances add up across the axes, so running the rows over the finished columns
    // gives the exact distance in the plane.
    for (int y = 0; y < coverage.height; ++y)
        transform.Apply(&grid[y * coverage.width], 1, coverage.width);
    return grid;
}

} // namespace

GreyBitmap MakeDistanceField(const GreyBitmap& coverage, float spread) {
    const std::vector<float> toInk = SquaredDistances(coverage, true);
    const std::vector<float> toPaper = SquaredDistances(coverage, false);
    const auto depth = [&](int x, int y) {
        const int at = y * coverage.width + x;
        return std::sqrt(toPaper[at]) - std::sqrt(toInk[at]);
    };

    GreyBitmap field{coverage.width / 2, coverage.height / 2, {}};
    field.pixels.reserve(field.width * field.height);
    for (int y = 0; y < field.height * 2; y += 2) {
        for (int x = 0; x < field.width * 2; x += 2) {
            // A quarter for the average and another half because a pixel of the result is two
            // wide. An odd last row or column is left out.
            const float inside = (depth(x, y) + depth(x + 1, y) + depth(x, y + 1) + depth(x + 1, y + 1)) / 8;
            // With a spread of 4, an inside of 0 gives 128, 2 gives 191, and 4 or more gives 255.
            // The spread must not be 0.
            field.pixels.push_back(std::uint8_t(std::clamp(0.5f + 0.5f * inside / spread, 0.f, 1.f) * 255 + 0.5f));
        }
    }
    return field;
}

} // namespace engine
