#pragma once

#include "engine/ui/Area.h"
#include "game/utility/Prelude.h"

namespace engine {
struct AnimationSet;
struct AnimationTrack;
} // namespace engine

namespace velmora {

/// Keeps the numbers and words that fly off units apart on the screen, across all units. A new text takes the first of
/// a few places about its unit where, all the way up, it covers none of those still in flight and nothing that it must
/// keep clear of, each place moved first so that the whole flight stays on the screen; and the fuller the screen, the
/// smaller and shorter-lived the plain hits, so that a pack struck at once reads as many numbers and not as one block.
/// Past a few of one hit's repeated numbers, or once the numbers cover their share of the screen, plain hits are left
/// out, so that the monsters under them stay in sight.
class FloatingNumberCrowd {
public:
    /// A text about to fly, as the screen sees it.
    struct Text {
        /// In pixels: where the texts of its unit start.
        Vec2 anchor;
        float pixelsPerUnit = 1;
        /// In canvas units, before scaling.
        Vec2 size;
        /// Of the text and of the way it flies.
        float scale = 1;
        /// Its first clip moves and scales the text, played at `speed`.
        std::shared_ptr<const AnimationSet> flight;
        float speed = 1;
        /// In pixels: where all of its flight must show; empty for anywhere.
        Area screen;
        /// A plain hit, which gives way to a crowd; what it says tells the numbers of one hit apart.
        bool yields = false;
        std::string wording;
    };

    /// The tracks of a text's flight, found once, since a crowd asks where each text is many times over.
    struct Path {
        const AnimationTrack* position = nullptr;
        const AnimationTrack* scale = nullptr;
        /// Of the whole flight; 0 with none.
        float seconds = 0;
    };

    /// How many moments of two flights are compared.
    static constexpr size_t kMoments = 5;

    static FloatingNumberCrowd& Shared();

    /// From 0 while there is room, to 1 with a screenful in flight.
    float Crowding(double now);
    /// Where the text starts, in canvas units from its anchor, so that no moment of its flight covers any of
    /// `keptClear` (in pixels). From now on it is in flight; none, and it does not fly, when no place keeps clear.
    std::optional<Vec2> Place(const Text& text, double now, std::span<const Area> keptClear = {});
    /// The same for a text whose place is given.
    void Add(const Text& text, Vec2 offset, double now);

    /// How far an area must move, the least, to lie within another; centred in it when it is the wider.
    static Vec2 Inward(const Area& area, const Area& within);
    /// The most that its flight scales a text.
    static float LargestScale(const Text& text);

private:
    /// A flight near the new text: where it will be at each moment compared, and all that it covers over them.
    struct Ahead {
        std::array<Area, kMoments> areas;
        Area swept;
    };
    struct Flight {
        Text text;
        Path path;
        Vec2 offset;
        double born = 0;
        /// In pixels: what its letters cover at rest.
        float covers = 0;
        /// All that it covers from its start to its landing.
        Area life;
        /// What lies ahead of it as of `sampledAt`: the texts struck in one step are weighed against it at one time.
        Ahead ahead;
        double sampledAt = NAN;
    };

    /// Where a text is at each moment compared, given by `areaAt(moment)`, and all that it covers over them.
    template <class AreaAtMoment> static Ahead Sweep(AreaAtMoment&& areaAt);
    void Fly(const Text& text, const Path& path, Vec2 offset, double now);
    void Forget(double now);
    /// Whether a plain hit would be one too many: a repeat of one hit, or more than the screen has room for.
    bool IsTooMany(const Text& text, double now) const;

    std::vector<Flight> flights_;
    /// When those that had landed were last let go.
    double forgottenAt_ = NAN;
    /// In pixels: what the letters of all those in flight cover at rest, overlaps counted twice.
    float covered_ = 0;
    /// The flights near the new text.
    std::vector<const Ahead*> ahead_;
};

} // namespace velmora
