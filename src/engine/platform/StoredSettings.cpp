/*
 * Keeps the settings in memory, with an SQLite file behind them. Open checks the file and reads
 * all of it; from then on the getters and setters touch only settingsStore, and each change notes
 * its key. Flush writes just the noted keys in one transaction, and Close flushes before it lets
 * go of the file. SQLite's failures travel as StoreError: Open moves a damaged file aside and
 * starts a new one, while Flush reports the error and returns false.
 */
#include "engine/platform/StoredSettings.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>
#include <variant>

namespace engine {
namespace {

namespace fs = std::filesystem;

using StoredValue = std::variant<int, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

struct StoreError : std::runtime_error {
    explicit StoreError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

    // SQLITE_ERROR is SQLite's general code, which also comes when the settings table lacks a
    // column that Read asks for. A locked file, for one, is not damage.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

int CheckedResult(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw StoreError(code);
    return code;
}

class SettingsFile {
public:
    explicit SettingsFile(const fs::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // SQLite can hand out a handle even when opening fails, and that has to be closed too, so
        // it is taken over before the check.
        database_.reset(opened);
        CheckedResult(result);
        sqlite3_busy_timeout(opened, 1000);
        // Reading comes first, so that nothing is written to a file that turns out to be damaged.
        const Statement check = Prepare("PRAGMA quick_check");
        if (CheckedResult(sqlite3_step(check.get())) != SQLITE_ROW || ColumnText(check, 0) != "ok")
            throw StoreError(SQLITE_CORRUPT);
    }

    StoredValues Read() {
        StoredValues values;
        // Without a column name this asks whether the table exists. A new file has none and reads
        // as empty.
        if (sqlite3_table_column_metadata(database_.get(), nullptr, "settings", nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr) != SQLITE_OK)
            return values;
        const Statement rows = Prepare("SELECT key, value FROM settings");
        while (CheckedResult(sqlite3_step(rows.get())) == SQLITE_ROW) {
            if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER)
                values[ColumnText(rows, 0)] = sqlite3_column_int(rows.get(), 1);
            else
                values[ColumnText(rows, 0)] = ColumnText(rows, 1);
        }
        return values;
    }

    void Write(const StoredValues& values, const std::set<std::string>& keys) {
        // The journal mode cannot change to WAL within a transaction, so it is set before BEGIN.
        // IMMEDIATE takes the write lock at once. If this line fails, no transaction is open, so
        // it can stay outside the try.
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN IMMEDIATE");
        try {
            Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)");
            for (const std::string& key : keys)
                WriteOne(key, values.contains(key) ? &values.at(key) : nullptr);
            Execute("COMMIT");
        } catch (const StoreError&) {
            // Not through Execute, which could throw and hide the first error.
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void WriteOne(const std::string& key, const StoredValue* value) {
        const Statement statement =
            Prepare(value ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
        BindText(statement, 1, key);
        // get_if gives null for a null value, so a DELETE, which has one parameter, gets no second
        // binding.
        if (const int* number = std::get_if<int>(value))
            CheckedResult(sqlite3_bind_int(statement.get(), 2, *number));
        else if (value)
            BindText(statement, 2, std::get<std::string>(*value));
        CheckedResult(sqlite3_step(statement.get()));
    }

    void Execute(const char* sql) { CheckedResult(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        CheckedResult(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    static void BindText(const Statement& statement, int index, const std::string& text) {
        // SQLITE_STATIC makes no copy: the text must stay in place until the statement is finished
        // with it.
        CheckedResult(
            sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static std::string ColumnText(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        // The length is asked for after the text, since converting a value to text can change it.
        return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, sqlite3_close};
};

// file is null while no store is open. changed may name keys that values no longer has; Write
// deletes their rows.
struct SettingsStore {
    std::unique_ptr<SettingsFile> file;
    StoredValues values;
    std::set<std::string> changed;
} settingsStore;

void MoveDamagedStoreAside(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    for (int n = 2; fs::exists(aside); ++n)
        aside = fmt::format("{}.damaged{}", file.string(), n);
    // The -wal and -shm files belong to the old database and must not lie beside a new one of the
    // same name. They keep their suffixes, as in "x.damaged-wal", so that the set still fits
    // together.
    for (const char* suffix : {"", "-wal", "-shm"})
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, aside + suffix);
    Log::Warning("The saved data was damaged. It has been kept as {}", aside);
}

void ReadStore(const fs::path& file) {
    auto opened = std::make_unique<SettingsFile>(file);
    // The file is kept only once everything was read; a throw closes it, so that it can then be
    // moved aside.
    settingsStore.values = opened->Read();
    settingsStore.file = std::move(opened);
}

template <class T> const T* FindStored(std::string_view key) {
    const auto found = settingsStore.values.find(key);
    // A value of the other type counts as absent, so GetInt on a text gives the fallback.
    return found != settingsStore.values.end() ? std::get_if<T>(&found->second) : nullptr;
}

void SetStored(std::string_view key, StoredValue value) {
    settingsStore.values.insert_or_assign(std::string(key), std::move(value));
    settingsStore.changed.emplace(key);
}

} // namespace

void StoredSettings::Open(const fs::path& file) {
    Close();
    std::error_code ignored;
    // A folder that could not be made shows up below, when the file cannot be opened.
    fs::create_directories(file.parent_path(), ignored);
    try {
        ReadStore(file);
    } catch (const StoreError& error) {
        // Starting afresh over a store that is only out of reach would replace the player's progress.
        if (!error.IsDamage())
            Fail("The saved data in {} cannot be opened: {}.", file.parent_path().string(), error.what());
        MoveDamagedStoreAside(file);
        ReadStore(file);
    }
}

void StoredSettings::Close() {
    Flush();
    settingsStore = {};
}

bool StoredSettings::Has(std::string_view key) {
    return settingsStore.values.contains(key);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    const std::string* text = FindStored<std::string>(key);
    return text ? *text : std::string(fallback);
}

int StoredSettings::GetInt(std::string_view key, int fallback) {
    const int* number = FindStored<int>(key);
    return number ? *number : fallback;
}

void StoredSettings::SetString(std::string_view key, std::string value) {
    SetStored(key, std::move(value));
}

void StoredSettings::SetInt(std::string_view key, int value) {
    SetStored(key, value);
}

void StoredSettings::Delete(std::string_view key) {
    // Must come before the erase: DeleteAll passes a view of the map's own key, which is gone
    // afterwards.
    settingsStore.changed.emplace(key);
    settingsStore.values.erase(std::string(key));
}

void StoredSettings::DeleteAll() {
    while (!settingsStore.values.empty())
        Delete(settingsStore.values.begin()->first);
}

bool StoredSettings::Flush() {
    try {
        if (settingsStore.file && !settingsStore.changed.empty())
            settingsStore.file->Write(settingsStore.values, settingsStore.changed);
        // Skipped when Write throws, so the same keys are tried again at the next Flush.
        settingsStore.changed.clear();
        return true;
    } catch (const StoreError& error) {
        Log::Error("Progress was not saved: {}", error.what());
        flushFailed.Invoke(error.what());
        return false;
    }
}

} // namespace engine
