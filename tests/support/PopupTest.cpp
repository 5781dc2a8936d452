/*
 * Puts a game delegate, the bundled game data and queued analytics in place, so that a popup can
 * be shown without loading the game. Popups go in through the popup manager, and the checks find
 * objects by name in the display. The helpers run frames to let popups open or close, so a check
 * depends on the frames run before it.
 */
#include "tests/support/PopupTest.h"

#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "display/screens/DisplayInspector.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "tests/support/QueuedEvents.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWWidgetView.h"

namespace test {

using namespace tarnwick;
using velisto::DisplayInspector;

velisto::Owned<velisto::TWWidgetView> PopupTest::Game::CreateWidgetView(const std::string& name) {
    return widgets.contains(name) ? widgets.at(name)() : nullptr;
}

Ref<TWPopupScreen> PopupTest::Game::CreatePopupObject(const std::string& name, EngineDictionary*) {
    requestedPopups.push_back(name);
    return nullptr;
}

PopupTest::PopupTest(host::FrameSize size) : UiTest(size) {
    TWGame::SetDelegate(&game);
    velisto::VLSFileSaverAdapter::SetCACertPath();
    TWGame::GetGameDataManager()->LoadBundledGameData();
    QueueAnalyticsEvents();
    Frames(1);
}

// The popups go while the game delegate is still there.
PopupTest::~PopupTest() {
    EndTheTestsCallbacks();
    // The member game is destroyed right after this body and before the base class's destructor,
    // which would be too late to clear the screens.
    Screens().RemoveAllScreens(true);
}

void PopupTest::Show(TWPopupScreen* popup) {
    TWPopupManager::GetInstance()->AddPopup(popup);
    Frames(40);
}

bool PopupTest::PopupStaysOpen() {
    Frames(15);
    return !TWPopupManager::GetInstance()->PollIdleStatus();
}

bool PopupTest::IsShown(const std::string& objectName) {
    const auto object = DisplayInspector::Find(objectName);
    // An object that is found but hidden, or has no drawable, counts as not shown.
    return object && object->drawable && object->shown;
}

std::string PopupTest::LabelText(const std::string& labelName) {
    const auto object = DisplayInspector::Find(labelName);
    // An object that is not a font label casts to null and gives the same text as a missing one.
    const auto* label = object ? dynamic_cast<velisto::TWBMFontLabel*>(object->drawable) : nullptr;
    return label ? label->GetText() : "(no label)";
}

} // namespace test
