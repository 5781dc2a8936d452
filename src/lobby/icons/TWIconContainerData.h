#pragma once

#include "engine/base/EngineDictionary.h"
#include "ui/scrollers/TWTile.h"

#include <string>

namespace tarnwick {

/// A lobby's description of one scroller of machine icons, for `TWGenericIconsController::CreateIconContainers`.
class TWIconContainerData : public EngineObject {
public:
    /// The container view's widget id.
    std::string containerName;
    std::string controllerName;
    std::string analyticsName;

    std::string layoutName;
    std::string containerFontConfig;
    /// When these two are empty, each icon takes the layouts of its size.
    std::string iconLayout;
    std::string vipOverlayLayout;
    std::string iconFontConfig;
    /// Stands before the level on a locked icon.
    std::string unlockPrefix;
    /// The sheet whose first row gives the slot machines' minimum bets.
    std::string betSheetName;

    /// A ready machine list; without one, `machineSheet` is read.
    Ref<EngineDictionary> machineDictionary;
    std::string machineSheet;

    velisto::TileScrollerType scrollerType = velisto::TileScrollerType::Horizontal;
    /// In updates; 0 means that it never scrolls by itself.
    int autoScrollDelay = 0;
    bool centerAlignIcons = false;
    /// Only the first page of icons is made before the lobby has been revealed.
    bool deferIconCreation = false;
    /// The scroller keeps its own tuning unless both are above 0.
    float scrollDamping = -1;
    float scrollSpeedDivisor = -1;

    /// The machine whose icon is scrolled into view.
    std::string lastEnteredMachineId;
    bool highlightMachine = false;
    /// For the container's tab.
    bool showNewBadge = false;
};

} // namespace tarnwick
