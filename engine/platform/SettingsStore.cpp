/*
 * Loads a SQLite file into an in-memory map when a store is made and writes the changes back in
 * Save. Load lets ReadStore judge the file, then keeps its rows, moves it aside or blocks saving.
 * The getters go through Typed and see memory alone; the setters and deletes record the key or a
 * full clear, which Save hands to WriteChanges together with the map. Loading and saving each open
 * a Connection of their own, so no database handle or lock is held between them.
 */
#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/platform/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks the file as ours ("SDS1"), so another program's SQLite file is never taken for a store.
constexpr int kApplicationId = 0x53445331;
// ReadStore accepts this exact number alone, so raising it makes Load move existing files aside as
// corrupt unless ReadStore learns to read the older layout.
constexpr int kSchemaVersion = 1;
// How long a save or a load waits for another process that holds the file locked.
constexpr int kBusyTimeoutMs = 5000;
// Files that belong to a database file and must move with it, or a stale journal would be played into
// the fresh store that takes its place.
constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// Owns one prepared statement and finalizes it once, which is why it can't be copied. It may hold
// null after a failed prepare; sqlite3_finalize ignores null.
class Statement {
public:
    explicit Statement(sqlite3_stmt* s = nullptr) : stmt_(s) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_;
};

class Connection {
public:
    Connection(const fs::path& file, int flags) {
        opened_ = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) == SQLITE_OK;
        if (opened_) sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close_v2(db_); }

    bool opened() const { return opened_; }
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) return Statement();
        return Statement(s);
    }
    // The single int a pragma or count query yields, or nullopt when it fails.
    std::optional<long long> QueryInt(const char* sql) {
        Statement s = Prepare(sql);
        if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
        return sqlite3_column_int64(s.get(), 0);
    }
    // The mask drops the extended part of an error code: 779, a damaged index, becomes 11, which
    // is SQLITE_CORRUPT.
    int PrimaryErrorCode() const { return db_ ? (sqlite3_errcode(db_) & 0xff) : SQLITE_NOMEM; }
    std::string Error() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }

private:
    sqlite3* db_ = nullptr;
    bool opened_ = false;
};

// The text is fetched before its size because sqlite3_column_text may convert the value, and the
// size must be that of the converted text. Passing the size keeps zero bytes inside a text; an SQL
// NULL gives an empty string.
std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

enum class ReadOutcome { Read, NotAStore, Failed };

struct ReadResult {
    ReadOutcome outcome;
    std::string reason;
};

bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

// Only codes that speak of the content itself condemn the file; a lock or a missing permission
// says nothing about it. Call this right after the failing call, since the connection remembers
// just its latest error.
ReadResult Failure(Connection& db) {
    return {IsDamage(db.PrimaryErrorCode()) ? ReadOutcome::NotAStore : ReadOutcome::Failed, db.Error()};
}

// A row whose value the game can't read is left out of memory with a warning; it stays in the file, since
// a save writes only the keys the game changed.
void ReadRow(sqlite3_stmt* s, const fs::path& file, std::map<std::string, SettingsStore::Value, std::less<>>& out) {
    std::string key = ColumnText(s, 0);
    const char* unreadable = "not an int, a float or a text";
    switch (sqlite3_column_type(s, 1)) {
        case SQLITE_INTEGER: {
            long long v = sqlite3_column_int64(s, 1);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                out[key] = static_cast<int>(v);
                return;
            }
            unreadable = "an integer beyond 32 bits";
            break;
        }
        case SQLITE_FLOAT: {
            double v = sqlite3_column_double(s, 1);
            if (!std::isfinite(v) || std::fabs(v) <= std::numeric_limits<float>::max()) {
                out[key] = static_cast<float>(v);
                return;
            }
            unreadable = "a real beyond a float's range";
            break;
        }
        case SQLITE_TEXT: out[key] = ColumnText(s, 1); return;
        default: break;
    }
    Debug::LogWarning(Concat("Settings: key \"", key, "\" in ", file.string(), " holds ", unreadable,
                             "; it reads as absent and stays in the file untouched"));
}

