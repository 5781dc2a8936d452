#pragma once

#include "tests/support/TestGameDelegate.h"
#include "tests/support/UiTest.h"
#include "ui/popups/TWPopupScreen.h"

#include <map>

namespace test {

/// A game that has its managers and the shipped game data but has not been loaded, over an empty screen: enough to
/// show one popup and play with it. Analytics events are queued (see QueuedEvents.h).
class PopupTest : public UiTest {
protected:
    class Game : public TestGameDelegate {
    public:
        velisto::Owned<velisto::TWWidgetView> CreateWidgetView(const std::string& name) override;
        Ref<tarnwick::TWPopupScreen> CreatePopupObject(const std::string& name, EngineDictionary*) override;

        std::map<std::string, std::function<velisto::Owned<velisto::TWWidgetView>()>> widgets;
        /// Asked for by name; none of them is made.
        std::vector<std::string> requestedPopups;
    };

    explicit PopupTest(host::FrameSize size = {});
    ~PopupTest() override;

    /// Returns once the popup has grown in.
    void Show(tarnwick::TWPopupScreen* popup);
    /// Whether any popup is left once those that are closing have gone.
    bool PopupStaysOpen();
    static bool IsShown(const std::string& objectName);
    static std::string LabelText(const std::string& labelName);

    Game game;
};

} // namespace test
