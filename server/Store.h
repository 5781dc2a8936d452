#pragma once

#include <json/value.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// The collection of player records by player key. A record is an object of typed attributes: `{"coins":{"N":"5"}}`.
inline constexpr char kPlayers[] = "players";
/// The bookings of the coin-changing methods (`Bookings.h`), by method or family and booking key, a line between them:
/// the fingerprint of the call that booked, its result and when it came.
inline constexpr char kBookings[] = "bookings";
/// Each request by which a page kept a round or took one back, numbered from 1, with what it did to the coins of all
/// players together: {"route", "machine", "round", "wager", "win", "coins"}. What a test holds each round's stake and
/// win to.
inline constexpr char kRoundLedger[] = "roundLedger";

/// JSON documents by collection and key, in SQLite. A family may keep collections of its own.
class Store {
public:
    /// An empty path keeps everything in memory. Throws `std::runtime_error`, as does every operation that fails.
    explicit Store(const std::filesystem::path& path);

    /// The longest document, as JSON text, that `Put` stores: far more than a player's record holds after years of
    /// play, and little enough that reading one holds up no other request for long.
    static constexpr std::size_t kLargestDocument = 2 << 20;

    /// Null when absent.
    Json::Value Get(const std::string& collection, const std::string& key);
    /// Refuses (`Refusal`) a document longer than `kLargestDocument`.
    void Put(const std::string& collection, const std::string& key, const Json::Value& document);
    void Remove(const std::string& collection, const std::string& key);
    /// The one written last comes last.
    std::vector<std::string> Keys(const std::string& collection);
    /// Whether the collection holds no document; far cheaper than its keys, which are sorted.
    bool IsEmpty(const std::string& collection);
    /// Every collection that holds a document.
    std::vector<std::string> Collections();
    /// 1, 2, 3, ... for each name, across restarts.
    std::int64_t NextNumber(const std::string& name);

    /// Undoes the action's writes if it throws.
    void InTransaction(const std::function<void()>& action);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Returns the first column of every row.
    std::vector<std::string> Run(const char* sql, std::initializer_list<std::string> parameters = {});
    /// The statement made from the text, compiled once and kept: every request runs a few of the same handful.
    sqlite3_stmt* Prepare(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    /// By their text. Declared after the database, so that they are finalised before it closes.
    std::unordered_map<std::string, Statement, TextHash, std::equal_to<>> statements;
};

} // namespace server
