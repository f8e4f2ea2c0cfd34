#include "drive/PlainPlayer.h"
#include "drive/ScreenReader.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/DropDown.h"
#include "game/battle/BattleManager.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/screens/battle/ui_match_result.h"
#include "game/ui/UIManager.h"
#include "game/ui/ui_base.h"
#include "game/utility/Format.h"
#include "soak/Lives.h"
#include "soak/Soak.h"
#include "support/TempFolder.h"

#include <deque>
#include <set>

namespace velmora {
namespace {

/// The random player goes back to the lobby this often, to show that no input has trapped it.
constexpr int kActionsBetweenReturns = 2000;
constexpr int kAttemptsToReturn = 120;
constexpr float kStageSeconds = 600;

/// The controls by which a player leaves a screen, whichever window they are on.
const std::set<std::string, std::less<>> kWaysBack{
    "code_btn_back", "code_btn_cancel", "code_btn_close", "code_btn_close_filter", "code_btn_close_other_resource",
    "code_btn_get",  "code_btn_next",   "code_btn_ok",    "code_btn_pause",        "code_btn_result_confirm",
    "code_btn_save", "code_btn_skip",
};

std::vector<ScreenReader::Control> ReachableControls() {
    std::vector<ScreenReader::Control> controls = ScreenReader::Controls();
    std::erase_if(controls, [](const ScreenReader::Control& control) { return !control.obstacle.empty(); });
    return controls;
}

/// The control's own name, without its path or its place among namesakes.
std::string_view OwnName(const std::string& path) {
    std::string_view name = path;
    name.remove_prefix(name.rfind('/') == name.npos ? 0 : name.rfind('/') + 1);
    return name.substr(0, name.find('#'));
}

/// A control named as a way back, or the backdrop of a window that a tap anywhere closes, as a reward's balloon.
bool LeadsBack(ObjectHandle control) {
    if (kWaysBack.contains(OwnName(ScreenReader::NameOf(control))))
        return true;
    const ui_base* window = control->FindComponent<ui_base>();
    return window && window->uiWindowInfo.backgroundTouchActionType == UIBackgroundTouchActionType::Close;
}

/// Taps the topmost control that leads away from what is open, where it is left uncovered.
bool TapWayBack(Driver& game) {
    for (const ScreenReader::Control& control : ScreenReader::Controls()) {
        if (!LeadsBack(control.object))
            continue;
        if (const std::optional<Vec2> point = ScreenReader::PointThatReaches(control.object)) {
            game.TapAt(*point);
            return true;
        }
    }
    return false;
}

Vec2 RandomPoint(Rng& rng) {
    return {Between(rng, 0.f, static_cast<float>(Screen::Width())),
            Between(rng, 0.f, static_cast<float>(Screen::Height()))};
}

} // namespace

/// Taps a visible control half the time, so that the player gets deep into the screens; else taps or drags anywhere.
std::string ActAtRandom(Driver& game, Rng& rng) {
    const int kind = Between(rng, 0, 9);
    std::string action;
    if (const std::vector<ScreenReader::Control> controls = ReachableControls(); kind < 5 && !controls.empty()) {
        const ScreenReader::Control& control = controls[Between(rng, 0, static_cast<int>(controls.size()) - 1)];
        action = "tap " + ScreenReader::NameOf(control.object);
        game.TapAt(control.centre);
    } else if (kind < 8) {
        const Vec2 point = RandomPoint(rng);
        action = fmt::format("tap at {:.0f} {:.0f}", point.x, point.y);
        game.TapAt(point);
    } else {
        const Vec2 from = RandomPoint(rng);
        const Vec2 to = RandomPoint(rng);
        const float seconds = Between(rng, 0.05f, 0.8f);
        action = fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y, seconds);
        game.Drag(from, to, seconds);
    }
    if (Between(rng, 0, 3) == 0)
        game.Wait(Between(rng, 0.f, 1.5f));
    return action;
}

