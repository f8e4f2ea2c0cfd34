#pragma once

#include "engine/Engine.h"
#include "engine/scene/Templates.h"
#include "support/ExpectedLog.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace engine {

/// A test with a running, seeded engine that has no window and an empty data folder.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(Display display = Display::None)
        : engine({.dataFolder = dataFolder.Path(), .seed = 1, .display = display}) {}

    /// A live object tree from the text of a template.
    static ObjectHandle Spawn(std::string_view json, ObjectHandle parent = {}) {
        const ObjectHandle original = Templates::Parse(json, "test");
        const ObjectHandle copy = Instantiate(original, parent);
        copy->name = original->name;
        DestroyNow(original);
        return copy;
    }

    TempFolder dataFolder;
    Engine engine;
};

} // namespace engine
