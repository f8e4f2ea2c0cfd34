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
/// Seconds ahead at which two texts are compared: at the height of its pop, and later, when a young text rises faster
/// than an old one and can catch it up.
constexpr std::array<float, FloatingNumberCrowd::kMoments> kMomentsAhead = {0, 0.07f, 0.15f, 0.25f, 0.4f};
/// The most texts near a new one that are weighed: the newest, since the older lie under them.
constexpr auto kMostWeighed = static_cast<size_t>(kPacked);
/// Pixels kept clear around a text, for the units that carry them to shuffle about.
constexpr float kMargin = 3;
/// A plain hit over many monsters at once, as an area hit deals, says one number over and over: past this many of
/// them in flight, struck within `kOneHit` seconds, the rest are left out.
constexpr int kRepeatsShown = 3;
constexpr double kOneHit = 0.25;
/// The share of the screen that the letters in flight may cover before plain hits are left out, so that the monsters
/// under them can be seen. Criticals and the heroes' own numbers are always shown, on top of these.
constexpr float kMostCovered = 0.05f;
/// Each place, in pixels: one of `kPlaces`.
using Shifts = std::array<Vec2, kPlaces.size()>;

const AnimationClip* ClipOf(const FloatingNumberCrowd::Text& text) {
    return text.flight && !text.flight->clips.empty() ? &text.flight->clips.front() : nullptr;
}

const AnimationTrack* TrackOf(const AnimationClip& clip, std::string_view property) {
    for (const AnimationTrack& track : clip.tracks)
        if (track.property == property && track.target == "." && !track.keys.empty())
            return &track;
    return nullptr;
}

FloatingNumberCrowd::Path PathOf(const FloatingNumberCrowd::Text& text) {
    const AnimationClip* clip = ClipOf(text);
    if (!clip)
        return {};
    return {TrackOf(*clip, "position"), TrackOf(*clip, "scale"), clip->length / text.speed};
}

Vec4 Sample(const AnimationTrack* track, float time, Vec4 otherwise) {
    return track ? track->Sample(time) : otherwise;
}

std::pair<Vec4, Vec4> BoundsOf(const AnimationTrack* track, Vec4 otherwise) {
    return track ? track->Bounds() : std::pair{otherwise, otherwise};
}

/// Where a text covers the screen after `seconds` in flight, having started at `offset`; nothing once it has landed.
Area AreaAt(const FloatingNumberCrowd::Text& text, const FloatingNumberCrowd::Path& path, Vec2 offset, float seconds) {
    if (seconds < 0 || seconds >= path.seconds)
        return {};
    const float time = seconds * text.speed;
    const Vec2 half = text.size * (text.scale * Sample(path.scale, time, Vec4(1)).x / 2) * text.pixelsPerUnit;
    const Vec2 centre =
        text.anchor + (offset + Vec2(Sample(path.position, time, {})) * text.scale) * text.pixelsPerUnit;
    return {centre - half - kMargin, centre + half + kMargin};
}

/// The most that a flight scales its text.
float LargestScaleOf(const FloatingNumberCrowd::Path& path) {
    const auto [low, high] = BoundsOf(path.scale, Vec4(1));
    return std::max(std::abs(low.x), std::abs(high.x));
}

/// All that a text covers over its whole flight, a pixel wider, so that what it misses no moment of it reaches.
Area LifeAreaOf(const FloatingNumberCrowd::Text& text, const FloatingNumberCrowd::Path& path, Vec2 offset) {
    if (path.seconds <= 0)
        return {};
    const auto [lowPlace, highPlace] = BoundsOf(path.position, {});
    const auto centre = [&](Vec4 place) {
        return text.anchor + (offset + Vec2(place) * text.scale) * text.pixelsPerUnit;
    };
    const float scale = LargestScaleOf(path);
    const Vec2 half = glm::abs(text.size * (text.scale * scale / 2) * text.pixelsPerUnit) + kMargin + 1.f;
    return {glm::min(centre(lowPlace), centre(highPlace)) - half, glm::max(centre(lowPlace), centre(highPlace)) + half};
}

/// Without a branch: whether two texts meet is a coin toss in a crowd.
float Covered(const Area& one, const Area& other) {
    const Vec2 both = glm::max(one.Overlap(other).Size(), Vec2(0));
    return both.x * both.y;
}

/// One area moved to each of the places, laid out for the places to be weighed side by side.
struct Spread {
    using Row = std::array<float, kPlaces.size()>;
    Row left, bottom, right, top;

