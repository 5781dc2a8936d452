/*
 * Turns a lobby's description of an icon scroller into a configured model and view. The model
 * receives the layout, the machine list and the analytics name, the view the scroller settings,
 * fonts and icon layouts. The caller owns both and has to join them.
 */
#include "lobby/icons/TWGenericIconsController.h"

namespace tarnwick {
namespace {

/// How long the pan to the machine that the player left takes, in updates.
constexpr int kPanToLastMachine = 100;

} // namespace

TWGenericIconsController::IconContainer
TWGenericIconsController::CreateIconContainers(const TWIconContainerData* description) {
    if (!description) return {};
    const TWIconContainerData& wanted = *description;

    auto model = std::make_unique<TWIconsContainerModel>();
    model->setGreyIconsOnLock(false);
    auto view =
        velisto::MakeOwned<TWIconsContainerView>(wanted.containerName, wanted.scrollerType, wanted.autoScrollDelay,
                                                 wanted.centerAlignIcons, wanted.deferIconCreation);
    model->AddLayout(wanted.layoutName, 1);
    // A ready dictionary wins; the sheet name is then ignored.
    if (wanted.machineDictionary) {
        model->ConfigureModelWithMachineDict(wanted.machineDictionary);
    } else {
        model->ConfigureModelWithMachineSheet(wanted.machineSheet);
    }
    model->setContainerAnalyticsName(wanted.analyticsName);

    view->SetCustomLayoutForIcon(wanted.iconLayout);
    view->SetCustomVIPLayoutForIcon(wanted.vipOverlayLayout);
    view->SetCustomFontForIcon(wanted.iconFontConfig);
    view->SetCustomFontForContainer(wanted.containerFontConfig);
    view->SetCustomPrefixForUnlock(wanted.unlockPrefix);
    view->setBetSheetName(wanted.betSheetName);
    // One value alone is not applied: a damping of 0.9 with the divisor left at -1 keeps the
    // scroller's own tuning.
    if (wanted.scrollDamping > 0 && wanted.scrollSpeedDivisor > 0) {
        view->ModifyScrollerParams(wanted.scrollDamping, wanted.scrollSpeedDivisor);
    }
    // The highlight depends on the machine id, so highlightMachine has no effect when
    // lastEnteredMachineId is empty.
    if (!wanted.lastEnteredMachineId.empty()) {
        if (wanted.highlightMachine) view->SetHighlightMachine(true);
        view->SetLastEnteredMachineIdentifier(wanted.lastEnteredMachineId, kPanToLastMachine);
    }
    return {std::move(model), std::move(view)};
}

} // namespace tarnwick
