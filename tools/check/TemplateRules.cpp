/*
 * Offers the topic "templates", which checks the windows and then the templates of five folders.
 * Each template is loaded through a subject named by its path, so that load errors and missing
 * label texts land under the same name.
 */
#include "check/ContentCheck.h"

#include "engine/scene/Resources.h"
#include "game/data/LocalisedComponents.h"
#include "game/ui/WindowCheck.h"

namespace velmora {

namespace {

void CheckWindows(ContentCheck& check) {
    for (const std::string& problem : FindWindowProblems())
        check.About("ui").Expect(false, "{}", problem);
}

/// Loading a template finds its unknown components, fields and resources; what is left is its labels.
void CheckTemplates(ContentCheck& check) {
    for (const char* folder : {"BG", "CH", "Effect", "Scenes", "UI"}) {
        for (const std::string& path : Resources::List(folder, ".json")) {
            // The listed paths come without their ".json", which ExpectTemplate adds again, so
            // "a.sprite.json" shows up here as "a.sprite".
            if (path.ends_with(".sprite"))
                continue;
            const Subject file = check.About(path);
            // An empty handle has already left its problem, so there are no labels to look at.
            if (const ObjectHandle root = file.ExpectTemplate(path))
                for (const Handle<LocaleText> label : root->GetComponentsInChildren<LocaleText>(true))
                    if (!label->key.empty())
                        file.ExpectText(label->key);
        }
    }
}

const ContentTopic kTemplateTopic("templates", {CheckWindows, CheckTemplates});

} // namespace

} // namespace velmora
