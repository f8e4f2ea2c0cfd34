#pragma once

#include "game/network/Packets.h"
#include "game/utility/Prelude.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace velmora {

/// The component of the title scene. It loads the main scene, follows its start-up on the bar, carries the title
/// picture over into it and opens the login window, whose closing removes the picture.
class MainSceneLoader : public Component {
public:
    static inline bool startWithTitleScene = false;
    static inline bool loadingFinished = false;
    /// Holds the title picture and the loader once the title scene is gone.
    static inline ObjectHandle titleObj;
    /// What the configuration server said of the chosen world, if it was asked.
    static inline std::optional<ServerConfigData> serverConfig;

    int loadPercent = 0;
    /// The title's canvas; found by name unless the scene sets it.
    ObjectHandle code_obj_canvas;

    ENGINE_FIELDS(code_obj_canvas);
    /// The server wants a newer version of the game.
    bool popUpConfigServerUpdate = false;

    void AddLoadingPercent(int amount);

    static void DestroyTitleObject();
    static bool IsStartWithTitleScene() { return startWithTitleScene; }
    static bool AbleToStartGameInitializer() { return !startWithTitleScene || loadingFinished; }
    static void OnLoadingFinished() { loadingFinished = true; }
    /// The title picture once more, without its bar.
    static ObjectHandle LoadTitleObject();
    /// Empty unless the server is under maintenance and has a notice.
    static std::string GetConfigServerNotice();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    /// The parts of a title picture.
    struct Title {
        explicit Title(ObjectHandle root = {});
        void ShowVersion() const;
        void HideBar() const;

        ObjectHandle root;
        Handle<Slider> code_slider_loading;
        Handle<Text> code_text_percent;
        Handle<Text> code_text_version;
    };

    void ShowPercent(int percent);
    Routine LoadMainScene();
    Routine FollowStartUp();
    Routine LeaveTitleScene(std::string sceneName);
    static Routine PromptForUpdate();
    static Routine PromptMaintenance();

    Title title_;
};

} // namespace velmora
