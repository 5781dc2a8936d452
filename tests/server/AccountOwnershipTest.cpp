/*
 * Plays several devices against one running server to check who may move, link, sign in to or
 * delete what. Requests go through the server's methods, while sign-ins to a network and checks of
 * stored rows go straight to its world. Most refusals are tested twice over: by the reply, and by
 * reading the store again to see that nothing moved. The cases form a table of named checks that
 * run in turn in one fixture, so they share its store and clock. A second test covers the flows
 * that must be accepted.
 */
#include "server/Digests.h"
#include "server/ForgottenPlayers.h"
#include "server/Identities.h"
#include "server/SocialNetwork.h"
#include "server/Store.h"
#include "server/World.h"
#include "server/methods/Sweepstakes.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace {

using server::MakeObject;
using test::Params;
using testing::HasSubstr;

/// A player's record, devices and logins stay with that player: no other caller moves a device to another record, a
/// deleted player leaves nothing behind and acts no more, and a password cannot be guessed by trying.
class AccountOwnership : public test::ServerTest {
protected:
    /// A Wednesday, while the week's sweepstakes take entries.
    static constexpr std::int64_t kWednesday = 1'798'588'800;

    AccountOwnership() {
        // The source returns a constant, so the tests do not depend on the day they run. Time
        // moves when a test advances the clock. The value is midnight UTC, 20,817 days of 86,400
        // seconds.
        running->SetClockSource([] { return kWednesday; });
    }

    struct Device {
        // Identifies the device when it asks for its id, and is the key under which network
        // sign-ins are stored.
        std::string vendorId;
        // The id that the server gives the device, sent as twId in a login.
        std::string platformId;
        // The record that the device pointed to when it was created. A switch does not update it,
        // so PlayerOf has to be asked for the present one.
        std::string player;
    };

    struct Row {
        const char* what;
        std::function<void(AccountOwnership&)> check;
    };

    // Registers a device as a client does and then looks up the player made for it. The platform
    // id must be filled in first, since the lookup goes by it. The counter is static, so names do
    // not repeat between tests in one process.
    Device NewDevice() const {
        static int devices = 0;
        Device device{"owned-device-" + std::to_string(++devices), "", ""};
        device.platformId =
            Result("User.getGameId", Params({"", "", device.vendorId, "", ""}))["data"]["id"].asString();
        device.player = PlayerOf(device.platformId);
        return device;
    }

    // Reads the identity row itself and not a method's reply, so a check sees where the device
    // really points after a refused or repeated switch.
    std::string PlayerOf(const std::string& platformId) const {
        std::string player;
        running->WithWorld([&](server::World& world) {
            player = world.store.Get(server::kIdentities, platformId)["blob_id"].asString();
        });
        return player;
    }

    // Writes the sign-in directly into the world, for a device whose user has signed in to the
    // network. Linking and switching depend on this state, not on what the request claims.
    void SignInTo(const Device& device, const std::string& network, const std::string& id) const {
        running->WithWorld(
            [&](server::World& world) { server::social::SetSignIn(world, network, device.vendorId, id); });
    }

    // Names the device by its platform id. The vendor id is not sent, so the server has to find
    // the sign-in from the platform id.
    static Json::Value Login(const Device& device, const std::string& type, const std::string& id) {
        return MakeObject({{"loginType", type}, {"loginId", id}, {"twId", device.platformId}});
    }

    // On acceptance data.status is 1 when the login belongs to the player and 2 when it already
    // belongs to another one. A refusal has a status of 403 at the top level instead.
    Json::Value Link(const Device& device, const std::string& type, const std::string& id) const {
        return Result("Game.updateSocialLogin", Params({device.player, Login(device, type, id), "android", "1.0"}));
    }

