/*
 * Measures and places children in a row or column. Along the line their lengths add up with
 * spacing; across it each is placed by itself. Both measuring and arranging ask OwnLength, whose
 * empty result marks a child that takes what room it is given.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/Templates.h"
#include "engine/ui/ContentFitter.h"

namespace engine {
namespace {

/// None for a child that takes the room it is given.
std::optional<float> OwnLength(Rectangle& item, int axis, const Area& parent) {
    const std::optional<float> fitted = ContentFitter::FittedLength(item, axis, parent);
    return fitted || item.Stretches(axis) ? fitted : item.SizeDelta()[axis];
}

} // namespace

ENGINE_COMPONENT(LineLayout);

float LineLayout::PreferredLength(int axis, const Area& area) const {
    const std::vector<Rectangle*> items = Items();
    float total = 0;
    for (Rectangle* item : items) {
        const float length = OwnLength(*item, axis, area).value_or(0);
        total = RunsAlong(axis) ? total + length + (item == items.front() ? 0 : spacing) : std::max(total, length);
    }
    return total + padding.Total()[axis];
}

void LineLayout::Arrange(int axis, const Area& area) {
    if (RunsAlong(axis))
        return ArrangeAlong(axis, area);
    for (Rectangle* item : Items()) {
        const float length = OwnLength(*item, axis, area).value_or(area.Size()[axis] - padding.Total()[axis]);
        item->SetSpan(area, axis, StartOffset(axis, area, length), length);
    }
}

void LineLayout::ArrangeAlong(int axis, const Area& area) {
    const std::vector<Rectangle*> items = Items();
    std::vector<std::optional<float>> lengths;
    // Starting one spacing below zero cancels the one added after the last child: lengths 30 and
    // 50 with spacing 10 give -10 + 40 + 60 = 90.
    float used = -spacing;
    for (Rectangle* item : items)
        used += lengths.emplace_back(OwnLength(*item, axis, area)).value_or(0) + spacing;

    const auto sharers = static_cast<float>(std::count(lengths.begin(), lengths.end(), std::nullopt));
    // Sharers split the rest equally and get zero once the others overfill the line. With 200 of
    // room, no padding, 90 used and two sharers, each gets 55.
    const float share = sharers > 0 ? std::max(area.Size()[axis] - padding.Total()[axis] - used, 0.f) / sharers : 0;
    float offset = StartOffset(axis, area, used + share * sharers);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->SetSpan(area, axis, offset, lengths[i].value_or(share));
        offset += lengths[i].value_or(share) + spacing;
    }
}

} // namespace engine