namespace {

/// What the random player did and saw, over all its seeds.
struct RandomFigures {
    int taps = 0;
    int drags = 0;
    int quits = 0;
    int returns = 0;
    int windowsSeen = 0;
};

/// One seed's run, in a life of its own, on a new player's folder.
void PlaySeed(uint64_t seed, int actions, bool tutorials, RandomFigures& figures) {
    const TempFolder folder;
    DriverOptions options{.dataFolder = folder.Path(), .seed = seed, .tutorials = tutorials};
    Rng rng(seed);
    LoggedErrors errors;
    std::optional<Driver> game(options);
    game->WaitForLobby();
    std::set<std::string> windows;
    std::deque<std::string> lately;
    const auto check = [&] {
        try {
            errors.Check();
        } catch (const std::exception& error) {
            Fail("{}, after: {}", error.what(), Join("; ", lately));
        }
    };
    for (int done = 1; done <= actions; ++done) {
        lately.push_back(ActAtRandom(*game, rng));
        if (lately.size() > 6)
            lately.pop_front();
        ++(lately.back().starts_with("drag") ? figures.drags : figures.taps);
        for (const std::string& window : ScreenReader::Windows())
            windows.insert(window);
        check();
        if (done % kActionsBetweenReturns == 0 || done == actions) {
            ReturnToLobby(*game);
            ++figures.returns;
            check();
        }
        if (System::QuitRequested()) {
            ++figures.quits;
            // The player starts the game again later the same day, not back at the start of the clock.
            options.clock = Clock::UtcTicks();
            game.emplace(options);
            game->WaitForLobby();
        }
    }
    figures.windowsSeen = static_cast<int>(windows.size());
}

void OpenStage(Driver& game, int index) {
    game.Tap("code_btn_admin");
    game.Tap("code_btn_start_stage");
    Scenes::FindObject("code_obj_dropdown_stage")->GetComponent<DropDown>()->SetValue(index);
    game.Tap("code_btn_ok");
    game.WaitUntil([] { return BattleManager::Instance->battleList.size() > 0 && !IsAtLobby(); }, 30);
}

} // namespace

bool IsAtLobby() {
    const BattleManager* battles = BattleManager::Instance.Get();
    return ScreenReader::TopWindow() == "ui_main" && UIManager::Instance->modalPopupList.empty() && battles &&
           std::ranges::all_of(battles->battleList, [&](const auto& battle) { return battle == battles->lobbyBattle; });
}

void ReturnToLobby(Driver& game) {
    for (int attempt = 0; attempt < kAttemptsToReturn && !IsAtLobby() && !System::QuitRequested(); ++attempt) {
        // A battle, a card choice, a tutorial's paw or a revival: the plain player knows what to do.
        if (!TapWayBack(game))
            PlainPlayer(game).Play(5);
        game.Wait(0.5f);
    }
    if (!IsAtLobby() && !System::QuitRequested())
        Fail("no input leads back to the lobby; open are: {}", Join(", ", ScreenReader::Windows()));
}

std::string PlayRandomInput(const SoakPlan& plan) {
    Shared<RandomFigures> figures;
    int windowsSeen = 0;
    std::vector<std::string> faults;
    for (int index = 0; index < plan.seeds; ++index) {
        const uint64_t seed = plan.seed + static_cast<uint64_t>(index);
        const int actions = plan.actions / plan.seeds + (index < plan.actions % plan.seeds);
        try {
            Lives::Run([&] { PlaySeed(seed, actions, index % 2 == 1, *figures); });
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("seed {}: {}", seed, error.what()));
        }
        windowsSeen = std::max(windowsSeen, figures->windowsSeen);
    }
    if (!faults.empty())
        Fail("{}", Join("\n", faults));
    return fmt::format("{} taps and {} drags over {} seeds, {} windows seen in one run at most, back in the lobby {} "
                       "times, {} quits",
                       figures->taps, figures->drags, plan.seeds, windowsSeen, figures->returns, figures->quits);
}

std::string PlayEveryStage(const SoakPlan& plan) {
    Shared<std::array<int, 3>> counts;
    Lives::Run([&] {
        const TempFolder folder;
        LoggedErrors errors;
        Driver game({.dataFolder = folder.Path(), .seed = plan.seed, .tutorials = false, .developer = true});
        game.WaitForLobby();
        const int stages = static_cast<int>(DM::Instance->stageData.dataList.size());
        const int wanted = plan.stages < 0 ? stages : std::min(plan.stages, stages);
        std::vector<std::string> faults;
        for (int index = 0; index < wanted; ++index) {
            const std::string stage = DM::Instance->stageData.dataList[index].strId;
            try {
                OpenStage(game, index);
                (*counts)[1] += PlainPlayer(game).Play(kStageSeconds);
                errors.Check();
                ReturnToLobby(game);
                errors.Check();
            } catch (const std::exception& error) {
                faults.push_back(fmt::format("stage {}: {}", stage, error.what()));
                UIManager::Instance->CloseUiUntil("ui_main");
            }
            ++(*counts)[0];
        }
        (*counts)[2] = stages;
        if (!faults.empty())
            Fail("{}", Join("\n", faults));
    });
    return fmt::format("{} of {} stages played, {} to a result", (*counts)[0], (*counts)[2], (*counts)[1]);
}

} // namespace velmora
