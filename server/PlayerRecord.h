#pragma once

#include "server/Registry.h"

#include <vector>

namespace server {

/// One player's stored record, read and changed through its typed attributes. Nothing is stored before `Save`.
class PlayerRecord {
public:
    /// A player who has no record yet gets a new one, without "blobVersion", so that the client adds its defaults.
    /// For the server's own use: a caller reaches only the records of keys that the server has issued.
    PlayerRecord(World& world, std::string key);
    /// The player whom the call names. Refuses a key that the server never issued.
    PlayerRecord(const RpcCall& call, std::string key);
    /// The player whom the call's first parameter names.
    explicit PlayerRecord(const RpcCall& call) : PlayerRecord(call, call.Text(0)) {}

    const std::string& Key() const { return key; }
    /// `{"coins":{"N":"5"}}`, as a fetch returns it.
    const Json::Value& Attributes() const { return attributes; }

    /// The text of a number or string; empty when absent.
    std::string Text(const std::string& name) const;
    std::int64_t Number(const std::string& name) const { return ToInt64(Text(name)); }
    /// A map, list or boolean, which is stored as JSON text under the name plus "_". Null when absent.
    Json::Value Document(const std::string& name) const;

    /// Refuses anything but a typed value.
    void SetAttribute(const std::string& name, const Json::Value& typedValue);
    void SetText(const std::string& name, const std::string& text);
    void SetNumber(const std::string& name, std::int64_t number);
    void SetDocument(const std::string& name, const Json::Value& document);
    /// Refuses a sum that does not fit, and a take that would leave less than nothing.
    void Add(const std::string& name, std::int64_t amount);

    /// The level that the record's XP reaches by the game's level sheet, "LevelData", as play climbs it: from level 1,
    /// each level takes its row's "xp" (the row at or below it, else the first), and past the last row that row's.
    /// What the server pays by level follows this, not the "level" that the client saves for its display.
    std::int64_t EarnedLevel() const;

    /// Whether the client has saved the record: its first full save brings the starting balances, and nothing that a
    /// save carries makes a later one the first again.
    bool HasBeenSaved() const;
    void MarkSaved();

    void Save();

private:
    World& world;
    std::string key;
    Json::Value attributes;
    bool isNew = false;
};

/// Whether only the server writes the attribute (named with or without the "_" of a document): a figure that it pays
/// from or decides by, such as a collect time, a subscription or a reimbursement. A save leaves it as it is.
bool IsKeptByServer(const std::string& name);

/// Gives a newly issued key its record, so that callers may name it.
void CreatePlayer(World& world, const std::string& key);

/// How replies name a player to the other players: a digest of the key, which does not give the key back. Whoever
/// holds a key may act as its player, so no reply shows a key to anyone but that player.
std::string PublicName(const std::string& key);
/// The key itself to its own player, who recognises its row by it; the public name to anyone else.
std::string NameFor(const std::string& viewer, const std::string& key);

/// Refuses the call unless its parameter at `index` is the MD5 of the texts and the app secret, joined by bars.
void CheckDigest(const RpcCall& call, std::size_t index, const std::vector<std::string>& texts);

/// `{"status":200}`, with "data" unless it is null.
Json::Value Accepted(const Json::Value& data = {});
/// A method that answers every call with the same result.
Registry::Method Always(const Json::Value& result);

} // namespace server
