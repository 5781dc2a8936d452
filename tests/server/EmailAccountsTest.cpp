#include "server/EmailAccounts.h"

#include "server/Identities.h"
#include "server/Store.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

namespace {

using server::MakeObject;
using test::Params;
using testing::HasSubstr;
using testing::Not;

class EmailAccounts : public test::ServerTest {
protected:
    struct Device {
        std::string player;
        std::string platformId;
    };

    Device NewDevice() const {
        Device device{NewPlayer(), ""};
        running->WithWorld([&](server::World& world) {
            for (const std::string& id : world.store.Keys(server::kIdentities)) {
                if (world.store.Get(server::kIdentities, id)["blob_id"] == device.player) device.platformId = id;
            }
        });
        return device;
    }

    void VerifyByLink(int seconds, bool immediate = false) const {
        running->WithWorld([&](server::World& world) {
            server::SetEmailVerification(world, {false, seconds, immediate});
        });
    }

    Json::Value SignUp(const Device& device, const std::string& address, const std::string& password,
                       const std::string& previous = "") const {
        return Result("Web.signup",
                      Params({address, password, previous, device.player, device.platformId, "android", "1.0"}));
    }
    Json::Value SignIn(const Device& device, const std::string& address, const std::string& password) const {
        return Result("Web.signin", Params({address, password, device.player, device.platformId, "android", "1.0"}));
    }
    int Verified(const Device& device, const std::string& address) const {
        return Result("Web.checkIsEmailVerified", Params({device.platformId, address}))["verified"].asInt();
    }
    Json::Value Link(const Device& device, const std::string& address) const {
        const Json::Value login =
            MakeObject({{"loginType", "email"}, {"loginId", address}, {"twId", device.platformId}});
        return Result("Game.updateSocialLogin", Params({device.player, login, "android", "1.0"}));
    }
    Json::Value Unlink(const Device& device, const std::string& address) const {
        return Result("Web.unlinkEmail", Params({address, "", device.platformId, "android", "1.0"}));
    }
    Json::Value LogOut(const Device& device, const std::string& address) const {
        return Result("Web.logout", Params({address, device.player, device.platformId, "android", "1.0"}));
    }
    /// What a start on the device hears of its player's address, as "ADDRESS VERIFIED IMMEDIATE", or "none".
    std::string AtStart(const Device& device) const {
        const Json::Value config = Result("Game.getInitConfig", Params({"1.0", "android", device.platformId, ""}));
        const Json::Value& details = config["blobIdData"]["emailVerificationDetails"];
        if (details.isNull()) return "none";
        return details["emailId"].asString() + " " + std::to_string(details["verified"].asInt()) + " " +
               std::to_string(details["immediateVerificationRequired"].asInt());
    }
    void ClickLink(const std::string& address) const {
        running->WithWorld([&](server::World& world) { EXPECT_TRUE(server::VerifyEmailAddress(world, address)); });
    }
};

TEST_F(EmailAccounts, AnAddressWaitsForItsLinkAndThenLeadsEveryDeviceToItsPlayer) {
    VerifyByLink(600);
    const Device first = NewDevice();
    const Json::Value signedUp = SignUp(first, "ann@ex.io", "12345");
    EXPECT_EQ(signedUp["status"], 200);
    EXPECT_EQ(signedUp["verified"], 0);
    EXPECT_EQ(signedUp["remainingTime"], 600);
    EXPECT_EQ(signedUp["immediateVerificationRequired"], false);
    EXPECT_EQ(Verified(first, "ann@ex.io"), 0);

    ClickLink("ann@ex.io");
    EXPECT_EQ(Verified(first, " Ann@Ex.io"), 1);
    EXPECT_EQ(Link(first, "ann@ex.io")["data"]["status"], 1);

    // Another device signs in with the address, and hears that the login belongs to the first device's player.
    const Device second = NewDevice();
    EXPECT_EQ(SignIn(second, "ann@ex.io", "54321")["status"], 401);
    const Json::Value signedIn = SignIn(second, "ann@ex.io", "12345");
    EXPECT_EQ(signedIn["status"], 200);
    EXPECT_EQ(signedIn["verified"], 1);
    EXPECT_EQ(signedIn["isNew"], false);
    const Json::Value link = Link(second, "ann@ex.io");
    EXPECT_EQ(link["data"]["status"], 2);
    EXPECT_EQ(link["data"]["blobId"], first.player);
}

TEST_F(EmailAccounts, StoresThePasswordOnlySaltedAndHashed) {
    const Device device = NewDevice();
    SignUp(device, "bob@ex.io", "12345");
    const Device other = NewDevice();
    SignUp(other, "cid@ex.io", "12345");

    std::vector<std::string> stored;
    running->WithWorld([&](server::World& world) {
        for (const char* address : {"bob@ex.io", "cid@ex.io"})
            stored.push_back(server::WriteJson(world.store.Get("emailAccounts", address)));
    });
    for (const std::string& account : stored) EXPECT_THAT(account, Not(HasSubstr("12345")));
    EXPECT_NE(stored[0], stored[1]) << "two accounts of one password share a hash";
    for (const std::string& line : Log()) EXPECT_THAT(line, Not(HasSubstr("12345")));
}

TEST_F(EmailAccounts, OnlyAPlayerWhoShowedThePasswordMayLinkTheAddress) {
    const Device owner = NewDevice();
    SignUp(owner, "dee@ex.io", "12345");
    const Device stranger = NewDevice();
    EXPECT_EQ(Link(stranger, "dee@ex.io")["status"], 403);
    EXPECT_EQ(Link(owner, "dee@ex.io")["data"]["status"], 1);
}

TEST_F(EmailAccounts, AnExpiredAddressIsUnlinkedAndFreeAgain) {
    VerifyByLink(300, true);
    const Device device = NewDevice();
    const Json::Value signedUp = SignUp(device, "eve@ex.io", "12345");
    EXPECT_EQ(signedUp["immediateVerificationRequired"], true);
    EXPECT_EQ(SignUp(NewDevice(), "eve@ex.io", "99999")["status"], 409);

    EXPECT_EQ(Unlink(NewDevice(), "eve@ex.io")["status"], 403) << "a stranger freed the address";
    EXPECT_EQ(Unlink(device, "eve@ex.io")["status"], 200);
    EXPECT_EQ(Unlink(device, "eve@ex.io")["status"], 403);
    EXPECT_EQ(SignUp(NewDevice(), "eve@ex.io", "99999")["status"], 200);
}

TEST_F(EmailAccounts, AForgottenPasswordNeedsAnAccount) {
    const Device device = NewDevice();
    SignUp(device, "fay@ex.io", "12345");
    EXPECT_EQ(Result("Web.forgotPassword", Params({"fay@ex.io", "android", "1.0"}))["status"], 200);
    EXPECT_EQ(Result("Web.forgotPassword", Params({"gus@ex.io", "android", "1.0"}))["status"], 400);
}

TEST_F(EmailAccounts, AnAddressAwaitingVerificationChangesAndKeepsItsPassword) {
    VerifyByLink(600);
    const Device device = NewDevice();
    SignUp(device, "hal@ex.io", "12345");
    EXPECT_EQ(SignUp(NewDevice(), "ivy@ex.io", "", "hal@ex.io")["status"], 403);
    const Json::Value changed = SignUp(device, "ivy@ex.io", "", "hal@ex.io");
    EXPECT_EQ(changed["status"], 200);
    EXPECT_EQ(changed["verified"], 0);
    EXPECT_EQ(SignIn(device, "hal@ex.io", "12345")["status"], 401);
    EXPECT_EQ(SignIn(device, "ivy@ex.io", "12345")["status"], 200);
}

TEST_F(EmailAccounts, AChangeSentAgainAfterALostReplyIsAnsweredAsTheFirstAndChangesNothingMore) {
    VerifyByLink(600, true);
    const Device device = NewDevice();
    SignUp(device, "jo@ex.io", "12345");
    const Json::Value first = SignUp(device, "kim@ex.io", "", "jo@ex.io");
    ASSERT_EQ(first["status"], 200);
    const auto rows = [&] {
        std::string all;
        running->WithWorld([&](server::World& world) {
            for (const char* collection : {"emailAccounts", server::kLogins}) {
                for (const std::string& key : world.store.Keys(collection))
                    all += key + " " + server::WriteJson(world.store.Get(collection, key)) + "\n";
            }
        });
        return all;
    };
    const std::string before = rows();

    // The device never heard the answer and still names the old address: the same change, sent again, is accepted.
    const Json::Value again = SignUp(device, " Kim@ex.io", "", "jo@ex.io");
    EXPECT_EQ(again["status"], 200);
    for (const char* key : {"verified", "immediateVerificationRequired", "isNew"}) EXPECT_EQ(again[key], first[key]);
    EXPECT_LE(again["remainingTime"].asInt(), first["remainingTime"].asInt()) << "the time to verify began again";
    EXPECT_EQ(rows(), before);

    // Nobody else is told yes: another player, the player's key sent from another device, or a different new address.
    const Device stranger = NewDevice();
    EXPECT_EQ(SignUp(stranger, "kim@ex.io", "", "jo@ex.io")["status"], 403);
    EXPECT_EQ(SignUp({device.player, stranger.platformId}, "kim@ex.io", "", "jo@ex.io")["status"], 403);
    EXPECT_EQ(SignUp(device, "lou@ex.io", "", "jo@ex.io")["status"], 403);
    SignUp(stranger, "max@ex.io", "12345");
    EXPECT_EQ(SignUp(stranger, "kim@ex.io", "", "max@ex.io")["status"], 409);
    EXPECT_EQ(rows().find("lou@ex.io"), std::string::npos);
    EXPECT_EQ(SignIn(device, "kim@ex.io", "12345")["status"], 200);
    EXPECT_EQ(SignIn(device, "jo@ex.io", "12345")["status"], 401);
}

TEST_F(EmailAccounts, EveryStartHearsOfTheAddressUntilTheDeviceLogsOut) {
    VerifyByLink(600, true);
    const Device first = NewDevice();
    const Device stranger = NewDevice();
    EXPECT_EQ(AtStart(first), "none");
    SignUp(first, "Ann@ex.io", "12345");
    EXPECT_EQ(AtStart(first), "ann@ex.io 0 1") << "waiting for the link, before playing on";
    ClickLink("ann@ex.io");
    EXPECT_EQ(AtStart(first), "ann@ex.io 1 0") << "verified while the game was closed, still to be linked";
    ASSERT_EQ(Link(first, "ann@ex.io")["data"]["status"], 1);
    EXPECT_EQ(AtStart(first), "ann@ex.io 2 0") << "linked: nothing more to report";
    EXPECT_EQ(AtStart(stranger), "none");

    // A second phone signs in and switches to the player: its starts hear of the address too.
    const Device second = NewDevice();
    SignIn(second, "ann@ex.io", "12345");
    const Json::Value login = MakeObject(
        {{"loginType", "email"}, {"loginId", "ann@ex.io"}, {"twId", second.platformId}, {"newBlobId", first.player}});
    ASSERT_EQ(Result("Game.syncBlobId", Params({second.player, login, "android", "1.0"}))["status"], 200);
    EXPECT_EQ(AtStart(second), "ann@ex.io 2 0");

    // The first phone logs out: its starts hear nothing of the address, which stays linked; the second phone's do.
    // Logging out of an address that has no account, or from a device never seen, changes nothing. The first phone
    // starts again as a fresh guest, whose record holds no login.
    EXPECT_EQ(LogOut(first, "ann@ex.io")["status"], 200);
    EXPECT_EQ(LogOut(first, "ann@ex.io")["status"], 200);
    EXPECT_EQ(LogOut(stranger, "nobody@ex.io")["status"], 200);
    EXPECT_EQ(LogOut({stranger.player, "cove-unknown"}, "ann@ex.io")["status"], 200);
    EXPECT_EQ(AtStart(first), "none");
    EXPECT_EQ(AtStart(second), "ann@ex.io 2 0");
    const Json::Value config = Result("Game.getInitConfig", Params({"1.0", "android", first.platformId, ""}));
    EXPECT_FALSE(config["blobIdData"]["email"].asBool());
    const Device guest{config["gameIdObject"]["data"]["blob_id"].asString(), first.platformId};
    EXPECT_NE(guest.player, first.player);
    EXPECT_EQ(SignIn(guest, "ann@ex.io", "54321")["status"], 401);
    EXPECT_EQ(AtStart(guest), "none") << "a wrong password signed the phone in";
    // Signed in again, the guest is offered the switch back to the address's player, and once switched hears of it.
    EXPECT_EQ(SignIn(guest, "ann@ex.io", "12345")["status"], 200);
    EXPECT_EQ(Link(guest, "ann@ex.io")["data"]["status"], 2);
    Json::Value back = MakeObject(
        {{"loginType", "email"}, {"loginId", "ann@ex.io"}, {"twId", first.platformId}, {"newBlobId", first.player}});
    ASSERT_EQ(Result("Game.syncBlobId", Params({guest.player, back, "android", "1.0"}))["status"], 200);
    EXPECT_EQ(AtStart(first), "ann@ex.io 2 0");
}

} // namespace
