/*
 * Keeps a sub-lobby's music and layout, plus container descriptions that AddContainer stores and
 * GetWidgetData finds under the same entry name.
 */
#include "lobby/screens/GenericSubLobbyModel.h"

#include "lobby/icons/TWIconContainerData.h"

namespace whitelabel {

GenericSubLobbyModel::GenericSubLobbyModel(std::string layout, int sheetCount, std::string music)
    : sublobbyMusic(std::move(music)) {
    AddLayout(std::move(layout), sheetCount);
}

// Gives null when there is no dictionary or the stored object has another type.
tarnwick::TWIconContainerData* GenericSubLobbyModel::GetWidgetData(const std::string& entryName) const {
    return widgetDataDict ? dynamic_cast<tarnwick::TWIconContainerData*>(widgetDataDict->Get(entryName)) : nullptr;
}

// Derives both names from the prefix: "Vip" gives "VipWidgetContainer" and "VipWidgetContoller".
// The dictionary must exist before the call. The returned reference is to the stored description,
// so a caller can adjust it further.
tarnwick::TWIconContainerData& GenericSubLobbyModel::AddContainer(const std::string& entryName,
                                                                  const std::string& prefix, const std::string& layout,
                                                                  const std::string& machineSheet) {
    const auto description = MakeRef<tarnwick::TWIconContainerData>();
    description->containerName = prefix + "WidgetContainer";
    // Sic: the controllers are registered, and found again, under this spelling.
    description->controllerName = prefix + "WidgetContoller";
    description->layoutName = layout;
    description->machineSheet = machineSheet;
    description->iconFontConfig = "MainLobbyIconWidgetFontConfig.json";
    widgetDataDict->Set(entryName, description);
    return *description;
}

} // namespace whitelabel
