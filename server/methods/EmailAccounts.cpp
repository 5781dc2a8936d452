// E-mail accounts: an address with a salted, hashed password, which a player links as a login of type "email". The
// server sends no mail; whether a new address counts as verified at once is a switch (server/EmailAccounts.h).

#include "server/EmailAccounts.h"

#include "server/Digests.h"
#include "server/Identities.h"
#include "server/PlayerRecord.h"
#include "server/SocialNetwork.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <vector>

namespace server {
namespace {

/// By address (`EmailKey`): "salt", "hash", "verified", "owner" (the key of the player who signed up), "deadline",
/// "holders" (the players who have shown the password, and so may link the address), "wrongPasswords" (those sent in a
/// row since the last right one), "lockedUntil" and "signedOut" (the platform ids of the devices that signed out of the
/// address and have not signed in to it again since).
constexpr char kEmailAccounts[] = "emailAccounts";
constexpr char kSwitches[] = "switches";
constexpr char kVerificationSwitch[] = "emailVerification";
constexpr int kHashRounds = 20000;
/// After this many wrong passwords in a row, sign-ins to the address are refused for a while, even with the right one,
/// and answered as a wrong password is, so that guessing learns nothing.
constexpr int kWrongPasswordsBeforeLock = 5;
constexpr std::int64_t kLockSeconds = 15 * 60;

Json::Value Declined(int status, const char* message) { return MakeObject({{"status", status}, {"message", message}}); }

Json::Value WrongPassword() { return Declined(401, "wrong address or password"); }

Json::Value InvalidAddress() { return Declined(400, "the address is not valid"); }

Json::Value HashPassword(const std::string& password, const std::string& salt) {
    std::array<unsigned char, 32> hash{};
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kHashRounds,
                      EVP_sha256(), hash.size(), hash.data());
    std::array<unsigned char, 2 * hash.size()> base64{};
    EVP_EncodeBlock(base64.data(), hash.data(), hash.size());
    return reinterpret_cast<const char*>(base64.data());
}

Json::Value Account(World& world, const std::string& address) {
    return world.store.Get(kEmailAccounts, EmailKey(address));
}

std::int64_t SecondsLeft(const World& world, const Json::Value& account) {
    if (account["verified"].asBool()) return 0;
    return std::max<std::int64_t>(0, account["deadline"].asInt64() - world.Now());
}

/// What sign-up and sign-in answer about an account that the caller now holds.
Json::Value Holding(World& world, const Json::Value& account, bool isNew) {
    const EmailVerification verification = GetEmailVerification(world);
    const bool verified = account["verified"].asBool();
    return MakeObject({{"status", 200},
                       {"verified", verified ? 1 : 0},
                       {"remainingTime", SecondsLeft(world, account)},
                       {"isNew", isNew},
                       {"isOnBoardingUser", 0},
                       {"immediateVerificationRequired", !verified && verification.immediate}});
}

Json::Value NewAccount(World& world, const std::string& owner, const std::string& password) {
    const EmailVerification verification = GetEmailVerification(world);
    const std::string salt = RandomToken();
    Json::Value holders(Json::arrayValue);
    holders.append(owner);
    return MakeObject({{"salt", salt},
                       {"hash", HashPassword(password, salt)},
                       {"verified", verification.atOnce},
                       {"owner", owner},
                       {"holders", holders},
                       {"deadline", world.Now() + verification.secondsToVerify}});
}

/// The device signs in to the address: its starts hear of the address again.
void SignInOn(Json::Value& account, const std::string& platformId) {
    Json::Value& devices = account["signedOut"];
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& device : devices) {
        if (device != platformId) kept.append(device);
    }
    if (kept.empty()) {
        account.removeMember("signedOut");
    } else {
        devices = kept;
    }
}

bool IsSignedOutOn(const Json::Value& account, const std::string& platformId) {
    const Json::Value& devices = account["signedOut"];
    return std::any_of(devices.begin(), devices.end(), [&](const Json::Value& id) { return id == platformId; });
}

