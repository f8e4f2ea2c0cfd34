#pragma once

#include "engine/core/Input.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// One finger or mouse button, in screen pixels. What is known at its end stays readable until it begins again.
struct TouchInfo {
    int fingerId = -1;
    bool isOn = false;
    PointerPhase phase = PointerPhase::Ended;

    Vec2 position;
    Vec2 beforePosition;
    Vec2 beginPosition;
    Vec2 currentPosition;
    Vec2 endPosition;
    /// From the new position to the previous one.
    Vec2 deltaPos;
    float deltaTime = 0;
    float totalMovedAmount = 0;
    /// The camera's reference for a pinch.
    Vec2 zoomCheckPosition;

    bool isOverUIAtBegan = false;
    bool isOverUI = false;
    bool isOverUIAtEnd = false;

    ObjectHandle touchedInteractionUnit;
    ObjectHandle touchedInteractionItem;
    ObjectHandle touchedUnitAtBegin;
    ObjectHandle touchedFacilityAtBegin;
    ObjectHandle touchedUnitOnUIAtBegin;
    ObjectHandle touchedFieldDungeonAtBegin;
    ObjectHandle touchedDecoAtBegin;
    ObjectHandle touchedFogAtBegin;
    ObjectHandle touchedAdBirdAtBegin;

    bool isClick = false;
    bool isHoldUnit = false;
    bool isGrab = false;
    bool isNeedToHoldEnd = false;
    float holdTimer = 0;
    float holdUnitTimer = 0;

    /// When and where it last moved, and the length of its last fling.
    double lastInertialTime = 0;
    Vec2 inertialPosition;
    float inertialAmount = 0;

    bool IsHoldReady() const;
    bool IsClickHoldTimeOk() const;
    bool IsMovingFar() const;

    void StartHold();
    void ReleaseHold();
    void EndHold();
    void StartGrab();
    void EndGrab();
    void BeforeUpdate() { beforePosition = position; }

    /// Keep the record up to date in each phase.
    void Begin(bool overUI);
    void Continue(bool overUI);
    void End(bool overUI);
};

} // namespace velmora
