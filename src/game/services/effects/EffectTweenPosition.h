#pragma once

#include "engine/core/Curve.h"
#include "game/services/effects/Space.h"

namespace velmora {

/// Flies an effect by an offset from wherever it is activated. Each axis has a curve of its own, so the way can arc.
class EffectTweenPosition : public Component {
public:
    Space space = Space::Self;
    bool unscaledTime = false;
    Vec3 addPosition;
    float time = 1;
    /// Eases the time that the three below are read at.
    Curve curve = Curve::Linear(0, 0, 1, 1);
    Curve xCurve = curve;
    Curve yCurve = curve;
    Curve zCurve = curve;
    bool isFinish = false;

    ENGINE_FIELDS(space, unscaledTime, addPosition, time, curve, xCurve, yCurve, zCurve);

    void Restart();
    void OnEnable() override { Restart(); }
    void OnUpdate() override;

private:
    Vec3 from_;
    Vec3 to_;
    float playedTime_ = 0;
};

} // namespace velmora
