/*
 * Builds the objects that the game asks its app for, taking the choice from the delegate's public
 * fields. A screen or popup name that those fields don't cover gets null, while widget names go
 * straight to the real HUD factory.
 */
#include "tests/support/TestGameDelegate.h"

#include "core/loading/SCCLoadingWidgetView.h"
#include "core/loading/TWSplashWidgetController.h"
#include "data/player/SunnyUserData.h"
#include "lobby/hud/HudWidgetFactory.h"
#include "ui/popups/TWPopupScreen.h"

#include <algorithm>

namespace test {

namespace {

class EmptyScreen : public velisto::VLSGameScreen {
public:
    // With nothing to load, it reveals itself as soon as its content is asked for.
    void LoadContent() override { RevealScreen(); }
};

} // namespace

int TestGameDelegate::CountEvents(const std::string& name) const {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

Ref<tarnwick::TWUserData> TestGameDelegate::CreateUserObject() { return MakeRef<sunnyCove::SunnyUserData>(); }

velisto::Owned<velisto::TWWidgetView> TestGameDelegate::CreateLoadingWidget() {
    if (usesAppLoadingWidget) return velisto::MakeOwned<sunnyCove::SCCLoadingWidgetView>();
    return TWGameDelegate::CreateLoadingWidget();
}

velisto::Owned<velisto::TWWidgetView> TestGameDelegate::CreateWidgetView(const std::string& name) {
    return tarnwick::CreateHudWidgetView(name);
}

Ref<velisto::VLSGameScreen> TestGameDelegate::CreateScreenObject(const std::string& name) {
    if (makeScreen) {
        if (Ref<velisto::VLSGameScreen> screen = makeScreen(name)) return screen;
    }
    return screenNames.contains(name) ? MakeRef<EmptyScreen>() : nullptr;
}

Ref<tarnwick::TWPopupScreen> TestGameDelegate::CreatePopupObject(const std::string& name, EngineDictionary*) {
    // A refused name is not recorded, so `popupsMade` lists just the popups handed out, repeats
    // included.
    if (!popupNames.contains(name)) return nullptr;
    popupsMade.push_back(name);
    return MakeRef<tarnwick::TWPopupScreen>();
}

void TestGameDelegate::AddCustomSplashes(velisto::TWSplashScreenWidgetModel* model) {
    // Replaces whatever list the model held; with no splashes set, the model ends up with none.
    model->splashes.assign(splashes.begin(), splashes.end());
}

} // namespace test
