#pragma once

#include <string>

// What every host of a signed page checks alike: the game's own messages echoed back, the text that the page signed,
// and the report of a message that failed.
namespace dorodavir {

/// The names of the game's own outgoing messages, which a page may echo back. Each host adds one last name of its own
/// ("notify_orientation_change" for the games, "volume" for the lounge and the mall); names match by containment.
bool IsEchoedEvent(const std::string& eventName, const char* lastEcho);
/// The page signs its text without the hash member, which it writes last as `,"hashValue":"H"`; a text without that
/// member is returned as it is.
std::string WithoutHashMember(std::string rawText, const std::string& receivedHash);
/// Quotes, backslashes and control characters stay escaped, so that the report stays one line of plain text.
std::string EscapedForReport(const std::string& text);

} // namespace dorodavir
