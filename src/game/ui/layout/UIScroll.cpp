/*
 * Works out, in the scroll view's local space, how far the target lies from the content's own
 * position, and anchors the content at the opposite of that.
 */
#include "game/ui/layout/UIScroll.h"

#include "engine/ui/Interface.h"
#include "game/data/GameConfigData.h"
#include "game/utility/Format.h"

namespace velmora {

void UIScroll::SnapTo(const ScrollView& scrollView, Rectangle& contentPanel, const Rectangle& target, UIScrollMode mode,
                      float offset) {
    // Layout must be brought up to date first, or the positions read below could be stale.
    Interface::LayOut();
    const Vec2 start = scrollView.Owner().WorldToLocal(contentPanel.Owner().Position());
    const Vec2 goal = scrollView.Owner().WorldToLocal(target.Owner().Position());
    // Content at y = 0 with its target at y = -300 gives 300; in Vertical mode an offset of 20
    // makes that 280.
    Vec2 end = start - goal;
    if (mode == UIScrollMode::Horizontal)
        end = {end.x - offset, 0};
    else if (mode == UIScrollMode::Vertical)
        end = {0, end.y - offset};

    if (GameConfigData::Instance().debugUISnap) {
        Log::Warning(Format("rect pos: {0}", contentPanel.AnchoredPosition()));
        Log::Warning(Format("startPos : {0}", start));
        Log::Warning(Format("targetPos : {0}", goal));
        Log::Warning(
            Format("target.position: {0}, target.sizeDelta: {1}", target.Owner().Position(), target.SizeDelta()));
        Log::Warning(Format("inverse: {0},\ntargetPos: {1}", start, goal));
        Log::Warning(Format("endPos: {0}", end));
    }
    contentPanel.SetAnchoredPosition(end);
}

} // namespace velmora
