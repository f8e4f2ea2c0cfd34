#pragma once

#include "engine/ui/Image.h"
#include "game/ui/widgets/IconComponentType.h"
#include "game/ui/widgets/IconShowInfo.h"

namespace velmora {

/// The square picture of anything that the player owns, wins or pays with. It fills whichever of its parts the
/// template holds from an IconShowInfo. Taking a record destroys the parts that are inactive at that moment, so an
/// icon is meant to be filled once and then refreshed; lists clone a hidden template icon.
class icon_base : public Component {
public:
    std::shared_ptr<IconShowInfo> info;

    /// Without a record it hides the icon.
    void Init(std::shared_ptr<IconShowInfo> showInfo);
    /// Shows the icon first.
    void SetIconShowInfo(std::shared_ptr<IconShowInfo> showInfo);
    /// A shown copy beside this icon.
    Handle<icon_base> Clone(std::shared_ptr<IconShowInfo> showInfo) const;
    void Refresh();

    void SetButtonInteractable(bool interactable) const;
    void SetOutlineColorByGrade(GradeType grade) const;
    void Select(bool on) const;
    void SelectToggle(bool on) const;
    /// Greys every shown image but the named ones, for good.
    void SetGrayScale(const std::vector<std::string>& exceptNames = {}) const;
    void SetGrayScale(const std::string& exceptName) const { SetGrayScale(std::vector{exceptName}); }

    /// None when the icon lacks the part.
    ObjectHandle GetPart(IconComponentType part) const { return iconObjs_[static_cast<size_t>(part)]; }
    Handle<Image> GetThumbnailImage() const;
    /// Like all that touches a part, does nothing when the icon lacks it.
    void ShowPart(IconComponentType part, bool shown) const;

private:
    void BindParts();
    void WireButton(IconComponentType part, IconShowInfo::ClickAction IconShowInfo::*action);
    void Write(IconComponentType part, std::string text) const;
    void SetPicture(IconComponentType part, std::shared_ptr<Sprite> sprite) const;
    void LoadPicture(IconComponentType part, const std::string& path) const;

    void RefreshPictures() const;
    void RefreshMarks() const;
    void RefreshTexts() const;
    void RefreshStarsAndCount() const;
    void RefreshStarGauge() const;
    void RefreshLevel() const;
    void RefreshClass() const;
    void RefreshEquipment() const;

    std::array<ObjectHandle, kIconPartNames.size()> iconObjs_;
};

} // namespace velmora
