#pragma once

#include "engine/ui/Canvas.h"

#include <span>

namespace engine {

/// What some canvases show, flattened in the order it is drawn; touches go through it backwards. It holds plain
/// pointers, so it must not outlive a call into game code.
class DrawOrder {
public:
    /// What an object inherits from those above it.
    struct Inherited {
        /// The pixels that the masks leave.
        Area clip;
        float alpha = 1;
        /// The draw scales together: a point in the world is drawn at point * zoom + shift.
        float zoom = 1;
        Vec3 shift;
        bool raycasterOn = false;
        bool blocksRaycasts = true;
    };

    struct Entry {
        SceneObject* object;
        /// Null for an object that may hold models or particles instead.
        Graphic* graphic;
        Area area;
        Inherited inherited;
    };

    /// A canvas that is sorted as a whole, and its entries.
    struct Sheet {
        Canvas* canvas;
        Handle<Camera> camera;
        size_t begin = 0;
        size_t end = 0;
        /// Its place among the sheets: the camera's, its own order, then its nearness.
        std::array<float, 3> rank{};
    };

    /// Of every canvas that is running.
    static DrawOrder OfAll();
    explicit DrawOrder(std::span<Canvas* const> canvases);

    const std::vector<Sheet>& Sheets() const { return sheets_; }
    std::span<const Entry> EntriesOf(const Sheet& sheet) const {
        return std::span(entries_).subspan(sheet.begin, sheet.end - sheet.begin);
    }

private:
    void AddSheet(Canvas& canvas, const Inherited& inherited);
    void Add(SceneObject& object, const Area& parent, const Inherited& outer);
    void AddWithChildren(Rectangle& rectangle, const Rectangle::Parts& parts, const Area& area, Inherited inherited);

    std::vector<Entry> entries_;
    std::vector<Sheet> sheets_;
    /// Nested canvases that are sorted by themselves.
    std::vector<std::pair<Canvas*, Inherited>> deferred_;
};

} // namespace engine
