/*
 * Draws a record of display data onto the parts that an icon's template holds. Init stores the
 * record, binds the parts by object name, wires the buttons and then refreshes, and that order
 * matters because wiring and refreshing reach the parts through the bound table. Refresh can be
 * called again after the record changes, and reads everything anew from it. The record is shared
 * with the caller, and some methods here write to it, so such changes are seen on both sides.
 * Parts that the template lacks are skipped, which lets one class serve many layouts.
 */
#include "game/ui/widgets/icon_base.h"

#include "engine/scene/Templates.h"
#include "game/data/DM.h"
#include "game/data/Defines.h"
#include "game/data/GrowthTables.h"
#include "game/data/Locale.h"
#include "game/record/Packet_User.h"
#include "game/services/ResourceManager.h"
#include "game/ui/ControlSet.h"
#include "game/ui/widgets/ProgressGauge.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

using Part = IconComponentType;

constexpr int kIconStars = 5;

// Text of nothing but whitespace counts as blank too, so it hides a mark just as an empty text
// does.
bool IsBlank(std::string_view text) {
    return StringExtensions::Trim(text).empty();
}

std::string ClassPicture(ClassType type) {
    return "class/class_" + EnumName(type);
}

} // namespace

ENGINE_COMPONENT(icon_base);

void icon_base::Init(std::shared_ptr<IconShowInfo> showInfo) {
    if (!showInfo) {
        // The previous record and its button callbacks stay in place; the icon is merely hidden.
        Owner().SetActive(false);
        return;
    }
    info = std::move(showInfo);
    // The record points back at one icon only, so a record given to two icons names the one that
    // took it last.
    info->icon = this;
    BindParts();
    WireButton(Part::button, &IconShowInfo::onClickAction);
    WireButton(Part::selectToggle, &IconShowInfo::onClickSelectToggle);
    WireButton(Part::selectAdd, &IconShowInfo::onClickSelectAdd);
    WireButton(Part::selectMinus, &IconShowInfo::onClickSelectMinus);
    Refresh();
}

void icon_base::SetIconShowInfo(std::shared_ptr<IconShowInfo> showInfo) {
    // Activation comes before Init, because Init hides the icon again when the record is null.
    Owner().SetActive(true);
    Init(std::move(showInfo));
}

Handle<icon_base> icon_base::Clone(std::shared_ptr<IconShowInfo> showInfo) const {
    const Handle<icon_base> copy = Instantiate(Object(), Owner().Parent())->GetComponent<icon_base>();
    copy->SetIconShowInfo(std::move(showInfo));
    return copy;
}

// Each control whose name is in kIconPartNames goes into the slot with the same index, which is
// also the number of its IconComponentType. If two controls share a name, the one visited later
// wins.
void icon_base::BindParts() {
    WalkControls(Object(), [this](SceneObject& object) {
        if (const auto name = std::ranges::find(kIconPartNames, object.name); name != kIconPartNames.end())
            iconObjs_[name - kIconPartNames.begin()] = &object;
        if (object.Find(Defines::RecursiveBreakName))
            Log::Warning("break");
    });
    // The handle is emptied as its object is destroyed, so GetPart reports the part as lacking and
    // later calls skip it.
    for (ObjectHandle& part : iconObjs_)
        if (part && !part->IsActive())
            DestroyNow(std::exchange(part, {}));
}

void icon_base::WireButton(Part part, IconShowInfo::ClickAction IconShowInfo::*action) {
    if (!GetPart(part))
        return;
    Event<>& click = GetPart(part)->GetComponent<Button>()->onClick;
    // Clearing first keeps a second Init from stacking callbacks, and leaves a button without
    // effect when the new record has no action for it.
    click.Clear();
    // The action is copied here, so replacing it in the record later has no effect until Init runs
    // again.
    if (const IconShowInfo::ClickAction callback = (*info).*action)
        click.Add([this, callback] { callback(this); });
}

void icon_base::Refresh() {
    Require(info);
    RefreshPictures();
    RefreshMarks();
    RefreshTexts();
    RefreshStarsAndCount();
    RefreshStarGauge();
    RefreshLevel();
    RefreshClass();
    RefreshEquipment();
}

// A missing back or icon sprite keeps the picture that is already there, while a missing front
// sprite switches that image off.
void icon_base::RefreshPictures() const {
    if (info->backSprite)
        SetPicture(Part::back, info->backSprite);
    if (info->iconSprite)
        SetPicture(Part::icon, info->iconSprite);
    SetPicture(Part::frontBg, info->frontSprite);
    SetOutlineColorByGrade(info->grade);

    // A reused icon must not keep the camp or sub icon of what it showed before.
    ShowPart(Part::attribute, !info->attributeName.empty());
    if (!info->attributeName.empty())
        LoadPicture(Part::attribute,
                    "campType/" + info->attributeName + (info->useAlterCampIcon ? "_unit_detail" : "_unit_icon"));
    else
        SetPicture(Part::attribute, nullptr);
    ShowPart(Part::subIcon, !IsBlank(info->subIconName));
    if (!IsBlank(info->subIconName))
        LoadPicture(Part::subIcon, info->subIconName);
    else
        SetPicture(Part::subIcon, nullptr);
}

