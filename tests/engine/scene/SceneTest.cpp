/*
 * Exercises the life of scene objects: hook order, handles, rosters, parenting, copying,
 * templates, resource paths and scene loading. Most hook tests run frames and then compare the
 * trace that Probe gathers. Time settings, the resource root, rosters and scene events are reached
 * through static members, so each test sets what it relies on before running frames or loading.
 */
#include "Probe.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {

ENGINE_COMPONENT(Probe);

namespace {

using SceneTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

/// Stands in the roster of its kind while it runs, as the engine's renderers and colliders do.
struct Listed : Component {
    // The roster holds a plain pointer, so leaving must come before destruction; OnDisable does,
    // as it runs ahead of OnDestroy. Enabling again joins at the end.
    void OnEnable() override { Roster<Listed>::Join(this); }
    void OnDisable() override { Roster<Listed>::Leave(this); }
};

TEST_F(SceneTest, HooksRunInOrderThroughALife) {
    Time::SetFixedStep(1.f / 60);
    const ObjectHandle a =
        Spawn(R"({"name": "a", "active": false, "children": [{"name": "b", "components": {"Probe": {}}}]})");
    a->AddComponent<Probe>();
    // Nothing is created while the root is inactive, whether the probe came from the template or
    // was added later.
    EXPECT_EQ(Probe::TakeTrace(), "");
    a->SetActive(true);
    // Creation finishes for the whole tree before enabling starts, so a hook that enables can
    // count on its children having been created.
    EXPECT_EQ(Probe::TakeTrace(), "a.create b.create a.enable b.enable ");
    engine.RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "a.first b.first a.fixed b.fixed a.update b.update a.late b.late ");

    a->Find("b")->SetActive(false);
    a->Find("b")->SetActive(true);
    // Destroy without a delay still lets the object live through the next frame's update and late
    // update. Scale 0 removes the fixed step, and toggling b repeats neither "create" nor "first".
    Destroy(a);
    Time::SetScale(0);
    engine.RunFrames();
    EXPECT_EQ(Probe::TakeTrace(),
              "b.disable b.enable a.update b.update a.late b.late a.disable a.destroy b.disable b.destroy ");
}

TEST_F(SceneTest, TheTimeScaleChangesTheNumberOfFixedSteps) {
    Time::SetFixedStep(1.f / 60);
    Time::SetScale(3);
    SceneObject::Create("a")->AddComponent<Probe>();
    engine.RunFrames();
    // A frame of 1/60 s at scale 3 covers 3/60 s, which makes three fixed steps.
    EXPECT_THAT(Probe::trace, HasSubstr("a.first a.fixed a.fixed a.fixed a.update"));
}

