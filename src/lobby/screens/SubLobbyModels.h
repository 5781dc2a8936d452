#pragma once

#include "lobby/screens/GenericSubLobbyModel.h"

// The model of each game type's room. A lobby key names a layout to use in place of the room's own.
namespace whitelabel {

class SlotsSubLobbyModel : public GenericSubLobbyModel {
public:
    SlotsSubLobbyModel();
};

/// Also describes a featured, a newly-added and a most-played strip.
class PokerSubLobbyModel : public GenericSubLobbyModel {
public:
    PokerSubLobbyModel();

private:
    void AddStrip(const std::string& kind, const std::string& layout, const std::string& analyticsName,
                  EngineDictionary* machines, const std::string& fallbackSheet = {});
};

class BingoSubLobbyModel : public GenericSubLobbyModel {
public:
    BingoSubLobbyModel();
};

class BlackjackSubLobbyModel : public GenericSubLobbyModel {
public:
    explicit BlackjackSubLobbyModel(const std::string& lobbyKey = {});
};

class KenoSubLobbyModel : public GenericSubLobbyModel {
public:
    explicit KenoSubLobbyModel(const std::string& lobbyKey = {});
};

class RouletteSubLobbyModel : public GenericSubLobbyModel {
public:
    RouletteSubLobbyModel();
};

class ScratchersSubLobbyModel : public GenericSubLobbyModel {
public:
    explicit ScratchersSubLobbyModel(const std::string& lobbyKey = {});
};

} // namespace whitelabel
