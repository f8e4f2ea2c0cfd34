/*
 * Checks that structs with listed fields turn into JSON and back without loss, and that errors say
 * where in the text they arose. Bowl nests lists, a map, an optional and an enum, so a round trip
 * passes through each of them. Reading is lenient unless strict is set.
 */
#include "engine/core/Json.h"

#include <gmock/gmock.h>

#include <map>

namespace engine {
namespace {

// The values are -1, 0, 8 and 9. The underscore only avoids the C++ keyword and is dropped in the
// text.
ENGINE_ENUM(Flavour, none = -1, tuna, default_ = 1 << 3, salmon);

struct Snack {
    Flavour flavour = Flavour::none;
    float weight = 0;

    ENGINE_FIELDS(flavour, weight);
};

struct Bowl {
    int64_t ticks = 0;
    int count = 7;
    std::optional<std::string> owner;
    std::vector<Snack> snacks;
    std::map<Flavour, bool> liked;

    ENGINE_FIELDS(ticks, count, owner, snacks, liked);
};

TEST(Json, WritesFieldsInOrderAndReadsThemBackExactly) {
    // The tick count is beyond 2^53, so a detour through double would lose its last digit.
    const Bowl bowl{639'000'000'000'000'001, 2, std::nullopt, {{Flavour::salmon, 0.1f}}, {{Flavour::default_, true}}};
    const std::string text = ToJson(bowl);
    // As a value the enum is written as its number, but as a map key by name.
    EXPECT_EQ(
        text,
        R"({"ticks":639000000000000001,"count":2,"owner":null,"snacks":[{"flavour":9,"weight":0.1}],"liked":{"default":true}})");
    EXPECT_EQ(ToJson(FromJson<Bowl>(ToJson(bowl, EnumStyle::Name))), text);
    // An unknown field is ignored here, and a missing one keeps its default of 7.
    EXPECT_EQ(FromJson<Bowl>(R"({"unknown": 1})").count, 7);
    EXPECT_TRUE(std::isinf(FromJson<Snack>(ToJson(Snack{{}, INFINITY})).weight));
}

TEST(Json, ErrorsNameTheSourceAndTheField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"snacks": [{}, {"flavour": "beef"}]})", "bowl: snacks[1].flavour: \"beef\" is no Flavour"},
        {R"({"count": 3000000000})", "bowl: count: expected a whole number"},
        {R"({"cuont": 1})", "bowl: cuont: there is no such field"},
        {R"({"snacks": 4})", "bowl: snacks: expected a list"},
        {R"({"count": )", "bowl: "},
        {std::string(100'000, '['), "nested too deeply"},
    };
    // The 100,000 open brackets have to end in an error at a depth limit, before recursion uses up
    // the stack.
    for (const auto& example : cases)
        EXPECT_THAT([&] { FromJson<Bowl>(example.first, {.source = "bowl", .strict = true}); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(example.second)));
}

} // namespace
} // namespace engine
