#pragma once

#include "game/screens/randombox/ScreenEffectWindow.h"

namespace velmora {

enum class CampType : int;
struct UnitData;

/// Announces a hero without showing it: its camp's crest, then its line, written and spoken. It closes by itself.
class ui_random_box_character_dialogue : public ScreenEffectWindow {
public:
    UI_CONTROLS(code_obj_logo_darkBox, code_obj_logo_wildus, code_obj_logo_brightChuru, code_obj_logo_mystic,
                code_obj_logo_noble, code_text_pick_up_dialogue);

    void Init(const UIWindowInfo& info) override;
    void SetUnitData(const UnitData& hero);
    void OnClosed() override;

private:
    void ShowLogo(CampType camp) const;
    Routine Speak(const UnitData* hero);
};

} // namespace velmora
