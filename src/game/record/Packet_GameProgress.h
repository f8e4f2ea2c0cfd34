#pragma once

#include <map>

#include "game/data/Enums.h"

namespace velmora {

struct StageData;
struct TutorialData;

/// The current step of one tutorial category.
struct Packet_TutorialState {
    std::string id;
    TutorialProgressType progressType = TutorialProgressType::NotReady;
    int count = 0;

    ENGINE_FIELDS(id, progressType, count);
};

/// How far the player has come in the tower, the dungeons and the tutorials.
struct Packet_GameProgress {
    int fieldProgress = 0;
    int towerProgress = 0;
    int towerWaveProgress = 0; ///< The most waves survived on the floor that is next.
    int towerClearRewardIndex = 0;
    std::map<TutorialCategory, Packet_TutorialState> tutorialProgress;

    ENGINE_FIELDS(fieldProgress, towerProgress, towerWaveProgress, towerClearRewardIndex, tutorialProgress);

    /// `waveCount` is the number of wave rows that the battle had started.
    void OnStageEnd(bool isWin, const StageData& stage, int waveCount);

    /// A category without a stored state is ready for its first step.
    Packet_TutorialState GetTutorialState(TutorialCategory category) const;
    TutorialProgressType GetTutorialProgressType(std::string_view checkTutorialId) const;
    /// Null when the category is finished.
    const TutorialData* GetNextTutorial(TutorialCategory category) const;
    /// That of every category that has one.
    std::vector<const TutorialData*> GetNextTutorial() const;
    bool CheckReadyToStartTutorial(const TutorialData&) const { return true; }
    void SetTutorialProgress(TutorialCategory category, std::string tutorialId, TutorialProgressType progressType);
};

} // namespace velmora
