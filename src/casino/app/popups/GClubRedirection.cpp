/*
 * Offers a linked player the way to the companion app and reports which choice was made. Returning
 * and closing share one handler and one analytics label. Accepting opens a link that carries the
 * card's data if the app is installed, and the store page otherwise.
 */
#include "casino/app/popups/GClubRedirection.h"

#include "casino/CasinoAccess.h"
#include "data/player/SunnyUserData.h"
#include "engine/base/Log.h"
#include "foundation/Base64.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/TWPopupTextsManager.h"

using namespace velisto;
using namespace whitelabel;

namespace sunnyCove {
namespace {

constexpr char kAnalyticsAction[] = "greyfen_brae_casino_popup";

// The card is written as escaped JSON, then encoded as Base64 and appended as the link's data. The
// number travels as text: 1234 is sent as "1234".
std::string HandOffURL() {
    const SunnyUserData* record = SunnyUserData::GetInstance();
    // The companion app reads the two values crosswise.
    const EngineDictionary* card =
        tree::MakeDictionary({{"playerId", record->clubGLastName}, {"lastName", std::to_string(record->clubGNumber)}});
    return "gfls://?data=" + base64_encode(VLSJSONParser::GetEscapedJsonString(card));
}

// The address in the game configuration wins, so it can change without touching the settings. An
// absent or empty one is logged and replaced by the address from the settings.
std::string StorePageURL() {
    std::string url = tree::Text(GameData().getGameConfig(), "zazizeAppURL");
    if (!url.empty()) return url;
    engine::Log("store url not found");
    return GetSettings().companionStoreUrl;
}

} // namespace

void GClubRedirection::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("GClubRedirectionPopup", 1);
    WriteLabel("RewardText", tarnwick::PopupText("ClubGPointsText"), kBodyFont, 0.27f);
    BindButton("ReturnBtn", {this, &GClubRedirection::ClosePopup});
    BindButton("TakeMeBtn", {this, &GClubRedirection::TakeMeButtonPressed});
    BindSmallButton("CloseBtn", {this, &GClubRedirection::ClosePopup});
}

void GClubRedirection::ClosePopup() {
    ClosePopUp();
    TrackPlayerAction(kAnalyticsAction, "return_game");
}

void GClubRedirection::TakeMeButtonPressed() {
    ClosePopUp();
    TrackPlayerAction(kAnalyticsAction, "take_me");
    // The installed check asks about the same URL scheme that the hand-off link uses, so that link
    // is opened only when something can answer it.
    TWGenericUtils::OpenURL(TWGenericUtils::IsAppInstalled("gfls:") ? HandOffURL() : StorePageURL());
}

} // namespace sunnyCove
