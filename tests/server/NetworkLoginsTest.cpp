#include "server/Identities.h"
#include "server/SocialNetwork.h"
#include "server/Store.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

namespace {

using server::MakeObject;
using test::Params;

/// A network's account is linked to a player only from a device that the network has signed in to it. Its id alone
/// proves nothing: friends see each other's ids, and the reply for an account that another player holds names that
/// player's key, which is all it takes to play as them.
class NetworkLogins : public test::ServerTest {
protected:
    struct Device {
        std::string vendorId;
        std::string platformId;
        std::string player;
    };

    Device NewDevice(const std::string& vendorId) const {
        Device device{vendorId, Result("User.getGameId", Params({"", "", vendorId, "", ""}))["data"]["id"].asString(),
                      ""};
        running->WithWorld([&](server::World& world) {
            device.player = world.store.Get(server::kIdentities, device.platformId)["blob_id"].asString();
        });
        return device;
    }

    void SignIn(const Device& device, const std::string& network, const std::string& id) const {
        running->WithWorld(
            [&](server::World& world) { server::social::SetSignIn(world, network, device.vendorId, id); });
    }

    Json::Value Link(const Device& device, const std::string& type, const std::string& id) const {
        const Json::Value login =
            MakeObject({{"loginType", type}, {"loginId", id}, {"email", ""}, {"twId", device.platformId}});
        return Result("Game.updateSocialLogin", Params({device.player, login, "android", "1.0"}));
    }
};

TEST_F(NetworkLogins, OnlyADeviceSignedInToAnAccountLinksItOrHearsWhoHoldsIt) {
    const Device ann = NewDevice("vendor-ann");
    SignIn(ann, "facebook", "100001");
    const Json::Value linked = Link(ann, "facebook", "100001");
    ASSERT_EQ(linked["status"], 200);
    EXPECT_EQ(linked["data"]["status"], 1);

    const Device eve = NewDevice("vendor-eve");
    SignIn(eve, "facebook", "100666");
    SignIn(eve, "apple", "100001");
    const struct {
        const char* what;
        std::string type;
        std::string id;
    } forged[] = {
        {"another's id, which the device holds only under another network", "facebook", "100001"},
        {"the id of a sign-in of another network", "apple", "100666"},
        {"a network the device never signed in to", "google", "100666"},
        {"no id", "facebook", ""},
    };
    for (const auto& link : forged) {
        const Json::Value refused = Link(eve, link.type, link.id);
        EXPECT_EQ(refused["status"], 403) << link.what;
        EXPECT_FALSE(refused.isMember("data")) << link.what;
    }
    EXPECT_EQ(Link(eve, "facebook", "100666")["data"]["status"], 1);

    // Ann's second phone, signed in to her account, hears who holds it, as a switch needs.
    const Device second = NewDevice("vendor-ann-2");
    EXPECT_EQ(Link(second, "facebook", "100001")["status"], 403);
    SignIn(second, "facebook", "100001");
    const Json::Value found = Link(second, "facebook", "100001");
    EXPECT_EQ(found["data"]["status"], 2);
    EXPECT_EQ(found["data"]["blobId"], ann.player);

    // Signed out, the device links the account no more.
    SignIn(second, "facebook", "");
    EXPECT_EQ(Link(second, "facebook", "100001")["status"], 403);
}

TEST_F(NetworkLogins, EveryStartHearsWhichKindsOfLoginThePlayerHolds) {
    const auto kinds = [this](const Device& device) {
        const Json::Value config =
            Result("Game.getInitConfig",
                   Params({"1.0", "android", device.platformId, MakeObject({{"vendorId", device.vendorId}})}));
        std::string held;
        for (const char* kind : {"apple", "google", "facebook", "email"}) {
            if (!config["blobIdData"][kind].isBool()) return std::string("no flag for ") + kind;
            if (config["blobIdData"][kind].asBool()) held += held.empty() ? kind : std::string(" ") + kind;
        }
        return held;
    };
    const Device ann = NewDevice("vendor-ann");
    const Device bob = NewDevice("vendor-bob");
    EXPECT_EQ(kinds(ann), "");
    SignIn(ann, "facebook", "100001");
    SignIn(ann, "google", "token-of-ann");
    ASSERT_EQ(Link(ann, "facebook", "100001")["data"]["status"], 1);
    EXPECT_EQ(kinds(ann), "facebook");
    ASSERT_EQ(Link(ann, "google", "token-of-ann")["data"]["status"], 1);
    EXPECT_EQ(kinds(ann), "google facebook");
    // Signed out on the phone, the account stays the player's; another player holds none of it.
    SignIn(ann, "facebook", "");
    EXPECT_EQ(kinds(ann), "google facebook");
    EXPECT_EQ(kinds(bob), "");
}

TEST_F(NetworkLogins, AOneTapTokenIsConfirmedOnlyWhileADeviceIsSignedInWithIt) {
    const auto verify = [this](const Json::Value& token) {
        return Result("Googleauth.verifyToken", Params({MakeObject({{"id_token", token}})}));
    };
    const Device ann = NewDevice("vendor-ann");
    EXPECT_EQ(verify("made-up")["status"], 401);
    EXPECT_EQ(verify("")["status"], 401);
    EXPECT_EQ(verify(7)["status"], 401);
    SignIn(ann, "google", "token-of-ann");
    EXPECT_EQ(verify("token-of-ann")["data"]["status"], 1);
    EXPECT_EQ(verify("made-up")["status"], 401);
    SignIn(ann, "google", "");
    EXPECT_EQ(verify("token-of-ann")["status"], 401);
}

} // namespace
