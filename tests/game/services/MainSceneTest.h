#pragma once

#include "engine/scene/Scenes.h"
#include "game/services/CameraManager.h"
#include "game/services/InputManager.h"
#include "support/game/TablesTest.h"

namespace velmora {

/// The cameras, event system and touch feedback of the real main scene, with an input manager but no start-up.
class MainSceneTest : public TablesTest {
protected:
    MainSceneTest() {
        for (const char* name : {"EventSystem", "Cameras", "TouchFeedback"}) {
            const ObjectHandle part = Instantiate(Templates::Load("Scenes/main")->Find(name));
            part->name = name;
        }
        input = SceneObject::Create("input")->AddComponent<InputManager>();
        camera = CameraManager::Instance;
        engine.RunFrames();
    }

    /// One frame for the press, one for the move and one for the release.
    void Swipe(Vec2 from, Vec2 to) {
        Input::FeedPress(0, from);
        Input::FeedMove(0, to);
        engine.RunFrames(2);
        Input::FeedRelease(0, to);
        engine.RunFrames();
    }

    Handle<InputManager> input;
    Handle<CameraManager> camera;
};

} // namespace velmora
