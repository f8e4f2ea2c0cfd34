/*
 * Holds tuning values and switches as plain public fields, with their defaults written in the
 * code. The struct has no logic of its own: nothing here checks a range or keeps related values in
 * step, so whoever changes one has to look at its neighbours. The two idle reward limits are
 * compile-time constants and stay out of the field list at the end.
 */
#pragma once

#include "game/data/Enums.h"
#include "game/data/ScriptableSingleton.h"

namespace velmora {

/// The game's tuning values that are not table rows, and its development switches.
struct GameConfigData : ScriptableSingleton<GameConfigData> {
    static constexpr int IdleRewardMaxHour = 12;
    // Derived from the hours, 12 * 60 * 60 = 43200 seconds, so only the hour constant needs
    // changing.
    static constexpr int IdleRewardMaxSec = IdleRewardMaxHour * 60 * 60;

    float energyAddMinutes = 20;
    int maxPatrolHours = 8;
    int patrolImmediCost = 10;
    float skipGoldAmount = 10;
    /// The resource that holds a new player's record; see GameConfigOfflineUserData.
    std::string offlineUserData;
    bool isTutorialOn = false;
    // The defaults select the test server with release mode off, so a release setup has to set
    // both fields.
    ConnectServerType connectServerType = ConnectServerType::Test;
    bool isReleaseMode = false;
    /// Shows the way into the developer panel. Only the command line sets it, so no content can ship with it on.
    bool isDeveloper = false;

    int BGMChannelCount = 1, UIChannelCount = 8, VoiceChannelCount = 5, SFXChannelCount = 32;
    float SoundDuplicationCheckTime = 0.1f;
    int MaxPlaysPerTimePerGroup = 4;
    float duplicateSoundAttenuation = 0.8f;
    bool useLegacyResourceLoad = false;

    // The 1X step is already 1.2, not 1. Time and sound share their values at 1X and 2X but part
    // at 3X, 2.6 against 2.2, so one set cannot stand in for the other.
    float timeScale1X = 1.2f, timeScale2X = 1.7f, timeScale3X = 2.6f;
    float soundSpeed1X = 1.2f, soundSpeed2X = 1.7f, soundSpeed3X = 2.2f;
    float skillSpeed3 = 1.5f;
    float hurryUpTimeSecond = 10;
    float hitMotionLayerWeightIdle = 0.5f, hitMotionLayerWeight = 0.25f;

    float clickThresholdTime = 0.5f, HoldReadyThreshold = 0.2f, moveThresholdCm = 1;
    float holdMoveBoundaryDistance = 0.1f, holdMoveBoundaryPanSpeed = 1;
    float vStickRadiusMod = 1.5f;
    float maxDragDistance = 1, boneSensitivity = 1;

    float rewardClosePreventSec = 0.5f;
    float itemDescBalloonHMargin = 0.2f, itemDescBalloonVMargin = 0.2f, itemDescBalloonVMarginBySize = 0.1f;

    bool useFramingTransposer = false, useVirtualCameraOffset = false;
    float framingTransposerCameraDistance = 60, minFov = 30, maxFov = 70, groupFramingSize = 0.8f;
    float movingCameraOffsetX = -2.5f;

    // Unlike isDeveloper, these switches are in the field list below.
    bool debugSound = false, debugVoice = false, debugLoadSound = false;
    bool debugTopUI = false, debugUISnap = false, debugSimpleAnimation = false, debugActionQ = false;
    bool debugRedDot_Unit = false, debugLogEvent = false, debugRemoteConfig = false, debugTutorial = false;
    bool debugTimeLine = false, debugRandomBoxDough = false, debugAI = false, debugConfigServer = false;

    // The macro knows only the names it is given, so a new field must be added here as well as
    // declared. isDeveloper is absent on purpose, which keeps it out of the content's reach.
    ENGINE_FIELDS(energyAddMinutes, maxPatrolHours, patrolImmediCost, skipGoldAmount, offlineUserData, isTutorialOn,
                  connectServerType, isReleaseMode, BGMChannelCount, UIChannelCount, VoiceChannelCount, SFXChannelCount,
                  SoundDuplicationCheckTime, MaxPlaysPerTimePerGroup, duplicateSoundAttenuation, useLegacyResourceLoad,
                  timeScale1X, timeScale2X, timeScale3X, soundSpeed1X, soundSpeed2X, soundSpeed3X, skillSpeed3,
                  hurryUpTimeSecond, hitMotionLayerWeightIdle, hitMotionLayerWeight, clickThresholdTime,
                  HoldReadyThreshold, moveThresholdCm, holdMoveBoundaryDistance, holdMoveBoundaryPanSpeed,
                  vStickRadiusMod, maxDragDistance, boneSensitivity, rewardClosePreventSec, itemDescBalloonHMargin,
                  itemDescBalloonVMargin, itemDescBalloonVMarginBySize, useFramingTransposer, useVirtualCameraOffset,
                  framingTransposerCameraDistance, minFov, maxFov, groupFramingSize, movingCameraOffsetX, debugSound,
                  debugVoice, debugLoadSound, debugTopUI, debugUISnap, debugSimpleAnimation, debugActionQ,
                  debugRedDot_Unit, debugLogEvent, debugRemoteConfig, debugTutorial, debugTimeLine, debugRandomBoxDough,
                  debugAI, debugConfigServer);
};

} // namespace velmora
