/*
 * Puts texts, pictures and templates found through Locale into the scene objects that carry these
 * components. OnEnable or OnCreate leads into an update method here, which looks the content up,
 * normally for the current language, and writes it straight into the object. A changed language
 * therefore shows only after the update has run again.
 */
#include "game/data/LocalisedComponents.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Locale.h"

namespace velmora {
namespace {

// Looks the owner's Text up once and keeps it in the component's field. With the field unset the
// owner must have one, as the result is dereferenced.
Text& BindText(Handle<Text>& uiText, const Component& owner) {
    if (!uiText)
        uiText = owner.Object()->GetComponent<Text>();
    return *uiText;
}

std::vector<FormatArgument> AsArguments(const std::vector<std::string>& parameters) {
    return {parameters.begin(), parameters.end()};
}

} // namespace

ENGINE_COMPONENT(LocaleText);
ENGINE_COMPONENT(LocaleTextLocal);
ENGINE_COMPONENT(TextLocalizer);
ENGINE_COMPONENT(LocaleImage);
ENGINE_COMPONENT(LocalePrefab);

void LocaleText::UpdateText() {
    BindText(uiText, *this).text = Locale::GetList(Locale::CurrentLanguage(), key, AsArguments(parameters));
}

void LocaleTextLocal::UpdateText() {
    UpdateText(Locale::CurrentLanguage());
}

void LocaleTextLocal::UpdateText(DeviceLanguage language) {
    BindText(uiText, *this).text = Locale::GetList(language, stringData, AsArguments(parameters));
}

void TextLocalizer::UpdateText() {
    if (uiTexts.empty())
        for (const auto& component : Object()->Components())
            if (Text* text = dynamic_cast<Text*>(component.get()))
                uiTexts.push_back(text);
    // A mismatch is logged, yet the shared indexes are still filled: 1 key with 2 texts sets the
    // first and leaves the second as it was.
    if (keys.size() != uiTexts.size())
        LogInvalid();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i >= uiTexts.size())
            return LogInvalid();
        // An empty key keeps the text that is already there.
        if (!keys[i].empty() && uiTexts[i])
            uiTexts[i]->text = Locale::Get(keys[i]);
    }
}

void TextLocalizer::LogInvalid() const {
    const ObjectHandle parent = Object()->Parent();
    Log::Error("Invalid TextLocalizer: {}/{}", parent ? parent->name : "", Object()->name);
}

void LocaleImage::UpdateImage() {
    if (const auto sprite = Locale::GetResource<Sprite>(key, &defaultLocaleData))
        Object()->GetComponent<Image>()->sprite = sprite;
}

void LocalePrefab::UpdatePrefab() {
    const ObjectHandle localised = Locale::GetResource<SceneObject>(key);
    if (!localised)
        return;
    const ObjectHandle instance = Instantiate(localised, original ? original->Parent() : Object());
    if (original) {
        instance->name = original->name;
        instance->SetSiblingIndex(original->SiblingIndex());
        // Comes last because the parent, name and sibling index are read from the old object
        // above.
        Destroy(original);
    }
    original = instance;
}

} // namespace velmora
