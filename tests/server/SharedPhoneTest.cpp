#include "server/Identities.h"
#include "server/SocialNetwork.h"
#include "server/Store.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

namespace {

using server::MakeObject;
using test::Params;

/// Two people on one phone: once the first has signed out or unlinked, what the second signs up with or links gets a
/// record of its own, and the first player's logins lead only to the first player's record.
class SharedPhone : public test::ServerTest {
protected:
    struct Phone {
        std::string vendorId;
        std::string platformId;
        std::string player;
    };

    /// A first start, with the device's identities.
    Phone NewPhone(const std::string& vendorId) const {
        const Json::Value ids = InitConfig("", MakeObject({{"vendorId", vendorId}}));
        return {vendorId, ids["tw_id"].asString(), ids["blob_id"].asString()};
    }

    /// A later start, which sends only the stored platform id; the phone takes the ids of the reply.
    void Start(Phone& phone) const {
        const Json::Value ids = InitConfig(phone.platformId, "");
        EXPECT_EQ(ids["tw_id"], phone.platformId);
        phone.player = ids["blob_id"].asString();
    }

    Json::Value InitConfig(const std::string& platformId, const Json::Value& details) const {
        return Result("Game.getInitConfig", Params({"1.0", "android", platformId, details}))["gameIdObject"]["data"];
    }

    std::string PlayerOf(const Phone& phone) const {
        std::string player;
        running->WithWorld([&](server::World& world) {
            player = world.store.Get(server::kIdentities, phone.platformId)["blob_id"].asString();
        });
        return player;
    }

    void SocialSignIn(const Phone& phone, const std::string& network, const std::string& id) const {
        running->WithWorld(
            [&](server::World& world) { server::social::SetSignIn(world, network, phone.vendorId, id); });
    }

    Json::Value Link(const Phone& phone, const std::string& type, const std::string& id) const {
        const Json::Value login = MakeObject({{"loginType", type}, {"loginId", id}, {"twId", phone.platformId}});
        return Result("Game.updateSocialLogin", Params({phone.player, login, "android", "1.0"}))["data"];
    }

    int SignUp(const Phone& phone, const std::string& address) const {
        return Result("Web.signup",
                      Params({address, "12345", "", phone.player, phone.platformId, "android", "1.0"}))["status"]
            .asInt();
    }

    int SignIn(const Phone& phone, const std::string& address) const {
        return Result("Web.signin",
                      Params({address, "12345", phone.player, phone.platformId, "android", "1.0"}))["status"]
            .asInt();
    }

    void Logout(const Phone& phone, const std::string& address) const {
        Result("Web.logout", Params({address, phone.player, phone.platformId, "android", "1.0"}));
    }

    /// A phone whose player has signed up with the address and linked it.
    Phone SignedUp(const std::string& vendorId, const std::string& address) const {
        Phone phone = NewPhone(vendorId);
        EXPECT_EQ(SignUp(phone, address), 200);
        EXPECT_EQ(Link(phone, "email", address)["status"], 1);
        return phone;
    }

    /// Where the address leads from a phone of someone who signs in to it: the record a switch would load.
    std::string RecordOfAddress(const std::string& vendorId, const std::string& address) const {
        const Phone other = NewPhone(vendorId);
        EXPECT_EQ(SignIn(other, address), 200);
        const Json::Value linked = Link(other, "email", address);
        EXPECT_EQ(linked["status"], 2) << address;
        return linked["blobId"].asString();
    }

