#pragma once

#include "engine/ui/Area.h"

#include "game/utility/Prelude.h"
#include <map>

namespace engine {
struct AnimationSet;
}

namespace velmora {

/// Keeps the numbers and words that fly off units apart on the screen, across all units. A new text takes the first of
/// a few places about its unit where, all the way up, it covers none of those still in flight; and the fuller the
/// screen, the smaller and shorter-lived the plain hits, so that a pack struck at once reads as many numbers and not
/// as one block.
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

    /// Of a flight, how many moments are compared with those of a new text.
    static constexpr size_t kMoments = 5;

    static FloatingNumberCrowd& Shared();

    /// From 0 while there is room, to 1 with a screenful in flight.
    float Crowding(double now);
    /// Where the text starts, in canvas units from its anchor. From now on it is in flight.
    Vec2 Place(const Text& text, double now);
    /// The same for a text whose place is given.
    void Add(const Text& text, Vec2 offset, double now);

private:
    /// How a text flies: by step of its clip, how far it has risen and how much it has grown.
    struct Path {
        const std::vector<Vec3>* steps = nullptr;
        float seconds = 0;
    };
    struct Flight {
        Text text;
        Path path;
        Vec2 offset;
        double born = 0;
        /// Where it will be at each moment compared, from `seenAt` on, and all of those together.
        std::array<Area, kMoments> ahead;
        Area swept;
        double seenAt = -1;
    };

    Path PathOf(const Text& text);
    static Area AreaAt(const Text& text, const Path& path, Vec2 offset, float seconds);
    void LookAhead(Flight& flight, double now) const;
    void Forget(double now);

    std::vector<Flight> flights_;
    /// By clip, sampled once: the clips of all texts are few. Each keeps its set, whose address is the key.
    std::map<const AnimationSet*, std::pair<std::shared_ptr<const AnimationSet>, std::vector<Vec3>>> paths_;
    /// Those that a new text might meet.
    std::vector<const Flight*> near_;
};

} // namespace velmora
