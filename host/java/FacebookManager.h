#pragma once

#include "host/Component.h"

#include <json/value.h>

#include <mutex>
#include <string>
#include <vector>

namespace host {

class Host;

/// What the social network's SDK keeps for the player of this host: the account, which the device keeps across starts
/// as a phone does, and the app requests loaded last. Friends and app requests live on the development server's social
/// network, so that two hosts on one server are friends and send each other gifts.
class SocialSdk : public Component {
public:
    explicit SocialSdk(Host& host);

    /// The account of this device from now on, and at its later starts; the server's social network knows it by the
    /// name.
    void SetAccount(const std::string& id, const std::string& firstName, const std::string& lastName);
    std::string GetId() const;
    std::string GetFirstName() const;
    std::string GetLastName() const;
    /// Both accounts come to know each other.
    void Befriend(const std::string& id, const std::string& name);
    /// Ids and names, in the same order.
    std::vector<std::string> FriendIds() const;
    std::vector<std::string> FriendNames() const;

    /// One app request to each receiver.
    void SendAppRequests(const std::vector<std::string>& to, const std::string& message, const std::string& data);
    /// Those addressed to this account, for the reads below.
    void LoadAppRequests();
    int CountAppRequests() const;
    /// "id", "message" or "data" as text, "from" as the text of a JSON object with "id" and "name".
    std::string AppRequestField(int index, const std::string& field) const;
    /// False when it is not addressed to this account.
    bool DeleteAppRequest(const std::string& requestId);

private:
    struct Account {
        std::string id = "100001";
        std::string firstName = "Sunny";
        std::string lastName = "Tester";
    };

    Account Current() const;
    std::string FullName() const;

    Host& host;
    mutable std::mutex mutex;
    Account account;
    Json::Value loadedRequests{Json::arrayValue};
};

} // namespace host
