/*
 * Lines up the steps of the battle tutorials and supplies the conditions and actions they use. A
 * builder runs once, at the start, when the battle may not exist yet, so its lambdas look up the
 * open window only when their step is reached. Most steps wait for InBattle or for something on
 * the field, then pause, lock, point or resume. Lessons that last a whole battle finish through
 * CompleteWithBattle; the others complete as soon as their last dialog is closed.
 */
#include "game/battle/Battle.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/interactable/BattleInteractAgent.h"
#include "game/battle/interactable/BattleInteractable.h"
#include "game/battle/movement/VirtualJoystick.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/AbilityTables.h"
#include "game/data/BattleConfigData.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/data/TableIndexes.h"
#include "game/record/UserData.h"
#include "game/screens/battle/BattleWindows.h"
#include "game/screens/battle/UIBattleSkillTemplate.h"
#include "game/screens/battle/UISelectCardTemplate.h"
#include "game/screens/battle/ui_match_result.h"
#include "game/screens/lobby/UIMainBattleBreak.h"
#include "game/services/InputManager.h"
#include "game/services/TouchFeedback.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/ui_tutorial_mini_dialog.h"

namespace velmora {

using namespace TutorialSteps;

namespace {

constexpr int kEndlessRevivals = 999;

bool InBattle() {
    return IsOpen<ui_battle_main>();
}

// Valid only while the battle window is open. Each step that gets here has a condition that
// includes InBattle, or checks it itself.
Battle& ShownBattle() {
    return *The<ui_battle_main>().battle;
}

bool EndIsDecided() {
    // Conditions are asked on any screen, so the window is checked before the battle is touched.
    if (!InBattle())
        return false;
    const BattleEndState state = ShownBattle().battleStateManager->battleEndState;
    return state == BattleEndState::win || state == BattleEndState::defeat;
}

void Pause() {
    ShownBattle().PauseBattle(true);
}

/// A card window that is open under the dialog keeps the battle paused.
void Resume() {
    ResumeUnlessHeld(ShownBattle());
}

/// The player can neither give up nor run out of heroes.
void MakeBattleSafe() {
    // The Unlock below also lifts the lock on the battle button that led the player here in the
    // second and third lessons.
    ShownBattle().freeResurrectionCount = kEndlessRevivals;
    The<ui_battle_main>().code_btn_pause->Owner().SetActive(false);
    Unlock();
}

/// With beginners of their own, whatever the player's team is.
void StartLesson(std::string_view stageId, const std::vector<std::string>& heroIds) {
    UnitRecords heroes;
    for (const std::string& id : heroIds)
        heroes.push_back(std::make_shared<Packet_Unit>(id, 1, StarType::s0));
    BattleManager::Instance->StartBattle(DM::Instance->stageData[stageId], heroes);
}

/// The first such card on offer, if any.
std::shared_ptr<UISelectCardTemplate> OfferedCard(bool (*isWanted)(const AbilityData&)) {
    // Without a battle, without an open card window or without a match the result is empty, which
    // callers use as "not yet".
    if (InBattle() && IsOpen<ui_select_card>())
        for (const auto& card : The<ui_select_card>().SelectCardTemplateList())
            if (card->abilityData && isWanted(*card->abilityData))
                return card;
    return {};
}

std::shared_ptr<UISelectCardTemplate> AwakeningCard() {
    return OfferedCard([](const AbilityData& card) { return card.isAwake; });
}

bool OffersAwakening() {
    return static_cast<bool>(AwakeningCard());
}

bool OffersSharedCard() {
    return static_cast<bool>(
        OfferedCard([](const AbilityData& card) { return card.abilityType == AbilityType::common; }));
}

/// The first thing on the field that is opened by walking into it, if any.
ObjectHandle ThingToTouch() {
    if (InBattle())
        for (const auto& thing : ShownBattle().interactAgent->BattleInteractableList())
            if (thing->data->interactionType == InteractionType::contect)
                return thing->gameObject;
    return {};
}

bool SecondWaveIsNext() {
    const UnitManager* units = InBattle() ? ShownBattle().unitManager.get() : nullptr;
    // waveCount serves as a position in the list: at 1 it picks the second entry, whose waveIndex
    // is then compared with 2.
    return units && AtClamped(units->waveDataList, units->waveCount)->waveIndex == 2;
}

// Marks the first hero whose ability level has reached the maximum. With no battle or no such hero
// the dialog simply shows without a highlight.
void HighlightMaxedHero(ui_tutorial_mini_dialog& dialog) {
    if (!InBattle())
        return;
    const auto& icons = The<ui_battle_main>().battleSkillIcons;
    const auto maxed = std::ranges::find_if(icons, [](const auto& icon) {
        return icon->unit->GetAbilityLevel() >= BattleConfigData::Instance().maxAbilityLevel;
    });
    if (maxed != icons.end())
        dialog.HighlightRect((*maxed)->obj->GetComponent<Rectangle>());
}

} // namespace

// Pauses before the dialog opens and resumes only after the player has closed it, so the battle
// does not run on behind the text. Each event is sent when its own step acts.
void TutorialManager::PauseToSay(std::string dialogKey, std::string pauseEvent, std::string resumeEvent) {
    When(InBattle, Pause, std::move(pauseEvent));
    Say(std::move(dialogKey));
    When(InBattle, Resume, std::move(resumeEvent));
}

void TutorialManager::CompleteWithBattle() {
    // The save that stores the battle's rewards must store the completion too, or quitting could earn them again.
    When(EndIsDecided, [this] { MarkCleared(); });
    // The record is already marked by now, so Complete finds nothing new and does not save;
    // storing is left to the battle's own save.
    CompleteWhen([] { return InBattle() && IsOpen<ui_match_result>(); });
}

void TutorialManager::BattleControl() {
    const auto startFirstFloor = [] {
        // Progress is set to match the stage: 0 goes with "stage_0001" here, and 1 with
        // "stage_0002" in the second lesson.
        Progress().towerProgress = 0;
        StartLesson("stage_0001", {"048_lucrecia"});
    };
    const auto prepare = [] {
        MakeBattleSafe();
        ShownBattle().joystick->NeedToPlayTuto(false, "drag_cam_tuto_ani");
    };
    // Time stands still, but the stick takes a drag.
    const auto askForDrag = [] {
        ShownBattle().joystick->ShowJoyStickTuto("drag_cam_tuto_ani_bottom");
        Pause();
        ShownBattle().joystick->SetActive(true);
    };
    // Another offer may follow in the same window, and the lock must not outlast its card.
    const auto cardIsTaken = [] {
        // Done in either of two cases: the window has closed, or the input is no longer locked to
        // a target.
        return InBattle() && (IsClosed<ui_select_card>() || !InputManager::currentInputLock.lockExceptTrans);
    };

    When(AtOnce, startFirstFloor, "01");
    When(InBattle, prepare, "02");
    AddActionQ_AddWaitTime(2);
    PauseToSay("battle_control_0", "03", "04");
    When(InBattle, askForDrag, "05");
    // The wait comes before the touch is first read, so a tap that ends within it is not taken for
    // the drag.
    AddActionQ_AddWaitTime(0.1f);
    When([] { return InBattle() && InputManager::Instance->touch0; }, Resume, "06");
    AddActionQ_AddWaitTime(3);
    PauseToSay("battle_control_1", "07", "08");
    When(OffersAwakening, {}, "09");
    Say("battle_control_2");
    // The offer is asked for again, since it may have changed while the dialog was open. The card
    // is sought right after the condition held, in the same step, so the pointer is not null.
    When(
        OffersAwakening,
        [] {
            const std::shared_ptr<UISelectCardTemplate> card = AwakeningCard();
            LockTo(card->code_btn_character_card, card->code_obj_lit);
        },
        "10");
    // Releases the lock that the step before has set, then the rest of the battle is played
    // freely.
    When(cardIsTaken, Unlock, "11");
    CompleteWithBattle();
}

void TutorialManager::BattleControl_2() {
    const auto offerSecondFloor = [] {
        Progress().towerProgress = 1;
        LockToBattleButton();
        // Assigning replaces the button's handler, so the locked button starts the lesson with its
        // fixed heroes.
        The<ui_main>().battle->onClick = [] { StartLesson("stage_0002", {"048_lucrecia", "013_nepe"}); };
    };

    When(IsOpen<ui_main>, offerSecondFloor, "01");
    When(InBattle, MakeBattleSafe, "02");
    AddActionQ_AddWaitTime(1);
    PauseToSay("battle_control_2_0", "03", "04");
    CompleteWithBattle();
}

void TutorialManager::BattleControl_3() {
    // The lobby stays open behind a battle, but out of reach.
    const auto leadToBattle = [] {
        if (!InBattle())
            LockToBattleButton();
    };
    // One step finds the thing and a later one points at it. Each lambda holds its own copy of
    // what it captures, so the handle is shared through a pointer; a plain handle would still be
    // empty in the second step.
    const auto interactable = std::make_shared<ObjectHandle>();
    const auto stopAtInteractable = [interactable] {
        Pause();
        *interactable = ThingToTouch();
    };
    const auto pointAtInteractable = [interactable] {
        TouchFeedback::Instance->ShowPawAlarmOnWorldObject(TouchFeedback::PawAlarmType::Circle, *interactable, false);
    };
    const auto stopPointing = [] {
        Resume();
        TouchFeedback::Instance->HidePawAlarm();
    };

    When([] { return IsOpen<ui_main>() || InBattle(); }, leadToBattle);
    When(InBattle, MakeBattleSafe, "01");
    AddActionQ_AddWaitTime(1);
    // Waits until there is something to walk into, however long that takes, and then keeps that
    // one thing for the pointer.
    When([] { return static_cast<bool>(ThingToTouch()); }, stopAtInteractable, "02");
    When(InBattle, pointAtInteractable, "03");
    Say("battle_control_3_0");
    When(InBattle, stopPointing, "04");
    When(InBattle, Resume, "05");
    // The battle runs on until the second wave is next, and is then held for the second dialog.
    When(SecondWaveIsNext, Pause, "06");
    Say("battle_control_3_1");
    When(InBattle, Resume, "07");
    CompleteWithBattle();
}

// Does not pause by itself, as the open card window already holds the battle. It completes once
// the dialog is closed, without waiting for the result, so the completion is saved at once.
void TutorialManager::BattleControl_4() {
    When(InBattle, {}, "01");
    AddActionQ_AddWaitTime(1);
    When(OffersSharedCard, {}, "02");
    Say("battle_control_4_0");
    CompleteWhen(InBattle);
}

void TutorialManager::LevelMaxTutorial() {
    When(InBattle, Pause);
    Say("levelMax_tutorial_0", HighlightMaxedHero);
    // Resume comes before Complete and both share one step, because no step behind Complete would
    // be reached. For the same reason the step carries no event of its own; Complete sends
    // "Clear".
    When(InBattle, [this] {
        Resume();
        Complete();
    });
}

} // namespace velmora
