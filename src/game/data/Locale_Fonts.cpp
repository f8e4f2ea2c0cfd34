/*
 * Matches the font files installed on the device against a fixed list of names and hands the
 * matches to the text engine as fallbacks, so that scripts the game's own fonts lack can still be
 * drawn. The list holds names without folder or extension, so a match does not depend on where a
 * file lies or on its format. Control passes once through the installed files and, for each,
 * through the whole list; what remains afterwards is what Font was told and one log entry.
 */
#include "engine/ui/Font.h"
#include "game/data/Locale.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

// clang-format off
constexpr std::string_view FONT_DEFINE[] = {
    "NotoColorEmoji", "NotoSansCJK-Regular", "NotoNaskhArabic-Regular", "NotoSansAdlam-VF", "NotoSansAhom-Regular",
    "NotoSansArmenian-VF", "NotoSansAvestan-Regular", "NotoSansBalinese-Regular", "NotoSansBamum-Regular",
    "NotoSansBassaVah-Regular", "NotoSansBatak-Regular", "NotoSansBengali-VF", "NotoSansBhaiksuki-Regular",
    "NotoSansBrahmi-Regular", "NotoSansBuginese-Regular", "NotoSansBuhid-Regular", "NotoSansCanadianAboriginal-Regular",
    "NotoSansCarian-Regular", "NotoSansChakma-Regular", "NotoSansCham-Regular", "NotoSansCherokee-Regular",
    "NotoSansCoptic-Regular", "NotoSansCuneiform-Regular", "NotoSansCypriot-Regular", "NotoSansDeseret-Regular",
    "NotoSansDevanagari-VF", "NotoSansEgyptianHieroglyphs-Regular", "NotoSansElbasan-Regular", "NotoSansEthiopic-VF",
    "NotoSansGeorgian-VF", "NotoSansGlagolitic-Regular", "NotoSansGothic-Regular", "NotoSansGrantha-Regular",
    "NotoSansGujarati-Regular", "NotoSansGunjalaGondi-Regular", "NotoSansGurmukhi-VF", "NotoSansHanifiRohingya-Regular",
    "NotoSansHanunoo-Regular", "NotoSansHatran-Regular", "NotoSansHebrew-Regular", "NotoSansImperialAramaic-Regular",
    "NotoSansInscriptionalPahlavi-Regular", "NotoSansInscriptionalParthian-Regular", "NotoSansJavanese-Regular",
    "NotoSansKaithi-Regular", "NotoSansKannada-VF", "NotoSansKayahLi-Regular", "NotoSansKharoshthi-Regular",
    "NotoSansKhmer-VF", "NotoSansKhojki-Regular", "NotoSansLao-Regular", "NotoSansLepcha-Regular",
    "NotoSansLimbu-Regular", "NotoSansLinearA-Regular", "NotoSansLinearB-Regular", "NotoSansLisu-Regular",
    "NotoSansLycian-Regular", "NotoSansLydian-Regular", "NotoSansMalayalam-VF", "NotoSansMandaic-Regular",
    "NotoSansManichaean-Regular", "NotoSansMarchen-Regular", "NotoSansMasaramGondi-Regular",
    "NotoSansMeeteiMayek-Regular", "NotoSansMeroitic-Regular", "NotoSansMiao-Regular", "NotoSansModi-Regular",
    "NotoSansMongolian-Regular", "NotoSansMro-Regular", "NotoSansMultani-Regular", "NotoSansMyanmar-Regular",
    "NotoSansNKo-Regular", "NotoSansNabataean-Regular", "NotoSansNewTaiLue-Regular", "NotoSansNewa-Regular",
    "NotoSansOgham-Regular", "NotoSansOlChiki-Regular", "NotoSansOldItalic-Regular", "NotoSansOldNorthArabian-Regular",
    "NotoSansOldPermic-Regular", "NotoSansOldPersian-Regular", "NotoSansOldSouthArabian-Regular",
    "NotoSansOldTurkic-Regular", "NotoSansOriya-Regular", "NotoSansOsage-Regular", "NotoSansOsmanya-Regular",
    "NotoSansPahawhHmong-Regular", "NotoSansPalmyrene-Regular", "NotoSansPauCinHau-Regular", "NotoSansPhagsPa-Regular",
    "NotoSansPhoenician-Regular", "NotoSansRejang-Regular", "NotoSansRunic-Regular", "NotoSansSamaritan-Regular",
    "NotoSansSaurashtra-Regular", "NotoSansSharada-Regular", "NotoSansShavian-Regular", "NotoSansSinhala-VF",
    "NotoSansSoraSompeng-Regular", "NotoSansSoyombo-VF", "NotoSansSundanese-Regular", "NotoSansSylotiNagri-Regular",
    "NotoSansSymbols-Regular-Subsetted", "NotoSansSyriacEastern-Regular", "NotoSansSyriacEstrangela-Regular",
    "NotoSansSyriacWestern-Regular", "NotoSansTagalog-Regular", "NotoSansTagbanwa-Regular", "NotoSansTaiLe-Regular",
    "NotoSansTaiTham-Regular", "NotoSansTaiViet-Regular", "NotoSansTakri-VF", "NotoSansTamil-VF",
    "NotoSansThaana-Regular", "NotoSansThai-Regular", "NotoSansTifinagh-Regular", "NotoSansUgaritic-Regular",
    "NotoSansVai-Regular", "NotoSansWancho-Regular", "NotoSansWarangCiti-Regular", "NotoSansYi-Regular",
    "Roboto-Regular"};
// clang-format on

} // namespace

// Nothing here remembers what was added, so a second call passes the same paths to Font again. A
// device with none of the listed fonts is no error: its paths are logged and no fallback is added.
void Locale::LoadSystemFont() {
    // The guard spans the whole walk, so a standard exception midway ends it without reaching the
    // caller. Fallbacks added before that point stay, and the list of paths is not logged.
    try {
        std::string paths;
        for (const std::string& path : Font::InstalledFiles()) {
            paths += path + '\n';
            // The stem drops the folder and the last extension: fonts/NotoSansThai-Regular.ttf
            // gives NotoSansThai-Regular, which is listed, while NotoSansThai-Bold.ttf gives a
            // name that is not.
            const std::string fontName = std::filesystem::path(path).stem();
            // Going on after a match adds no file twice, because no name is listed twice.
            // Fallbacks are added in the order of the installed files, not of the list.
            for (const std::string_view wanted : FONT_DEFINE)
                if (StringExtensions::EqualsIgnoreCase(fontName, wanted))
                    Font::AddFallback(path);
        }
        // Holds one path a line, including files that matched nothing, so the log shows what the
        // device offered.
        Log::Info(paths);
    } catch (const std::exception&) {
        Log::Error("Locale LoadSystemFont Fail");
    }
}

} // namespace velmora
