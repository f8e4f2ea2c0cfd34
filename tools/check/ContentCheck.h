#pragma once

#include "check/Subject.h"
#include "game/data/Tables.h"

namespace velmora {

/// Looks through the compiled content, with the game's own loaders, for mistakes that would fail silently or only deep
/// in play. It needs a running engine and loaded tables. A topic is one file of rules that registers itself:
///
///     void CheckCoupons(ContentCheck& check) {
///         check.ForEachRow(check.tables.couponData, [&](const CouponData& coupon, const Subject& row) {
///             row.ExpectGroup(check.tables.rewardData.rewardDict, coupon.rewardId);
///         });
///     }
///     const ContentTopic kCouponTopic("coupons", {CheckCoupons});
class ContentCheck {
public:
    /// The problems of the named topics, or of all, each as "where: what". `report`, when given, receives the
    /// figures that the rules tell.
    static std::vector<std::string> Run(const std::vector<std::string>& topics = {},
                                        std::vector<std::string>* report = nullptr);
    static std::vector<std::string> Topics();

    Subject About(std::string name) { return {std::move(name), problems_}; }
    /// A figure worth showing, which is not a problem.
    void Report(std::string line) { report_.push_back(std::move(line)); }

    template <class Row> Subject About(const TableDataContainer_NoId<Row>&) {
        return About("tables/" + TypeName(typeid(Row)));
    }

    /// Names the row by its file, its place in the file and its id.
    template <class Row> Subject About(const TableDataContainer_NoId<Row>& table, const Row& row) {
        std::string name = LocateRow(TypeName(typeid(Row)), &row - table.dataList.data());
        if constexpr (requires { row.strId; })
            name += " \"" + row.strId + "\"";
        return About(std::move(name));
    }

    template <class Row> void ForEachRow(const TableDataContainer_NoId<Row>& table, const auto& look) {
        for (const Row& row : table.dataList) {
            const Subject subject = About(table, row);
            subject.Try([&] { look(row, subject); });
        }
    }

    const DM& tables = *DM::Instance;

private:
    std::string LocateRow(const std::string& table, size_t index);

    std::vector<std::string> problems_;
    std::vector<std::string> report_;
    /// By table, the file and place of each row.
    TextMap<std::vector<std::string>> rowPlaces_;
};

/// Registers the rules of one topic.
struct ContentTopic {
    using Rule = void (*)(ContentCheck&);

    ContentTopic(std::string name, std::vector<Rule> rules);
};

/// Whether the unit is a hero that players can own.
bool IsPlayableHero(const UnitData& unit);

} // namespace velmora
