/*
 * Checks which sounds the sound manager agrees to play, at what volume, and which clips it keeps
 * in memory. A play call returns a record of the sound, or an empty one when it is refused; unit
 * voices return a number instead, with 0 for nothing played. Volumes and the voice language come
 * from the shared settings, and clips come and go through the load, unload and reload calls.
 */
#include "game/services/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "game/services/VelmoraManager.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

class SoundManagerTest : public TablesTest {
protected:
    // The settings are static and would otherwise carry a volume or language over from the test
    // before.
    SoundManagerTest() { VelmoraManager::settings = {}; }

    static Handle<SoundManager> Create() { return SceneObject::Create("sound")->AddComponent<SoundManager>(); }
};

TEST_F(SoundManagerTest, ABurstOfOneSoundIsSoftenedAndThinnedOut) {
    const Handle<SoundManager> sound = Create();
    VelmoraManager::settings.soundVolumeDic[SoundType::SFX] = 1.5f;
    // Each repeat within a short time has 0.8 times the volume of the one before: 0.8 * 0.8 =
    // 0.64, then 0.512 and 0.4096. The fifth is refused.
    for (const float volume : {0.8f, 0.64f, 0.512f, 0.4096f})
        EXPECT_FLOAT_EQ(Require(sound->PlaySound("hit")).audioSource->volume, volume);
    EXPECT_FALSE(sound->PlaySound("hit"));
    EXPECT_FALSE(sound->PlaySound("no such sound"));

    // After 0.15 s the burst is forgotten and the sound starts at 0.8 again.
    engine.RunFor(0.15f);
    EXPECT_FLOAT_EQ(Require(sound->PlaySound("hit")).audioSource->volume, 0.8f);
    engine.RunFor(5);
    EXPECT_THAT(sound->ActiveSounds(SoundType::SFX), testing::IsEmpty());
}

TEST_F(SoundManagerTest, MusicIsNotRestartedAndAStaleRecordCannotStopItsSuccessor) {
    const Handle<SoundManager> sound = Create();
    const auto lobby = sound->PlaySound("main");
    ASSERT_TRUE(lobby);
    // The track is already playing, so asking for it again gives no record and lets it run on.
    EXPECT_FALSE(sound->PlaySound("main"));
    EXPECT_FALSE(sound->PlaySound("battle", kZero, 1, false, false)) << "only an important sound takes a busy source";

    const auto battle = sound->PlaySound("battle");
    // Both records now point to the same audio source, and only isReturned tells that the lobby's
    // is out of date. Stopping by the old record without that check would silence the battle
    // music.
    ASSERT_TRUE(battle && lobby->isReturned && battle->audioSource == lobby->audioSource);
    sound->StopSound(lobby);
    sound->ReloadSound(true, false);
    EXPECT_TRUE(battle->audioSource->IsPlaying());
}

TEST_F(SoundManagerTest, BattleOnlyAndOptionalClipsComeAndGo) {
    // The rows are replaced before the manager is created. One clip is needed only in battle, the
    // other can be left out to save memory.
    ReplaceTables({{"SoundFileData", R"([{"fileName": "hit", "soundGroupId": "hit", "battleUseOnly": true},
                                        {"fileName": "pop", "soundGroupId": "pop", "useOptimization": true}])"}});
    const Handle<SoundManager> sound = Create();
    const ExpectedLog emptied("no audioclip at");
    // The first argument keeps the battle clips, the second leaves out the optional ones. With
    // false and false "hit" is gone and "pop" stays; with true and true it is the other way round.
    sound->ReloadSound(false, false);
    EXPECT_TRUE(!sound->GetAudioClip("hit") && sound->GetAudioClip("pop"));
    sound->ReloadSound(true, true);
    EXPECT_TRUE(sound->GetAudioClip("hit") && !sound->GetAudioClip("pop"));
}

TEST_F(SoundManagerTest, AVoicePlaysOnceLoadedUnlessVoicesAreOff) {
    VelmoraManager::settings.voiceLanguage = DeviceLanguage::Korean;
    const Handle<SoundManager> sound = Create();
    // A voice that hasn't been loaded isn't fetched on demand: the call plays nothing and returns
    // 0.
    EXPECT_EQ(sound->PlayUnitVoice("013_nepe", "skill"), 0);
    sound->LoadUnitVoice("013_nepe", SoundManager::VoiceClipCategory::skill);
    EXPECT_GT(sound->PlayUnitVoice("013_nepe", "skill", 5), 0);
    EXPECT_EQ(sound->GetDuplicateSoundCount(SoundType::Voice, "cv.013_nepe.skill.01"), 1);

    VelmoraManager::settings.voiceLanguage = DeviceLanguage::Unknown;
    EXPECT_EQ(sound->PlayUnitVoice("013_nepe", "skill"), 0);
    // Switching voices off refuses new ones, but the voice that is already playing goes on.
    EXPECT_EQ(sound->ActiveSounds(SoundType::Voice).size(), 1);
}

TEST_F(SoundManagerTest, UnloadedVoicesAreFreedUnlessTheyStillPlay) {
    VelmoraManager::settings.voiceLanguage = DeviceLanguage::Korean;
    const Handle<SoundManager> sound = Create();
    sound->LoadUnitVoice("013_nepe", SoundManager::VoiceClipCategory::skill);
    // Weak pointers watch the clips without keeping them alive. That neither has expired below
    // shows that the loaded voices are held elsewhere.
    const std::weak_ptr<AudioClip> playing =
        Resources::Load<AudioClip>("AudioClip/VOICE/kr/013_nepe/cv.013_nepe.skill.01");
    const std::weak_ptr<AudioClip> idle =
        Resources::Load<AudioClip>("AudioClip/VOICE/kr/013_nepe/cv.013_nepe.skill.02");
    ASSERT_FALSE(playing.expired() || idle.expired());
    EXPECT_GT(sound->PlayUnitVoice("013_nepe", "skill", 0), 0);

    sound->UnloadUnitVoiceAll();
    // The clip being played outlives the unloading, while the idle one is freed at once. Even so,
    // the unit's voice can't be started again without loading.
    EXPECT_FALSE(playing.expired());
    EXPECT_TRUE(idle.expired());
    EXPECT_EQ(sound->PlayUnitVoice("013_nepe", "skill"), 0);
}

} // namespace
} // namespace velmora
