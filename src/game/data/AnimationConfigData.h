#pragma once

#include <map>

#include "engine/core/Curve.h"
#include "game/data/ScriptableSingleton.h"
#include "game/utility/TweenType.h"

namespace velmora {

template <class Type> struct TypedCurve {
    Type type{};
    Curve curve;

    ENGINE_FIELDS(type, curve);
};

using AnimationCurveData = TypedCurve<TweenType>;
using AnimationCurveDataMulCurve = TypedCurve<TweenTypeMulCurve>;

/// The curves that tweens ease with. A type without a curve eases linearly.
struct AnimationConfigData : ScriptableSingleton<AnimationConfigData> {
    std::vector<AnimationCurveData> animationCurves, animationValueCurves;
    std::vector<AnimationCurveDataMulCurve> animationCurvesMulCurve;

    ENGINE_FIELDS(animationCurves, animationValueCurves, animationCurvesMulCurve);

    /// Indexes the lists. Of two curves for one type the first counts, and the second is logged.
    void Init();
    const Curve& operator[](TweenType type) const;
    const Curve& GetMulCurve(TweenTypeMulCurve type) const;

    std::map<TweenType, Curve> tweenTypeCurveDic;
    std::map<TweenTypeMulCurve, Curve> tweenTypeMulCurveDic;
};

} // namespace velmora
