#pragma once

#include "game/data/TableDataContainer.h"

namespace velmora {

/// One text for each language that has a column. A column that a row leaves out is empty; only null means no text.
struct LanguageColumns : DataTable {
    std::optional<std::string> Korean = "", English = "", Japanese = "", ChineseSimplified = "";
    std::optional<std::string> ChineseTraditional = "", Russian = "", French = "", German = "", Spanish = "";
    std::optional<std::string> Portuguese = "";

    ENGINE_DERIVED_FIELDS(DataTable, Korean, English, Japanese, ChineseSimplified, ChineseTraditional, Russian, French,
                          German, Spanish, Portuguese);
};

/// A player-facing text under its key.
struct StringData : LanguageColumns {
    /// For a key that ends in "*": every row of that key, this one first. Otherwise empty.
    std::vector<StringData> randomString;
};

/// The text table. The rows of a starred key fold into its first row as random variants.
class StringDataContainer : public TableDataContainer<StringData> {
public:
    explicit StringDataContainer(std::vector<StringData> rows);
};

/// The resource path of a picture or template in each language.
struct LocaleData : LanguageColumns {
    std::string DefaultPath;

    ENGINE_DERIVED_FIELDS(LanguageColumns, DefaultPath);
};

class LocaleDataContainer : public TableDataContainer<LocaleData> {
public:
    using TableDataContainer::TableDataContainer;
};

} // namespace velmora
