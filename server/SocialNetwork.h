#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace server {

struct World;

/// The social network's side of the server: accounts, friendships and the app requests that friends send each other,
/// which the host's stand-in of the social SDK reads and writes. An app request's id is drawn at random and reaches
/// only the sender's and the receiver's SDKs, so that knowing it is what lets a receiver collect its gift.
namespace social {

struct Friend {
    std::string id;
    std::string name;

    bool operator==(const Friend&) const = default;
};

/// Registers or renames the account.
void SetAccount(World& world, const std::string& id, const std::string& name);
/// Both come to know each other; an account that does not exist yet is made with the name.
void Befriend(World& world, const Friend& one, const Friend& other);
/// In the order that they became friends.
std::vector<Friend> FriendsOf(World& world, const std::string& id);

/// One request to each receiver, from the account; returns their ids, in the receivers' order.
std::vector<std::string> SendAppRequests(World& world, const std::string& from, const std::vector<std::string>& to,
                                         const std::string& message, const std::string& data);
/// Those addressed to the account, oldest first: {"id", "message", "data", "from": {"id", "name"}}.
Json::Value AppRequestsFor(World& world, const std::string& to);
/// The request as it was sent, with "to"; null for an unknown id. A deleted request is still found.
Json::Value FindAppRequest(World& world, const std::string& requestId);
/// Only its receiver may delete it; false otherwise.
bool DeleteAppRequest(World& world, const std::string& requestId, const std::string& to);

/// The phone's sign-ins, of this network and of the other accounts an app may link (Apple, Google), each by the
/// network's name and the device's vendor id. They stand in for the access token that the app's server would check
/// with the network: a device may link only an account that it is signed in to. A device holds one account of a
/// network at a time; an empty id signs it out.
void SetSignIn(World& world, const std::string& network, const std::string& device, const std::string& id);
/// Whether the account is signed in on the device that the platform id was given to.
bool IsSignedIn(World& world, const std::string& network, const std::string& id, const std::string& platformId);
/// Whether the account is signed in on any device: the network issued that token.
bool IsSignedInAnywhere(World& world, const std::string& network, const std::string& id);

/// The accounts of this network that the player holds: those linked to the record, and those signed in on a device
/// whose platform id leads to it. Each once, linked ones first.
std::vector<std::string> AccountsOf(World& world, const std::string& player);

} // namespace social
} // namespace server
