/*
 * Turns a value and its maximum, or a span of time, into the bar's fill and text. The update
 * methods all end in UpdateProgress, which keeps the pair that Progress() divides.
 */
#include "game/ui/widgets/ProgressGauge.h"

#include "engine/scene/Templates.h"
#include "game/data/ColorData.h"
#include "game/data/Locale.h"
#include "game/network/NetworkManager.h"

namespace velmora {

ENGINE_COMPONENT(ProgressGauge);

void ProgressGauge::UpdateProgress(double current, double max) {
    current_ = static_cast<float>(current);
    max_ = static_cast<float>(max);
    // Only the picture is clamped: 15 of 10 fills the bar, while Progress() returns 1.5.
    progressImage->fillAmount = Clamp01(Progress());
}

void ProgressGauge::UpdateProgressAndText(int current, int max) {
    UpdateProgress(current, max);
    UpdateText(showText ? Format("{0}/{1}", current, max) : "");
}

// With a span of 10 hours, 4 of them gone and `addHours` 1, the bar is half full and the text
// reads 05:00:00.
void ProgressGauge::UpdateProgressTime(int64_t startTick, int64_t endTick, float addHours, bool writeText) {
    const int64_t now = NetworkManager::UtcNow().AddHours(addHours).Ticks();
    UpdateProgress(static_cast<double>(now - startTick), static_cast<double>(endTick - startTick));
    if (writeText)
        UpdateText(TimeSpan{endTick - now}.ToString(R"(hh\:mm\:ss)"));
}

void ProgressGauge::SetIcon(std::shared_ptr<Sprite> sprite) const {
    if (icon)
        icon->sprite = std::move(sprite);
}

void ProgressGauge::ShowIcon(bool show) const {
    if (icon)
        icon->Owner().SetActive(show);
}

// Paints the bar directly, so Progress() still reports the last update.
void ProgressGauge::SetUnitStarMax() const {
    progressImage->fillAmount = 1;
    progressImage->color = ColorData::Instance().maxGradeGraphColor;
    UpdateText(Locale::Get("ui.unitIcon.maxStar"));
}

} // namespace velmora
