#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace server {

struct World;

/// Forgets a deleted player: its record, every row whose key names its key, every row whose document names it, and
/// within the rows that others share (a list of entrants, the holders of an address) the entries that name it. From
/// then on every call that names the key is refused. The store keeps only a digest of a forgotten key, which does not
/// give the key back.
void ForgetPlayer(World& world, const std::string& key);
/// Refuses the call if any text among the values, or among their members and elements, is a forgotten key.
void RefuseForgottenPlayers(World& world, const std::vector<Json::Value>& sent);
bool IsForgotten(World& world, const std::string& key);
/// A forgotten key may be issued again only on purpose (a host started with a seed), as a new player.
void ReissueKey(World& world, const std::string& key);
/// Whether the text holds the key as a whole word: not inside a longer run of letters and digits.
bool NamesKey(const std::string& text, const std::string& key);

} // namespace server
