#pragma once

#include "host/Component.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace host {

/// The phone's loopback web server for the in-house pages: plain HTTP on 127.0.0.1, static files below one folder,
/// and below "/Machines/" the machines' downloaded files (their pictures and game data), and no path that climbs out.
/// The tournament's page plays its rounds on its game server, which it asks at "/duelora/round" of its own origin; the
/// bingo page buys its cards at "/bingo/buyin", the in-house pages keep their open rounds at "/rounds/...", and the
/// outside studios' pages ask their own game servers at "/studio/..." and "/stars/round": those are passed on to the
/// development server, over verified HTTPS.
/// It listens on 8080, which the launch addresses name, or on a free port when 8080 is taken; `ServedAddress` then
/// points an address at the port in use.
class PageServer : public Component {
public:
    static constexpr int kPort = 8080;
    static constexpr const char* kTournamentRound = "/duelora/round";
    static constexpr const char* kBingoBuyIn = "/bingo/buyin";
    static constexpr const char* kRoundKeep = "/rounds/keep";
    static constexpr const char* kRoundTake = "/rounds/take";
    static constexpr const char* kStudioBalance = "/studio/balance";
    static constexpr const char* kStudioRound = "/studio/round";
    static constexpr const char* kStarsRound = "/stars/round";

    /// Serves the folder, which need not exist yet, and passes the game servers' requests on to the port of the game's
    /// servers, when it is given one. Throws `std::runtime_error` when it can listen nowhere.
    PageServer(std::filesystem::path root, std::filesystem::path machines, std::function<int()> gameServerPort = {});
    ~PageServer() override;

    int GetPort() const { return port; }
    /// Which page is on show, by the address it was loaded from, or none: the web view tells, from the game's thread,
    /// as it shows, hides or takes down its page. Until told, any page counts as shown.
    void SetPageOnShow(std::optional<std::string> address);
    /// The address, moved to the port in use when it names the loopback server on 8080.
    std::string ServedAddress(const std::string& address) const;

private:
    std::unique_ptr<httplib::Server> server;
    struct OnShow;
    /// Shared with the listener's handlers.
    std::shared_ptr<OnShow> onShow;
    std::thread listener;
    int port = 0;
};

} // namespace host
