#pragma once

#include "display/sprites/VLSDrawable.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace velisto {
class TWWidgetModel;
class TWWidgetView;
class VLSGameScreen;
} // namespace velisto

// The lobbies' rows of the game delegates' factories. Each gives null for a name that is not a lobby's.
namespace whitelabel {

/// The casino's "main_lobby": the casino's own view and model. Names the lobby for analytics and reports the entry, but
/// does not save the player, as the rooms do.
Ref<velisto::VLSGameScreen> CreateMainLobbyScreen();

bool IsSubLobbyName(const std::string& screenName);
bool IsLobbyWidgetName(const std::string& name);
bool IsLobbyModelId(const std::string& id);

/// A sub-lobby under its screen name, in lower case or capitals ("ROULEETTE_LOBBY" for roulette). Saves the player,
/// reports the entry and builds the view through the game delegate, so that the app's hook is asked first.
Ref<velisto::VLSGameScreen> CreateSubLobbyScreen(const std::string& screenName);

/// The casino's lobby widgets: "MainLobby", each sub-lobby, the tabbed "SlotsLobbyWidget" and "PokerLobbyWidget", and
/// "MessageBubbleWidget:" followed by a bubble type.
velisto::Owned<velisto::TWWidgetView> CreateLobbyWidgetView(const std::string& name);

/// The casino's lobby models: "MAINLOBBY", "SLOTS", "BINGO", "POKER", "KENO", "BLACKJACK", "Roulette", "Scratchers",
/// "SlotsLobbyWidget" and "PokerLobbyWidget".
std::unique_ptr<velisto::TWWidgetModel> CreateLobbyModel(const std::string& id);

} // namespace whitelabel

// This app's rows, which the app's hooks give before the casino's.
namespace sunnyCove {

/// "main_lobby": this app's main lobby, with the bookkeeping of an entry.
Ref<velisto::VLSGameScreen> CreateMainLobbyScreen();
/// A name that contains "vip_lobby" gives the VIP room.
velisto::Owned<velisto::TWWidgetView> CreateLobbyWidgetView(const std::string& name);
/// The rooms that this app lays out in its own way.
std::unique_ptr<velisto::TWWidgetModel> CreateLobbyModel(const std::string& id);
/// The VIP room's info and reward bubbles; false for a name that is neither of their buttons.
bool OpenVIPBubbleFor(const std::string& buttonName);

} // namespace sunnyCove