TEST_F(SceneTest, AStaleHandleIsFalseAndThrowsEvenAfterItsSlotIsReused) {
    const ObjectHandle object = SceneObject::Create("a");
    const Handle<Probe> probe = object->AddComponent<Probe>();
    Destroy(object, 0.5f);
    engine.RunFor(0.4f);
    EXPECT_TRUE(object);
    engine.RunFor(0.2f);
    // A new object and probe may take over the freed slots; the old handles must not resolve to
    // them.
    SceneObject::Create("b")->AddComponent<Probe>();
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
    EXPECT_THAT([&] { probe->number = 1; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Handle<Probe> was used after")));
}

TEST_F(SceneTest, AHookThatDestroysItsObjectAndThrowsEndsOnlyItself) {
    const ObjectHandle a = SceneObject::Create("a");
    a->AddComponent<Probe>()->onUpdate = [a] {
        // The object goes at once, in the middle of its own update, and then the hook throws. It
        // gets no late update, while b still receives its full frame.
        DestroyNow(a);
        Fail("hairball");
    };
    SceneObject::Create("b")->AddComponent<Probe>();
    const ExpectedLog expected("hairball");
    engine.RunFrames();
    EXPECT_THAT(Probe::trace, testing::EndsWith("a.update a.disable a.destroy b.update b.late "));
}

TEST_F(SceneTest, ARosterKeepsTheOrderOfEnablingThroughLeavesAndComebacks) {
    std::vector<ObjectHandle> objects;
    std::vector<Listed*> listed;
    for (const char* name : {"a", "b", "c", "d"}) {
        objects.push_back(SceneObject::Create(name));
        listed.push_back(objects.back()->AddComponent<Listed>().Get());
    }
    objects[1]->SetActive(false);
    objects[2]->SetActive(false);
    objects[1]->SetActive(true);
    // b and c left and only b came back, so it now stands behind d, which never left.
    EXPECT_THAT(Roster<Listed>::Members(), ElementsAre(listed[0], listed[3], listed[1]));

    // Leaving again, at once or long after, or without ever joining, takes no other's place.
    objects[3]->SetActive(false);
    Roster<Listed>::Leave(listed[3]);
    Roster<Listed>::Leave(listed[2]);
    objects.push_back(SceneObject::Create("idle"));
    objects.back()->SetActive(false);
    // The object is inactive, so adding the component does not enable it and it has never joined.
    Roster<Listed>::Leave(objects.back()->AddComponent<Listed>().Get());
    EXPECT_THAT(Roster<Listed>::Members(), ElementsAre(listed[0], listed[1]));

    // After many comings and goings, every member's place is still known.
    for (int round = 0; round < 100; ++round) {
        objects[2]->SetActive(true);
        objects[2]->SetActive(false);
    }
    objects[2]->SetActive(true);
    objects[0]->SetActive(false);
    EXPECT_THAT(Roster<Listed>::Members(), ElementsAre(listed[1], listed[2]));
    for (const ObjectHandle& object : objects)
        DestroyNow(object);
    EXPECT_THAT(Roster<Listed>::Members(), testing::IsEmpty());
}

TEST_F(SceneTest, ARosterThatNobodyAsksForHoldsNoMoreEmptyPlacesThanMembers) {
    std::vector<ObjectHandle> objects;
    std::vector<Listed*> listed;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(SceneObject::Create("spark"));
        // Get yields the bare pointer, which is what the roster's members are compared with.
        listed.push_back(objects.back()->AddComponent<Listed>().Get());
    }
    ASSERT_THAT(Roster<Listed>::Members(), testing::SizeIs(300));
    // Sparks go and come in a crowd that stays; then all but the first three go, the last first.
    for (int round = 0; round < 50; ++round)
        for (int i = 0; i < 300; i += 7) {
            objects[i]->SetActive(false);
            // One spark is off here, leaving 299 members. The 43 sparks chosen per round make 2150
            // comebacks in 50 rounds, so places left empty must be reclaimed without a call to
            // Members.
            ASSERT_LE(Roster<Listed>::Places(), 2 * 299u) << "round " << round << ", spark " << i;
            objects[i]->SetActive(true);
        }
    // Once spark i is off, i members remain. Stopping at 3 also keeps the unsigned counter from
    // wrapping below zero.
    for (size_t i = 299; i >= 3; --i) {
        objects[i]->SetActive(false);
        ASSERT_LE(Roster<Listed>::Places(), 2 * i) << "spark " << i;
    }
    // Spark 0 left and rejoined in each round, so it stands behind 1 and 2, which stayed
    // throughout.
    EXPECT_THAT(Roster<Listed>::Members(), ElementsAre(listed[1], listed[2], listed[0]));
    for (const ObjectHandle& object : objects)
        DestroyNow(object);
    EXPECT_EQ(Roster<Listed>::Places(), 0u);
}

TEST_F(SceneTest, ReparentingKeepsThePoseAskedForAndRefusesCycles) {
    const ObjectHandle parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const ObjectHandle child = Spawn(R"({"position": [0, 0, 1]})");
    child->SetParent(parent, false);
    // Passing false keeps the local pose: one unit forward is doubled by the scale, turned to +x
    // by the 90 degrees and added to 10, giving 12.
    EXPECT_LT(Distance(child->Position(), Vec3(12, 0, 0)), 1e-5f);
    child->SetParent({});
    // Without the flag the world pose is kept both on detaching and on attaching, so the local
    // position comes back to one unit forward.
    child->SetParent(parent);
    EXPECT_LT(Distance(child->LocalPosition(), kForward), 1e-5f);
    EXPECT_EQ(child->WorldScale(), Vec3(2));
    parent->SetPosition(kZero);
    EXPECT_LT(Distance(child->Position(), Vec3(2, 0, 0)), 1e-5f);
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::runtime_error);
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    // References are written as paths: "." is the object itself, ".." its parent, and "c" is found
    // although it lies two levels down.
    const ObjectHandle original = Spawn(R"({"name": "a", "components": {"Probe": {"number": 4, "others": ["c", "."]}},
        "children": [{"name": "b", "children": [{"name": "c", "components": {"Probe": {"friend": "..", "enabled": false}}}]}]})");
    const ObjectHandle outsider = SceneObject::Create("outsider");
    original->GetComponent<Probe>()->friend_ = outsider;

    const ObjectHandle copy = Instantiate(original);
    const Handle<Probe> outer = copy->GetComponent<Probe>();
    const Handle<Probe> inner = copy->Find("b/c")->GetComponent<Probe>();
    EXPECT_EQ(copy->name, "a(Clone)");
    EXPECT_EQ(outer->number, 4);
    EXPECT_EQ(outer->friend_, outsider);
    // References within the copied tree move to the matching parts of the copy, in the same order.
    // The outsider is not part of that tree and stays shared.
    EXPECT_EQ(outer->others, (std::vector{inner, outer}));
    EXPECT_EQ(inner->friend_, copy->Find("b"));
    EXPECT_FALSE(inner->IsEnabled());
}