    std::string RecordOfAccount(const std::string& vendorId, const std::string& id,
                                const std::string& network = "facebook") const {
        const Phone other = NewPhone(vendorId);
        SocialSignIn(other, network, id);
        const Json::Value linked = Link(other, network, id);
        EXPECT_EQ(linked["status"], 2) << id;
        return linked["blobId"].asString();
    }
};

TEST_F(SharedPhone, AfterAnEmailLogoutTheNextStartIsAFreshGuestAndTheSecondAddressIsItsOwn) {
    Phone phone = SignedUp("shared-1", "first@ex.io");
    const std::string first = phone.player;
    Logout(phone, "first@ex.io");
    EXPECT_EQ(PlayerOf(phone), first) << "the phone plays on as it was until it starts again";

    Start(phone);
    const std::string second = phone.player;
    EXPECT_NE(second, first);
    Start(phone);
    EXPECT_EQ(phone.player, second) << "a start again after a lost reply";

    EXPECT_EQ(SignUp(phone, "second@ex.io"), 200);
    const Json::Value linked = Link(phone, "email", "second@ex.io");
    EXPECT_EQ(linked["status"], 1);
    EXPECT_EQ(linked["blobId"], second);
    EXPECT_EQ(RecordOfAddress("elsewhere-1", "first@ex.io"), first);
    EXPECT_EQ(RecordOfAddress("elsewhere-2", "second@ex.io"), second);
}

// Signed up before the phone starts again: the address goes to a fresh record at once, and the
// link answers 3, which has the app load it.
TEST_F(SharedPhone, AnAddressSignedUpRightAfterALogoutGetsARecordOfItsOwn) {
    const Phone phone = SignedUp("shared-2", "first@ex.io");
    Logout(phone, "first@ex.io");
    EXPECT_EQ(SignUp(phone, "second@ex.io"), 200);
    const std::string second = PlayerOf(phone);
    EXPECT_NE(second, phone.player);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Json::Value linked = Link(phone, "email", "second@ex.io");
        EXPECT_EQ(linked["status"], 3);
        EXPECT_EQ(linked["blobId"], second);
    }
    Phone restarted = phone;
    Start(restarted);
    EXPECT_EQ(restarted.player, second);
    EXPECT_TRUE(Link(phone, "email", "second@ex.io").isNull()) << "the key that the phone left, once it knows its own";
    EXPECT_EQ(RecordOfAddress("elsewhere-3", "first@ex.io"), phone.player);
}

