/*
 * Drives the developer panel through its buttons and checks what each action does to the user's
 * record or the running battle. Run is the common path: it clears the screen, opens the panel,
 * presses the action and, if it is given fields, fills them in and confirms. Without fields the
 * action's dialog, if it has one, stays open, and the test makes its choices and confirms itself.
 * Several tests restart the game afterwards, to see what was saved or to begin again without a
 * battle.
 */
#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/DropDown.h"
#include "engine/ui/InputField.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleManager.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/screens/developer/SkillEditorBattleInfo.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/icon_base.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

class DeveloperPanel : public GameTest {
protected:
    // Set in the constructor because the test framework runs it before SetUp.
    DeveloperPanel() { options.developer = true; }

    /// Presses an action's button, fills the fields that it asks for, and confirms.
    void Run(const std::string& action, const std::vector<std::string>& fields = {}) {
        // Starts each action from the main screen, whatever the one before left open. The loop
        // goes over a copy, since closing a popup may change the list itself.
        UIManager::Instance->CloseUiUntil("ui_main");
        for (const Handle<ui_base>& popup : std::vector(UIManager::Instance->modalPopupList))
            popup->Close();
        game->Tap("code_btn_admin");
        game->Tap("code_btn_" + action);
        // Fields are matched to inputs by their order in the dialog, and at() throws if there are
        // more fields than inputs.
        const auto inputs = UIManager::Instance->GetLatestUI()->Owner().GetComponentsInChildren<InputField>();
        for (size_t i = 0; i < fields.size(); ++i)
            inputs.at(i)->SetValue(fields[i]);
        // A single empty field, {""}, therefore still confirms the dialog, unlike no fields at
        // all.
        if (!fields.empty())
            game->Tap("code_btn_ok");
        game->Wait(1);
    }

    static Handle<DropDown> DropDownNamed(const char* name) {
        return Scenes::FindObject(name)->GetComponent<DropDown>();
    }
};

TEST_F(GameTest, APlayerHasNoWayIntoTheDeveloperPanel) {
    EXPECT_THROW(game->Tap("code_btn_admin"), std::exception);
}

TEST_F(DeveloperPanel, EachActionChangesTheRecord) {
    // The steps build on one another, so their order matters. Gold is emptied before -5 is added,
    // and the unreadable count "many" adds one stone, which the next step raises by 6 to 7.
    const struct {
        const char* action;
        std::vector<std::string> fields;
        // Reads the record after the action has run. Every value is turned into a double so that
        // one table can hold them all.
        double (*read)();
        // For the level steps this is a sum over two slots: 200 + 1 when slot 2 alone is raised,
        // and 7 + 7 when all are.
        double expected;
    } steps[] = {
        {"remove_gold", {}, [] { return User().gold; }, 0},
        {"add_gold", {" -5 "}, [] { return User().gold; }, -5},
        {"add_gem", {"+70"}, [] { return 1. * User().gem; }, 70},
        {"remove_gem", {}, [] { return 1. * User().gem; }, 0},
        {"add_hero_exp", {"8"}, [] { return User().heroExp; }, 8},
        {"remove_hero_exp", {}, [] { return User().heroExp; }, 0},
        {"add_equip_exp", {"9"}, [] { return User().equipExp; }, 9},
        {"remove_equip_exp", {}, [] { return User().equipExp; }, 0},
        {"remove_energy", {}, [] { return 1. * User().energy; }, 0},
        {"add_energy", {"4"}, [] { return 1. * User().energy; }, 4},
        {"add_maxEnergy", {"12"}, [] { return 1. * User().maxEnergy; }, 12},
        {"change_time", {"600"}, [] { return 1. * User().energy; }, 12},
        {"level",
         {" 2 ", "200"},
         [] { return 1. * User().GetTeamUnits()[2]->level + User().GetTeamUnits()[0]->level; },
         201},
        {"level",
         {"all", "7"},
         [] { return 1. * User().GetTeamUnits()[2]->level + User().GetTeamUnits()[0]->level; },
         14},
        {"add_equipment", {"3", "2"}, [] { return 1. * User().equipmentManager.GetEquipItemCount(); }, 40},
        {"add_soulStone", {"many"}, [] { return 1. * User().GetInvenItemCount("soulStone_036_leo"); }, 1},
        {"add_inven", {"soulStone_036_leo", "6"}, [] { return 1. * User().GetInvenItemCount("soulStone_036_leo"); }, 7},
        {"remove_inven", {}, [] { return 1. * User().itemList.size(); }, 0},
        {"add_unit", {""}, [] { return 1. * User().userUnitData.size(); }, 16},
        {"unlock_all_ability",
         {""},
         [] { return 1. * User().FindUnit("036_leo")->privateEquipStar + ToInt(User().FindUnit("036_leo")->starType); },
         10},
        {"delete_unit", {""}, [] { return 1. * ToInt(User().FindUnit("036_leo")->starType); }, -1},
        {"set_tower_progress", {"7"}, [] { return 1. * User().gameProgress.towerProgress; }, 7},
        {"set_field_progress", {"2"}, [] { return 1. * User().gameProgress.fieldProgress; }, 2},
        {"set_clear_progress", {"3"}, [] { return 1. * User().gameProgress.towerClearRewardIndex; }, 3},
        {"reset_progress", {}, [] { return 1. * User().gameProgress.towerProgress; }, 0},
        {"reset_account", {}, [] { return 1. * User().userUnitData.size(); }, 3},
    };
    const int64_t account = User().userSid;
    for (const auto& [action, fields, read, expected] : steps) {
        Run(action, fields);
        EXPECT_EQ(read(), expected) << action;
    }
    // Resetting the account clears its contents but keeps its identity.
    EXPECT_EQ(User().userSid, account);

    Run("remove_energy");
    Run("change_energy_time");
    // Run has already waited one second, so energy is still 0 after about 9 seconds and has risen
    // by one after about 11.
    game->Wait(8);
    EXPECT_EQ(User().energy, 0);
    game->Wait(2);
    EXPECT_EQ(User().energy, 1);
}