void icon_base::RefreshMarks() const {
    const std::pair<Part, bool> marks[] = {
        {Part::select, info->isSelected},
        {Part::selectToggle, info->selected},
        {Part::exclamation, info->showExclamation},
        {Part::discountTag, info->showDiscountTag},
        {Part::block, info->block},
        {Part::detail, info->showDetailObj},
        {Part::condition, !IsBlank(info->conditionText)},
        {Part::bonusResource, !IsBlank(info->bonusText)},
        {Part::receive, info->received},
        {Part::lock, info->isLock},
        {Part::redDot, info->useRedDot},
        {Part::notAchieve, info->notAchieve},
        {Part::lockPass, info->lockPass},
        {Part::lockPassAchieve, info->lockPassAchieve},
        {Part::privateWeapon, info->privateEquipStarCount > 0},
        {Part::privateWeaponText, info->privateEquipStarCount > 0},
        {Part::backPattern, false},
        {Part::arenaTier, false},
    };
    for (const auto& [part, shown] : marks)
        ShowPart(part, shown);
}

void icon_base::RefreshTexts() const {
    Write(Part::time, info->time);
    Write(Part::leftSaleTime, info->leftSaleTime);
    Write(Part::price, info->price);
    Write(Part::name, info->name);
    Write(Part::statText, Format("+{0:0}", info->battlePower));
    Write(Part::privateWeaponText, std::to_string(info->privateEquipStarCount));
    Write(Part::conditionText, info->conditionText);
    Write(Part::bonusText, info->bonusText);
    // A blank text keeps whatever the part already says, unlike the texts above, which are
    // overwritten even when empty.
    if (!IsBlank(info->blockText))
        Write(Part::blockText, info->blockText);
    if (GetPart(Part::idleTime)) {
        if (info->idleTime < 1)
            ShowPart(Part::idleTime, false);
        Write(Part::idleTimeText, Locale::Get("ui.icon.time", info->idleTime));
    }
}

void icon_base::RefreshStarsAndCount() const {
    const ObjectHandle stars = GetPart(Part::star);
    if (stars) {
        // The limit is written back to the record: 7 stars become 5. The loop needs at least five
        // children under the star part, and with 3 stars it shows children 0 to 2.
        info->starCount = std::min(info->starCount, kIconStars);
        for (int i = 0; i < kIconStars; ++i)
            stars->Child(i)->SetActive(i < info->starCount);
    }

    std::string count;
    // A ready-made text wins over the number, and a count of zero or less gives no text.
    if (info->showCount && GetPart(Part::count))
        count = !IsBlank(info->countStr) ? info->countStr : info->count > 0 ? std::to_string(info->count) : "";
    ShowPart(Part::count, info->showCount);
    // The group is shown when it has a star or a count text to hold, so 0 stars with a count of 0
    // hide it. An icon with neither part leaves the group untouched.
    if (stars || GetPart(Part::count))
        ShowPart(Part::countStarGroup, (stars && info->starCount > 0) || !count.empty());

    // An icon with both selection buttons shows the choice instead: 2 selected of 5 reads "2 / 5",
    // and none selected reads just the total and hides the minus button.
    if (GetPart(Part::selectAdd) && GetPart(Part::selectMinus)) {
        count = info->selectedCount > 0 ? Format("{0} / {1}", info->selectedCount, info->count) : ToText(info->count);
        ShowPart(Part::selectMinus, info->selectedCount > 0);
    }
    Write(Part::count, count);
}

void icon_base::RefreshStarGauge() const {
    const ObjectHandle part = GetPart(Part::stoneCountBg);
    if (!part || !info->packetUnit)
        return;
    const Handle<ProgressGauge> gauge = part->GetComponent<ProgressGauge>();
    const StarType star = info->packetUnit->starType;
    // Below the grade's highest star, the gauge compares the owned stones with the amount listed
    // for the next star, so star 2 looks up the entry of star 3. At the highest star there is no
    // next entry to ask for.
    if (star < DM::Instance->gradeBaseData.GetMaxStar(info->grade))
        gauge->UpdateProgressAndText(info->soulStoneCount,
                                     DM::Instance->starBaseData.GetStarInfo(StarType{ToInt(star) + 1}).soulStoneCount);
    else
        gauge->SetUnitStarMax();

    // This image is found by name under the gauge's parent, not through the table of bound parts.
    if (info->showSoulStoneIcon)
        part->Parent()->FindDeep("code_img_soul_stone")->GetComponent<Image>()->sprite =
            ResourceManager::GetSpriteFromIconFolder("soulStone/" + SoulStoneId(info->packetUnit->strId));
}