bool Holds(const Json::Value& account, const std::string& player) {
    const Json::Value& holders = account["holders"];
    return std::any_of(holders.begin(), holders.end(), [&](const Json::Value& key) { return key == player; });
}

/// The player that the device's platform id leads to; empty for an unknown device.
std::string CallerOf(World& world, const std::string& platformId) {
    return world.store.Get(kIdentities, platformId)["blob_id"].asString();
}

/// Whether the address is a login of the player's record.
bool BelongsTo(World& world, const std::string& address, const std::string& player) {
    return world.store.Get(kLogins, "email:" + address)["blob_id"].asString() == player;
}

/// The address is taken unless nobody verified it in time.
bool IsTaken(const World& world, const Json::Value& account) {
    return !account.isNull() && (account["verified"].asBool() || SecondsLeft(world, account) > 0);
}

/// The change from `previous` to `address` has been made for the player on this device already: the old address is no
/// longer the player's, and the new one is, waiting or verified, with the device signed in to it.
bool IsChangeMade(World& world, const std::string& previous, const std::string& address, const std::string& owner,
                  const std::string& platformId) {
    const Json::Value old = world.store.Get(kEmailAccounts, previous);
    const Json::Value account = Account(world, address);
    return previous != address && (old.isNull() || old["owner"].asString() != owner) && IsTaken(world, account) &&
           account["owner"].asString() == owner && CallerOf(world, platformId) == owner &&
           !IsSignedOutOn(account, platformId);
}

/// A signed-in player whose address awaits verification gives a new one: the password goes with it.
Json::Value ChangeAddress(const RpcCall& call, const std::string& owner) {
    World& world = call.world;
    const std::string previous = EmailKey(call.Text(2));
    const std::string address = EmailKey(call.Text(0));
    if (address.empty()) return InvalidAddress();
    // A change sent again after its reply was lost is answered as the first one was, and changes nothing more. Were it
    // refused because the old address is gone, the device would keep that old address, and every later try would be
    // refused the same way: the player could never leave it.
    if (IsChangeMade(world, previous, address, owner, call.Text(4)))
        return Holding(world, Account(world, address), true);
    Json::Value account = world.store.Get(kEmailAccounts, previous);
    if (account.isNull() || account["owner"].asString() != owner) return Declined(403, "not your address");
    if (IsTaken(world, Account(world, address))) return Declined(409, "the address has an account");
    account["verified"] = GetEmailVerification(world).atOnce;
    account["deadline"] = world.Now() + GetEmailVerification(world).secondsToVerify;
    SignInOn(account, call.Text(4));
    world.store.Remove(kEmailAccounts, previous);
    if (world.store.Get(kLogins, "email:" + previous)["blob_id"].asString() == owner) {
        world.store.Remove(kLogins, "email:" + previous);
    }
    world.store.Put(kEmailAccounts, address, account);
    return Holding(world, account, true);
}

// [EMAIL, PASSWORD, PREVIOUS EMAIL, PLAYER, PLATFORM ID, STORE, VERSION]; without a password, PREVIOUS changes to
// EMAIL.
Json::Value SignUp(const RpcCall& call) {
    World& world = call.world;
    const std::string owner = call.Text(3);
    PlayerRecord player(call, owner);
    const std::string password = call.Text(1);
    if (password.empty() && !call.Text(2).empty()) return ChangeAddress(call, owner);
    if (password.empty()) return Declined(400, "a password is required");
    if (EmailKey(call.Text(0)).empty()) return InvalidAddress();
    if (IsTaken(world, Account(world, call.Text(0)))) return Declined(409, "the address has an account");
    std::string holder = owner;
    // A new address signed up from a record that holds another one, or whose logins the device is signed in to none
    // of, is another person's, on a shared phone after the first one signed out or unlinked (a player who is signed in
    // changes the address instead). Given to that record, it would hand the first player's coins, level and VIP to the
    // second for good.
    if (!LoginIdsOf(world, owner, "email").empty() || IsLeftByTheDevice(world, owner, call.Text(4))) {
        if (CallerOf(world, call.Text(4)) != owner) return Declined(403, "the device is another player's");
        holder = StartDeviceAfresh(world, call.Text(4));
    }
    const Json::Value account = NewAccount(world, holder, password);
    world.store.Put(kEmailAccounts, EmailKey(call.Text(0)), account);
    return Holding(world, account, true);
}

