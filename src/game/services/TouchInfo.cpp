/*
 * Follows one touch from Begin through Continue to End, adding up its path and duration to tell
 * clicks, holds, grabs and flings apart. Begin resets the measurements that Continue builds up
 * each frame and End judges. The hold and grab methods change flags that Continue and End also
 * read.
 */
#include "game/services/TouchInfo.h"

#include "game/data/GameConfigData.h"
#include "game/services/InputManager.h"

namespace velmora {

// This timer runs only between StartHold and the hold's release, unlike holdTimer, which covers
// the whole touch.
bool TouchInfo::IsHoldReady() const {
    return holdUnitTimer > GameConfigData::Instance().HoldReadyThreshold;
}

bool TouchInfo::IsClickHoldTimeOk() const {
    return holdTimer < GameConfigData::Instance().clickThresholdTime;
}

// Measures the length of the path, not the distance from the start: 1 cm out and 1 cm back counts
// as 2 cm.
bool TouchInfo::IsMovingFar() const {
    return InputManager::ToCm(totalMovedAmount) > GameConfigData::Instance().moveThresholdCm;
}

void TouchInfo::StartHold() {
    isNeedToHoldEnd = false;
    isHoldUnit = true;
    isGrab = false;
    holdUnitTimer = 0;
}

void TouchInfo::ReleaseHold() {
    isHoldUnit = false;
    isNeedToHoldEnd = true;
}

// During a grab the unit is kept, and EndGrab lets go of it later.
void TouchInfo::EndHold() {
    isHoldUnit = false;
    if (!isGrab) {
        touchedInteractionUnit = nullptr;
        isNeedToHoldEnd = false;
    }
}

void TouchInfo::StartGrab() {
    isGrab = true;
}

void TouchInfo::EndGrab() {
    isGrab = false;
    touchedInteractionUnit = nullptr;
}

void TouchInfo::Begin(bool overUI) {
    beginPosition = currentPosition = beforePosition = inertialPosition = position;
    totalMovedAmount = 0;
    lastInertialTime = 0;
    holdTimer = 0;
    isClick = false;
    isOverUIAtBegan = overUI;
    touchedInteractionUnit = touchedInteractionItem = touchedUnitAtBegin = touchedFacilityAtBegin = nullptr;
    touchedUnitOnUIAtBegin = touchedFieldDungeonAtBegin = touchedDecoAtBegin = nullptr;
    touchedFogAtBegin = touchedAdBirdAtBegin = nullptr;
}

void TouchInfo::Continue(bool overUI) {
    isOverUI = overUI;
    if (phase == PointerPhase::Moved) {
        totalMovedAmount += Length(deltaPos);
        lastInertialTime = Time::UnscaledNow();
        inertialPosition = position;
    }
    if (isHoldUnit) {
        holdUnitTimer += Time::UnscaledDelta();
        // Moving far before a grab cancels the hold; after StartGrab the same movement is allowed.
        if (IsMovingFar() && !isGrab)
            ReleaseHold();
    }
    holdTimer += Time::UnscaledDelta();
    currentPosition = position;
}

void TouchInfo::End(bool overUI) {
    constexpr double kFlingSeconds = 0.05;
    endPosition = position;
    isOverUIAtEnd = overUI;
    isClick = totalMovedAmount <= InputManager::TouchThreshold() && !isGrab;
    // Only a touch that moved within the last 0.05 s gets a new inertial amount: after a move at
    // 10.00 s, lifting at 10.03 counts and at 10.06 does not.
    if (Time::UnscaledNow() < lastInertialTime + kFlingSeconds)
        inertialAmount = Distance(inertialPosition, position);
    ReleaseHold();
}

} // namespace velmora
