#pragma once

#include "game/record/LocalSettings.h"
#include "game/ui/ui_base.h"

namespace velmora {

/// Picks the server world and the text language, both for the next start. It is a window, or else an object of the
/// title scene, whose loader waits for a world; there the choice holds at once and the popup cannot be left without
/// one.
class ui_select_server_popup : public ui_base {
public:
    UI_CONTROLS(code_btn_server_kr, code_btn_server_jp, code_btn_server_en, code_btn_server_tw, code_btn_lang_kr,
                code_btn_lang_jp, code_btn_lang_en, code_btn_lang_tw, code_btn_ok, code_btn_close);

    ServerWorldType serverWorldType = ServerWorldType::None;
    /// Its own copy: the settings in force stay as they are.
    LocalSettings setting;
    bool isOnMainSceneLoader = false;

    using ui_base::Init;
    /// For the opener to call.
    void Init(bool onMainSceneLoader);
    void Refresh();

    /// A world that is not available is no choice.
    void SelectServer(ServerWorldType world);
    void SelectLanguage(DeviceLanguage language);
    void OnClick_code_btn_ok();

private:
    std::array<std::pair<Handle<Button>, ServerWorldType>, 4> ServerButtons() const;
    std::array<std::pair<Handle<Button>, DeviceLanguage>, 4> LanguageButtons() const;
};

} // namespace velmora