// [EMAIL, PASSWORD, PLAYER, PLATFORM ID, STORE, VERSION]. "isNew": no player has the login yet.
Json::Value SignIn(const RpcCall& call) {
    World& world = call.world;
    const std::string player = call.Text(2);
    PlayerRecord record(call, player);
    const std::string address = EmailKey(call.Text(0));
    Json::Value account = Account(world, address);
    if (account.isNull()) return WrongPassword();
    if (account["lockedUntil"].asInt64() > world.Now()) {
        world.Log("a sign-in to " + address + " while it is locked after wrong passwords");
        return WrongPassword();
    }
    const Json::Value before = account;
    account.removeMember("lockedUntil");
    if (account["hash"] != HashPassword(call.Text(1), account["salt"].asString())) {
        const int wrong = account["wrongPasswords"].asInt() + 1;
        account["wrongPasswords"] = wrong;
        if (wrong >= kWrongPasswordsBeforeLock) {
            world.Log(std::to_string(wrong) + " wrong passwords in a row for " + address + ": locked for a while");
            account["lockedUntil"] = Json::Int64{world.Now() + kLockSeconds};
            account.removeMember("wrongPasswords");
        }
        world.store.Put(kEmailAccounts, address, account);
        return WrongPassword();
    }
    account.removeMember("wrongPasswords");
    SignInOn(account, call.Text(3));
    if (BelongsTo(world, address, player)) StartAfreshAtNextStart(world, call.Text(3), false);
    if (!Holds(account, player)) account["holders"].append(player);
    if (account != before) world.store.Put(kEmailAccounts, address, account);
    const bool linked = !world.store.Get(kLogins, "email:" + address).isNull();
    return Holding(world, account, !linked);
}

// [PLATFORM ID, EMAIL].
Json::Value CheckEmailVerified(const RpcCall& call) {
    return MakeObject({{"status", 200}, {"verified", Account(call.world, call.Text(1))["verified"].asBool() ? 1 : 0}});
}

// [EMAIL, "", PLATFORM ID, STORE, VERSION]: the caller's login goes, and an address that the caller never verified is
// free again.
Json::Value UnlinkEmail(const RpcCall& call) {
    World& world = call.world;
    const std::string caller = CallerOf(world, call.Text(2));
    const std::string address = EmailKey(call.Text(0));
    bool changed = false;
    if (!caller.empty() && world.store.Get(kLogins, "email:" + address)["blob_id"].asString() == caller) {
        world.store.Remove(kLogins, "email:" + address);
        changed = true;
    }
    const Json::Value account = world.store.Get(kEmailAccounts, address);
    if (!caller.empty() && !account["verified"].asBool() && account["owner"].asString() == caller) {
        world.store.Remove(kEmailAccounts, address);
        changed = true;
    }
    return changed ? Accepted() : Declined(403, "not your login");
}

// [EMAIL, PLAYER, PLATFORM ID, STORE, VERSION]: the device signs out of the address, which stays linked to the player.
// A device left with no login of the record that the address belongs to starts its next start on a fresh guest
// record: kept on the address's record, the next person to sign up or link on the phone would be handed it.
Json::Value Logout(const RpcCall& call) {
    World& world = call.world;
    const std::string address = EmailKey(call.Text(0));
    Json::Value account = Account(world, address);
    const std::string platformId = call.Text(2);
    const std::string player = CallerOf(world, platformId);
    if (!account.isNull() && !player.empty() && !IsSignedOutOn(account, platformId)) {
        account["signedOut"].append(platformId);
        world.store.Put(kEmailAccounts, address, account);
    }
    if (!player.empty() && BelongsTo(world, address, player) && !IsSignedInToALoginOf(world, player, platformId))
        StartAfreshAtNextStart(world, platformId, true);
    return Accepted();
}

