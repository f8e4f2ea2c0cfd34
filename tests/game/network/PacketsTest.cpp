/*
 * Checks the JSON form of packets in both directions: a request that writes its enumerations by
 * name, and a reply read from text with missing, null and unknown members.
 */
#include "game/network/Packets.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

TEST(PacketsTest, RequestsNameTheirEnumerationsAndRepliesKeepTheirDefaults) {
    EXPECT_THAT(
        ToJson(AuthPacket_c2g(), EnumStyle::Name),
        testing::StartsWith(R"({"seq":-1,"uid":"","authCode":"","serverServiceType":"Production","appVer":52,)"));

    const auto reply = FromJson<CheckServerPacket_l2c>(
        R"({"tick":638000000000000001,"gameData":"AQID","strData":null,"e":{"emergencyType":106},"new":1})");
    EXPECT_EQ(reply.netResult, NetResultType::InternalError);
    // A tick this large lies beyond 2^53, so reading it through a double would lose the final 1.
    EXPECT_EQ(reply.tick, 638'000'000'000'000'001);
    EXPECT_THAT(reply.gameData, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(reply.e.value().emergencyType, NetResultType::UnderMaintenance);
    EXPECT_FALSE(reply.serverConnectInfo);
}

} // namespace
} // namespace velmora