TEST_F(DeveloperPanel, RefusedInputChangesNothingAndSaysWhy) {
    // The first number is too large for a 32-bit integer and the second has words behind it. The
    // others are a slot, a level, a tier, a count and an item name that are out of range or blank.
    const std::tuple<const char*, std::vector<std::string>, const char*> cases[] = {
        {"add_gem", {"99999999999"}, "젬을 추가하지 못했습니다."},
        {"add_gold", {"12 cats"}, "골드를 추가하지 못했습니다."},
        {"level", {"3", "5"}, "유효한 슬롯 인덱스가 아닙니다."},
        {"level", {"", "201"}, "레벨은 1~200 사이여야 합니다."},
        {"add_equipment", {" ", "1"}, "파싱 실패, 다시 입력해주세요"},
        {"add_equipment", {"11", "1"}, "파싱 실패, 장비 티어는 1~10입니다."},
        {"add_equipment", {"1", "-1"}, "파싱 실패, 개수는 양수로 입력해주세요."},
        {"add_inven", {" ", "1"}, "아이템 찾을 수 없습니다."},
    };
    game->Wait(1);
    // The whole record is compared, so a refused action may not leave a partial change anywhere in
    // it.
    const std::string before = Driver::Record();
    for (const auto& [action, fields, message] : cases) {
        Run(action, fields);
        EXPECT_TRUE(ScreenReader::Shows(message)) << message;
        EXPECT_EQ(Driver::Record(), before) << message;
    }
}

TEST_F(DeveloperPanel, ExtremeNumbersLeaveAGameThatStarts) {
    // Moving the clock by such an amount can leave the range of dates, which is refused with this
    // message.
    const ExpectedLog refusedRewind("outside the calendar");
    for (const char* number : {"2147483647", "-2147483648"}) {
        // Gems and time are changed twice, so that the second change starts from a value that is
        // already extreme.
        for (const char* action : {"add_gem", "add_gem", "add_energy", "add_maxEnergy", "change_time", "change_time",
                                   "set_tower_progress", "set_field_progress", "set_clear_progress"})
            Run(action, {number});
        // Read before the restart, to show that the same amount is loaded again.
        const int gems = User().gem;
        Restart();
        game->Wait(1);
        EXPECT_EQ(User().gem, gems);
    }
}

TEST_F(DeveloperPanel, ThePickerReturnsOnlyTheHeroesThatStayChosen) {
    Run("add_soulStone");
    // Chooses two heroes and takes the first back with its toggle. The one still chosen receives
    // 10 stones, the amount used when none is typed.
    for (const char* face : {"code_icon_hero#2/code_btn_icon", "code_icon_hero#4/code_btn_icon",
                             "code_icon_hero#2/code_btn_select_toggle", "code_btn_ok"})
        game->Tap(face);
    game->Wait(1);
    EXPECT_EQ(User().GetInvenItemCount("soulStone_005_cecilia"), 10);
    EXPECT_EQ(User().GetInvenItemCount("soulStone_013_nepe"), 0);
}

