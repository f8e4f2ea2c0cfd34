/*
 * Plays the opening animation of a gift box and then gives the reward through the popup.
 * StartScene registers ShowResult with the scene controller as the end callback, and the popup's
 * own callback rewinds this window and shows the lobby.
 */
#include "game/screens/randombox/ui_main_randombox.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Templates.h"
#include "game/record/UserData.h"
#include "game/screens/lobby/ui_main.h"
#include "game/screens/randombox/GuildRandomBoxEventController.h"
#include "game/ui/UIManager.h"

namespace velmora {

ENGINE_COMPONENT(ui_main_randombox);

void ui_main_randombox::Init(const UIWindowInfo&) {
    anim_ = code_obj_ani->GetComponent<Animator>();
    sceneController_ = code_obj_ani->GetComponent<GuildRandomBoxEventController>();
    mainUI_ = UIManager::Latest<ui_main>();
    ShowSkipAndEffects(false);
}

void ui_main_randombox::StartScene(const Packet_Reward& reward) {
    // Rewinding first lets the window play again from the start after an earlier run.
    Reset();
    anim_->Play("ui_guild_random_box");
    ShowSkipAndEffects(true);
    sceneController_->SetEndCallback([this, reward] { ShowResult(reward); });
}

void ui_main_randombox::ShowResult(const Packet_Reward& reward) {
    // The window or the lobby may be gone by the time the popup calls back, so each handle is
    // tested on its own.
    UserData::MyUserData->GiveRewardWithUI(reward, {}, [self = Handle(this), lobby = mainUI_] {
        if (self)
            self->Reset();
        if (lobby)
            lobby->ShowUI();
    });
}

void ui_main_randombox::OnClick_code_btn_skip() {
    Reset();
    // The animation has just been rewound, so the end is reported by hand to reach the result.
    sceneController_->OnAnimationEnd();
}

void ui_main_randombox::Reset() const {
    ShowSkipAndEffects(false);
    anim_->Rewind();
}

void ui_main_randombox::ShowSkipAndEffects(bool on) const {
    for (const ObjectHandle& part :
         {code_btn_skip->Object(), code_obj_last_boom_fx, code_obj_water_splash_soft, code_obj_sparkle_coin})
        part->SetActive(on);
}

} // namespace velmora