ReadResult ReadStore(const fs::path& file, std::map<std::string, SettingsStore::Value, std::less<>>& out) {
    // Read-write, so that SQLite can roll back the journal of a save that was cut off.
    Connection db(file, SQLITE_OPEN_READWRITE);
    if (!db.opened()) return Failure(db);

    // The check runs before any row is taken, so a damaged file is rejected as a whole. A sound
    // file yields the single row "ok"; otherwise the first row describes a problem and becomes the
    // reason.
    Statement check = db.Prepare("PRAGMA quick_check");
    if (!check) return Failure(db);
    int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) return Failure(db);
    if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok")
        return {ReadOutcome::NotAStore, "integrity check: " + verdict};

    std::optional<long long> objects = db.QueryInt("SELECT count(*) FROM sqlite_master");
    if (!objects) return Failure(db);
    if (*objects == 0) return {ReadOutcome::Read, {}};  // an empty database: a store never saved

    // WriteChanges sets both numbers in the same transaction that creates the table, so a file
    // with tables but without these numbers was not written by this Save.
    if (db.QueryInt("PRAGMA application_id") != kApplicationId || db.QueryInt("PRAGMA user_version") != kSchemaVersion)
        return {ReadOutcome::NotAStore, "not a settings database of this game"};

    Statement rows = db.Prepare("SELECT key, value FROM settings");
    if (!rows) {
        ReadResult failure = Failure(db);
        if (db.PrimaryErrorCode() == SQLITE_ERROR) failure.outcome = ReadOutcome::NotAStore;  // wrong tables
        return failure;
    }
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) ReadRow(rows.get(), file, out);
    if (step != SQLITE_DONE) return Failure(db);
    return {ReadOutcome::Read, {}};
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path p = file;
    p += std::string(suffix);
    return p;
}

}  // namespace

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) { Load(); }

void SettingsStore::Load() {
    if (file_.empty()) return;
    std::error_code ec;
    fs::file_status status = fs::symlink_status(file_, ec);
    // SQLite would follow a link and read and write the file it points to, outside the data folder.
    if (fs::is_symlink(status)) {
        MoveAside("link", "a symbolic link");
        return;
    }
    if (!fs::exists(status)) return;
    if (!fs::is_regular_file(status)) {
        Debug::LogError(Concat("Settings: ", file_.string(), " is not a file; the store starts empty and won't save"));
        blocked_ = true;
        return;
    }
    ReadResult result = ReadStore(file_, values_);
    if (result.outcome == ReadOutcome::Read) return;
    values_.clear();
    if (result.outcome == ReadOutcome::NotAStore) {
        MoveAside("corrupt", Concat("not a readable settings store: ", result.reason));
        return;
    }
    // Locked, unreadable or the like: the file may be a good store we just can't reach, so don't save over it.
    Debug::LogError(Concat("Settings: could not read ", file_.string(), " (", result.reason,
                           "); the store starts empty and won't save over the file"));
    // Nothing resets this flag, so each later Save that has changes returns false until a new
    // store object loads the file.
    blocked_ = true;
}

void SettingsStore::MoveAside(std::string_view kind, std::string_view reason) {
    fs::path aside;
    std::error_code ec;
    // Looks for the first free number, counting a name as taken when a companion file of it
    // remains: with ".corrupt-1-wal" on disk but no ".corrupt-1", n moves on to 2. Otherwise a
    // rename could replace an earlier copy or pair it with a foreign journal.
    for (int n = 1;; ++n) {
        aside = WithSuffix(file_, Concat(".", kind, "-", n));
        bool taken = fs::exists(fs::symlink_status(aside, ec));
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || fs::exists(fs::symlink_status(WithSuffix(aside, suffix), ec));
        if (!taken) break;
    }
    fs::rename(file_, aside, ec);
    if (ec) {
        Debug::LogError(Concat("Settings: ", file_.string(), " is ", reason, " and could not be moved to ",
                               aside.string(), ": ", ec.message(),
                               "; the store starts empty and won't save over the file"));
        blocked_ = true;
        return;
    }
    for (const char* suffix : kCompanionSuffixes) {
        fs::path companion = WithSuffix(file_, suffix);
        if (fs::exists(fs::symlink_status(companion, ec))) fs::rename(companion, WithSuffix(aside, suffix), ec);
    }
    Debug::LogWarning(
        Concat("Settings: ", file_.string(), " is ", reason, "; moved it to ", aside.string(), " and started empty"));
}

const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Tells apart an absent key, which returns null silently, from a value of another type, which
// warns if insert reports the key as new to mistyped_. Nothing is converted: after SetInt("a", 3),
// GetFloat("a", 1.5f) gives 1.5.
template <class T>
const T* SettingsStore::Typed(std::string_view key, const char* askedFor) const {
    const Value* value = Find(key);
    if (!value) return nullptr;
    const T* typed = std::get_if<T>(value);
    if (!typed && mistyped_.insert(std::string(key)).second)
        Debug::LogWarning(Concat("Settings: key \"", key, "\" is not stored as ", askedFor, "; using the default"));
    return typed;
}