TEST_F(DeveloperPanel, EveryFaceInTheUnitPickersShowsAPicture) {
    // Collects names instead of a yes or no, so that a failure lists the faces without a picture.
    const auto faces = [] {
        std::vector<std::string> blank;
        for (const Handle<icon_base>& face :
             UIManager::Instance->GetLatestUI()->Owner().GetComponentsInChildren<icon_base>())
            if (!face->GetThumbnailImage()->sprite)
                blank.push_back(ScreenReader::NameOf(face->Object()));
        return blank;
    };
    Run("add_soulStone");
    EXPECT_THAT(faces(), testing::IsEmpty());
    UIManager::Instance->OpenUI("ui_hero_select");
    game->Wait(1);
    EXPECT_THAT(faces(), testing::IsEmpty());
}

TEST_F(DeveloperPanel, EveryStageStartsFromThePicker) {
    for (size_t index = 0; index < DM::Instance->stageData.dataList.size(); ++index) {
        Run("start_stage");
        // Looked up again on each pass, because Restart ends the scene that held the last one. The
        // index is used for both lists, so the stage check below also proves that they share one
        // order.
        const std::string stage = DropDownNamed("code_obj_dropdown_stage")->options.at(index);
        DropDownNamed("code_obj_dropdown_stage")->SetValue(static_cast<int>(index));
        game->Tap("code_btn_ok");
        game->Wait(1);
        ASSERT_EQ(BattleManager::Instance->battleList.size(), 1u) << stage;
        EXPECT_EQ(BattleManager::Instance->battleList.front()->Stage().strId, stage);
        // Ends this battle, so that the next pass again finds exactly one.
        Restart();
    }
}

TEST_F(DeveloperPanel, TheLobbysFieldFromThePickerGivesWayToTheNextStage) {
    const auto start = [&](const std::string& stage) {
        Run("start_stage");
        const Handle<DropDown> stages = DropDownNamed("code_obj_dropdown_stage");
        // Finds the position by name. A name not in the list would give the position just past its
        // end.
        stages->SetValue(static_cast<int>(std::ranges::find(stages->options, stage) - stages->options.begin()));
        game->Tap("code_btn_ok");
        game->Wait(1);
    };
    const std::string floor = DM::Instance->stageData.dataList.front().strId;
    start("lobby_0001");
    // Started while the lobby's battle is still there. One battle has to remain, and it must be
    // the new one.
    start(floor);
    game->Wait(2);
    ASSERT_EQ(BattleManager::Instance->battleList.size(), 1u);
    EXPECT_EQ(BattleManager::Instance->battleList.front()->Stage().strId, floor);
}

TEST_F(DeveloperPanel, ATutorialsProgressIsSavedBeforeTheGameQuits) {
    Run("set_tuto_progress");
    const std::string tutorial = DropDownNamed("code_obj_select_tutorial")->options.at(2);
    DropDownNamed("code_obj_select_tutorial")->SetValue(2);
    game->Tap("code_btn_ok");
    // The first tap confirms the choice and the second answers the dialog that follows it.
    game->Tap("code_btn_ok");
    EXPECT_TRUE(System::QuitRequested());
    // The state read below comes from the restarted game, so it must have been saved before the
    // quit was asked for.
    Restart();
    const Packet_TutorialState state = User().gameProgress.GetTutorialState(TutorialCategory::main);
    EXPECT_EQ(state.id, tutorial);
    EXPECT_EQ(state.progressType, TutorialProgressType::Cleared);
}

TEST_F(DeveloperPanel, TheSimulatorTakesItsAlliesFromTheScene) {
    // The component has to be in the scene before the simulator starts, since nothing hands it
    // over in the call.
    const auto info = SceneObject::Create("SkillEditorBattleInfo")->AddComponent<SkillEditorBattleInfo>();
    info->allyUnitsJson = SkillEditorBattleInfo::GetIndentedString(
        R"([{"unitPacket": {"strId": "036_leo", "level": 3, "starType": 2}}])");
    // Indenting also rewrites values: the star given as 2 comes out under its name, "s2".
    EXPECT_THAT(info->allyUnitsJson, testing::HasSubstr("\n      \"starType\": \"s2\""));
    EXPECT_EQ(BattleManager::Instance->StartSimulatorBattle()->Stage().strId, "simulator_0001");
    // Lets the battle run for a second with these allies, so that a failure in its updates would
    // show here.
    game->Wait(1);
}

} // namespace
} // namespace velmora
