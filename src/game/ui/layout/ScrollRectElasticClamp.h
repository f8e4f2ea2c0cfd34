#pragma once

#include "engine/ui/ScrollView.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// Limits how far the scroll view on its object can be pulled past its ends, by about the same distance on both axes.
class ScrollRectElasticClamp : public Component {
public:
    /// As a share of the horizontal travel.
    float clampRatio = 0.05f;
    bool startFromTop = false;

    ENGINE_FIELDS(clampRatio, startFromTop);

    void OnFirstFrame() override;

private:
    void Limit(Vec2 position) const;

    Handle<ScrollView> scrollView_;
    float xyRatio_ = 1;
};

} // namespace velmora
