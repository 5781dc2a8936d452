#pragma once

#include "core/TWMachineLoaderDelegate.h"
#include "lobby/icons/TWGenericIconsController.h"
#include "lobby/icons/TWMachineState.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWInteractiveScreen.h"

namespace tarnwick {
class TWGenericIconView;
}

namespace test {

/// How a room's row runs on past its layout's boxes on a wider screen: not at all, to the right, or to both sides.
enum class RowOpening { None, ToTheRight, BothWays };

/// A screen with one icon container, refreshed every update as a lobby does.
class ContainerScreen : public tarnwick::TWInteractiveScreen {
public:
    ContainerScreen(Ref<tarnwick::TWIconContainerData> description, RowOpening opening)
        : description(std::move(description)), opening(opening) {}

    void LoadContent() override;
    void Update(std::int64_t) override;
    void UnloadContent() override;

    tarnwick::TWIconsContainerView* View() const { return view; }

private:
    Ref<tarnwick::TWIconContainerData> description;
    RowOpening opening;
    Weak<tarnwick::TWIconsContainerView> view;
    Weak<tarnwick::TWGenericIconsController> controller;
};

/// What the catalogue asks of the casino, answered from the player's record.
class CatalogueCasino : public tarnwick::TWMachineLoaderDelegate {
public:
    int GetCurrentLevelFromGame() override;
    bool GetMachineUnlockForMachine(int) override { return false; }
    bool IsPurchasedRoomAvailable(int, tarnwick::TWMachineCategory) override { return false; }
    std::string GetStoreUrl() override { return "https://store.test/sunnycove"; }
    void SetMachineUnlockForMachine(int, tarnwick::TWMachineCategory) override {}
};

/// A loaded game over the development server's sample machines, with a way to show them in a container.
class IconTest : public UtilityTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The entries, as "id:category:size", in the container's order.
    static Ref<tarnwick::TWIconContainerData> Describe(const std::vector<std::string>& entries);
    /// Shows the container, as a room's row that runs on as asked, and runs until its icons are loaded.
    tarnwick::TWIconsContainerView& ShowContainer(Ref<tarnwick::TWIconContainerData> description,
                                                  RowOpening opening = RowOpening::None);
    tarnwick::TWIconsContainerView& ShowMachines(const std::vector<std::string>& entries) {
        return ShowContainer(Describe(entries));
    }
    /// Null when the container has no icon of that machine.
    tarnwick::TWGenericIconView* Icon(const std::string& machineId) const;
    tarnwick::TWMachineState StateOf(const std::string& machineId) const;
    static bool Shows(tarnwick::TWGenericIconView& icon, const std::string& objectName);
    /// Touches the middle of the icon.
    static void TapIcon(tarnwick::TWGenericIconView& icon);

    Weak<ContainerScreen> screen;
    CatalogueCasino catalogueCasino;
};

} // namespace test
