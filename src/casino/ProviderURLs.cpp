/*
 * Builds the launch addresses of outside games from the game configuration and the player data in
 * the struct's fields. The template methods replace placeholders in a configured address one after
 * another, Roc2 and Roc3 append to a configured base, and Connector uses the fixed loopback root.
 * The fields have to be set before a call, since nothing here checks them.
 */
#include "casino/ProviderURLs.h"

#include "casino/CasinoAccess.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"

namespace whitelabel {
namespace {

constexpr char kLoopbackRoot[] = "http://localhost:8080/";

std::string ConfiguredURL(const char* key) { return tree::Text(GameData().getGameConfig(), key); }

std::string BelowConfigured(const char* key, const std::string& rest) {
    const std::string base = ConfiguredURL(key);
    // A missing base gives an empty result. Appending anyway would return a fragment that no
    // longer looks missing to the caller.
    return base.empty() ? base : base + rest;
}

/// Only its first occurrence.
void Fill(std::string& url, std::string_view placeholder, const std::string& value) {
    const std::size_t position = url.find(placeholder);
    // A placeholder that the template lacks is skipped, and an empty template stays empty, so the
    // callers need no check of their own.
    if (position != std::string::npos) url.replace(position, placeholder.size(), value);
}

} // namespace

std::string ProviderURLs::PlayerQuery() const {
    // For token t, user 42 and casino c this gives ?playerid=t!42!c.
    return "?playerid=" + sessionToken + "!" + userId + "!" + casinoShortName;
}

std::string ProviderURLs::Connector() const { return kLoopbackRoot + machineName + "/index.html" + PlayerQuery(); }

std::string ProviderURLs::Roc2() const { return BelowConfigured("Roc2Url", machineName + PlayerQuery()); }

std::string ProviderURLs::Roc3() const {
    // The parameters continue with & straight after the machine name, while Roc2 opens its query
    // with the question mark from PlayerQuery.
    return BelowConfigured("Roc3Url", machineName + "&sessionToken=" + sessionToken + "&site=" + casinoShortName +
                                          "&playerId=" + userId);
}

std::string ProviderURLs::Everi() const {
    std::string url = ConfiguredURL("everiURL");
    Fill(url, "<machine_name>", machineName);
    if (const EngineDictionary* api = GameData().getAPIConfig()) {
        // The machine name comes before the launch token here; Tokened and RisingDigital put the
        // token first.
        Fill(url, "<auth_token>", machineName + "|" + tree::Text(api, "everiLaunchToken"));
    } else {
        velisto::ReportError("APIConfig NULL", "API Config is NULL in InitConfig Response");
    }
    return url;
}

std::string ProviderURLs::KonamiSlot(bool effectsOn) const {
    std::string url = ConfiguredURL("konamiURL");
    Fill(url, "<gameid>", machineName);
    Fill(url, "<PlayerID>", userId);
    Fill(url, "<site>", casinoShortName);
    Fill(url, "<token>", sessionToken);
    Fill(url, "<volume>", effectsOn ? "true" : "false");
    return url;
}

std::string ProviderURLs::KonamiKeno() const {
    // Not the slots' key: the two differ in case.
    std::string url = ConfiguredURL("konamiUrl");
    Fill(url, "<gameid>", machineName);
    return url;
}

std::string ProviderURLs::Tokened(const char* urlKey, const char* tokenKey, const char* operatorKey) const {
    std::string url = ConfiguredURL(urlKey);
    Fill(url, "<gameid>", machineName);
    Fill(url, "<PlayerID>", userId);
    if (const EngineDictionary* api = GameData().getAPIConfig()) {
        Fill(url, "<auth_token>", tree::Text(api, tokenKey) + "|" + machineName);
    }
    // The operator id is itself a configuration entry, so `operatorKey` names a key and is not the
    // id.
    Fill(url, "<operatorId>", ConfiguredURL(operatorKey));
    return url;
}

std::string ProviderURLs::RisingDigital(std::int64_t serverTime, const std::string& mathSet) const {
    std::string url = ConfiguredURL("risingDigitalURL");
    Fill(url, "<gameid>", machineName);
    Fill(url, "<PlayerID>", userId);
    if (const EngineDictionary* api = GameData().getAPIConfig()) {
        // With launch token t, machine m and server time 120 the value is t|m|120.
        Fill(url, "<auth_token>",
             tree::Text(api, "risingDigitalLaunchToken") + "|" + machineName + "|" + std::to_string(serverTime));
    }
    Fill(url, "<mathset>", mathSet);
    Fill(url, "<operatorId>", ConfiguredURL("RDOperatorID"));
    return url;
}

} // namespace whitelabel
