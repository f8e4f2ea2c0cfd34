/*
 * Turns the outcome of a lookup or a run into problems under one name. The lookups here pass what
 * they find through Expect, which adds to the problem list on failure and hands the result back.
 * Try does the same for code that reports by throwing or by logging an error, and ExpectTemplate
 * joins the two.
 */
#include "check/Subject.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "game/data/DM.h"
#include "game/data/SoundTables.h"
#include "game/data/TextTables.h"
#include "game/utility/StringExtensions.h"

namespace velmora {

void Subject::Try(const std::function<void()>& look) const {
    // The innermost subject is the one to blame.
    static const Subject* innermost = nullptr;
    const Subject* outer = std::exchange(innermost, this);
    // The sink is there only while look runs, so it hears just the errors that are logged in
    // between.
    const int sink = Log::AddSink([this](LogLevel level, std::string_view message) {
        // When a look calls Try on another subject, the outer sink may hear the message as well;
        // innermost then differs from its own subject, so it adds nothing.
        Expect(innermost != this || level < LogLevel::Error, "{}", message);
    });
    try {
        look();
    } catch (const std::exception& error) {
        // The exception stops here, so the two lines below still remove the sink and restore the
        // outer subject.
        Expect(false, "{}", error.what());
    }
    Log::RemoveSink(sink);
    innermost = outer;
}

bool Subject::ExpectText(std::string_view key) const {
    return Expect(DM::Instance->stringData.strIdDic.contains(key), "there is no text \"{}\"", key);
}

bool Subject::ExpectPicture(std::string_view path) const {
    return Expect(Resources::Exists(path, Sprite::kExtension), "there is no picture \"{}\"", path);
}

bool Subject::ExpectIcon(std::string_view path) const {
    // "Unit_long/a.b" becomes "Art/Icons/Unit_long/a/b".
    return ExpectPicture("Art/Icons/" + StringExtensions::Replace(path, ".", "/"));
}

bool Subject::ExpectClip(std::string_view path) const {
    return Expect(Resources::Exists(path, AudioClip::kExtension), "there is no sound \"{}\"", path);
}

bool Subject::ExpectSoundGroup(std::string_view groupId) const {
    return !ExpectGroup(DM::Instance->soundFileData.groupIdDataDic, groupId).empty();
}

ObjectHandle Subject::ExpectTemplate(std::string_view path) const {
    ObjectHandle loaded;
    // A missing file is not loaded, so it makes one problem and not two. The handle stays empty
    // then, and also when the load throws.
    if (Expect(Resources::Exists(path, ".json"), "there is no template \"{}\"", path))
        Try([&] { loaded = Templates::Load(path); });
    return loaded;
}

} // namespace velmora