void icon_base::RefreshLevel() const {
    // Stars of the private equipment take precedence: with 3 stars and the flag set, the text is
    // made from the 3 even if the record also has a level.
    if (info->privateEquipStarCount > 0 && info->showPrivateEquipStarOnLvText) {
        ShowPart(Part::level, true);
        Write(Part::level, Locale::Get("ui.privateEquipLevel", info->privateEquipStarCount));
    } else if (info->level < 1) {
        ShowPart(Part::level, false);
    } else {
        const std::string level = Format("<size=20>Lv</size>\n{0}", info->level);
        Write(Part::level, info->isSynced ? "<color=#FFD845>" + level + "</color>" : level);
    }
}

// The attack type wins over the class when the record has both, and either one is enough to show
// the background.
void icon_base::RefreshClass() const {
    const bool hasClass = info->classType != ClassType::none;
    ShowPart(Part::classBg, info->showAttackType || hasClass);
    if (info->showAttackType)
        LoadPicture(Part::classIcon, info->isMagicAtk ? "statIcon/Atk_magic" : "statIcon/Atk_strength");
    else if (hasClass)
        LoadPicture(Part::classIcon, ClassPicture(info->classType));
    else
        ShowPart(Part::classIcon, false);
}

void icon_base::RefreshEquipment() const {
    const bool hasTier = info->equipTier > 0;
    if (GetPart(Part::equipTier)) {
        Write(Part::equipTier, Format("T{0}", info->equipTier));
        ShowPart(Part::equipTierBg, hasTier);
        if (hasTier)
            LoadPicture(Part::equipTierBg, Format("tier/equip_tier_{0}", info->equipTier));
    }

    if (!GetPart(Part::weaponParent))
        return;
    const bool hasClass = info->classType != ClassType::none;
    // Hiding the parent is enough when there is neither class nor tier, so its children are left
    // as they are. With a tier alone the parent stays and only the class parts are hidden.
    if (!hasClass && !hasTier) {
        ShowPart(Part::weaponParent, false);
        return;
    }
    ShowPart(Part::equipClassBg, hasClass);
    ShowPart(Part::equipClass, hasClass);
    if (hasClass)
        LoadPicture(Part::equipClass, ClassPicture(info->classType));
}

void icon_base::SetButtonInteractable(bool interactable) const {
    if (const ObjectHandle button = GetPart(Part::button))
        button->GetComponent<Button>()->interactable = interactable;
}

void icon_base::SetOutlineColorByGrade(GradeType grade) const {
    if (const ObjectHandle outline = GetPart(Part::outline))
        outline->GetComponent<Image>()->color = ResourceManager::Instance->GetGradeColor(grade);
}

// The record is changed along with the part, since the next Refresh sets the mark from the record
// and would otherwise undo the choice.
void icon_base::Select(bool on) const {
    Require(info).isSelected = on;
    ShowPart(Part::select, on);
}

void icon_base::SelectToggle(bool on) const {
    Require(info).selected = on;
    ShowPart(Part::selectToggle, on);
}

// Names are compared with each image's own object, so the children of an excepted object are still
// greyed unless they are named too.
void icon_base::SetGrayScale(const std::vector<std::string>& exceptNames) const {
    for (const Handle<Image>& image : Owner().GetComponentsInChildren<Image>())
        if (std::ranges::count(exceptNames, image->Owner().name) == 0)
            image->material = ResourceManager::Instance->grayScaleMaterial;
}

Handle<Image> icon_base::GetThumbnailImage() const {
    return GetPart(Part::icon) ? GetPart(Part::icon)->GetComponent<Image>() : nullptr;
}

void icon_base::ShowPart(Part part, bool shown) const {
    if (const ObjectHandle object = GetPart(part))
        object->SetActive(shown);
}

void icon_base::Write(Part part, std::string text) const {
    if (const ObjectHandle object = GetPart(part))
        object->GetComponent<Text>()->text = std::move(text);
}

void icon_base::SetPicture(Part part, std::shared_ptr<Sprite> sprite) const {
    const ObjectHandle object = GetPart(part);
    if (!object)
        return;
    // An image without a sprite would draw a plain box.
    const Handle<Image> image = object->GetComponent<Image>();
    // This must come before the move below, which leaves `sprite` empty.
    image->SetEnabled(sprite != nullptr);
    image->sprite = std::move(sprite);
}

// The part is checked first, so no sprite is requested for one that the icon lacks.
void icon_base::LoadPicture(Part part, const std::string& path) const {
    if (GetPart(part))
        SetPicture(part, ResourceManager::GetSpriteFromIconFolder(path));
}

} // namespace velmora
