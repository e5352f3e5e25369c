#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Korvel::Engine {

// A persistent key-value store of 32-bit ints, 32-bit floats and strings in one SQLite file. Reads come
// from memory; every write goes to the file before the call returns (WAL journal, synchronous=FULL), so
// a crash never loses a write that had returned true. A write the file refuses (a full disk) returns
// false: the value stays in memory for this run and is written again with the next write or Save.
// A value read under another type reads as the default.
// A file that cannot be read as a store is moved aside (kept, never deleted) and a fresh store opens.
// Thread-safe.
class SettingsStore {
public:
    // Opens or creates the store in file; an empty path opens a store that lives in memory only.
    explicit SettingsStore(const std::filesystem::path& file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // True when the value is stored (in the file, or in memory for a store asked to live there).
    bool SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    bool SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    bool SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Writes are durable when they return true, so this only writes again what the file refused before;
    // callers that save after each write (as the game's code does) pay nothing for it. True when nothing
    // is left unstored.
    bool Save();
    // Some write of this run is still not in the file.
    bool HasUnstoredWrites() const;

    // The file in use; empty while the store lives in memory (asked for, or the file could not be used).
    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    struct OpenFailure {
        std::string problem;
        bool unreadable = false;  // the file is not a usable store (as opposed to busy, read-only, full)
    };

    bool OpenFile(const std::filesystem::path& file, OpenFailure& failure);
    int LoadRows();
    void CloseDatabase();
    bool Write(std::string_view key, const Value& value);
    bool Store(std::string_view key, bool retry = false);
    bool StoreRefused();
    bool Execute(sqlite3_stmt* statement, std::string_view action, std::string_view key,
                 bool logFailure = true);
    template <class T>
    const T* Find(std::string_view key) const;

    mutable std::mutex _mutex;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> _values;
    std::filesystem::path _file;
    sqlite3* _database = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    // Keys whose last write or delete the file refused, and a refused DeleteAll (applied before them).
    std::set<std::string, std::less<>> _refused;
    bool _refusedDeleteAll = false;
};

}  // namespace Korvel::Engine
