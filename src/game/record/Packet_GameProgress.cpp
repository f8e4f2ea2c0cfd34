/*
 * Records how far the player has come in field stages, tower floors and tutorials, and answers
 * what is open next. OnStageEnd moves the stage counters, and the clear reward check compares them
 * with a floor and wave. A tutorial category stores only its current step; the state of other
 * steps follows from their place before or after it.
 */
#include "game/record/Packet_GameProgress.h"

#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/data/TableIndexes.h"
#include "game/data/TutorialTables.h"
#include "game/utility/Format.h"

namespace velmora {

namespace {

void AdvanceProgress(int& progress, StageType type) {
    const auto stageCount = static_cast<int>(DM::Instance->stageData.GetStages(type).size());
    // Progress stops at the number of stages: with 10 stages, 9 becomes 10, and 10 stays 10.
    progress = progress < stageCount ? progress + 1 : stageCount;
}

const TutorialData& TutorialRow(std::string_view id) {
    return Require(DM::Instance->tutorialData[id]);
}

} // namespace

void Packet_GameProgress::OnStageEnd(bool isWin, const StageData& stage, int waveCount) {
    if (stage.stageType == StageType::outField && isWin) {
        AdvanceProgress(fieldProgress, StageType::outField);
    } else if (stage.stageType == StageType::tower && isWin) {
        AdvanceProgress(towerProgress, StageType::tower);
        // The wave count belongs to the floor that is next, so it starts again once a floor is
        // won.
        towerWaveProgress = 0;
    } else if (stage.stageType == StageType::tower) {
        const auto& waves = RequireEntry(DM::Instance->stageWaveData.waveDict, stage.strId, "StageWaveData");
        // A lost run can only raise the count. If the row found has waveIndex 4, the run counts as
        // 3, and a stored 5 would stay.
        towerWaveProgress = std::max(towerWaveProgress, AtClamped(waves, waveCount)->waveIndex - 1);
    }
}

Packet_TutorialState Packet_GameProgress::GetTutorialState(TutorialCategory category) const {
    if (const Packet_TutorialState* stored = FindEntry(tutorialProgress, category))
        return *stored;
    // This default is returned without being stored, so asking leaves the record unchanged.
    return {DM::Instance->tutorialData.GetFirstTutorial(category)->strId, TutorialProgressType::Ready};
}

TutorialProgressType Packet_GameProgress::GetTutorialProgressType(std::string_view checkTutorialId) const {
    const TutorialData& asked = TutorialRow(checkTutorialId);
    const Packet_TutorialState state = GetTutorialState(asked.category);
    const TutorialData& current = TutorialRow(state.id);
    if (current.category != asked.category)
        Log::Error("튜토리얼 id간 잘못된 비교 연산 {} {}", state.id, checkTutorialId);

    // With the current step at autoId 5, step 3 is Cleared, or Rewarded if it has a reward key;
    // step 5 has the stored state, and step 7 is NotReady. This relies on autoId rising along a
    // category.
    if (current.autoId > asked.autoId)
        return asked.rewardKey.empty() ? TutorialProgressType::Cleared : TutorialProgressType::Rewarded;
    return current.autoId == asked.autoId ? state.progressType : TutorialProgressType::NotReady;
}

const TutorialData* Packet_GameProgress::GetNextTutorial(TutorialCategory category) const {
    const Packet_TutorialState state = GetTutorialState(category);
    const TutorialData& current = TutorialRow(state.id);
    // A step that is not yet cleared is itself the next one. The comparison depends on the order
    // of TutorialProgressType.
    if (state.progressType < TutorialProgressType::Cleared)
        return &current;
    return current.nextId.empty() ? nullptr : DM::Instance->tutorialData[current.nextId];
}

std::vector<const TutorialData*> Packet_GameProgress::GetNextTutorial() const {
    std::vector<const TutorialData*> steps;
    for (const TutorialCategory category : EnumValues<TutorialCategory>())
        if (const TutorialData* step = GetNextTutorial(category))
            steps.push_back(step);
    return steps;
}

void Packet_GameProgress::SetTutorialProgress(TutorialCategory category, std::string tutorialId,
                                              TutorialProgressType progressType) {
    // Creates the entry if the category has none. An existing entry keeps its count, and nothing
    // stops a step from moving backwards.
    Packet_TutorialState& state = tutorialProgress[category];
    state.id = std::move(tutorialId);
    state.progressType = progressType;
}

bool ClearRewardConditionData::IsCanGetClearReward(const Packet_GameProgress& gameProgress) const {
    const RowList<StageData>& tower = DM::Instance->stageData.GetStages(StageType::tower);
    const auto stage = std::ranges::find(tower, stageStrId, &StageData::strId);
    // Clearing a floor is the same as standing at the start of the next.
    const int floor = (stage == tower.end() ? -1 : static_cast<int>(stage - tower.begin())) + (waveNo == "clear");
    // The text "clear" is no number and gives wave 0, which goes with the raised floor.
    const int wave = TryParse<int>(waveNo).value_or(0);
    // Pairs compare the floor first. For the floor at index 2, wave 5 needs (2, 5), so (2, 4)
    // fails and (3, 0) passes; "clear" needs (3, 0).
    return std::pair(gameProgress.towerProgress, gameProgress.towerWaveProgress) >= std::pair(floor, wave);
}

} // namespace velmora
