/*
 * Keeps typed settings in a map in memory and carries each change over to a SQLite table. Opening
 * checks the file, loads its rows into the map and prepares the three statements that later writes
 * reuse; a file judged unreadable is renamed and a new one opened, and when no file can be used
 * the store lives in memory. Reads touch only the map. A change of one key goes to the map first,
 * then earlier refused writes are retried, then the key itself is written. One mutex guards all
 * this, and the private helpers expect their caller to hold it.
 */
#include "engine/settings/SettingsStore.h"

#include "engine/log/Log.h"
#include "engine/platform/Clock.h"
#include "engine/text/Format.h"

#include <sqlite3.h>

#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

namespace Korvel::Engine {
namespace {

// Stored in the kind column; the same order as the alternatives of SettingsStore::Value.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

// How long SQLite keeps trying for a lock held by another connection before it reports busy, so a
// write can block its caller for about this long.
constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr const char* TAG = "<b>[StoredSettings]</b> ";

// Actually opens the file, because existence alone does not show that this process may read it. A
// directory gives false.
bool IsReadableFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) && std::ifstream(path, std::ios::binary).good();
}

// Failures that say nothing about the file's contents: it stays where it is, untouched.
bool IsTransient(int code, const std::filesystem::path& file, bool fileExists) {
    // The low byte of an extended SQLite code is its primary code: SQLITE_IOERR_READ is 266, and
    // 266 & 0xFF gives 10, which is SQLITE_IOERR.
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT:
            return true;
        case SQLITE_IOERR:
            // Only failed or short reads count against the file; other I/O errors, such as a
            // failed write or sync, leave it in place.
            return code != SQLITE_IOERR_READ && code != SQLITE_IOERR_SHORT_READ;
        case SQLITE_CANTOPEN:  // also out of file handles, or no room for the journal next to it
            // Without an earlier file there is nothing to move aside, and a file that can be read
            // points to a cause outside it.
            return !fileExists || IsReadableFile(file);
        default:
            return false;
    }
}

// The link itself is looked at, not its target, so a dangling symlink also counts as a taken name.
bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Appending with += extends the file name itself, where / would add a path element: "a.db" and
// "-wal" give "a.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// Renames the file and its journal companions to "<file>.corrupt-<UTC time>"; an empty path when any of
// them could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path base = WithSuffix(file, ".corrupt-" + Clock::UtcNow().ToString("yyyyMMdd-HHmmss"));
    std::filesystem::path target = base;
    // Two moves within the same second share a time stamp; the second gets "-1" and the third
    // "-2", so that a rename does not replace an earlier copy.
    for (int attempt = 1; Exists(target); ++attempt)
        target = WithSuffix(base, "-" + std::to_string(attempt));
    std::error_code error;
    // SQLite finds these companions by the database's name. Left behind, an old journal would sit
    // next to the fresh file; renamed with the same suffixes, they still belong to the moved one.
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::path source = WithSuffix(file, companion);
        if (Exists(source))
            std::filesystem::rename(source, WithSuffix(target, companion), error);
        if (error)
            return {};
    }
    std::filesystem::rename(file, target, error);
    return error ? std::filesystem::path() : target;
}

// Texts keep their exact bytes both ways.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must stay alive
    // until Execute has stepped the statement and cleared its bindings.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length comes from SQLite, so zero bytes inside a text survive. It is asked after the
    // text, because fetching the text may convert the value and change its size.
    return text != nullptr
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
               : std::string();
}

}  // namespace

