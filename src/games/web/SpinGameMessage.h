#pragma once

#include "foundation/TreeBuilders.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace dorodavir {

/// A message to the page with "event" and the payload, then a new "timeStamp". Autoreleased.
EngineDictionary* StampedMessage(std::initializer_list<std::pair<std::string_view, tree::Value>> members);
/// Adds "hashValue" last, over the machine, "|" and the text so far, and hands the text to the web view.
void SendSignedMessage(EngineDictionary* message, const std::string& machine, const std::string& user);

} // namespace dorodavir
