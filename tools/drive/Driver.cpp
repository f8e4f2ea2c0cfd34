/*
 * Runs the game on a clock that follows its own frames and feeds it input as a player's finger
 * would. The constructor stores settings and a first record before it runs frames towards the
 * title scene. Everything that takes time comes down to RunFrames: waits repeat it until a
 * condition or a deadline in game time, and each pointer step feeds one event and runs one frame.
 * The clock and the current user are global, so two drivers must not be alive at once.
 */
#include "drive/Driver.h"

#include "drive/ScreenReader.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/System.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/data/GameConfigData.h"
#include "game/record/GameConfigOfflineUserData.h"
#include "game/record/SaveData.h"
#include "game/record/UserData.h"
#include "game/utility/DateTime.h"
#include "game/utility/Format.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

constexpr float kPatienceSeconds = 1;

int64_t StartOfClock(const DriverOptions& options) {
    if (options.clock != 0)
        return options.clock;
    return options.seed ? DateTime(2026, 1, 5, 12).Ticks() : Clock::UtcTicks();
}

} // namespace

Driver::Driver(const DriverOptions& options)
    : game_({.dataFolder = options.dataFolder,
             .screenSize = options.size,
             .seed = options.seed,
             .display = options.canDraw ? Display::Offscreen : Display::None}),
      clockAtStart_(StartOfClock(options)) {
    PrepareDevice(options);
    if (options.record)
        StoreFirstRecord(*options.record);
    // The start is read anew at each call, which is how SkipClock takes effect. Since the function
    // holds `this`, the destructor has to take it away again.
    Clock::Replace([this] { return clockAtStart_ + std::llround(Time::UnscaledNow() * kTicksPerSecond); });
    WaitUntil([] { return Scenes::Find("title").WasSet(); }, 1);
}

Driver::~Driver() {
    Clock::Replace({});
    UserData::MyUserData = nullptr;
}

void Driver::PrepareDevice(const DriverOptions& options) {
    // Read once per process, before the next line overwrites it. Otherwise a driver without
    // tutorials would turn them off for the drivers after it too.
    static const bool tutorialsAsShipped = GameConfigData::Instance().isTutorialOn;
    GameConfigData::Instance().isTutorialOn = tutorialsAsShipped && options.tutorials;
    GameConfigData::Instance().isDeveloper = options.developer;

    const bool isKorean = options.language == "ko";
    System::locale = isKorean ? "ko_KR" : "en_US";
    const bool isFirstStart = !StoredSettings::Has("localsetting");
    // A first start goes on even without a language, so that English and the graphics preset get
    // stored.
    if (!isFirstStart && options.language.empty())
        return;
    LocalSettings settings = SaveData::LoadLocalSetting();
    settings.language = isKorean ? DeviceLanguage::Korean : DeviceLanguage::English;
    // The game would choose its preset, and with that its frame rate, by the machine that it runs on.
    if (isFirstStart)
        settings.SetGraphicSettingMenu(GraphicSettingType::High);
    SaveData::SaveLocalSetting(settings);
}

void Driver::StoreFirstRecord(const std::string& json) {
    const JsonDocument given(json, "the record");
    if (!given.Root().is_object())
        Fail("The record must be a JSON object");
    if (StoredSettings::GetString("UserAccount", "-1") == "-1")
        StoredSettings::SetString("UserAccount", "1");
    const std::string key = UserData::RecordKey(Require(TryParse<int64_t>(StoredSettings::GetString("UserAccount"))));
    // An account that already has a record keeps it, so the given one counts only on the first run
    // with a data folder.
    if (StoredSettings::Has(key))
        return;

    Json record = Json::parse(GameConfigOfflineUserData::Load().userData.ToJsonText());
    // Replaces top-level members whole: a given object takes the place of the new player's object
    // and is not merged into it.
    record.update(given.Root());
    StoredSettings::SetString(key, record.dump());
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count && !System::QuitRequested(); ++i) {
        game_.RunFrames();
        frameEnded.Invoke();
    }
}

void Driver::Wait(float seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after each, ahead of the deadline,
    // so success on the last frame counts. The small margin keeps rounding from adding a frame:
    // 0.2 seconds at 60 frames a second is 12 frames, even if the sum falls just short.
    for (const double end = Time::UnscaledNow() + seconds - 1e-4; !condition(); RunFrames())
        if (Time::UnscaledNow() >= end || System::QuitRequested())
            return false;
    return true;
}

void Driver::WaitFor(const std::string& window, float seconds) {
    if (!WaitUntil([&] { return ScreenReader::IsOpen(window); }, seconds))
        Fail("{} did not open; open are: {}", window, Join(", ", ScreenReader::Windows()));
}

void Driver::WaitForLobby() {
    WaitFor("ui_main");
    WaitUntil([] { return !Scenes::FindObject("title_obj") && !ScreenReader::IsOpen("ui_loading"); });
}

void Driver::SkipClock(double seconds) {
    // Only the device's clock jumps; Time::UnscaledNow stays, so deadlines of waits are not
    // affected.
    const DateTime moved = DateTime(clockAtStart_).AddSeconds(seconds);
    clockAtStart_ = moved.Ticks();
    RunFrames();
}

Vec2 Driver::Locate(const std::string& name) {
    std::optional<ScreenReader::Control> control;
    WaitUntil(
        [&] {
            // Keeps the last look while taking a new one. A control is at rest when its centre
            // moved less than a pixel between two looks, so at least one frame has to pass.
            const auto before = std::exchange(control, ScreenReader::FindControl(name));
            return before && control && control->obstacle.empty() && Distance(before->centre, control->centre) < 1;
        },
        kPatienceSeconds);
    if (!control)
        Fail("there is no visible control {}; open are: {}", name, Join(", ", ScreenReader::Windows()));
    if (!control->obstacle.empty())
        Fail("{} cannot be tapped: {}", name, control->obstacle);
    return control->centre;
}

void Driver::TapAt(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Driver::Press(Vec2 pixel) {
    Input::FeedPress(0, pointer_ = pixel);
    RunFrames();
}

void Driver::Move(Vec2 pixel) {
    Input::FeedMove(0, pointer_ = pixel);
    RunFrames();
}

void Driver::Release() {
    Input::FeedRelease(0, pointer_);
    RunFrames();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    // At 60 frames a second, 0.3 seconds make 18 moves. There is at least one, so that even a drag
    // of no duration reaches `to` before the release.
    const int steps = std::max(RoundToInt(seconds * static_cast<float>(Time::TargetFrameRate())), 1);
    Press(from);
    for (int step = 1; step <= steps; ++step)
        Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Release();
}

void Driver::Type(const std::string& text) {
    Input::FeedText(text);
    RunFrames();
}

void Driver::Screenshot(const std::filesystem::path& file) {
    Graphics::Screenshot()->SavePng(file);
}

std::string Driver::Record() {
    if (!UserData::MyUserData)
        Fail("there is no record before the login");
    return UserData::MyUserData->user.ToJsonText();
}

} // namespace velmora
