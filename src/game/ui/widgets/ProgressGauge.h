#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// A bar that fills, with a text and perhaps an icon.
class ProgressGauge : public Component {
public:
    Handle<Image> icon;
    Handle<Image> progressImage;
    Handle<Text> progressText;
    bool showText = true;

    ENGINE_FIELDS(icon, progressImage, progressText, showText);

    /// 0 while there is no maximum.
    float Progress() const { return max_ != 0 ? current_ / max_ : 0; }
    void UpdateProgress(double current, double max);
    void UpdateProgressAndText(int current, int max);
    /// The way from one UTC tick to another, as it will be in `addHours`; the text is the time left.
    void UpdateProgressTime(int64_t startTick, int64_t endTick, float addHours, bool writeText);
    void UpdateText(std::string text) const { progressText->text = std::move(text); }
    void SetShowText(bool show) { showText = show; }
    void SetIcon(std::shared_ptr<Sprite> sprite) const;
    void ShowIcon(bool show) const;
    /// The look of a hero with every star.
    void SetUnitStarMax() const;

private:
    float current_ = 0;
    float max_ = 0;
};

} // namespace velmora
