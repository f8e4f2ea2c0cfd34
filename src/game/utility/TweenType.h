#pragma once

#include "engine/core/Enum.h"

namespace velmora {

/// The easing curves of the animation configuration.
ENGINE_ENUM(TweenType, None = -1, Linear, EaseIn, EaseOut, EaseInOut, PopupOpen, PopupClose, BattleIcon, Hairball1,
            Hairball2, ButtonDown, ButtonUp, EventStageBtn, Test2, Test3, Test4, Test5);
ENGINE_ENUM(TweenTypeMulCurve, None = -1, FacilityLevelUp);

} // namespace velmora
