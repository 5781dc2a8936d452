#pragma once

#include "server/GameData.h"
#include "server/KeptTexts.h"
#include "server/Store.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace server {

struct Options;

/// Everything that a handler may read or change.
struct World {
    explicit World(const Options& options);

    /// Unix seconds.
    std::int64_t Now() const { return clockSource() + clockOffset; }
    /// A text of "settings.json".
    std::string Setting(const char* key) const { return settings[key].asString(); }
    /// Writes a line of the server's log, which holds what its replies leave out: why a request was refused, and what
    /// the server paid where a client claimed another figure.
    void Log(const std::string& line);

    Store store;
    GameData data;
    /// The file host's folder.
    std::filesystem::path downloads;
    const Json::Value settings;
    std::string packageName;

    /// Sent with every JSON-RPC reply. A client that has seen another value, other than 0, reloads.
    int reloadCount = 0;
    /// False tells the client that its session has been taken over.
    bool sessionIsActive = true;
    /// The REST service's bearer token, new for each run.
    std::string restToken;
    /// What each tracker has accepted.
    std::map<std::string, KeptTexts> tracked;
    /// The latest lines of the log, oldest first.
    std::deque<std::string> log;
    /// For tests: the keys that the next new players get, in this order, in place of random ones.
    std::deque<std::string> presetPlayerKeys;

    std::function<std::int64_t()> clockSource;
    std::int64_t clockOffset = 0;
};

} // namespace server
