#pragma once

#include <map>
#include <mutex>
#include <string>

namespace host {

class Host;

/// What the server's social network knows of the accounts that this phone is signed in to. An app's server checks a
/// network's access token before it links the account to a player; here the server asks whether the device is
/// signed in to it, so the stand-ins tell it each account that they hand to the app and each sign-out.
class NetworkSignIns {
public:
    explicit NetworkSignIns(Host& host) : host(host) {}

    /// The id as it is handed to the app, once the server knows that this device holds it; an empty id signs the
    /// device out of the network. Safe on any thread.
    std::string Hand(const std::string& network, const std::string& id);

private:
    Host& host;
    std::mutex mutex;
    /// What the server was last told this run, by network.
    std::map<std::string, std::string> told;
};

} // namespace host
