/*
 * Feeds damaged copies of valid data to the game, which must read each one or turn it down in an
 * orderly way. DamageFiles runs five kinds of damage in one child process, where they share a
 * random generator and an error log, and three of them the running game; the records and settings
 * are therefore put back before the next kind begins. DamageStore instead starts a new game for
 * each damaged store, because what it tests is the start itself. Results reach the parent through
 * shared memory.
 */
#include "drive/ScreenReader.h"
#include "engine/core/Files.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Resources.h"
#include "game/battle/skill/VLFileManager.h"
#include "game/data/DM.h"
#include "game/data/TableArchive.h"
#include "game/network/ApiRequests.h"
#include "game/record/SaveData.h"
#include "game/record/UserData.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"
#include "soak/Lives.h"
#include "soak/Soak.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// Numbers that a damaged or hostile file may hold where a small one belongs.
constexpr std::array kOddNumbers{"-1",    "0",       "2147483648", "-2147483649", "9223372036854775808",
                                 "1e308", "-1e-308", "NaN",        "0.5",         "99999999999999999999999"};
/// Bytes that mean something in JSON, so that insertions often still parse.
constexpr std::string_view kJsonBytes = "{}[]\",:-.0123456789eEtrufalsn \\";

/// Damages bytes in the ways that disks, editors and networks do: a flipped bit, a cut, an insertion, a piece
/// copied elsewhere, a number made odd, an end cut off.
std::string Mutate(std::string bytes, Rng& rng) {
    // One to three rounds of damage add up on the same bytes. An erase or a cut may leave nothing,
    // and the loop must end then, as there is no position left to draw.
    for (int times = Between(rng, 1, 3); times > 0 && !bytes.empty(); --times) {
        const auto at = static_cast<size_t>(Between(rng, 0, static_cast<int>(bytes.size()) - 1));
        const auto length = static_cast<size_t>(Between(rng, 1, 16));
        switch (Between(rng, 0, 5)) {
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << Between(rng, 0, 7))); break;
        // Near the end this removes fewer than length bytes, since erase stops at the last one.
        case 1: bytes.erase(at, length); break;
        case 2:
            // Each byte goes in front of the one before, all at the same position. About half come
            // from kJsonBytes, the others are any byte value.
            for (size_t i = 0; i < length; ++i)
                bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at),
                             Between(rng, 0, 1) ? kJsonBytes[Between(rng, 0, std::ssize(kJsonBytes) - 1)]
                                                : static_cast<char>(Between(rng, 0, 255)));
            break;
        // Copies up to 64 bytes, fewer near the end, to any position including the very end.
        case 3: bytes.insert(Between(rng, 0, std::ssize(bytes)), bytes.substr(at, length * 4)); break;
        case 4: {
            // Takes the first run of digits from the position on, so a hit inside a number changes
            // only its tail: with the position on the 2 of 125, "-1" makes it 1-1. When the digits
            // reach the end of the text, the count computed from npos is huge and replace cuts it
            // to what is there.
            const size_t digits = bytes.find_first_of("0123456789", at);
            if (digits != bytes.npos)
                bytes.replace(digits, bytes.find_first_not_of("0123456789", digits) - digits,
                              kOddNumbers[Between(rng, 0, std::ssize(kOddNumbers) - 1)]);
            break;
        }
        // Keeps only the bytes before the position; at 0 nothing is left.
        default: bytes.resize(at);
        }
    }
    return bytes;
}

/// How the game took a damaged input: refused it with a reason, or read it. An empty reason is no reason.
struct Outcomes {
    int refused = 0;
    int read = 0;

    // Work that returns counts as read. The Fail for an empty reason is thrown from inside the
    // handler, so it is not counted as a refusal but leaves Try and ends the run.
    template <class Work> void Try(Work&& work) {
        try {
            work();
            ++read;
        } catch (const std::exception& error) {
            if (std::string_view(error.what()).empty())
                Fail("a damaged input was refused without a reason");
            ++refused;
        }
    }

    std::string Tell(std::string_view what) const {
        return fmt::format("{} {} ({} refused with a reason, {} read)", refused + read, what, refused, read);
    }
};

