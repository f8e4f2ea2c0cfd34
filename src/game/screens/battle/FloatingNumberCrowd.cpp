#include "game/screens/battle/FloatingNumberCrowd.h"

#include "engine/animation/AnimationClip.h"

namespace velmora {
namespace {

/// Texts in flight that leave room enough, and those that fill a screen.
constexpr float kRoomy = 6;
constexpr float kPacked = 36;
/// Where a text may start, in its own widths and heights from over its unit, in the order tried: over it, beside it and
/// above it before below it, where it would hide the unit.
constexpr std::array<Vec2, 32> kPlaces = {
    {{0, 0},     {0.55f, 1},  {-0.55f, 1}, {1.1f, 0},    {-1.1f, 0},  {0, 2},       {1.1f, 2},   {-1.1f, 2},
     {1.65f, 1}, {-1.65f, 1}, {0.55f, -1}, {-0.55f, -1}, {2.2f, 0},   {-2.2f, 0},   {0.55f, 3},  {-0.55f, 3},
     {1.65f, 3}, {-1.65f, 3}, {2.2f, 2},   {-2.2f, 2},   {1.65f, -1}, {-1.65f, -1}, {2.75f, 1},  {-2.75f, 1},
     {0, 4},     {1.1f, 4},   {-1.1f, 4},  {2.2f, 4},    {-2.2f, 4},  {2.75f, 3},   {-2.75f, 3}, {0.55f, 5}}};
/// Of a new text with the flights near it, for all its places together.
constexpr int kComparisonsPerText = 500;
/// How far they reach on each axis.
constexpr Vec2 kFarthestPlace = {2.75f, 5};
/// Seconds ahead at which two texts are compared: at the height of its pop, and later, when a young text rises faster
/// than an old one and can catch it up.
constexpr std::array<float, 5> kMomentsAhead = {0, 0.07f, 0.15f, 0.25f, 0.4f};
static_assert(kMomentsAhead.size() == FloatingNumberCrowd::kMoments);
/// Seconds of a clip between the samples of its path.
constexpr float kPathStep = 0.01f;
/// Pixels kept clear around a text, for the units that carry them to shuffle about.
constexpr float kMargin = 3;

bool Meet(const Area& one, const Area& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

float Covered(const Area& one, const Area& other) {
    const Area both = one.Overlap(other);
    return both.IsEmpty() ? 0 : both.Size().x * both.Size().y;
}

Area Around(const Area& one, const Area& other) {
    return one.IsEmpty()     ? other
           : other.IsEmpty() ? one
                             : Area{glm::min(one.min, other.min), glm::max(one.max, other.max)};
}

Area Shifted(const Area& area, Vec2 by) {
    return area.IsEmpty() ? area : Area{area.min + by, area.max + by};
}

} // namespace

FloatingNumberCrowd& FloatingNumberCrowd::Shared() {
    static FloatingNumberCrowd crowd;
    return crowd;
}

float FloatingNumberCrowd::Crowding(double now) {
    Forget(now);
    return Clamp01((static_cast<float>(flights_.size()) - kRoomy) / (kPacked - kRoomy));
}

Vec2 FloatingNumberCrowd::Place(const Text& text, double now) {
    Forget(now);
    const Path path = PathOf(text);
    // Where it would be from over its unit; each place shifts that.
    std::array<Area, kMoments> own;
    Area swept;
    for (size_t moment = 0; moment < kMoments; ++moment)
        swept = Around(swept, own[moment] = AreaAt(text, path, {}, kMomentsAhead[moment]));
    const Vec2 step = text.size * text.scale;
    const Area reach = swept.Grown(kFarthestPlace * step * text.pixelsPerUnit);

    near_.clear();
    float widest = 0;
    for (Flight& flight : flights_) {
        LookAhead(flight, now);
        if (Meet(flight.swept, reach)) {
            near_.push_back(&flight);
            widest = std::max(widest, flight.swept.Size().x);
        }
    }
    // From left to right, so that each place looks only at those that can reach across to it.
    std::ranges::sort(near_, {}, [](const Flight* flight) { return flight->swept.min.x; });

    // The first place that covers nothing, or else the one that covers least so far once the comparisons run out: a
    // packed screen has no free place to find.
    Vec2 best;
    float leastCovered = INFINITY;
    int comparisonsLeft = kComparisonsPerText;
    for (const Vec2& place : kPlaces) {
        const Vec2 offset = place * step;
        const Vec2 shift = offset * text.pixelsPerUnit;
        const Area sweeps = Shifted(swept, shift);
        std::array<Area, kMoments> areas;
        for (size_t moment = 0; moment < kMoments; ++moment)
            areas[moment] = Shifted(own[moment], shift);
        float covered = 0;
        const auto first = std::ranges::lower_bound(near_, sweeps.min.x - widest, {},
                                                    [](const Flight* flight) { return flight->swept.min.x; });
        for (const Flight* other : std::ranges::subrange(first, near_.end())) {
            if (other->swept.min.x >= sweeps.max.x || --comparisonsLeft < 0)
                break;
            if (!Meet(sweeps, other->swept))
                continue;
            for (size_t moment = 0; moment < kMoments; ++moment)
                covered += Covered(areas[moment], other->ahead[moment]);
            if (covered >= leastCovered)
                break;
        }
        if (covered < leastCovered) {
            leastCovered = covered;
            best = offset;
        }
        if (covered == 0 || comparisonsLeft < 0)
            break;
    }
    Add(text, best, now);
    return best;
}

void FloatingNumberCrowd::Add(const Text& text, Vec2 offset, double now) {
    flights_.push_back({.text = text, .path = PathOf(text), .offset = offset, .born = now});
}

FloatingNumberCrowd::Path FloatingNumberCrowd::PathOf(const Text& text) {
    if (!text.flight || text.flight->clips.empty())
        return {};
    const AnimationClip& clip = text.flight->clips.front();
    auto& [set, steps] = paths_[text.flight.get()];
    if (!set) {
        set = text.flight;
        const auto track = [&](std::string_view property) {
            const auto found = std::ranges::find_if(clip.tracks, [&](const AnimationTrack& each) {
                return each.property == property && each.target == "." && !each.keys.empty();
            });
            return found == clip.tracks.end() ? nullptr : &*found;
        };
        const AnimationTrack* position = track("position");
        const AnimationTrack* scale = track("scale");
        for (float time = 0; time <= clip.length; time += kPathStep)
            steps.push_back({position ? Vec2(position->Sample(time)) : Vec2(), scale ? scale->Sample(time).x : 1});
    }
    return {&steps, clip.length / text.speed};
}

Area FloatingNumberCrowd::AreaAt(const Text& text, const Path& path, Vec2 offset, float seconds) {
    if (seconds < 0 || seconds >= path.seconds || path.steps->empty())
        return {};
    const Vec3 step =
        (*path.steps)[std::min(static_cast<size_t>(seconds * text.speed / kPathStep), path.steps->size() - 1)];
    const Vec2 half = text.size * (text.scale * step.z / 2) * text.pixelsPerUnit;
    const Vec2 centre = text.anchor + (offset + Vec2(step) * text.scale) * text.pixelsPerUnit;
    return {centre - half - kMargin, centre + half + kMargin};
}

void FloatingNumberCrowd::LookAhead(Flight& flight, double now) const {
    // Many texts are placed in one step, and all see the others at the same moments.
    if (flight.seenAt == now)
        return;
    flight.seenAt = now;
    flight.swept = {};
    const auto age = static_cast<float>(now - flight.born);
    for (size_t moment = 0; moment < kMoments; ++moment)
        flight.swept = Around(flight.swept, flight.ahead[moment] = AreaAt(flight.text, flight.path, flight.offset,
                                                                          age + kMomentsAhead[moment]));
}

void FloatingNumberCrowd::Forget(double now) {
    // A clock that went back belongs to a new game.
    std::erase_if(flights_, [now](const Flight& flight) {
        return now < flight.born || now - flight.born >= flight.path.seconds;
    });
}

} // namespace velmora