    Spread(const Area& area, const Shifts& shifts) {
        for (size_t place = 0; place < kPlaces.size(); ++place) {
            const Vec2 shift = shifts[place];
            left[place] = area.min.x + shift.x;
            bottom[place] = area.min.y + shift.y;
            right[place] = area.max.x + shift.x;
            top[place] = area.max.y + shift.y;
        }
    }

    /// Adds to each place what the area there covers of `other`, as Covered does.
    void AddCovered(const Area& other, Row& covered) const {
        // Held apart from `other`, which the compiler would otherwise read anew after each sum it writes.
        const Vec2 low = other.min, high = other.max;
        for (size_t place = 0; place < kPlaces.size(); ++place) {
            const float wide = std::min(right[place], high.x) - std::max(left[place], low.x);
            const float tall = std::min(top[place], high.y) - std::max(bottom[place], low.y);
            covered[place] += std::max(wide, 0.f) * std::max(tall, 0.f);
        }
    }
};

/// What a text covers of the flights `ahead` from each place, over the moments compared. The places are weighed side
/// by side, several at a time, since in a crowd nearly every one is weighed. In a full screen this is most of the
/// placing, so it is also built for the wider registers of the processors that have them; the sums are the same.
/// A template only because the type of the flights is the crowd's own.
template <class Ahead>
[[gnu::target_clones("avx2", "default")]] std::array<float, kPlaces.size()>
Weigh(const Ahead& over, const std::vector<const Ahead*>& ahead, const Shifts& shifts) {
    std::array<float, kPlaces.size()> covered{};
    for (size_t moment = 0; moment < std::size(over.areas); ++moment) {
        if (over.areas[moment].IsEmpty())
            continue;
        const Spread here(over.areas[moment], shifts);
        for (const Ahead* flight : ahead)
            here.AddCovered(flight->areas[moment], covered);
    }
    return covered;
}

/// What the whole flight of a text, from each place, covers of the areas `keptClear`.
Spread::Row CoveredOnTheWay(const Area& life, std::span<const Area> keptClear, const Shifts& shifts) {
    Spread::Row covered{};
    const Spread from(life, shifts);
    for (const Area& area : keptClear)
        from.AddCovered(area, covered);
    return covered;
}

/// The places, each moved as little as it takes for the whole flight from there, `life`, to stay on the screen.
Shifts ShiftsWithin(const Area& life, const Area& screen, Vec2 placeUnit) {
    Shifts shifts;
    for (size_t place = 0; place < kPlaces.size(); ++place) {
        shifts[place] = kPlaces[place] * placeUnit;
        if (!screen.IsEmpty() && !life.IsEmpty())
            shifts[place] += FloatingNumberCrowd::Inward({life.min + shifts[place], life.max + shifts[place]}, screen);
    }
    return shifts;
}

/// In pixels: what a text's letters cover at rest.
float CoversAtRest(const FloatingNumberCrowd::Text& text) {
    const Vec2 letters = text.size * (text.scale * text.pixelsPerUnit);
    return std::abs(letters.x * letters.y);
}

} // namespace

FloatingNumberCrowd& FloatingNumberCrowd::Shared() {
    static FloatingNumberCrowd crowd;
    return crowd;
}

Vec2 FloatingNumberCrowd::Inward(const Area& area, const Area& within) {
    Vec2 inward{0};
    for (int axis : {kHorizontal, kVertical})
        if (area.Size()[axis] > within.Size()[axis])
            inward[axis] = within.Center()[axis] - area.Center()[axis];
        else if (area.min[axis] < within.min[axis])
            inward[axis] = within.min[axis] - area.min[axis];
        else if (area.max[axis] > within.max[axis])
            inward[axis] = within.max[axis] - area.max[axis];
    return inward;
}

float FloatingNumberCrowd::LargestScale(const Text& text) {
    return LargestScaleOf(PathOf(text));
}

float FloatingNumberCrowd::Crowding(double now) {
    Forget(now);
    return Clamp01((static_cast<float>(flights_.size()) - kRoomy) / (kPacked - kRoomy));
}

template <class AreaAtMoment> FloatingNumberCrowd::Ahead FloatingNumberCrowd::Sweep(AreaAtMoment&& areaAt) {
    Ahead ahead;
    for (size_t moment = 0; moment < kMoments; ++moment)
        ahead.swept = ahead.swept.Around(ahead.areas[moment] = areaAt(moment));
    return ahead;
}

