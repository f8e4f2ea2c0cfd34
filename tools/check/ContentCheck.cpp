/*
 * Keeps the registry of topics, runs their rules and names rows by where they were written.
 * ContentTopic objects fill the registry as they are constructed; Run then passes one ContentCheck
 * through the chosen rules and returns the problems it gathered.
 */
#include "check/ContentCheck.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "pack/TableSources.h"

namespace velmora {

namespace {

TextMap<std::vector<ContentTopic::Rule>>& RulesByTopic() {
    // Being local, the map is built at its first use, so topics in other source files can register
    // during static initialization in any order.
    static TextMap<std::vector<ContentTopic::Rule>> rules;
    return rules;
}

// The places follow the order of the source files, which must match that of the loaded rows: with
// files of 2 and 3 rows, index 3 is "[1]" of the second.
std::vector<std::string> ListRowPlaces(const std::string& table) {
    const std::filesystem::path folder = ExecutableFolder() / "tables";
    std::vector<std::string> places;
    for (const std::filesystem::path& file : ListTableSources(folder, table)) {
        const size_t rowCount = JsonReader(JsonDocument(Require(ReadFile(folder / file))).Root(), {}).Size();
        for (size_t i = 0; i < rowCount; ++i)
            places.push_back(fmt::format("tables/{}[{}]", file.string(), i));
    }
    return places;
}

} // namespace

ContentTopic::ContentTopic(std::string name, std::vector<Rule> rules) {
    // A second topic of the same name replaces the rules of the first.
    RulesByTopic()[std::move(name)] = std::move(rules);
}

std::vector<std::string> ContentCheck::Topics() {
    std::vector<std::string> names;
    for (const auto& [name, rules] : RulesByTopic())
        names.push_back(name);
    return names;
}

std::vector<std::string> ContentCheck::Run(const std::vector<std::string>& topics, std::vector<std::string>* report) {
    ContentCheck check;
    // An unknown topic throws out of Run, as the lookup is outside Try.
    for (const std::string& topic : topics.empty() ? Topics() : topics)
        for (const ContentTopic::Rule rule : RulesByTopic().at(topic))
            check.About(topic).Try([&] { rule(check); });
    if (report)
        *report = std::move(check.report_);
    return check.problems_;
}

std::string ContentCheck::LocateRow(const std::string& table, size_t index) {
    const auto [places, isNew] = rowPlaces_.try_emplace(table);
    // Sources are read once per table, at its first row.
    if (isNew)
        places->second = ListRowPlaces(table);
    return index < places->second.size() ? places->second[index] : fmt::format("tables/{}[{}]", table, index);
}

bool IsPlayableHero(const UnitData& unit) {
    return unit.unitType == UnitType::hero && unit.isOpen && !unit.IsPlaceholder();
}

} // namespace velmora
