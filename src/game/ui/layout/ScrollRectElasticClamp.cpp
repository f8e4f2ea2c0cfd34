/*
 * Measures once how the content's horizontal and vertical travel compare, then corrects the scroll
 * position whenever it changes.
 */
#include "game/ui/layout/ScrollRectElasticClamp.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Rectangle.h"

namespace velmora {

ENGINE_COMPONENT(ScrollRectElasticClamp);

void ScrollRectElasticClamp::OnFirstFrame() {
    constexpr Vec2 kPastTopLeft{-0.1f, 1.1f};
    scrollView_ = Owner().GetComponent<ScrollView>();
    const Vec2 before = scrollView_->NormalizedPosition();
    scrollView_->SetNormalizedPosition(kPastTopLeft);
    // If the same overshoot moves the content 20 across and 10 down, the ratio is 2; without
    // vertical movement it stays 1.
    if (const Vec3 pulled = scrollView_->content->Owner().LocalPosition(); pulled.y != 0)
        xyRatio_ = std::abs(pulled.x / pulled.y);
    scrollView_->SetNormalizedPosition({before.x, startFromTop ? kPastTopLeft.y : before.y});

    scrollView_->onValueChanged.Add([self = Handle<ScrollRectElasticClamp>(this)](Vec2 position) {
        if (self)
            self->Limit(position);
    });
}

void ScrollRectElasticClamp::Limit(Vec2 position) const {
    // A ratio of 2 and a clamp of 0.05 allow -0.05 to 1.05 across and -0.1 to 1.1 vertically.
    const Vec2 slack = clampRatio * Vec2(1, xyRatio_);
    if (const Vec2 limited = glm::clamp(position, -slack, 1.f + slack); limited != position)
        scrollView_->SetNormalizedPosition(limited);
}

} // namespace velmora