TEST_F(SharedPhone, APhoneStaysWithItsPlayerWhileTheRecordIsStillItsOwn) {
    const struct {
        const char* what;
        const char* address;
        bool signsInAgain;
        bool keepsSocialSignIn;
    } rows[] = {
        {"signed in again before the next start", "a@ex.io", true, false},
        {"still signed in to the record's social account", "b@ex.io", false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Phone phone = SignedUp(std::string("kept-") + row.address, row.address);
        const std::string player = phone.player;
        if (row.keepsSocialSignIn) {
            SocialSignIn(phone, "facebook", "700001");
            ASSERT_EQ(Link(phone, "facebook", "700001")["status"], 1);
        }
        Logout(phone, row.address);
        if (row.signsInAgain) EXPECT_EQ(SignIn(phone, row.address), 200);
        Start(phone);
        EXPECT_EQ(phone.player, player);
    }
    // A guest who never signed in links their own record; a player adds a login of another kind to theirs.
    const Phone guest = NewPhone("kept-guest");
    EXPECT_EQ(SignUp(guest, "guest@ex.io"), 200);
    EXPECT_EQ(Link(guest, "email", "guest@ex.io")["blobId"], guest.player);
    SocialSignIn(guest, "apple", "apple-1");
    EXPECT_EQ(Link(guest, "apple", "apple-1")["status"], 1);
    EXPECT_EQ(PlayerOf(guest), guest.player);
}

TEST_F(SharedPhone, AnotherAccountOfTheNetworkLinkedAfterAnUnlinkGetsAFreshRecord) {
    Phone phone = NewPhone("shared-social");
    const std::string first = phone.player;
    SocialSignIn(phone, "facebook", "800001");
    ASSERT_EQ(Link(phone, "facebook", "800001")["status"], 1);
    // The unlink signs the phone out on the device only; the second person's account connects there.
    SocialSignIn(phone, "facebook", "800002");
    const Json::Value linked = Link(phone, "facebook", "800002");
    EXPECT_EQ(linked["status"], 3);
    const std::string second = linked["blobId"].asString();
    EXPECT_NE(second, first);
    EXPECT_FALSE(linked.isMember("blobData"));
    EXPECT_EQ(Link(phone, "facebook", "800002"), linked) << "a repeat after a lost reply";
    Start(phone);
    EXPECT_EQ(phone.player, second);
    Phone left = phone;
    left.player = first;
    EXPECT_TRUE(Link(left, "facebook", "800002").isNull()) << "the key that the phone left, once it knows its own";
    EXPECT_EQ(RecordOfAccount("social-elsewhere-1", "800001"), first);
    EXPECT_EQ(RecordOfAccount("social-elsewhere-2", "800002"), second);
}

// Whatever the kinds of the two logins, the second person's gets a record of its own: an address signed up after the
// first player unlinked a network's account, and a network's account linked after the first signed out of an address,
// each before the phone starts again.
TEST_F(SharedPhone, ANewLoginOfAnotherKindAfterTheFirstPlayerLeftGetsARecordOfItsOwn) {
    const struct {
        const char* what;
        const char* firstType;
        const char* firstId;
        const char* secondType;
        const char* secondId;
    } rows[] = {
        {"an address after an unlink", "facebook", "900001", "email", "second-a@ex.io"},
        {"an account after a logout", "email", "first-b@ex.io", "facebook", "900002"},
        {"an account of another network after an unlink", "apple", "apple-9", "facebook", "900003"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Phone phone = NewPhone(std::string("cross-") + row.firstId);
        const std::string first = phone.player;
        const std::string firstType = row.firstType;
        if (firstType == "email") {
            EXPECT_EQ(SignUp(phone, row.firstId), 200);
        } else {
            SocialSignIn(phone, row.firstType, row.firstId);
        }
        ASSERT_EQ(Link(phone, row.firstType, row.firstId)["status"], 1);
        if (firstType == "email") {
            Logout(phone, row.firstId);
        } else {
            SocialSignIn(phone, row.firstType, "");
        }

        Json::Value linked;
        if (std::string(row.secondType) == "email") {
            EXPECT_EQ(SignUp(phone, row.secondId), 200);
        } else {
            SocialSignIn(phone, row.secondType, row.secondId);
        }
        linked = Link(phone, row.secondType, row.secondId);
        EXPECT_EQ(linked["status"], 3);
        const std::string second = linked["blobId"].asString();
        EXPECT_NE(second, first);
        EXPECT_EQ(PlayerOf(phone), second);
        Start(phone);
        EXPECT_EQ(phone.player, second);
        const std::string elsewhere = std::string("cross-elsewhere-") + row.firstId;
        const auto recordOf = [&](const std::string& type, const std::string& id, const std::string& vendorId) {
            return type == "email" ? RecordOfAddress(vendorId, id) : RecordOfAccount(vendorId, id, type);
        };
        EXPECT_EQ(recordOf(row.firstType, row.firstId, elsewhere + "-1"), first);
        EXPECT_EQ(recordOf(row.secondType, row.secondId, elsewhere + "-2"), second);
    }
}

// An unlink, as a logout of an address, leaves the record to its player: the next start is a fresh guest's, unless the
// phone is still, or again, signed in to one of the record's logins.
TEST_F(SharedPhone, AfterAnUnlinkTheNextStartIsAFreshGuestUnlessALoginOfTheRecordIsStillSignedIn) {
    const struct {
        const char* what;
        bool keepsAddress;
        bool signsInAgain;
        bool staysWithThePlayer;
    } rows[] = {
        {"unlinked", false, false, false},
        {"still signed in to the record's address", true, false, true},
        {"signed in to the account again before the start", false, true, true},
    };
    int phones = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string account = "91000" + std::to_string(++phones);
        Phone phone = NewPhone("unlink-" + account);
        const std::string first = phone.player;
        if (row.keepsAddress) {
            EXPECT_EQ(SignUp(phone, account + "@ex.io"), 200);
            ASSERT_EQ(Link(phone, "email", account + "@ex.io")["status"], 1);
        }
        SocialSignIn(phone, "facebook", account);
        ASSERT_EQ(Link(phone, "facebook", account)["status"], 1);
        SocialSignIn(phone, "facebook", "");
        EXPECT_EQ(PlayerOf(phone), first) << "the phone plays on as it was until it starts again";
        if (row.signsInAgain) SocialSignIn(phone, "facebook", account);
        Start(phone);
        EXPECT_EQ(phone.player == first, row.staysWithThePlayer);
        if (!row.staysWithThePlayer) EXPECT_EQ(RecordOfAccount("unlink-elsewhere-" + account, account), first);
    }
}

} // namespace