// Every path that gives up leaves _database null and _file empty, which the other methods treat as
// a store in memory.
SettingsStore::SettingsStore(const std::filesystem::path& file) {
    if (file.empty())
        return;
    OpenFailure failure;
    if (OpenFile(file, failure))
        return;
    // Drops the connection, statements and any rows already loaded, and lets go of the file before
    // it may be renamed.
    CloseDatabase();
    if (!failure.unreadable) {
        Log::Error(
            Format("{0}Cannot open the settings file {1} ({2}); settings of this run stay in memory only",
                   TAG, file.string(), failure.problem));
        return;
    }
    std::filesystem::path moved = MoveAside(file);
    if (moved.empty()) {
        Log::Error(
            Format("{0}The settings file {1} is unreadable ({2}) and could not be moved aside; settings of "
                   "this run stay in memory only",
                   TAG, file.string(), failure.problem));
        return;
    }
    OpenFailure fresh;
    if (OpenFile(file, fresh)) {
        Log::Error(
            Format("{0}The settings file {1} is unreadable ({2}); it was moved to {3} and a fresh store was "
                   "opened",
                   TAG, file.string(), failure.problem, moved.string()));
        return;
    }
    CloseDatabase();
    Log::Error(
        Format("{0}The settings file {1} is unreadable ({2}); it was moved to {3}, and a fresh store could "
               "not be opened ({4}); settings of this run stay in memory only",
               TAG, file.string(), failure.problem, moved.string(), fresh.problem));
}

SettingsStore::~SettingsStore() {
    CloseDatabase();
}

// Stops at the first failing step and keeps what was made so far, so after false the caller has to
// call CloseDatabase.
bool SettingsStore::OpenFile(const std::filesystem::path& file, OpenFailure& failure) {
    // Taken before the open call, which can create the file and would make a new one look old.
    bool existed = Exists(file);
    auto fail = [&](int code, std::string problem) {
        failure.problem = std::move(problem);
        failure.unreadable = !IsTransient(code, file, existed);
        return false;
    };
    // NOMUTEX turns off SQLite's own locking of the connection; _mutex keeps threads apart
    // instead. A failed open can still return a handle, which CloseDatabase releases.
    int code = sqlite3_open_v2(file.c_str(), &_database,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK)
        return fail(code, sqlite3_errstr(code));
    // Without extended codes a failed read would arrive as plain SQLITE_IOERR, and IsTransient
    // could not tell it from a failed write.
    sqlite3_extended_result_codes(_database, 1);
    sqlite3_busy_timeout(_database, BUSY_TIMEOUT_MS);

    // Each statement below either fails with the connection's error or yields its single text row.
    std::string row;
    auto run = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        int result = sqlite3_prepare_v2(_database, sql, -1, &statement, nullptr);
        row.clear();
        // The result goes back to SQLITE_OK after each row, so stepping goes on until SQLITE_DONE
        // or an error ends the loop.
        while (result == SQLITE_OK && (result = sqlite3_step(statement)) == SQLITE_ROW) {
            if (row.empty() && sqlite3_column_type(statement, 0) == SQLITE_TEXT)
                row = ColumnText(statement, 0);
            result = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        return result == SQLITE_DONE ? SQLITE_OK : result;
    };
    // Read-only checks first, so a file that is not our store is moved aside exactly as it was found.
    if ((code = run("PRAGMA quick_check")) != SQLITE_OK)
        return fail(code, sqlite3_errmsg(_database));
    // quick_check reports damage as rows of text, not as an error code. SQLITE_CORRUPT is not
    // transient, so such a file gets moved aside.
    if (row != "ok")
        return fail(SQLITE_CORRUPT, "integrity check: " + row);
    if ((code = run("SELECT 'yes' FROM sqlite_schema WHERE type = 'table' AND name = 'settings'")) !=
        SQLITE_OK)
        return fail(code, sqlite3_errmsg(_database));
    // A new file has no table to select from yet. A settings table without the expected columns
    // makes the select fail, and the file then counts as unreadable.
    if (row == "yes" && (code = LoadRows()) != SQLITE_OK)
        return fail(code, sqlite3_errmsg(_database));

    // WAL with synchronous=FULL: a committed write survives a crash of the process or the machine.
    if ((code = run("PRAGMA journal_mode=WAL")) != SQLITE_OK)
        return fail(code, sqlite3_errmsg(_database));
    if (row != "wal")
        Log::Warning(Format("{0}{1} keeps journal mode {2}; writes stay durable", TAG, file.string(), row));
    if ((code = run("PRAGMA synchronous=FULL")) != SQLITE_OK)
        return fail(code, sqlite3_errmsg(_database));
    code = run(
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
        "WITHOUT ROWID");
    if (code != SQLITE_OK)
        return fail(code, sqlite3_errmsg(_database));

    // Kind and value are replaced together, so a key can change from an int to a string in one
    // statement.
    const char* upsert =
        "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
    if ((code = sqlite3_prepare_v2(_database, upsert, -1, &_upsert, nullptr)) != SQLITE_OK ||
        (code = sqlite3_prepare_v2(_database, "DELETE FROM settings WHERE key = ?1", -1, &_delete,
                                   nullptr)) != SQLITE_OK ||
        (code = sqlite3_prepare_v2(_database, "DELETE FROM settings", -1, &_deleteAll, nullptr)) != SQLITE_OK)
        return fail(code, sqlite3_errmsg(_database));
    // Set last, so File() names a file only after the whole opening has succeeded.
    _file = file;
    return true;
}