    /// As the switch popup sends it: the caller's key, and the login that it has just signed in with.
    Json::Value Switch(const std::string& caller, const Device& device, const std::string& type, const std::string& id,
                       const std::string& newPlayer) const {
        Json::Value move = Login(device, type, id);
        move["newBlobId"] = newPlayer;
        move["oldBlobId"] = caller;
        return Result("Game.syncBlobId", Params({caller, move, "android", "1.0"}));
    }

    Json::Value SignUp(const Device& device, const std::string& address, const std::string& password) const {
        return Result("Web.signup",
                      Params({address, password, "", device.player, device.platformId, "android", "1.0"}));
    }

    Json::Value SignIn(const Device& device, const std::string& address, const std::string& password) const {
        return Result("Web.signin", Params({address, password, device.player, device.platformId, "android", "1.0"}));
    }

    // The digest covers the player, the platform and the shared secret joined by bars, so the
    // "android" in it must match the parameter sent beside it.
    Json::Value Delete(const std::string& player) const {
        return Result("User.clearData",
                      Params({player, "android", "1.0", server::Md5(player + "|android|" + Secret())}));
    }

    /// Every row of the store, by collection and key.
    std::map<std::string, std::string> Rows() const {
        // The key is the collection, a space and the row's key, so a prefix such as "players "
        // selects one collection. Comparing two of these maps shows a row that was added, changed
        // or removed.
        std::map<std::string, std::string> rows;
        running->WithWorld([&](server::World& world) {
            for (const std::string& collection : world.store.Collections()) {
                for (const std::string& key : world.store.Keys(collection))
                    rows[collection + " " + key] = server::WriteJson(world.store.Get(collection, key));
            }
        });
        return rows;
    }

    /// The rows whose key or document names the player.
    std::vector<std::string> RowsNaming(const std::string& player) const {
        std::vector<std::string> naming;
        for (const auto& [row, document] : Rows()) {
            // A player can appear in the row's key alone or just inside the document, so both are
            // searched.
            if (server::NamesKey(row, player) || server::NamesKey(document, player)) naming.push_back(row);
        }
        return naming;
    }

    /// A player who has played a little of everything that keeps rows: a delta save, an e-mail account that another
    /// player has signed in to as well, and another's that it has signed in to, a free-coin reward, VIP points, a
    /// weekly board's post, a sweepstakes entry beside another entrant's and the draw that it wins, a gift's link, the
    /// one-time sale and the privacy choice.
    Device BusyPlayer(const Device& other) const {
        running->WithWorld([](server::World& world) {
            // The reward claimed further down needs an "offerwall" entry in the configuration.
            world.data.Sheets()["freeCoinsConfig"].append(MakeObject({{"type", "offerwall"}, {"rewardValue", 300}}));
        });
        const Device device = NewDevice();
        const std::string& key = device.player;
        const Json::Value delta = MakeObject({{"coins", MakeObject({{"Value", MakeObject({{"N", "100"}})}})}});
        EXPECT_EQ(Result("User.setOffsetDataWithHashing", Params({key, Sign(delta)}))["status"], "success");
        // The two accounts are crossed: each player signs up with one address and then signs in to
        // the other's. Deleting one player must therefore clean its name out of an account that
        // stays. The order matters, since an address must exist before anyone can sign in to it.
        SignUp(device, "busy@ex.io", "12345");
        SignIn(other, "busy@ex.io", "12345");
        SignUp(other, "other@ex.io", "12345");
        SignIn(device, "other@ex.io", "12345");
        EXPECT_EQ(Link(device, "email", "busy@ex.io")["data"]["status"], 1);
        Result("InGamePurchase.updateReward", Params({key, "offerwall"}));
        Result("User.setVIPLevelUpStatusPoints",
               Params({key, Sign(MakeObject({{"levelJump", MakeObject({{"Value", MakeObject({{"N", "1"}})}})}}))}));
        for (const Device& entrant : {device, other}) {
            const Json::Value form =
                MakeObject({{"firstName", "Ann"}, {"lastName", "Lee"}, {"email", entrant.vendorId + "@ex.io"}});
            // With "true" the form is an entry. The address is built from the vendor id, so the
            // two entrants differ.
            Result("User.getSweeptakesStatus", Params({entrant.player, Sign(form), "true", "android", "1.0.0"}));
        }
        const Json::Value post = MakeObject({{"userId", key},
                                             {"firstName", "Ann"},
                                             {"fbid", ""},
                                             {"avatarId", ""},
                                             {"coins", "500"},
                                             {"levelBucket", "1"}});
        Result("Leaderboard.setLeaderBoard", Params({Sign(post), "weekly", "android", "1.0", "HIGHEST_WIN"}));
        Result("Gifting.createGiftingLink", Params({key, MakeObject({{"type", "coins"}})}));
        Result("User.updateNpsotStatus", Params({key}));
        Result("Privacy.setCCPA", Params({key, "android", "1.0", 1}));
        // The week's draw, which the player wins, is made as the next week begins.
        running->WithWorld([&](server::World& world) { server::SetSweepstakesWinner(world, key); });
        // Five days after Wednesday midnight is Monday, when the next week begins. The winner has
        // to be set before this step, because the draw is made afterwards.
        running->AdvanceClock(std::chrono::hours(5 * 24));
        // Asking as the other player, with "false" and an empty form, adds no new entry.
        Result("User.getSweeptakesStatus",
               Params({other.player, Sign(Json::objectValue), "false", "android", "1.0.0"}));
        return device;
    }