/// Stored records go through the loader of the game's start, and the game then goes on with whatever it loaded.
std::string DamageRecords(Driver& game, LoggedErrors& errors, Rng& rng, int count) {
    // A copy, because the loop replaces the current record while this one must stay whole for the
    // restore at the end.
    const Packet_User fallback = UserData::MyUserData->user;
    const std::string original = fallback.ToJsonText();
    const std::string key = UserData::RecordKey(fallback.userSid);
    const std::string unreadable = UserData::UnreadableRecordKey(fallback.userSid);
    int keptAside = 0;
    for (int i = 0; i < count; ++i) {
        StoredSettings::SetString(key, Mutate(original, rng));
        // Clears the mark of the round before; otherwise one unreadable record would be counted
        // again in each later round.
        StoredSettings::Delete(unreadable);
        UserData::SetMyData(UserData::LoadUserData(fallback.userSid, fallback));
        keptAside += StoredSettings::Has(unreadable);
        // A record may load and still hold values that fail only once screens and battles use
        // them, so a few random actions follow each load.
        for (int action = 0; action < 3; ++action)
            ActAtRandom(game, rng);
        ReturnToLobby(game);
        errors.Check();
    }
    // The settings and replies that follow use the same game, and the replies embed this record.
    UserData::SetMyData(fallback);
    UserData::MyUserData->SaveUserData();
    return fmt::format("{} records ({} kept aside for a new player's, {} read and played)", count, keptAside,
                       count - keptAside);
}

/// The device's own settings, read and applied as the game's start does; a damaged one gives way to the defaults.
std::string DamageSettings(Driver& game, LoggedErrors& errors, Rng& rng, int count) {
    constexpr char kKey[] = "localsetting";
    const std::string original = StoredSettings::GetString(kKey);
    Outcomes outcomes;
    for (int i = 0; i < count; ++i) {
        const std::string damaged = Mutate(original, rng);
        // This direct parse only supplies the figures. The same text then goes through the stored
        // settings and the game's own loader, where a logged fault fails the run.
        outcomes.Try([&] { FromJson<LocalSettings>(damaged); });
        StoredSettings::SetString(kKey, damaged);
        VelmoraManager::settings = SaveData::LoadLocalSetting();
        VelmoraManager::settings.RefreshGraphicSettings();
        game.RunFrames(2);
        errors.Check();
    }
    // Applies the undamaged settings again, so that the last damaged ones do not affect what runs
    // next.
    StoredSettings::SetString(kKey, original);
    VelmoraManager::settings = SaveData::LoadLocalSetting();
    VelmoraManager::settings.RefreshGraphicSettings();
    return outcomes.Tell("local settings");
}

/// The packed tables: their bytes damaged, or the JSON of one table inside them.
std::string DamageArchives(Rng& rng, int count) {
    const auto secret = TableArchive::Secret::Load(Resources::Root());
    const auto read = [](std::string_view resource) {
        return Resources::ReadBytes(resource, TableArchive::kExtension).value();
    };
    // Both archives are read once; Mutate takes its input by value, so each round starts from
    // whole bytes.
    const std::string game = read(TableArchive::kGameResource);
    const std::string strings = read(TableArchive::kStringResource);
    Outcomes outcomes;
    for (int i = 0; i < count; ++i) {
        // Even rounds damage the packed bytes, which may be turned down before any table is
        // parsed. Odd rounds unpack whole archives and damage the text of one table, so that the
        // damage reaches the code that reads tables.
        const bool damagesBytes = i % 2 == 0;
        outcomes.Try([&] {
            TableSet tables;
            TableArchive::AppendTableData(tables.texts, damagesBytes ? Mutate(game, rng) : game, secret);
            TableArchive::AppendTableData(tables.texts, strings, secret);
            if (!damagesBytes) {
                auto table = std::next(tables.texts.begin(), Between(rng, 0, std::ssize(tables.texts) - 1));
                table->second = Mutate(table->second, rng);
            }
            // Building it is the test: what the constructor throws counts as a refusal, and the
            // object is dropped at once.
            const DM standalone(tables);
        });
    }
    return outcomes.Tell("archives");
}

// Picks a random skill file each round and parses a damaged copy of its text directly, without the
// running game. The list of files must not be empty, as an index is drawn from it.
std::string DamageSkills(Rng& rng, int count) {
    const std::vector<std::string> files = Resources::List(VLFileManager::DataPath, ".json");
    Outcomes outcomes;
    for (int i = 0; i < count; ++i) {
        const std::string& file = files[Between(rng, 0, std::ssize(files) - 1)];
        const std::string text = Resources::ReadBytes(file, ".json").value();
        outcomes.Try([&] { VLFileManager::ParseSkillSaveData(Mutate(text, rng), {.source = file, .strict = true}); });
    }
    return outcomes.Tell("skill files");
}

