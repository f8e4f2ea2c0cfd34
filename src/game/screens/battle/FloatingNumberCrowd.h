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
/// keep clear of; and the fuller the screen, the smaller and shorter-lived the plain hits, so that a pack struck at
/// once reads as many numbers and not as one block.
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

    std::vector<Flight> flights_;
    /// When those that had landed were last let go.
    double forgottenAt_ = NAN;
    /// The flights near the new text.
    std::vector<const Ahead*> ahead_;
};

} // namespace velmora
