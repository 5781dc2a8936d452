#pragma once

#include "engine/base/EngineDictionary.h"
#include "ui/widgets/TWWidgetModel.h"

namespace tarnwick {
class TWIconContainerData;
}

namespace whitelabel {

/// The base of the sub-lobby models: the room's music, and a description of each icon container that its layout places.
class GenericSubLobbyModel : public velisto::TWWidgetModel {
public:
    /// The layout entry of a room's main container.
    static constexpr const char* kMachineWidget = "LobbyMachineWidget";

    /// The description for a layout entry; null when there is none.
    tarnwick::TWIconContainerData* GetWidgetData(const std::string& entryName) const;

    /// Empty for a room without music of its own.
    const std::string& getSublobbyMusic() const { return sublobbyMusic; }
    void setSublobbyMusic(const std::string& file) { sublobbyMusic = file; }
    EngineDictionary* getWidgetDataDict() const { return widgetDataDict; }
    void setWidgetDataDict(EngineDictionary* descriptions) { widgetDataDict = descriptions; }

protected:
    GenericSubLobbyModel(std::string layout, int sheetCount, std::string music = "SubLobby_BGM.mp3");

    /// Describes a container named `prefix` + "WidgetContainer", and returns the description for further settings.
    tarnwick::TWIconContainerData& AddContainer(const std::string& entryName, const std::string& prefix,
                                                const std::string& layout, const std::string& machineSheet);

private:
    std::string sublobbyMusic;
    Ref<EngineDictionary> widgetDataDict = MakeRef<EngineDictionary>();
};

} // namespace whitelabel