    static std::vector<Row> Table();
};

// A method that is refused outright has an error and no result, unlike replies whose result
// carries a status such as 403.
bool IsRefused(const Json::Value& reply) { return reply.isMember("error") && !reply.isMember("result"); }

// The table is a member so that its functions can use the fixture's protected helpers. They
// capture nothing and receive the running fixture as an argument.
std::vector<AccountOwnership::Row> AccountOwnership::Table() {
    using Self = AccountOwnership;
    return {
        {"a switch moves only the caller's own device",
         [](Self& self) {
             const Device victim = self.NewDevice();
             const Device attacker = self.NewDevice();
             self.SignInTo(attacker, "facebook", "200001");
             // The caller really owns this login, so the refusal below can only come from the
             // device it names.
             ASSERT_EQ(self.Link(attacker, "facebook", "200001")["data"]["status"], 1);
             // The attacker's own login, sent with the victim's platform id.
             self.SignInTo(victim, "facebook", "200001");
             // The target is the caller's own record. Accepting it would take the other player's
             // device away from that player's record.
             EXPECT_EQ(self.Switch(attacker.player, victim, "facebook", "200001", attacker.player)["status"], 403);
             EXPECT_EQ(self.PlayerOf(victim.platformId), victim.player);
         }},
        {"a switch leads only to the record of a login that the caller has signed in with",
         [](Self& self) {
             const Device victim = self.NewDevice();
             self.SignInTo(victim, "facebook", "200002");
             ASSERT_EQ(self.Link(victim, "facebook", "200002")["data"]["status"], 1);
             // This device never signs in to the login, so naming it must not open the record that
             // it leads to.
             const Device attacker = self.NewDevice();
             EXPECT_EQ(self.Switch(attacker.player, attacker, "facebook", "200002", victim.player)["status"], 403);
             // The same rule for an e-mail login: an address that is known but not signed in to
             // gives no access.
             self.SignUp(victim, "victim@ex.io", "secret");
             ASSERT_EQ(self.Link(victim, "email", "victim@ex.io")["data"]["status"], 1);
             EXPECT_EQ(self.Switch(attacker.player, attacker, "email", "victim@ex.io", victim.player)["status"], 403);
             EXPECT_EQ(self.PlayerOf(attacker.platformId), attacker.player);
         }},
        {"a network's account is linked only for the player of the device signed in to it",
         [](Self& self) {
             const Device victim = self.NewDevice();
             self.SignInTo(victim, "facebook", "200004");
             Device attacker = self.NewDevice();
             // The request now names the device that is signed in, but with the key of another
             // player. The sign-in alone must not be enough.
             attacker.platformId = victim.platformId;
             EXPECT_EQ(self.Link(attacker, "facebook", "200004")["status"], 403);
             // Success here also shows that the refused attempt did not claim the login.
             EXPECT_EQ(self.Link(victim, "facebook", "200004")["data"]["status"], 1);
         }},
        {"a deleted player's key links no address again",
         [](Self& self) {
             const Device device = self.NewDevice();
             self.SignUp(device, "gone@ex.io", "12345");
             ASSERT_EQ(self.Delete(device.player)["status"], 200);
             // The device still has its old key and address, but the account went with the player,
             // and the reply has a null result.
             EXPECT_TRUE(self.Link(device, "email", "gone@ex.io").isNull());
             // A new player signs up with the address, which is free again, and links it.
             const Device next = self.NewDevice();
             // A different password shows that this is a new account and not the old one coming
             // back.
             EXPECT_EQ(self.SignUp(next, "gone@ex.io", "54321")["status"], 200);
             EXPECT_EQ(self.Link(next, "email", "gone@ex.io")["data"]["status"], 1);
         }},
        {"a deleted player's key writes no row",
         [](Self& self) {
             const std::string player = self.NewPlayer();
             ASSERT_EQ(self.Delete(player)["status"], 200);
             // The snapshot is taken after the deletion, so a difference at the end comes from the
             // calls below.
             const auto before = self.Rows();
             const Json::Value event = MakeObject({{"type", "coins"}});
             EXPECT_TRUE(IsRefused(self.Call("Gifting.createGiftingLink", Params({player, event}))));
             EXPECT_TRUE(IsRefused(self.Call("User.updateNpsotStatus", Params({player}))));
             EXPECT_TRUE(IsRefused(self.Call("Privacy.setCCPA", Params({player, "android", "1.0", 1}))));
             EXPECT_TRUE(IsRefused(self.Call("User.getData", Params({player}))));
             // The attribute route takes a bearer token in place of a player's signed call. With
             // the right token, a refusal must be due to the deleted player.
             std::string token;
             self.running->WithWorld([&](server::World& world) { token = world.restToken; });
             const std::string attributes =
                 server::WriteJson(MakeObject({{"user_id", MakeObject({{"Value", MakeObject({{"S", player}})}})}}));
             EXPECT_THAT(self.Post("/setUserAttributes", attributes, "Authorization: Bearer " + token),
                         HasSubstr("refused"));
             EXPECT_EQ(self.Rows(), before);
             EXPECT_EQ(self.Delete(player)["status"], 200) << "a repeat after a lost reply";
         }},
        {"after a deletion no row names the player, and the others' rows stay",
         [](Self& self) {
             // The other player is made first, because BusyPlayer ties the two together through
             // accounts and the sweepstakes.
             const Device other = self.NewDevice();
             const Device busy = self.BusyPlayer(other);
             const std::vector<std::string> before = self.RowsNaming(busy.player);
             // Proves that the player had a row in each of these collections, since an empty
             // search after the deletion would otherwise say nothing. The trailing space keeps a
             // name from matching a longer one.
             for (const char* collection :
                  {"players ", "identities ", "logins ", "bookings ", "emailAccounts ", "freeCoinRewards ",
                   "vipStatus ", "sweepstakesEntrants ", "giftingLinks ", "saleMarks ", "ccpa "}) {
                 EXPECT_THAT(before, testing::Contains(testing::StartsWith(collection)));
             }
             ASSERT_EQ(self.Delete(busy.player)["status"], 200);
             EXPECT_THAT(self.RowsNaming(busy.player), testing::IsEmpty());
             EXPECT_THAT(self.RowsNaming(other.player), testing::Contains(testing::StartsWith("sweepstakesEntrants")));
             EXPECT_THAT(self.Rows(), testing::Contains(testing::Key(testing::StartsWith("sweepstakesDraws "))))
                 << "the draw that the player won stays, as the other entrants saw it";
             // The deleted player had signed in to this account too. It must lose that player's
             // name but stay with its owner.
             EXPECT_THAT(self.RowsNaming(other.player), testing::Contains("emailAccounts other@ex.io"));
             EXPECT_EQ(self.Result("User.getData", Params({other.player}))["status"], 200);
         }},
        {"five wrong passwords in a row lock the address, answered as a wrong password",
         [](Self& self) {
             const Device owner = self.NewDevice();
             self.SignUp(owner, "lock@ex.io", "right");
             const Device guesser = self.NewDevice();
             // Kept whole as the pattern for later replies. It is also the first of the five
             // attempts, which is why the loop starts at 2.
             const Json::Value wrong = self.SignIn(guesser, "lock@ex.io", "wrong");
             EXPECT_EQ(wrong["status"], 401);
             for (int attempt = 2; attempt <= 5; ++attempt) self.SignIn(guesser, "lock@ex.io", "wrong");
             // The right password gets exactly the reply of a wrong one, so the answer does not
             // tell that the address is locked or that the guess was good.
             EXPECT_EQ(self.SignIn(guesser, "lock@ex.io", "right"), wrong);
             // The leading space and capital letter lead to the same locked address, and the lock
             // holds for the owner's device as well.
             EXPECT_EQ(self.SignIn(owner, " Lock@ex.io", "right"), wrong);
             // None of the attempts counted as a sign-in, so the address cannot be linked either.
             EXPECT_EQ(self.Link(guesser, "email", "lock@ex.io")["status"], 403);
         }},
        {"an address of blanks is refused as invalid",
         [](Self& self) {
             const Device device = self.NewDevice();
             for (const char* blanks : {"", "   "}) {
                 // Taken anew for each address, so a stored row is blamed on the right one.
                 const auto before = self.Rows();
                 EXPECT_EQ(self.SignUp(device, blanks, "12345")["status"], 400) << '"' << blanks << '"';
                 EXPECT_EQ(self.Rows(), before);
             }
         }},
        {"wrongly typed parameters are refused by name, and store nothing",
         [](Self& self) {
             const Device device = self.NewDevice();
             self.SignInTo(device, "facebook", "200003");
             // A valid login, from which the next two copies differ in a single member. That way
             // the reply must name exactly the member that is wrong.
             const Json::Value login = Login(device, "facebook", "200003");
             Json::Value objectId = login;
             objectId["loginId"] = MakeObject({{"id", "200003"}});
             Json::Value numberTwId = login;
             numberTwId["twId"] = Params({device.platformId});
             const Json::Value profile = MakeObject({{"fbId", "200003"}, {"firstName", Params({"Ann"})}});
             const Json::Value save = MakeObject({{"level", "7"}});
             // The last field is the text that the error must contain. Parameters are counted from
             // zero, so "parameter 2" is the third value sent.
             const struct {
                 const char* method;
                 Json::Value params;
                 const char* named;
             } calls[] = {
                 {"Game.getInitConfig", Params({"1.0", "android", login, MakeObject({{"vendorId", "v"}})}),
                  "parameter 2"},
                 {"Game.getInitConfig", Params({"1.0", "android", "", MakeObject({{"vendorId", Params({})}})}),
                  "parameter 3 member vendorId"},
                 {"Game.syncBlobId", Params({device.player, "{}", "android", "1.0"}), "parameter 1"},
                 {"Game.syncBlobId", Params({device.player, numberTwId, "android", "1.0"}), "parameter 1 member twId"},
                 {"Game.updateSocialLogin", Params({device.player, Params({}), "android", "1.0"}), "parameter 1"},
                 {"Game.updateSocialLogin", Params({device.player, objectId, "android", "1.0"}),
                  "parameter 1 member loginId"},
                 {"Gifting.enableGiftingLink", Params({device.player, "7"}), "parameter 1"},
                 {"Gifting.enableGiftingLink",
                  Params({device.player, MakeObject({{"giftLinkId", 1}, {"medium", MakeObject()}})}),
                  "parameter 1 member medium"},
                 {"User.collectWelcomeBonusV1", Params({device.player, "5000", "android", "1.0"}), "parameter 1"},
                 {"User.saveFacebookDetails", Params({device.player, "Ann", "android", "1.0"}), "parameter 1"},
                 {"User.saveFacebookDetails", Params({device.player, profile, "android", "1.0"}),
                  "parameter 1 member firstName"},
                 {"User.setData", Params({device.player, save}), "parameter 1 member level"},
             };
             for (const auto& call : calls) {
                 const auto before = self.Rows();
                 const Json::Value reply = self.Call(call.method, call.params);
                 // -32602 is JSON-RPC's code for invalid parameters.
                 EXPECT_EQ(reply["error"]["code"], -32602) << call.method << " " << call.named;
                 EXPECT_THAT(reply["error"]["data"].asString(), HasSubstr(call.named)) << call.method;
                 // The types must be checked before anything is written, so a refused call leaves
                 // the store as it was.
                 EXPECT_EQ(self.Rows(), before) << call.method << " " << call.named;
             }
         }},
    };
}

