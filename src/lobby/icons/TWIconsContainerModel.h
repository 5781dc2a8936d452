/*
 * Holds the machine list of an icon container, with two settings that the view passes on to the
 * icons it makes. A new list replaces the old one whole, and the view reads it when it next
 * configures its scroller.
 */
#pragma once

#include "lobby/catalogue/TWIconContainerVO.h"
#include "ui/widgets/TWWidgetModel.h"

namespace tarnwick {

/// The machine list of an icon container.
class TWIconsContainerModel : public velisto::TWWidgetModel {
public:
    void ConfigureModelWithMachineSheet(const std::string& sheet);
    /// The same, with every icon in one size.
    void ConfigureModelWithMachineSheetWithIconType(const std::string& sheet, TWIconType size);
    void ConfigureModelWithMachineDict(EngineDictionary* machines) { iconList = machines; }

    /// May be null.
    EngineDictionary* getIconList() const { return iconList; }
    void setIconList(EngineDictionary* machines) { iconList = machines; }
    bool getGreyIconsOnLock() const { return greyIconsOnLock; }
    void setGreyIconsOnLock(bool grey) { greyIconsOnLock = grey; }
    const std::string& getContainerAnalyticsName() const { return containerAnalyticsName; }
    void setContainerAnalyticsName(const std::string& name) { containerAnalyticsName = name; }

private:
    Ref<EngineDictionary> iconList;
    std::string containerAnalyticsName;
    // Handed to an icon's model as that is made, so a later change does not reach existing icons.
    bool greyIconsOnLock = true;
};

} // namespace tarnwick
