#pragma once

#include "game/data/TableDataContainer.h"

namespace velmora {

/// One thing that a rule looks at, such as a row, an asset or a file. Every expectation that fails becomes a problem
/// under the thing's name. Each returns what it found, so that a rule can go on only where it makes sense.
class Subject {
public:
    Subject(std::string name, std::vector<std::string>& problems) : name_(std::move(name)), problems_(&problems) {}

    template <class... Args>
    bool Expect(bool holds, fmt::format_string<const Args&...> problem, const Args&... args) const {
        if (!holds)
            problems_->push_back(name_ + ": " + fmt::format(problem, args...));
        return holds;
    }

    /// Runs a part of a rule; an exception or a logged error in it is a problem too.
    void Try(const std::function<void()>& look) const;

    template <class Row> const Row* ExpectRow(const KeyedTableContainer<Row>& table, std::string_view id) const {
        const Row* row = table.Find(id);
        Expect(row != nullptr, "{} has no row \"{}\"", TypeName(typeid(Row)), id);
        return row;
    }

    /// The rows that a table groups under one id; empty when there are none.
    template <class Row> RowList<Row> ExpectGroup(const TextMap<RowList<Row>>& groups, std::string_view id) const {
        const auto group = groups.find(id);
        return Expect(group != groups.end(), "{} has no rows for \"{}\"", TypeName(typeid(Row)), id) ? group->second
                                                                                                     : RowList<Row>{};
    }

    bool ExpectText(std::string_view key) const;
    bool ExpectPicture(std::string_view path) const;
    /// A path below the icon folder, in which dots are slashes.
    bool ExpectIcon(std::string_view path) const;
    bool ExpectClip(std::string_view path) const;
    bool ExpectSoundGroup(std::string_view groupId) const;
    ObjectHandle ExpectTemplate(std::string_view path) const;

private:
    std::string name_;
    std::vector<std::string>* problems_;
};

} // namespace velmora
