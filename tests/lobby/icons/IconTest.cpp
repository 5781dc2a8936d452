/*
 * Puts one icon container on a screen of its own so that tests can find its icons, read their
 * state and tap them. Describe turns text entries into a description, and ShowContainer hands it
 * to a new ContainerScreen, which builds model, view and controller when its content loads. The
 * lookups reach that view through the fixture's weak screen pointer, so a container must be shown
 * first.
 */
#include "tests/lobby/icons/IconTest.h"

#include "display/screens/VLSScreenManager.h"
#include "foundation/TreeBuilders.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/TWGenericIconModelBase.h"
#include "lobby/icons/TWGenericIconView.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace test {

using namespace tarnwick;

void ContainerScreen::LoadContent() {
    auto [model, containerView] = TWGenericIconsController::CreateIconContainers(description);
    velisto::layoutData whole;
    whole.name = "LobbyMachineWidget";
    whole.x = 284;
    whole.y = 160;
    whole.w = 1136;
    whole.h = 640;
    containerView->InitWithLayoutData(whole);
    // BothWays meets both conditions, so its row runs on to the right and then to the left, before
    // the model arrives.
    if (opening != RowOpening::None) containerView->RunRowOnToTheRight();
    if (opening == RowOpening::BothWays) containerView->RunRowOnToTheLeft();
    // Taken while containerView still holds the view; the last line moves it away.
    view = containerView.get();
    containerView->initWithModel(std::move(model));
    controller =
        velisto::TWWidgetsManager::Register<TWGenericIconsController>(view.Get(), description->controllerName, false);
    AddTouchableWidget(std::move(containerView));
}

void ContainerScreen::Update(std::int64_t) {
    if (controller) controller->RefreshUI();
}

void ContainerScreen::UnloadContent() {
    velisto::TWWidgetsManager::GetInstance()->RemoveController(controller);
    TWInteractiveScreen::UnloadContent();
}

int CatalogueCasino::GetCurrentLevelFromGame() {
    return static_cast<int>(sunnyCove::SunnyUserData::GetInstance()->level);
}

void IconTest::SetUp() {
    UtilityTest::SetUp();
    TWMachineManager::GetInstance()->setCasinoMachineDelegate(&catalogueCasino);
}

void IconTest::TearDown() {
    // The delegate is a member of this fixture and the manager a singleton, so the pointer is
    // cleared before the fixture goes.
    TWMachineManager::GetInstance()->setCasinoMachineDelegate(nullptr);
    UtilityTest::TearDown();
}

Ref<TWIconContainerData> IconTest::Describe(const std::vector<std::string>& entries) {
    const auto description = MakeRef<TWIconContainerData>();
    description->containerName = "TestWidgetContainer";
    description->controllerName = "TestWidgetController";
    description->layoutName = "IconContainer_layout_widget";
    description->iconFontConfig = "MainLobbyIconWidgetFontConfig.json";
    description->unlockPrefix = "Unlocks at ";
    description->betSheetName = "machineBetValues";
    description->machineDictionary = MakeRef<EngineDictionary>();
    int index = 0;
    for (const std::string& entry : entries) {
        // In "K_KenoCove:4:0" the colons are at 10 and 12, which gives the id "K_KenoCove",
        // category 4 and size 0. Both numbers must be there, as std::stoi throws on text that does
        // not start with one.
        const std::size_t first = entry.find(':');
        const std::size_t second = entry.find(':', first + 1);
        const std::string id = entry.substr(0, first);
        const auto category = static_cast<TWMachineCategory>(std::stoi(entry.substr(first + 1, second - first - 1)));
        const auto size = static_cast<TWIconType>(std::stoi(entry.substr(second + 1)));
        description->machineDictionary->Set(id, MakeRef<TWIconContainerVO>(++index, id, category, size));
    }
    return description;
}

TWIconsContainerView& IconTest::ShowContainer(Ref<TWIconContainerData> description, RowOpening opening) {
    const auto containerScreen = MakeRef<ContainerScreen>(std::move(description), opening);
    screen = containerScreen.Get();
    velisto::VLSScreenManager::GetInstance()->AddScreen(containerScreen);
    // View() is null until the screen has loaded its content, so frames must run before it is
    // dereferenced.
    Frames(30);
    return *screen->View();
}

TWGenericIconView* IconTest::Icon(const std::string& machineId) const {
    if (!screen || !screen->View()) return nullptr;
    for (TWGenericIconView* icon : screen->View()->GetChildIcons()) {
        const TWGenericIconModelBase* model = icon->GetIconModel();
        if (model && model->getMachineVO() && model->getMachineVO()->identifier == machineId) return icon;
    }
    return nullptr;
}

TWMachineState IconTest::StateOf(const std::string& machineId) const {
    const TWGenericIconView* icon = Icon(machineId);
    // Records a failure but does not stop the test, so the next line still has to cope with null.
    EXPECT_NE(icon, nullptr) << machineId;
    return icon && icon->GetIconModel() ? icon->GetIconModel()->getMachineState() : kMachineStateUnavailable;
}

// A name that the icon lacks casts to null and so reads as not shown.
bool IconTest::Shows(TWGenericIconView& icon, const std::string& objectName) {
    const auto* object = dynamic_cast<velisto::VLSBasicObject*>(icon.GetIconObject(objectName));
    return object && object->IsVisible();
}

void IconTest::TapIcon(TWGenericIconView& icon) {
    // Touches are sent at twice the world coordinates: world x 75 is touched at 150.
    const int x = 2 * icon.GetWorldCoordinateX(75);
    const int y = 2 * icon.GetWorldCoordinateY(icon.Type() == "Big" ? 106 : 52);
    velisto::VLSScreenManager& screens = *velisto::VLSScreenManager::GetInstance();
    screens.HandleTouchAtX(x, y);
    screens.HandleTouchEndAtX(x, y);
}

} // namespace test