TEST_F(SceneTest, ABrokenTemplateNamesItsFileAndObject) {
    Resources::SetRoot(dataFolder.Path());
    // Each pair is a member placed in child b and a piece of the error it must cause. The misspelt
    // "nubmer" has to stay, since the correct name would load without an error.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Nope": {}})", "t.json: \"t/b\": components.Nope: there is no such component"},
        {R"("components": {"Probe": {"nubmer": 1}})", "t.json: \"t/b\": Probe: nubmer: there is no such field"},
        {R"("components": {"Probe": {"friend": "z"}})", "there is no object \"z\""},
        {R"("components": {"Probe": {"others": [".."]}})", "\"t\" has no Probe"},
        {R"("template": "t")", "contains itself"},
    };
    for (const auto& [member, message] : cases) {
        WriteFile(dataFolder / "t.json", R"({"name": "t", "children": [{"name": "b", )" + member + "}]}");
        EXPECT_THAT([] { Templates::Load("t"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
    // A file that does not exist gives an empty result, unlike a broken one, which throws.
    EXPECT_FALSE(Templates::Load("missing"));
}

TEST_F(SceneTest, ResourcePathsTakeDotsAndBackslashesButStayBelowTheRoot) {
    WriteFile(dataFolder / "root/a/b.c.json", "{}");
    // This file exists just above the root, so the failed load below shows that the path was
    // refused and not merely unmatched.
    WriteFile(dataFolder / "secret.json", "{}");
    Resources::SetRoot(dataFolder / "root");
    EXPECT_TRUE(Templates::Load("a\\b.c"));
    EXPECT_FALSE(Templates::Load("a/../../secret"));
    // Listed names are relative to the root and lack the extension, the same form that Load takes.
    EXPECT_THAT(Resources::List("a", ".json"), testing::ElementsAre("a/b.c"));
}

TEST_F(SceneTest, SceneNoticesComeInRequestOrderAfterAWholeFrame) {
    Resources::SetRoot(dataFolder.Path());
    WriteFile(dataFolder / "Scenes/one.json", R"({"children": [{"name": "cat"}, {"name": "kept"}]})");
    WriteFile(dataFolder / "Scenes/two.json", R"({"children": [{"name": "box", "children": [{"name": "cat"}]}]})");
    std::string notices;
    Scenes::loaded.Add([&](Handle<Scene> scene) { notices += '+' + scene->name; });
    Scenes::unloaded.Add([&](const std::string& name) { notices += '-' + name; });

    Scenes::Load("one");
    const auto second = Scenes::Load("two");
    // Loading is only requested above. The first frame passes without a notice, and the second
    // brings both in the order of the requests.
    engine.RunFrames();
    EXPECT_EQ(notices, "");
    engine.RunFrames();
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(Scenes::FindObject("cat")->Path(), "cat");
    // Both scenes hold a "cat"; the active scene decides which one is found.
    Scenes::SetActive(Scenes::Find("two"));
    EXPECT_EQ(Scenes::FindObject("cat")->Path(), "box/cat");

    // Must come before the unload, which otherwise takes "kept" along with the rest of scene one.
    Scenes::KeepAcrossLoads(Scenes::FindObject("kept"));
    Scenes::Unload("one");
    Scenes::Unload("two");
    engine.RunFrames(2);
    EXPECT_EQ(notices, "+one+two-one-two");
    EXPECT_FALSE(Scenes::FindObject("cat"));
    EXPECT_TRUE(Scenes::FindObject("kept"));
}

} // namespace
} // namespace engine
