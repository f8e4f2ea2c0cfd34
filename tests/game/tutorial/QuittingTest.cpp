#include "game/tutorial/TutorialTest.h"

namespace velmora {
namespace {

using namespace TutorialSteps;

struct QuittingCase {
    std::string id;
    int floorsCleared;
    /// How often the player is given something on the way.
    int payments;
    /// It starts in a battle that the player has to begin.
    bool needsBattle = false;
};

void PrintTo(const QuittingCase& each, std::ostream* out) {
    *out << each.id;
}

/// Plays one tutorial again and again on the same record, and each time kills the game one moment later. A moment is
/// a frame in which a step was done or a window opened or closed.
class QuittingTest : public TutorialTest, public testing::WithParamInterface<QuittingCase> {
protected:
    struct Killed {};

    /// True when the tutorial is over before that moment comes.
    bool PlayUntilMoment(int moment) {
        Launch();
        game->WaitFor("ui_main");
        momentsLeft_ = moment;
        wealth_ = Wealth();
        game->frameEnded.Add([this] { Watch(); });
        try {
            for (int turn = 0; turn < 600 && !IsOver(); ++turn)
                PlayOn();
        } catch (const Killed&) {
            return false;
        }
        momentsLeft_ = -1;
        EXPECT_TRUE(IsOver()) << "stuck at " << testing::PrintToString(ScreenReader::Windows());
        return true;
    }

    int payments = 0;

private:
    static bool IsRunning() {
        return Runner().currentTutorialData && Runner().currentTutorialData->strId == GetParam().id;
    }
    static bool IsOver() { return IsCleared(GetParam().id) && !IsRunning(); }
    static double Wealth() {
        return User().gold + User().userUnitData.size() + User().GetInvenItemCount("soulStone_005_cecilia");
    }

    void PlayOn() {
        PlainPlayer(*game).Play(0.5f);
        if (!GetParam().needsBattle || IsRunning() || IsOver())
            return;
        if (IsOnTop<ui_main>())
            game->Tap("code_upbtn_battle");
        else if (IsOnTop<ui_battle_main>())
            MaxOutLucrecia();
    }

    void Watch() {
        payments += std::exchange(wealth_, Wealth()) < Wealth();
        const std::pair now(Runner().actionQ->GetCount(), ScreenReader::Windows());
        if (std::exchange(seen_, now) != now && IsRunning() && --momentsLeft_ == 0)
            throw Killed();
    }

    int momentsLeft_ = 0;
    double wealth_ = 0;
    std::pair<int, std::vector<std::string>> seen_;
};

TEST_P(QuittingTest, NeverLocksThePlayerOutOrPaysTwice) {
    const QuittingCase& tutorial = GetParam();
    User().energy = 200;
    User().heroExp = 1000;
    Give(ResourceType::equipment, "t1_weapon_rangedAttacker");
    if (tutorial.id == "0022_position_tutorial")
        Give(ResourceType::unit, "005_cecilia");
    MakeDue(tutorial.id, tutorial.floorsCleared);

    int moment = 1;
    while (!PlayUntilMoment(moment))
        ++moment;
    EXPECT_GT(moment, 1);
    EXPECT_EQ(payments, tutorial.payments);

    // What is left is only the next tutorial's business.
    Restart();
    EXPECT_TRUE(IsCleared(tutorial.id));
    EXPECT_TRUE(!IsLocked() || Runner().currentTutorialData);
}

INSTANTIATE_TEST_SUITE_P(EveryTutorial, QuittingTest,
                         testing::ValuesIn(std::vector<QuittingCase>{
                             {"0010_battle_control", 0, 1},
                             {"0020_battle_control_2", 1, 1},
                             {"0021_pickup_tutorial", 2, 1},
                             {"0022_position_tutorial", 2, 0},
                             {"0030_battle_control_3", 2, 1, true},
                             {"0040_battle_control_4", 3, 0, true},
                             {"1000000_clear_reward_tutorial", 3, 3},
                             {"1000010_levelup_tutorial", 3, 0},
                             {"1000020_equip_tutorial", 3, 0},
                             {"1000030_outfield_tutorial", 6, 0},
                             {"1000040_patrol_tutorial", 7, 1},
                             {"1000050_levelMax_tutorial", 4, 0, true},
                         }),
                         testing::PrintToStringParamName());

} // namespace
} // namespace velmora