std::optional<Vec2> FloatingNumberCrowd::Place(const Text& text, double now, std::span<const Area> keptClear) {
    Forget(now);
    if (IsTooMany(text, now))
        return std::nullopt;
    const Path path = PathOf(text);
    // Its flight is the same from every place, which only moves it: it is swept once, from over its unit.
    const Ahead over = Sweep([&](size_t moment) { return AreaAt(text, path, {}, kMomentsAhead[moment]); });
    const Area life = LifeAreaOf(text, path, {});
    const Shifts shifts = ShiftsWithin(life, text.screen, text.size * text.scale * text.pixelsPerUnit);
    // All that the places can reach over the moments compared.
    Vec2 lowShift = shifts[0], highShift = shifts[0];
    for (const Vec2& shift : shifts) {
        lowShift = glm::min(lowShift, shift);
        highShift = glm::max(highShift, shift);
    }
    const Area reach = over.swept.IsEmpty() ? Area{} : Area{over.swept.min + lowShift, over.swept.max + highShift};

    ahead_.clear();
    // The newest first, and no more than a screenful: those under them are hidden already, and weighing every one
    // would make a full screen cost more with each text.
    for (Flight& flight : flights_ | std::views::reverse) {
        if (ahead_.size() == kMostWeighed)
            break;
        // Most of a full screen's texts are far off, which the area of the whole flight tells at once.
        if (Covered(flight.life, reach) <= 0)
            continue;
        if (flight.sampledAt != now) {
            const auto age = static_cast<float>(now - flight.born);
            flight.ahead = Sweep([&](size_t moment) {
                return AreaAt(flight.text, flight.path, flight.offset, age + kMomentsAhead[moment]);
            });
            flight.sampledAt = now;
        }
        if (Covered(flight.ahead.swept, reach) > 0)
            ahead_.push_back(&flight.ahead);
    }
    // Back to the order they came in, so that what a place covers adds up the same however many are weighed.
    std::ranges::reverse(ahead_);

    std::array<float, kPlaces.size()> covered = Weigh(over, ahead_, shifts);
    if (!keptClear.empty()) {
        const Spread::Row blocked = CoveredOnTheWay(life, keptClear, shifts);
        for (size_t place = 0; place < kPlaces.size(); ++place)
            covered[place] = blocked[place] > 0 ? INFINITY : covered[place];
    }
    // The first that covers least: the first that covers nothing, if one does.
    const auto best = static_cast<size_t>(std::ranges::min_element(covered) - covered.begin());
    if (covered[best] == INFINITY)
        return std::nullopt;
    const Vec2 offset = shifts[best] / text.pixelsPerUnit;
    Fly(text, path, offset, now);
    return offset;
}

void FloatingNumberCrowd::Add(const Text& text, Vec2 offset, double now) {
    Fly(text, PathOf(text), offset, now);
}

void FloatingNumberCrowd::Fly(const Text& text, const Path& path, Vec2 offset, double now) {
    // A text that does not fly has landed already.
    if (path.seconds <= 0)
        return;
    flights_.push_back({text, path, offset, now, CoversAtRest(text), LifeAreaOf(text, path, offset)});
    covered_ += flights_.back().covers;
}

bool FloatingNumberCrowd::IsTooMany(const Text& text, double now) const {
    // Every hit would show its number. A crowd's plain hits are left out here instead, where they would hide the
    // monsters, the threat, under a wall of the same figures; the criticals and the heroes' own numbers never are.
    if (!text.yields)
        return false;
    const Vec2 screen = text.screen.Size();
    if (!text.screen.IsEmpty() && covered_ + CoversAtRest(text) > kMostCovered * screen.x * screen.y)
        return true;
    const auto repeats = std::ranges::count_if(flights_, [&](const Flight& flight) {
        return flight.text.yields && now - flight.born < kOneHit && flight.text.wording == text.wording;
    });
    return repeats >= kRepeatsShown;
}

void FloatingNumberCrowd::Forget(double now) {
    // Texts land only as time passes, and a step strikes many at one time.
    if (now == forgottenAt_)
        return;
    forgottenAt_ = now;
    // A clock that went back belongs to a new game.
    std::erase_if(flights_, [now](const Flight& flight) {
        return now < flight.born || now - flight.born >= flight.path.seconds;
    });
    covered_ = 0;
    for (const Flight& flight : flights_)
        covered_ += flight.covers;
}

} // namespace velmora
