/*
 * Checks NetworkManager's request queue, server clock and single-instance rule without any server,
 * then the framing done by BytesQueue. Small coroutines take the place of real requests and note
 * when they start. Queued requests advance only as the engine runs frames, whereas a new server
 * time counts at once.
 */
#include "game/network/NetworkManager.h"

#include "game/network/BytesQueue.h"
#include "support/EngineTest.h"

#include <numeric>

namespace velmora {
namespace {

class NetworkManagerTest : public EngineTest {
protected:
    // The name is taken by value, because the body first runs after the caller's argument is gone.
    Routine Request(std::string name, bool throws = false) {
        started += name;
        co_await NextFrame();
        if (throws)
            Fail("transport broke");
    }

    Handle<NetworkManager> network = SceneObject::Create("network")->AddComponent<NetworkManager>();
    std::string started;
};

TEST_F(NetworkManagerTest, RunsRequestsOneAtATimeEvenAfterOneBreaks) {
    const ExpectedLog broke("transport broke");
    network->SendRequest(Request("a"));
    network->SendRequest(Request("b", true));
    network->SendRequest(Request("c"));
    EXPECT_EQ(started, "");
    engine.RunFrames(10);
    EXPECT_EQ(started, "a");
    // The first routine is long over, but its turn ends only with this call. The second ends its
    // turn by throwing, so the third starts without another call.
    network->OnEndRequest();
    engine.RunFrames(10);
    EXPECT_EQ(started, "abc");
}

TEST_F(NetworkManagerTest, TheClockFollowsTheServerAndNeverTakesAnOlderTime) {
    const DateTime noon(2030, 1, 1, 12);
    const auto secondsPastNoon = [&] { return (NetworkManager::UtcNow() - noon).TotalSeconds(); };
    EXPECT_NEAR((NetworkManager::UtcNow() - DateTime::UtcNow()).TotalSeconds(), 0, 60);

    // Pairs of response time and seconds past noon: 8 seconds add 2, 20 add 5 and 0.1 adds none.
    // No frame runs between setting and reading, so the comparison can be exact.
    for (const auto& [responseTime, offset] : {std::pair{0.1f, 0}, {8, 2}, {20, 5}}) {
        network->SetServerTime(noon.Ticks(), responseTime);
        EXPECT_EQ(secondsPastNoon(), offset);
    }
    engine.RunFor(10);
    EXPECT_NEAR(secondsPastNoon(), 15, 0.05);
    // The older time is not adopted, but the 10 seconds run since are dropped: the clock goes from
    // 15 back to 5 seconds past noon.
    network->SetServerTime(noon.AddHours(-1).Ticks(), 0);
    EXPECT_EQ(secondsPastNoon(), 5);

    EXPECT_ANY_THROW(network->SetServerTime(INT64_MAX, 0));
    EXPECT_EQ(secondsPastNoon(), 5);
}

TEST_F(NetworkManagerTest, ASecondManagerRemovesItself) {
    const ExpectedLog duplicated("Manager is duplicated!");
    const Handle<NetworkManager> second = SceneObject::Create("second")->AddComponent<NetworkManager>();
    engine.RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(NetworkManager::Instance == network);
}

TEST(BytesQueueTest, KeepsAFrameWholeWhileItWrapsAndGrows) {
    std::vector<uint8_t> payload(3000);
    std::iota(payload.begin(), payload.end(), 0);
    BytesQueue queue;
    queue.Enqueue(std::vector<uint8_t>(2046));
    // One unread byte stays behind, so the frame is written far into the buffer. EnqueueBytes puts
    // four length bytes before the payload, hence 4 + 3000 = 3004.
    queue.Clear(2045);
    queue.EnqueueBytes(payload);
    queue.Clear(1);
    ASSERT_EQ(queue.GetReadSizeIfExistEnoughDataToRead(), 3004);

    queue.Clear(4);
    std::vector<uint8_t> read(4000);
    read.resize(queue.Dequeue(read));
    EXPECT_EQ(read, payload);

    // Four bytes of 255 form the signed length -1.
    queue.Enqueue(std::vector<uint8_t>{255, 255, 255, 255, 1});
    EXPECT_EQ(queue.GetReadSizeIfExistEnoughDataToRead(), -1);
}

} // namespace
} // namespace velmora