// Notes the key but not what happened to it; the save looks in values_ to tell a write from a
// deletion. A key set and then deleted thus costs one DELETE.
void SettingsStore::Changed(std::string_view key) {
    auto it = mistyped_.find(key);
    if (it != mistyped_.end()) mistyped_.erase(it);
    unsaved_.emplace(key);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Typed<int>(key, "an int");
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Typed<float>(key, "a float");
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Typed<std::string>(key, "a string");
    return v ? *v : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Changed(key);
    values_.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Debug::LogWarning(Concat("Settings: refused NaN for key \"", key, "\""));
        return;
    }
    Changed(key);
    values_.insert_or_assign(std::string(key), value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Changed(key);
    values_.insert_or_assign(std::string(key), std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    // Recorded even when the key isn't in memory, since the file may hold a row for it that
    // ReadRow left out or another process added.
    Changed(key);
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

// Earlier key changes can be forgotten because the save first deletes every row; keys set from
// here on are collected anew and written after that. SetInt("a", 1), DeleteAll, SetInt("b", 2) and
// Save leave just b in the file.
void SettingsStore::DeleteAll() {
    values_.clear();
    mistyped_.clear();
    unsaved_.clear();
    clearAtSave_ = true;
}

namespace {

// Each alternative goes in as its own SQLite type, and the value column is declared without a
// type, so ReadRow gets the same alternative back: 3.0f stays a real and doesn't return as an int.
// A float widens to double without loss.
bool BindValue(sqlite3_stmt* s, const SettingsStore::Value& value) {
    if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(s, 2, *i) == SQLITE_OK;
    if (const float* f = std::get_if<float>(&value)) return sqlite3_bind_double(s, 2, *f) == SQLITE_OK;
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) == SQLITE_OK;
}

// SQLITE_STATIC means SQLite keeps the pointer instead of copying, so the text has to stay alive
// until the statement has run and its bindings are cleared.
bool BindKey(sqlite3_stmt* s, const std::string& key) {
    return sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC) == SQLITE_OK;
}

// Runs a prepared statement once with the key (and the value, when there is one) bound.
bool RunWith(sqlite3_stmt* s, const std::string& key, const SettingsStore::Value* value) {
    const bool ok = BindKey(s, key) && (!value || BindValue(s, *value)) && sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return ok;
}

// Writes the changed keys (every row first when `clear`); returns the error, or the empty text.
std::string WriteChanges(Connection& db, const std::map<std::string, SettingsStore::Value, std::less<>>& values,
                         const std::set<std::string, std::less<>>& changed, bool clear) {
    // A rollback journal flushed to disk before and after each commit: the file holds either the old or
    // the new state, whatever moment the process or the machine stops.
    if (!db.Exec("PRAGMA journal_mode=DELETE") || !db.Exec("PRAGMA synchronous=FULL") || !db.Exec("BEGIN IMMEDIATE"))
        return db.Error();
    bool ok = db.Exec(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()) &&
              db.Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str()) &&
              db.Exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value)") &&
              (!clear || db.Exec("DELETE FROM settings"));
    if (ok) {
        // Prepared after CREATE TABLE, since preparing fails while the table doesn't exist. The
        // enclosing block finalizes both statements before COMMIT.
        Statement write = db.Prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)");
        Statement erase = db.Prepare("DELETE FROM settings WHERE key = ?1");
        ok = write && erase;
        for (auto key = changed.begin(); ok && key != changed.end(); ++key) {
            auto value = values.find(*key);
            ok = value != values.end() ? RunWith(write.get(), *key, &value->second)
                                       : RunWith(erase.get(), *key, nullptr);
        }
    }
    if (ok && db.Exec("COMMIT")) return {};
    // The message is read before ROLLBACK, which would overwrite it. The rollback is also needed
    // after a failed COMMIT, as that can leave the transaction open.
    std::string error = db.Error();
    db.Exec("ROLLBACK");
    return error;
}

}  // namespace

bool SettingsStore::Save() {
    // Tested before blocked_, so a store that couldn't read its file still reports success while
    // there is nothing to write.
    if (file_.empty() || (unsaved_.empty() && !clearAtSave_)) return true;
    if (blocked_) {
        Debug::LogError(Concat("Settings: not saving to ", file_.string(), ": it could not be read at start"));
        return false;
    }
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (ec) {
        Debug::LogError(
            Concat("Settings: could not save ", file_.string(), ": cannot create its folder: ", ec.message()));
        return false;
    }
    // Load's check may be long past and the link may have appeared since; opening it would write
    // to its target.
    if (fs::is_symlink(fs::symlink_status(file_, ec))) {
        Debug::LogError(Concat("Settings: not saving to ", file_.string(),
                               ": it has become a symbolic link; the changes are kept for the next save"));
        return false;
    }
    Connection db(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    std::string error = db.opened() ? WriteChanges(db, values_, unsaved_, clearAtSave_) : db.Error();
    if (error.empty()) {
        unsaved_.clear();
        clearAtSave_ = false;
        return true;
    }
    Debug::LogError(
        Concat("Settings: could not save ", file_.string(), ": ", error, "; the changes are kept for the next save"));
    return false;
}

}  // namespace engine
