/*
 * Builds the result cards and the button for another draw from one stored reward. The caller hands
 * over the reward and the parent tab first and then calls Refresh, which does nothing but log an
 * error without a reward. The number of reward items decides the layout, the price and which draw
 * is repeated: exactly one item means a single draw, and any other count is treated as a draw of
 * ten.
 */
#include "game/screens/randombox/ui_random_box_character_result.h"

#include "engine/scene/Templates.h"
#include "game/data/Locale.h"
#include "game/screens/randombox/RandomBoxResultInfo.h"
#include "game/screens/randombox/UIMainRandomBoxBreak.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/ui_prevent_back.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

/// No draw earns mileage.
constexpr int kDrawMileage = 0;

// Entries 0 to 2 give row 0, 3 to 6 give row 1, and all from 7 on give row 2, so an eleventh entry
// would also land in the last row.
size_t ResultRowOf(size_t entryIndex) {
    return entryIndex < 3 ? 0 : entryIndex < 7 ? 1 : 2;
}

} // namespace

ENGINE_COMPONENT(ui_random_box_character_result);

void ui_random_box_character_result::Init(const UIWindowInfo&) {
    code_obj_mileage_group->SetActive(false);
    SoundManager::Instance->PlaySound("gacha_010_result");
}

void ui_random_box_character_result::Refresh() {
    // This check has to come first, because IsSingle reads the reward without testing that there
    // is one.
    if (!randomBoxResult_) {
        Log::Error("no random box result!!!");
        return;
    }
    RefreshCards();
    if (IsSingle())
        code_text_basic_mileage_dsc->text = Locale::Get("ui.random.box.milege.result", 1);
    code_text_basic_mileage->text = code_text_total_mileage->text = Format("{0:N0}", kDrawMileage);
    RefreshButtons();
}

void ui_random_box_character_result::RefreshCards() {
    // The list is emptied as the old cards are destroyed, so a repeated Refresh starts counting
    // its rows from 0 again.
    for (const auto& card : std::exchange(resultInfos, {}))
        Destroy(card->obj);
    code_obj_random_box_group_1->SetActive(!IsSingle());
    code_obj_random_box_group_2->SetActive(true);
    code_obj_random_box_group_3->SetActive(!IsSingle());
    code_obj_random_box_group_2->SetLocalScale(Vec3(IsSingle() ? singleScale : 1));

    const std::array templates{code_obj_random_box1_template, code_obj_random_box2_template,
                               code_obj_random_box3_template};
    for (const GeneratedReward& entry : randomBoxResult_->rewardItems) {
        // The list's size before the push is the index of this entry: with four cards made, the
        // fifth has index 4 and goes to the middle row. A single card uses the middle template,
        // whose group is the one left on.
        const ObjectHandle original = templates[IsSingle() ? 1 : ResultRowOf(resultInfos.size())];
        const auto card = std::make_shared<RandomBoxResultInfo>(Instantiate(original, original->Parent()), this);
        card->obj->SetActive(true);
        card->SetReward(entry, kDrawMileage);
        resultInfos.push_back(card);
    }
    // The templates go off after the copying. Each copy is switched on by itself, since at a
    // second Refresh the templates are already off.
    for (const ObjectHandle& original : templates)
        original->SetActive(false);
}

void ui_random_box_character_result::RefreshButtons() const {
    code_btn_result_confirm->Owner().SetActive(false);
    code_btn_ok->Owner().SetActive(true);

    UpgradeButton3& again = *code_upbtn_go_random_box;
    again.SetText(Locale::Get("ui.randombox.again"));
    again.ClearRequirements();
    again.AddRequireResource(UIMainRandomBoxBreak::PriceOf(IsSingle() ? 1 : 10));
    again.Refresh();
    again.Owner().SetActive(!isEpicPieceCharacter);
}

void ui_random_box_character_result::OnClick_code_btn_ok() {
    Close();
}

void ui_random_box_character_result::OnClick_code_upbtn_go_random_box() {
    if (!randomBoxResult_) {
        UIManager::Instance->OpenConfirmNetFailPopup_Ok("", Locale::Get("ui.popup.error.required_connection"));
        return;
    }
    // The reward and the parent tab are still read after this call, to choose which of the tab's
    // own button handlers runs the next draw.
    Close();
    if (IsSingle())
        parentUI_->OnClick_code_upbtn_random_box_1();
    else
        parentUI_->OnClick_code_upbtn_random_box_10();
}

void ui_random_box_character_result::OnClosed() {
    ui_prevent_back::CloseLatest();
    SoundManager::Instance->StopSound(SoundType::SFX);
    ui_base::OnClosed();
}

} // namespace velmora
