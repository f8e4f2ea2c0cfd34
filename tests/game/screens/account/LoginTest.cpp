/*
 * Checks that the local account and its saved record outlast a restart, and that a stored account
 * which cannot be read as a number is replaced by a new one.
 */
#include "engine/platform/StoredSettings.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using LoginTest = GameTest;

TEST_F(LoginTest, TheLocalAccountAndItsRecordLastAcrossRuns) {
    const int64_t account = User().userSid;
    EXPECT_EQ(StoredSettings::GetString("UserAccount"), std::to_string(account));
    EXPECT_FALSE(ScreenReader::IsOpen("ui_login"));
    User().gem = 777;
    UserData::MyUserData->SaveUserData();

    Restart();
    EXPECT_EQ(User().userSid, account);
    EXPECT_EQ(User().gem, 777);
}

TEST_F(LoginTest, AStoredAccountThatIsNoNumberGivesANewOne) {
    // The second text has twenty digits, more than int64_t can hold, so an overflowing number must
    // be refused just as a word is.
    for (const char* stored : {"meow", "99999999999999999999"}) {
        const int64_t before = User().userSid;
        const ExpectedLog warning("UserAccount is not a number");
        StoredSettings::SetString("UserAccount", stored);
        Restart();
        EXPECT_GT(User().userSid, before);
        EXPECT_EQ(StoredSettings::GetString("UserAccount"), std::to_string(User().userSid));
    }
}

} // namespace
} // namespace velmora
