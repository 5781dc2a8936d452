#pragma once

#include "server/Registry.h"

#include <vector>

namespace server {

/// One player's stored record, read and changed through its typed attributes. Nothing is stored before `Save`.
class PlayerRecord {
public:
    /// A player who has no record yet gets a new one, without "blobVersion", so that the client adds its defaults.
    PlayerRecord(World& world, std::string key);
    /// The player whom the call's first parameter names.
    explicit PlayerRecord(const RpcCall& call) : PlayerRecord(call.world, call.Text(0)) {}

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
    /// Refuses a sum that does not fit.
    void Add(const std::string& name, std::int64_t amount);

    void Save();

private:
    World& world;
    std::string key;
    Json::Value attributes;
};

/// Refuses the call unless its parameter at `index` is the MD5 of the texts and the app secret, joined by bars.
void CheckDigest(const RpcCall& call, std::size_t index, const std::vector<std::string>& texts);

/// `{"status":200}`, with "data" unless it is null.
Json::Value Accepted(const Json::Value& data = {});

} // namespace server