int SettingsStore::LoadRows() {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(_database, "SELECT key, kind, value FROM settings", -1, &select, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
        code = SQLITE_OK;
        std::string key = ColumnText(select, 0);
        auto kind = static_cast<Kind>(sqlite3_column_int(select, 1));
        // The type is read before the values, because SQLite leaves it undefined after a
        // converting read.
        int type = sqlite3_column_type(select, 2);
        sqlite3_int64 integer = sqlite3_column_int64(select, 2);
        // SQLite integers have 64 bits: 3000000000 passes the type test but exceeds 2147483647, so
        // the row is ignored instead of being cut down to another number.
        if (kind == Kind::Int && type == SQLITE_INTEGER &&
            integer >= std::numeric_limits<std::int32_t>::min() &&
            integer <= std::numeric_limits<std::int32_t>::max()) {
            _values.insert_or_assign(std::move(key), static_cast<std::int32_t>(integer));
        } else if (kind == Kind::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            // Writing widened the float to a double, which holds it exactly, so narrowing returns
            // the same float.
            _values.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
        } else if (kind == Kind::Float && type == SQLITE_NULL) {
            _values.insert_or_assign(std::move(key),
                                     std::numeric_limits<float>::quiet_NaN());  // stored as NULL
        } else if (kind == Kind::String && type == SQLITE_TEXT) {
            _values.insert_or_assign(std::move(key), ColumnText(select, 2));
        } else {
            // Left in the file as it is: a later write of the key replaces it.
            Log::Warning(Format("{0}Ignoring the stored value of \"{1}\": unknown form", TAG, key));
        }
    }
    sqlite3_finalize(select);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void SettingsStore::CloseDatabase() {
    // With the statements finalized first, sqlite3_close_v2 can close at once instead of waiting
    // for them. Null is accepted by both calls, so a half-opened store can be closed too.
    for (sqlite3_stmt** statement : {&_upsert, &_delete, &_deleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(_database);
    _database = nullptr;
    _values.clear();
    _file.clear();
}

// An unknown key and a value of another type both give null, which the getters turn into the
// default. The pointer leads into the map, so the lock must be held until the value is copied.
template <class T>
const T* SettingsStore::Find(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    return Write(key, value);
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto* value = Find<std::int32_t>(key);
    return value != nullptr ? *value : defaultValue;
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

bool SettingsStore::Write(std::string_view key, const Value& value) {
    std::lock_guard lock(_mutex);
    auto found = _values.find(key);
    // The map is changed first because Store takes the value to write from it.
    if (found != _values.end())
        found->second = value;
    else
        _values.emplace(std::string(key), value);
    // Earlier refusals go first, so a pending delete of everything runs before the new key is
    // written. The key is tried whatever comes of them, but the result is true only when both
    // succeed: with "a" still refused, storing "b" returns false.
    const bool before = StoreRefused();
    return Store(key) && before;
}

bool SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    auto found = _values.find(key);
    // A key whose delete was refused is already out of the map; deleting it again comes here and
    // retries it through _refused.
    if (found == _values.end())
        return StoreRefused();
    _values.erase(found);
    const bool before = StoreRefused();
    return Store(key) && before;
}

bool SettingsStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    // Emptying the table makes pending writes of single keys pointless. If the file refuses this
    // too, the flag alone stands for all of them.
    _refused.clear();
    if (_database == nullptr)
        return true;
    _refusedDeleteAll = !Execute(_deleteAll, "delete every key", {});
    return !_refusedDeleteAll;
}

bool SettingsStore::Save() {
    std::lock_guard lock(_mutex);
    return StoreRefused();
}

bool SettingsStore::HasUnstoredWrites() const {
    std::lock_guard lock(_mutex);
    return _refusedDeleteAll || !_refused.empty();
}

// The key's value in memory goes to the file: stored, or deleted when it has none. A refusal keeps the
// key for the next attempt.
bool SettingsStore::Store(std::string_view key, bool retry) {
    // Without a file nothing can be refused, so a store in memory reports success.
    if (_database == nullptr)
        return true;
    bool stored = false;
    auto found = _values.find(key);
    if (found == _values.end()) {
        BindText(_delete, 1, key);
        stored = Execute(_delete, "delete", key, !retry);
    } else {
        const Value& value = found->second;
        BindText(_upsert, 1, key);
        // The variant's index is the stored kind: 0 for int, 1 for float, 2 for string. Reordering
        // the alternatives of Value would change the meaning of files already written.
        sqlite3_bind_int(_upsert, 2, static_cast<int>(value.index()));
        if (const auto* integer = std::get_if<std::int32_t>(&value))
            sqlite3_bind_int(_upsert, 3, *integer);
        else if (const auto* real = std::get_if<float>(&value))
            sqlite3_bind_double(_upsert, 3, *real);
        else
            BindText(_upsert, 3, std::get<std::string>(value));
        stored = Execute(_upsert, "store", key, !retry);
    }
    // Keeps _refused in step with the outcome: success removes the key, failure adds it once.
    auto refused = _refused.find(key);
    if (stored && refused != _refused.end())
        _refused.erase(refused);
    else if (!stored && refused == _refused.end())
        _refused.emplace(key);
    return stored;
}

// Writes again what the file refused before, oldest state first; true when nothing is left.
bool SettingsStore::StoreRefused() {
    // While this delete is refused, retrying single keys would be in vain, as it would wipe them
    // later.
    if (_refusedDeleteAll) {
        if (!Execute(_deleteAll, "delete every key", {}, false))
            return false;
        _refusedDeleteAll = false;
        // The late delete also removes keys stored after DeleteAll was called. If SetInt("a", 1)
        // reached the file in between, "a" is now gone from it, so every key in memory is queued
        // to be written again.
        for (const auto& [key, value] : _values)
            _refused.insert(key);
    }
    // A copy, because Store erases from _refused during the loop and its key must outlive the
    // erased entry.
    const std::vector<std::string> keys(_refused.begin(), _refused.end());
    bool all = true;
    // Store stands left of &&, so one refused key does not keep the others from being tried.
    for (const std::string& key : keys)
        all = Store(key, true) && all;
    return all;
}

// The in-memory value stays as written, so this run goes on consistently; the value itself is not
// logged, it may be private. Retries of a refused write are not logged again, or a full disk would
// fill the log with the same lines.
bool SettingsStore::Execute(sqlite3_stmt* statement, std::string_view action, std::string_view key,
                            bool logFailure) {
    // These statements return no rows, so SQLITE_DONE is the only success. Outside an explicit
    // transaction each one commits by itself.
    int code = sqlite3_step(statement);
    if (code != SQLITE_DONE && logFailure) {
        std::string what = key.empty() ? std::string(action) : Format("{0} \"{1}\"", action, key);
        Log::Error(
            Format("{0}Could not {1} in {2}: {3}", TAG, what, _file.string(), sqlite3_errmsg(_database)));
    }
    // Done after failures too, since a statement must be reset before it can be bound again.
    // Clearing the bindings drops the pointers to the caller's texts.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE;
}

}  // namespace Korvel::Engine
