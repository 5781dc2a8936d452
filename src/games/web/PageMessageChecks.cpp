/*
 * Helps with a web page's messages: it recognises events by name, cuts the hash out of raw JSON
 * text and escapes text for a JSON string.
 */
#include "games/web/PageMessageChecks.h"

#include "foundation/VLSString.h"

#include <json/writer.h>

namespace dorodavir {
namespace {

constexpr const char* kEchoedEvents[] = {
    "update_max_bet",
    "set_volume",
    "set_bingo_data",
    "add_primary_currency",
    "update_primary_currency",
    "set_primary_currency",
    "add_secondary_currency",
    "set_secondary_currency",
    "show_info_toaster",
    "post_message",
    "stop_auto_spin",
    "set_machine_data",
    "resume_machine",
    "pause_machine",
    "_PENDING_FS",
};

} // namespace

bool IsEchoedEvent(const std::string& eventName, const char* lastEcho) {
    // A name matches anywhere in the event, so "set_volume_done" counts as "set_volume".
    for (const char* name : kEchoedEvents) {
        if (velisto::VLSString::containsString(eventName, name)) return true;
    }
    return velisto::VLSString::containsString(eventName, lastEcho);
}

std::string WithoutHashMember(std::string rawText, const std::string& receivedHash) {
    // Matched with its leading comma and no spaces: {"a":1,"hashValue":"x"} becomes {"a":1}, and
    // text without this exact member comes back unchanged.
    const std::string member = ",\"hashValue\":\"" + receivedHash + "\"";
    if (const std::size_t at = rawText.find(member); at != std::string::npos) rawText.erase(at, member.size());
    return rawText;
}

std::string EscapedForReport(const std::string& text) {
    const std::string quoted = Json::valueToQuotedString(text.c_str());
    // Drops the surrounding quotes, so empty text gives an empty result.
    return quoted.substr(1, quoted.size() - 2);
}

} // namespace dorodavir
