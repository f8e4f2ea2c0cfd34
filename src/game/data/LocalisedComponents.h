#pragma once

#include "game/data/TextTables.h"
#include "game/utility/DeviceLanguage.h"

namespace engine {
class Text;
}

// Components that let a template show localised content without code of its own.
namespace velmora {

/// Fills a text from the string table whenever it is enabled.
class LocaleText : public Component {
public:
    const std::string& Key() const { return key; }
    void UpdateText();
    void OnEnable() override { UpdateText(); }

    /// The object's own text when unset.
    Handle<Text> uiText;
    std::string key;
    std::vector<std::string> parameters;

    ENGINE_FIELDS(uiText, key, parameters);
};

/// The same from a row that it carries itself, so that it works before the tables are loaded.
class LocaleTextLocal : public Component {
public:
    void UpdateText();
    void UpdateText(DeviceLanguage language);
    void OnEnable() override { UpdateText(); }

    Handle<Text> uiText;
    std::vector<std::string> parameters;
    StringData stringData;

    ENGINE_FIELDS(uiText, parameters, stringData);
};

/// Fills several texts, each from the key at the same index.
class TextLocalizer : public Component {
public:
    void UpdateText();
    void OnEnable() override { UpdateText(); }

    std::vector<Handle<Text>> uiTexts;
    std::vector<std::string> keys{""};

    ENGINE_FIELDS(uiTexts, keys);

private:
    void LogInvalid() const;
};

/// Gives its object's image the picture of the player's language, if there is one.
class LocaleImage : public Component {
public:
    const std::string& Key() const { return key; }
    void UpdateImage();
    void OnEnable() override { UpdateImage(); }

    std::string key;
    std::vector<std::string> parameters;
    LocaleData defaultLocaleData;

    ENGINE_FIELDS(key, parameters, defaultLocaleData);
};

/// Makes the template of the player's language, in the place of a placeholder or else as its own child.
class LocalePrefab : public Component {
public:
    void UpdatePrefab();
    void OnCreate() override { UpdatePrefab(); }

    /// The placeholder, and from then on the last instance made.
    ObjectHandle original;
    std::string key;
    std::vector<std::string> parameters;

    ENGINE_FIELDS(original, key, parameters);
};

} // namespace velmora
