#pragma once

#include "server/Json.h"

#include <string>

namespace server {

struct World;

/// How the server treats a newly signed-up address. It sends no mail: with `atOnce` off, an address stays unverified
/// until `VerifyEmailAddress` stands in for the player's click on the link of the mail.
struct EmailVerification {
    bool atOnce = true;
    /// What sign-up and sign-in answer as "remainingTime" while the address is unverified.
    int secondsToVerify = 600;
    /// Whether the player must verify before playing on ("immediateVerificationRequired").
    bool immediate = false;
};

/// The form in which an address is stored and linked: without blanks at either end, in lower case.
std::string EmailKey(const std::string& address);

EmailVerification GetEmailVerification(World& world);
void SetEmailVerification(World& world, const EmailVerification& verification);
/// Whether the device is signed in to one of the player's linked logins: an address that it has not signed out of, or
/// an account of a network.
bool IsSignedInToALoginOf(World& world, const std::string& player, const std::string& platformId);
/// Whether the record holds logins and the device is signed in to none of them: whoever makes a new login there is
/// someone else, on a shared phone after the record's own player signed out or unlinked.
bool IsLeftByTheDevice(World& world, const std::string& player, const std::string& platformId);
/// Whether the player has shown the address's password, by signing up or in with it.
bool MayLinkEmail(World& world, const std::string& address, const std::string& player);
/// False when no account has that address.
bool VerifyEmailAddress(World& world, const std::string& address);
/// What a start on the device of `platformId` hears of the player's address: "emailId", "verified" (0 while the link
/// of the mail waits to be clicked, 1 once it is and the address still has to be linked, 2 once it is linked) and
/// "immediateVerificationRequired". Null when the player has no address, or when the device signed out of it and has
/// not signed in again since.
Json::Value EmailVerificationDetails(World& world, const std::string& player, const std::string& platformId);

} // namespace server