TEST_F(AccountOwnership, EachRecordDeviceAndLoginStaysWithItsOwner) {
    // The rows share one store, so each uses logins and addresses of its own, and the days that
    // BusyPlayer adds to the clock remain for the rows after it. A failed ASSERT leaves just its
    // own row's function, and the trace names that row.
    for (const Row& row : Table()) {
        SCOPED_TRACE(row.what);
        row.check(*this);
    }
}

// The client's own flows: a device signed in to another player's login switches to it, a repeat after a lost reply is
// answered alike, and a locked address opens again once its time is up.
TEST_F(AccountOwnership, ASwitchOfTheCallersDeviceAndItsRepeatAreAcceptedAndALockEnds) {
    const Device first = NewDevice();
    SignInTo(first, "facebook", "300001");
    ASSERT_EQ(Link(first, "facebook", "300001")["data"]["status"], 1);
    const Device second = NewDevice();
    SignInTo(second, "facebook", "300001");
    // 2 says that the login already belongs to another player, which is when a client goes on to
    // switch.
    ASSERT_EQ(Link(second, "facebook", "300001")["data"]["status"], 2);
    // The second pass repeats the request with the old key, although the device has moved by then.
    // It must be answered like the first, for a client that lost the reply.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Json::Value switched = Switch(second.player, second, "facebook", "300001", first.player);
        EXPECT_EQ(switched["status"], 200);
        EXPECT_EQ(switched["data"]["blobId"], first.player);
    }
    EXPECT_EQ(PlayerOf(second.platformId), first.player);

    SignUp(first, "open@ex.io", "right");
    ASSERT_EQ(Link(first, "email", "open@ex.io")["data"]["status"], 1);
    for (int attempt = 0; attempt < 5; ++attempt) SignIn(second, "open@ex.io", "wrong");
    // The password is right, so the 401 comes from the lock that the five wrong ones set.
    EXPECT_EQ(SignIn(second, "open@ex.io", "right")["status"], 401);
    // Sixteen minutes are enough for the lock to end, and the same password is then accepted.
    running->AdvanceClock(std::chrono::minutes(16));
    EXPECT_EQ(SignIn(second, "open@ex.io", "right")["status"], 200);
    // The sign-in just made is what allows this switch by e-mail.
    EXPECT_EQ(Switch(second.player, second, "email", "open@ex.io", first.player)["status"], 200);
}

} // namespace
