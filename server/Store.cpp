/*
 * Keeps each document as a row of one SQLite table, unique by collection and key. The operations
 * go through Run, which takes a compiled statement from Prepare, binds the parameters and gathers
 * the first column of the rows. It reads to the end and rewinds before it returns, so the one
 * statement kept for a text is free for its next use.
 */
#include "server/Store.h"

#include "server/Json.h"
#include "server/Registry.h"

#include <sqlite3.h>

namespace server {

Store::Store(const std::filesystem::path& path) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &opened);
    // Owned before the status is checked, because SQLite usually hands out a handle even when
    // opening fails, and that too must be closed.
    database.reset(opened);
    if (status != SQLITE_OK) throw std::runtime_error("cannot open the database " + path.string());

    // Waits up to five seconds for another connection's lock before an operation fails.
    sqlite3_busy_timeout(opened, 5000);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS documents (collection TEXT, key TEXT, json TEXT, UNIQUE (collection, key))");
}

Json::Value Store::Get(const std::string& collection, const std::string& key) {
    const auto rows = Run("SELECT json FROM documents WHERE collection = ? AND key = ?", {collection, key});
    // Text that does not parse reads as null, just like an absent key.
    return rows.empty() ? Json::Value() : ParseJson(rows.front()).value_or(Json::Value());
}

void Store::Put(const std::string& collection, const std::string& key, const Json::Value& document) {
    std::string text = WriteJson(document);
    if (text.size() > kLargestDocument) {
        throw Refusal("a document of " + std::to_string(text.size()) + " bytes for " + collection + " " + key);
    }
    // Replacing deletes the old row and inserts a new one with a higher rowid, which Keys sorts
    // by: after writing a, b and a again, Keys gives b, a.
    Run("INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", {collection, key, std::move(text)});
}

void Store::Remove(const std::string& collection, const std::string& key) {
    Run("DELETE FROM documents WHERE collection = ? AND key = ?", {collection, key});
}

std::vector<std::string> Store::Keys(const std::string& collection) {
    return Run("SELECT key FROM documents WHERE collection = ? ORDER BY rowid", {collection});
}

bool Store::IsEmpty(const std::string& collection) {
    return Run("SELECT key FROM documents WHERE collection = ? LIMIT 1", {collection}).empty();
}

std::vector<std::string> Store::Collections() { return Run("SELECT DISTINCT collection FROM documents"); }

std::int64_t Store::NextNumber(const std::string& name) {
    // An absent counter counts as 0, so the first number is 1.
    const std::int64_t number = ToInt64(Get("counters", name)) + 1;
    Put("counters", name, number);
    return number;
}

void Store::InTransaction(const std::function<void()>& action) {
    // SQLite does not nest transactions: a BEGIN inside another fails, and throws before the try
    // block.
    Run("BEGIN");
    try {
        action();
        Run("COMMIT");
    } catch (...) {
        // Some errors make SQLite roll back by itself. A second ROLLBACK would then throw and hide
        // the first error.
        if (!sqlite3_get_autocommit(database.get())) Run("ROLLBACK");
        throw;
    }
}

sqlite3_stmt* Store::Prepare(const char* sql) {
    const auto kept = statements.find(std::string_view(sql));
    if (kept != statements.end()) return kept->second.get();
    sqlite3_stmt* statement = nullptr;
    Statement owner(nullptr, sqlite3_finalize);
    if (sqlite3_prepare_v3(database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK) {
        owner.reset(statement);
    }
    if (!statement) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(database.get()));
    return statements.emplace(sql, std::move(owner)).first->second.get();
}

std::vector<std::string> Store::Run(const char* sql, std::initializer_list<std::string> parameters) {
    sqlite3_stmt* const statement = Prepare(sql);
    // Ready for its next run however this one ends, and holding on to none of these parameters.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> rewind(statement, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });

    int position = 0;
    for (const std::string& text : parameters) {
        // Positions count from 1. SQLite keeps only pointers to the texts, which live as long as
        // the call and are unbound by the rewind.
        sqlite3_bind_text(statement, ++position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    std::vector<std::string> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Copied at once, as the next step invalidates the pointer.
        rows.emplace_back(text ? text : "");
    }
    if (status != SQLITE_DONE) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(database.get()));
    return rows;
}

} // namespace server