// [EMAIL, STORE, VERSION]. No mail goes out; 400 tells the form that no account has the address.
Json::Value ForgotPassword(const RpcCall& call) {
    if (Account(call.world, call.Text(0)).isNull()) return Declined(400, "no account has that address");
    call.world.Log("a password reset would be mailed to " + EmailKey(call.Text(0)));
    return Accepted();
}

} // namespace

std::string EmailKey(const std::string& address) {
    const std::size_t first = address.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    std::string key = address.substr(first, address.find_last_not_of(' ') - first + 1);
    std::transform(key.begin(), key.end(), key.begin(), [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter + 32) : letter;
    });
    return key;
}

EmailVerification GetEmailVerification(World& world) {
    const Json::Value stored = world.store.Get(kSwitches, kVerificationSwitch);
    EmailVerification verification;
    if (stored.isNull()) return verification;
    verification.atOnce = stored["atOnce"].asBool();
    verification.secondsToVerify = stored["secondsToVerify"].asInt();
    verification.immediate = stored["immediate"].asBool();
    return verification;
}

void SetEmailVerification(World& world, const EmailVerification& verification) {
    world.store.Put(kSwitches, kVerificationSwitch,
                    MakeObject({{"atOnce", verification.atOnce},
                                {"secondsToVerify", verification.secondsToVerify},
                                {"immediate", verification.immediate}}));
}

bool IsSignedInToALoginOf(World& world, const std::string& player, const std::string& platformId) {
    const std::vector<std::string> logins = LoginsOf(world, player);
    return std::any_of(logins.begin(), logins.end(), [&](const std::string& login) {
        const std::string type = login.substr(0, login.find(':'));
        const std::string id = login.substr(type.size() + 1);
        if (type != "email") return social::IsSignedIn(world, type, id, platformId);
        const Json::Value account = Account(world, id);
        return !account.isNull() && !IsSignedOutOn(account, platformId);
    });
}

bool IsLeftByTheDevice(World& world, const std::string& player, const std::string& platformId) {
    return !LoginsOf(world, player).empty() && !IsSignedInToALoginOf(world, player, platformId);
}

bool MayLinkEmail(World& world, const std::string& address, const std::string& player) {
    return Holds(Account(world, address), player);
}

bool VerifyEmailAddress(World& world, const std::string& address) {
    Json::Value account = world.store.Get(kEmailAccounts, EmailKey(address));
    if (account.isNull()) return false;
    account["verified"] = true;
    world.store.Put(kEmailAccounts, EmailKey(address), account);
    return true;
}

Json::Value EmailVerificationDetails(World& world, const std::string& player, const std::string& platformId) {
    // The address linked to the player, else one that the player signed up with and that is not free again.
    std::string address;
    const std::vector<std::string> linked = LoginIdsOf(world, player, "email");
    if (!linked.empty()) address = linked.back();
    if (address.empty()) {
        for (const std::string& key : world.store.Keys(kEmailAccounts)) {
            const Json::Value account = world.store.Get(kEmailAccounts, key);
            if (account["owner"].asString() == player && IsTaken(world, account)) address = key;
        }
    }
    const Json::Value account = Account(world, address);
    if (address.empty() || account.isNull() || IsSignedOutOn(account, platformId)) return Json::Value();
    const bool verified = account["verified"].asBool();
    int state = 0;
    if (verified) state = linked.empty() ? 1 : 2;
    return MakeObject({{"emailId", address},
                       {"verified", state},
                       {"immediateVerificationRequired", !verified && GetEmailVerification(world).immediate ? 1 : 0}});
}

void RegisterEmailAccounts(Registry& registry) {
    registry.AddMethod("Web.signup", SignUp);
    registry.AddMethod("Web.signin", SignIn);
    registry.AddMethod("Web.checkIsEmailVerified", CheckEmailVerified);
    registry.AddMethod("Web.unlinkEmail", UnlinkEmail);
    registry.AddMethod("Web.forgotPassword", ForgotPassword);
    registry.AddMethod("Web.logout", Logout);
    registry.AddMethod("Game.sendEmail", [](const RpcCall&) { return Accepted(); });
}

} // namespace server
