#pragma once

#include "engine/core/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Interface.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace engine {

MATCHER_P4(IsArea, left, bottom, right, top, "") {
    *result_listener << fmt::format("({}, {}) to ({}, {})", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return Distance(arg.min, Vec2(left, bottom)) < 0.05f && Distance(arg.max, Vec2(right, top)) < 0.05f;
}

/// An event system and an overlay canvas whose units are the pixels of a 540 x 960 screen.
class InterfaceTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// The fields of a rectangle at these pixels from its parent's bottom left corner.
    static std::string Box(float x, float y, float width, float height) {
        return fmt::format(R"("Rectangle": {{"anchorMax": 0, "pivot": 0, "position": [{}, {}], "size": [{}, {}]}})", x,
                           y, width, height);
    }

    static ObjectHandle Add(ObjectHandle parent, std::string_view name, std::string_view components) {
        return Spawn(fmt::format(R"({{"name": "{}", "components": {{{}}}}})", name, components), parent);
    }

    static Area PixelsOf(ObjectHandle object) { return Rectangle::On(*object)->ScreenArea(); }

    static std::string TopmostNameAt(Vec2 pixel) {
        const std::vector<ObjectHandle> hits = Interface::Raycast(pixel);
        return hits.empty() ? "" : hits.front()->name;
    }

    /// Down and up inside one frame.
    void Tap(Vec2 pixel) {
        Input::FeedPress(0, pixel);
        Input::FeedRelease(0, pixel);
        engine.RunFrames(3);
    }

    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to) {
        Input::FeedPress(0, from);
        engine.RunFrames();
        for (float step = 1; step <= 10; ++step) {
            Input::FeedMove(0, Lerp(from, to, step / 10));
            engine.RunFrames();
        }
    }

    void Lift() {
        Input::FeedRelease(0, Input::MousePosition());
        engine.RunFrames();
    }

    Handle<EventSystem> events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    ObjectHandle canvas = Add({}, "canvas", R"("Canvas": {}, "Raycaster": {})");
};

} // namespace engine
