/*
 * Gives tutorial tests a game whose record they can shape before tutorials are switched on. A test
 * edits User(), calls MakeDue to store the result, restarts the game and then uses PlayUntil to
 * act and wait at once.
 */
#pragma once

#include "drive/PlainPlayer.h"
#include "game/battle/Battle.h"
#include "game/data/AbilityTables.h"
#include "game/data/DM.h"
#include "game/data/TutorialTables.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/services/InputManager.h"
#include "game/services/TouchFeedback.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSteps.h"
#include "support/game/GameTest.h"

namespace velmora {

/// Begins in a lobby without tutorials, in which a test prepares the record for the one that it is about.
class TutorialTest : public GameTest {
protected:
    static TutorialManager& Runner() { return *TutorialManager::Instance; }
    static bool IsCleared(std::string_view id) {
        // Any state from Cleared upward counts, not just Cleared itself.
        return User().gameProgress.GetTutorialProgressType(id) >= TutorialProgressType::Cleared;
    }
    static bool IsLocked() {
        // A shown paw alarm counts as a lock too, so a test that expects no lock also proves that
        // the pointer is gone.
        return InputManager::currentInputLock.inputLockType != InputLockType::None ||
               TouchFeedback::Instance->ShownPawAlarm();
    }

    static void Give(ResourceType type, std::string id) {
        UserData::MyUserData->AddReward(
            Packet_Reward().Add(GeneratedReward{.resourceType = type, .s = id, .i = 1}, false));
    }
    static void MaxOutLucrecia() {
        TutorialSteps::The<ui_battle_main>().battle->AddAbilityList(
            AbilityList(7, DM::Instance->abilityData["048_lucrecia_attack"]));
    }

    /// Stores a record in which this tutorial is next, and those of other categories are done.
    void MakeDue(std::string_view id, int floorsCleared) {
        const TutorialData& due = Require(DM::Instance->tutorialData[id]);
        // In its own category only rows with a smaller autoId are cleared: if the due one has 5,
        // then 1 to 4 are cleared, while 5 and later stay as they were.
        for (const TutorialData& other : DM::Instance->tutorialData.dataList)
            if (other.category != due.category || other.autoId < due.autoId)
                User().gameProgress.SetTutorialProgress(other.category, other.strId, TutorialProgressType::Cleared);
        User().gameProgress.towerProgress = floorsCleared;
        UserData::MyUserData->SaveUserData();
        options.tutorials = true;
    }

    testing::AssertionResult PlayUntil(const std::function<bool()>& condition) {
        PlainPlayer player(*game);
        // The condition is asked before each turn and once more for the result, so it must bear
        // repeated calls.
        for (int turn = 0; turn < 60 && !condition(); ++turn)
            player.Play(0.1f);
        return testing::AssertionResult(condition()) << testing::PrintToString(ScreenReader::Windows());
    }
};

} // namespace velmora
