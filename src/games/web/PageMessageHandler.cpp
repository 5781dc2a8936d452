/*
 * Sorts the messages that a game's page posts by whether they carry a hash. Those without one go
 * straight to the provider dialects. Those with one pass the echo, freshness and hash checks, in
 * that order, before the screen acts on them. The last accepted stamp lives in SpinGameManager,
 * the last tracked event in the handler, and both move only after the checks pass, so a refused
 * message changes neither.
 */
#include "games/web/PageMessageHandler.h"

#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "foundation/ErrorReport.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"
#include "games/web/PageMessageChecks.h"
#include "games/web/SGMachineParams.h"
#include "games/web/SpinGameManager.h"
#include "games/web/SpinRoundState.h"
#include "games/web/WebGameReports.h"
#include "games/web/WebviewBaseScreen.h"

#include <cstdlib>

using velisto::VLSJSONParser;
using velisto::VLSString;

namespace dorodavir {
namespace {

constexpr char kHashKey[] = "hashValue";

bool IsEcho(const std::string& eventName) { return IsEchoedEvent(eventName, "notify_orientation_change"); }

void ReportVerificationError(const std::string& title, const std::string& message) {
    velisto::ReportError(title, message, velisto::GetSettings().verificationErrorOwner);
}

using whitelabel::PlayerKey;

} // namespace

PageMessageHandler::PageMessageHandler(const SGMachineParams& record, SpinRoundState& round, Screen& screen)
    : m_record(record), m_round(round), m_screen(&screen) {}

void PageMessageHandler::HandleGameEvents(EngineObject* notification) {
    if (!notification) return ReportWebGameError("Error in HandleGameEvents", "jsonObj is NULL");
    const std::string rawText = tree::Text(notification, "msg");
    EngineDictionary* message = tree::Dictionary(notification, "data");
    if (!message) return ReportWebGameError("Spin Event Error Response", rawText);

    if (!tree::Has(message, kHashKey)) {
        engine::Log("HandleGameEvents EVENT : %s", VLSJSONParser::GetJsonString(message).c_str());
        return HandleProviderMessage(message, rawText);
    }
    HandleSignedMessage(message, rawText);
}

void PageMessageHandler::HandleSignedMessage(EngineDictionary* message, const std::string& rawText) {
    const std::string eventName = tree::Text(message, "event");
    // Echoes of the app's own messages can carry the player's social access token, so they are dropped unlogged.
    if (IsEcho(eventName)) return;
    const std::string messageJson = VLSJSONParser::GetJsonString(message);
    engine::Log("HandleGameEvents EVENT : %s", messageJson.c_str());

    // Text that does not begin with a number reads as 0. The stamp must be strictly greater than
    // the last one: after 1700, a second 1700 is refused and 1701 goes on.
    const long long stamp = std::atoll(tree::Text(message, "timeStamp").c_str());
    if (stamp <= SpinGameManager::GetLastEventTimeStamp()) {
        return ReportVerificationError("Timestamp Error TWHTML5",
                                       engine::Format("Skipped event: %s | Last tracked event: %s", messageJson.c_str(),
                                                      m_lastTrackedEvent.c_str()));
    }

    const std::string receivedHash = tree::Text(message, kHashKey);
    const std::string expected = ExpectedHash(receivedHash, rawText);
    // The message is refused only when both comparisons fail. The second runs only after the first
    // fails, and takes the hash to cut out of the text from a new parse of that text.
    if (!VLSString::isEqualToString(receivedHash, expected) &&
        !VLSString::isEqualToString(receivedHash, RecreateNewHash(rawText))) {
        return ReportVerificationError(
            "Hash Mismatch TWHTML5",
            engine::Format("Hash: %s | Skipped event: %s", expected.c_str(), EscapedForReport(messageJson).c_str()));
    }

    // Raised before the screen acts, so the same message arriving again is refused as stale. A
    // message counts as accepted even when the screen is already gone.
    SpinGameManager::SetEventLastTimeStamp(stamp);
    m_lastTrackedEvent = messageJson;
    if (Screen* screen = m_screen) screen->ProcessTWHTMLEvents(eventName, message);
}

// For machine "M7" and the text {"event":"x","hashValue":"H"}, the hashed string is
// M7|{"event":"x"}. It is built from the text as sent, because JSON written out again could differ
// in spacing or order and so in hash.
std::string PageMessageHandler::ExpectedHash(const std::string& receivedHash, const std::string& rawText) const {
    return SpinGameManager::GetTWHashValue(m_record.machineName + "|" + WithoutHashMember(rawText, receivedHash),
                                           PlayerKey());
}

std::string PageMessageHandler::RecreateNewHash(const std::string& rawText) const {
    return ExpectedHash(tree::Text(VLSJSONParser::ParseData(rawText), kHashKey), rawText);
}

} // namespace dorodavir
