#include "games/web/SpinGameBaseScreen.h"

#include "foundation/NotBuiltYet.h"

#include <utility>

namespace dorodavir {

SpinGameBaseScreen::SpinGameBaseScreen(std::string screenName, SpinEnvironment environment,
                                       const SGMachineParams& launchRecord, GameType gameType, int hudHeight,
                                       std::string loadingImage)
    : m_screenName(std::move(screenName)), m_environment(environment), m_launchRecord(launchRecord),
      m_gameType(gameType), m_loadingImage(std::move(loadingImage)), m_hudHeight(hudHeight) {
    NOT_BUILT_YET("SpinGameBaseScreen::SpinGameBaseScreen");
}

SpinGameBaseScreen::~SpinGameBaseScreen() = default;

void SpinGameBaseScreen::LoadContent() { VLSGameScreen::LoadContent(); }

void SpinGameBaseScreen::UnloadContent() { NOT_BUILT_YET("SpinGameBaseScreen::UnloadContent"); }

void SpinGameBaseScreen::ScreenRevealed() { VLSGameScreen::ScreenRevealed(); }

void SpinGameBaseScreen::Update(std::int64_t) {}

void SpinGameBaseScreen::Draw() { VLSGameScreen::Draw(); }

bool SpinGameBaseScreen::HandleTouchAtX(int x, int y) { return TWInteractiveScreen::HandleTouchAtX(x, y); }

bool SpinGameBaseScreen::HandleTouchMoveAtX(int x, int y) { return TWInteractiveScreen::HandleTouchMoveAtX(x, y); }

bool SpinGameBaseScreen::HandleTouchEndAtX(int x, int y) { return TWInteractiveScreen::HandleTouchEndAtX(x, y); }

void SpinGameBaseScreen::HandleBackButton() {}

void SpinGameBaseScreen::DisplayWebView() { NOT_BUILT_YET("SpinGameBaseScreen::DisplayWebView"); }

void SpinGameBaseScreen::UnloadMachineInitiated() { NOT_BUILT_YET("SpinGameBaseScreen::UnloadMachineInitiated"); }

void SpinGameBaseScreen::ForceUnloadWebView() { NOT_BUILT_YET("SpinGameBaseScreen::ForceUnloadWebView"); }

bool SpinGameBaseScreen::IsMachineReloadAtOoc(GamePackageType) {
    NOT_BUILT_YET("SpinGameBaseScreen::IsMachineReloadAtOoc");
    return true;
}

void SpinGameBaseScreen::HandleErrorEventFromWebview() {
    NOT_BUILT_YET("SpinGameBaseScreen::HandleErrorEventFromWebview");
}

void SpinGameBaseScreen::HandleGameEvents(EngineDictionary*) { NOT_BUILT_YET("SpinGameBaseScreen::HandleGameEvents"); }

std::string SpinGameBaseScreen::RecreateNewHash(EngineString*) {
    NOT_BUILT_YET("SpinGameBaseScreen::RecreateNewHash");
    return {};
}

void SpinGameBaseScreen::ProcessTWHTMLEvents(const std::string&, EngineDictionary*) {
    NOT_BUILT_YET("SpinGameBaseScreen::ProcessTWHTMLEvents");
}

std::int64_t SpinGameBaseScreen::CalculateWinByBalance(EngineDictionary*) {
    NOT_BUILT_YET("SpinGameBaseScreen::CalculateWinByBalance");
    return 0;
}

void SpinGameBaseScreen::NetworkRegained() {}

void SpinGameBaseScreen::HandleWebviewProcessTermination() {}

void SpinGameBaseScreen::CountLoadAndAllowRotation() {}

void SpinGameBaseScreen::ReportLoadTime() {}

void SpinGameBaseScreen::DispatchProviderMessage(EngineDictionary*, EngineString*) {}

void SpinGameBaseScreen::BuildBettingScript() { betListGivenUp = false; }

void SpinGameBaseScreen::MakeView() {}

void SpinGameBaseScreen::StopObservingAll() {}

} // namespace dorodavir
