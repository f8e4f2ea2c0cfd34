/*
 * Plays a battle in short turns: it looks at the latest window, acts on it through the driver and
 * lets the game run before looking again. In a running battle it holds a thumb on the screen and
 * drags it the way Steering advises; for any other window it lets go, pauses as if reading and
 * then answers. The thumb's state is kept between turns, so that presses and releases stay paired.
 */
#include "drive/PlainPlayer.h"

#include "drive/ScreenReader.h"
#include "drive/Steering.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/System.h"
#include "game/battle/Battle.h"
#include "game/battle/movement/VirtualJoystick.h"
#include "game/data/AbilityTables.h"
#include "game/screens/battle/UISelectCardTemplate.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/screens/battle/ui_match_result.h"
#include "game/services/TouchFeedback.h"
#include "game/ui/UIManager.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

constexpr float kReactionSeconds = 0.2f;
constexpr float kReadingSeconds = 1;
/// Where the thumb lands, and how far it drags, as shares of the screen and of its width.
const Vec2 kThumbRest{0.5f, 0.3f};
constexpr float kThumbReach = 0.12f;
const Vec2 kBesidePopup{0.5f, 0.05f};

/// The windows that only wait for a tap, and where it goes.
const std::map<std::string, std::string> kWayOn{
    {"ui_random_box_character", "code_btn_next"},  {"ui_random_box_character_result", "code_btn_ok"},
    {"ui_review_popup", "code_btn_close"},         {"ui_revival_popup", "code_btn_ok"},
    {"ui_tutorial_mini_dialog", "code_btn_close"},
};

Vec2 ThumbAt(Vec2 direction) {
    // The width scales both axes, so a drag is equally long in every direction. On 540 by 960 the
    // thumb rests at (270, 288), and straight up takes it 64.8 pixels higher.
    return Vec2(Screen::size) * kThumbRest + direction * (kThumbReach * static_cast<float>(Screen::Width()));
}

} // namespace

bool PlainPlayer::Play(float seconds) {
    const double end = Time::UnscaledNow() + seconds;
    while (!UIManager::Latest<ui_match_result>() && Time::UnscaledNow() < end && !System::QuitRequested())
        Act();
    LetGo();
    return static_cast<bool>(UIManager::Latest<ui_match_result>());
}

void PlainPlayer::Act() {
    const Handle<ui_base> window = UIManager::Instance ? UIManager::Instance->GetLatestUI() : nullptr;
    const Handle<ui_battle_main> hud = window.As<ui_battle_main>();
    if (hud && hud->battle && !hud->battle->destroyed && hud->battle->leader) {
        const bool asksForDrag = hud->battle->joystick->joystickTuto->IsActiveInHierarchy();
        asksForDrag ? Swipe() : Steer(*hud->battle);
        return;
    }

    LetGo();
    game_.Wait(kReadingSeconds);
    // Another window may have come meanwhile.
    if (!window || window != UIManager::Instance->GetLatestUI())
        return;
    Answer(window);
}

void PlainPlayer::Answer(Handle<ui_base> window) {
    const std::string name = window->uiWindowInfo.uiName;
    // The order decides: a window with a known button comes before a paw alarm, and the alarm
    // before a choice of cards. A window that fits nothing is left alone until the next turn.
    if (const auto button = kWayOn.find(name); button != kWayOn.end())
        TapIfReady(name + "/" + button->second);
    else if (name == "ui_confirm_reward")
        game_.TapAt(Vec2(Screen::size) * kBesidePopup);
    else if (const ObjectHandle paw = TouchFeedback::Instance->ShownPawAlarm())
        game_.TapAt(paw->Position());
    else if (const Handle<ui_select_card> cards = window.As<ui_select_card>())
        TakeCard(*cards);
    else if (name == "ui_random_box_character_push_overlay")
        Swipe();
}

void PlainPlayer::TapIfReady(const std::string& name) {
    // Unlike Tap, which throws when the control is missing or covered, this lets the turn pass,
    // and the next one tries again.
    if (const auto control = ScreenReader::FindControl(name); control && control->obstacle.empty())
        game_.TapAt(control->centre);
}

void PlainPlayer::Swipe() {
    LetGo();
    game_.Drag(ThumbAt({}), ThumbAt({0, 1}));
}

void PlainPlayer::TakeCard(const ui_select_card& window) {
    if (!window.code_obj_select_card->IsActive()) {
        game_.Tap("code_btn_showui");
    } else if (window.selectCardInfo.value().isGive) {
        game_.Tap("code_btn_get");
    } else {
        const auto& cards = window.SelectCardTemplateList();
        // The first of equally rare cards wins, and the names count from 1, so the first card is
        // #1.
        const auto best = std::ranges::max_element(cards, {}, [](const auto& card) {
            return card->abilityData ? card->abilityData->rareType : BattlePickUpRareType::none;
        });
        game_.Tap(Format("code_obj_skill_card_template#{0}/code_btn_character_card", best - cards.begin() + 1));
    }
}

void PlainPlayer::Steer(const Battle& battle) {
    const Vec3 direction = steers_ ? Steering(battle).BestDirection() : kZero;
    // A pause takes the stick out of the player's hand.
    if (direction == kZero || !battle.joystick->validInput)
        LetGo();
    if (direction != kZero) {
        // Presses only when the thumb is not down yet; later turns just move it. The battle's x
        // and z become the screen's x and y.
        if (!std::exchange(isHolding_, true))
            game_.Press(ThumbAt({}));
        game_.Move(ThumbAt({direction.x, direction.z}));
    }
    // Also needed when standing still: without it no frame would run, and the loop in Play would
    // never reach its end.
    game_.Wait(kReactionSeconds);
}

void PlainPlayer::LetGo() {
    if (std::exchange(isHolding_, false))
        game_.Release();
}

} // namespace velmora
