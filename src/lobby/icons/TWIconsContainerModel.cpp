/*
 * Fills an icon container's machine list from a named sheet, and in its second form then
 * overwrites the icon type of the entries with one size.
 */
#include "lobby/icons/TWIconsContainerModel.h"

#include "casino/CasinoAccess.h"
#include "foundation/TreeReaders.h"

namespace tarnwick {

void TWIconsContainerModel::ConfigureModelWithMachineSheet(const std::string& sheet) {
    iconList = whitelabel::GameData().GetVODictionary<TWIconContainerVO>(sheet, "id");
}

void TWIconsContainerModel::ConfigureModelWithMachineSheetWithIconType(const std::string& sheet, TWIconType size) {
    ConfigureModelWithMachineSheet(sheet);
    for (TWIconContainerVO* entry : tree::Each<TWIconContainerVO>(iconList.Get())) entry->type = size;
}

} // namespace tarnwick
