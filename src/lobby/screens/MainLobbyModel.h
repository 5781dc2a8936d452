#pragma once

#include "ui/widgets/TWWidgetModel.h"

namespace whitelabel {

/// The main lobby's layout, animation file and music.
class MainLobbyModel : public velisto::TWWidgetModel {
public:
    /// Takes whatever the downloaded lobby pack holds. True when that included a layout.
    bool LoadCustomAssets();

    const std::string& getMainLobbyAnimJSON() const { return mainLobbyAnimJSON; }
    void setMainLobbyAnimJSON(const std::string& file) { mainLobbyAnimJSON = file; }
    const std::string& getMainLobbyBgMusic() const { return mainLobbyBgMusic; }
    void setMainLobbyBgMusic(const std::string& file) { mainLobbyBgMusic = file; }
    int getDailyBonusDelay() const { return dailyBonusDelay; }
    void setDailyBonusDelay(int frames) { dailyBonusDelay = frames; }
    /// Whether the music is a downloaded one.
    bool getCustomLobbyBGMEnabled() const { return customLobbyBGMEnabled; }
    void setCustomLobbyBGMEnabled(bool enabled) { customLobbyBGMEnabled = enabled; }

private:
    std::string mainLobbyAnimJSON = "MainLobbyAnimV2.json";
    std::string mainLobbyBgMusic = "MainLobbyBgMusic.mp3";
    int dailyBonusDelay = 1;
    bool customLobbyBGMEnabled = false;
};

} // namespace whitelabel