/// Replies as a login server and a game server send them, for the requests that take the most from them.
std::string DamageReplies(Driver& game, LoggedErrors& errors, Rng& rng, int count) {
    // The player's own record goes into the first reply, so that most of that reply's bytes are
    // real data.
    const std::string record = UserData::MyUserData->user.ToJsonText();
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<NetRequestBase>()>>> replies{
        {R"({"netResult": "Success", "seq": 3, "tick": 639036000000000000, "userData": {"user": )" + record + "}}",
         [] { return std::make_shared<NetRequest_GetUserInfo_c2g>(); }},
        {R"({"netResult": "AuthL_ConnectToGameServer", "authCodeL": "c0de", "url": "https://localhost", "dataVer": 1})",
         [] { return std::make_shared<NetRequest_Auth_c2l>(AuthPacket_c2l{}); }},
        {R"({"netResult": "Success", "serverType": "Test", "e": {"emergencyType": "ShowNotice", "noticeText": "t"}})",
         [] { return std::make_shared<NetRequest_Auth_c2g>(AuthPacket_c2g{}); }},
    };
    int dialogs = 0;
    for (int i = 0; i < count; ++i) {
        // The replies take turns: of four rounds, the first and the last use the user info reply.
        // Each round makes a new request, so none carries over what an earlier reply left in it.
        const auto& [reply, makeRequest] = replies[i % replies.size()];
        const bool scrambled = Between(rng, 0, 3) == 0;
        // The transport reports success with status 200, so that only the body is at fault.
        makeRequest()->ProcessResult({.result = HttpResult::Success, .status = 200, .body = Mutate(reply, rng)},
                                     scrambled);
        game.RunFrames(2);
        // Has to be counted before the return to the lobby, which goes on until no popup is open.
        dialogs += !UIManager::Instance->modalPopupList.empty();
        ReturnToLobby(game);
        errors.Check();
    }
    return fmt::format("{} server replies ({} answered with a dialog)", count, dialogs);
}

} // namespace

std::string DamageFiles(const SoakPlan& plan) {
    // A fixed array, as a string filled in the child would be lost with it; a longer summary is
    // cut off.
    Shared<std::array<char, 1024>> told;
    Lives::Run([&] {
        const TempFolder folder;
        LoggedErrors errors({}, LogLevel::Exception);
        Driver game({.dataFolder = folder.Path(), .seed = plan.seed, .tutorials = false});
        game.WaitForLobby();
        Rng rng(plan.seed);
        // A braced list is evaluated from left to right, so the shared generator serves the five
        // kinds in the same order on every run with the same seed.
        const std::string lines[] = {DamageRecords(game, errors, rng, plan.mutations),
                                     DamageSettings(game, errors, rng, plan.mutations),
                                     DamageArchives(rng, plan.mutations), DamageSkills(rng, plan.mutations),
                                     DamageReplies(game, errors, rng, plan.mutations)};
        // The archives and skills do not check the log themselves; what they caused shows up in
        // the replies' checks or at the latest here.
        errors.Check();
        fmt::format_to_n(told->data(), told->size() - 1, "{}; {} errors logged", Join("; ", lines),
                         errors.ExpectedCount());
    });
    return told->data();
}

std::string DamageStore(const SoakPlan& plan) {
    const TempFolder made;
    Lives::Run([&] {
        Driver game({.dataFolder = made.Path(), .seed = plan.seed, .tutorials = false});
        game.WaitForLobby();
        UserData::MyUserData->user.gold = 777;
        UserData::MyUserData->SaveUserData();
    });
    // Read only after the life has ended, when no game is writing the file any more.
    const std::string store = ReadFile(made / "settings.db").value();
    Rng rng(plan.seed);
    // Refused with a message for the player, set aside for a new player's, or read.
    Shared<std::array<int, 3>> outcomes;
    for (int i = 0; i < plan.storeMutations; ++i) {
        // A new folder for each round, so that a store set aside earlier is not counted for a
        // later one.
        const TempFolder folder;
        WriteFile(folder / "settings.db", Mutate(store, rng));
        Lives::Run([&] {
            try {
                LoggedErrors errors;
                Driver game({.dataFolder = folder.Path(), .seed = plan.seed, .tutorials = false});
                game.WaitForLobby();
                errors.Check();
            } catch (const std::exception& error) {
                // Only a refusal with this message is an accepted outcome. Other exceptions, such
                // as the one errors.Check() throws, go on to fail the life.
                if (!std::string_view(error.what()).starts_with("The saved data in"))
                    throw;
                ++(*outcomes)[0];
                return;
            }
            // Reached only when the game got to the lobby without a logged error; the file set
            // aside tells whether it did so with a new store or with the damaged one.
            ++(*outcomes)[fs::exists(folder / "settings.db.damaged") ? 1 : 2];
        });
    }
    return fmt::format("{} settings stores ({} refused with a message, {} set aside, {} read)", plan.storeMutations,
                       (*outcomes)[0], (*outcomes)[1], (*outcomes)[2]);
}

} // namespace velmora
