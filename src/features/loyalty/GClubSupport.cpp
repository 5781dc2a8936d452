/*
 * Loads the popup's layout and binds its three buttons by name to their handlers. Each handler
 * reports the click first, together with the screen it came from, and then opens a page or closes
 * the popup.
 */
#include "features/loyalty/GClubSupport.h"

#include "casino/CasinoAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/player/MobileDefaultsVO.h"
#include "foundation/ErrorReport.h"
#include "services/device/TWGenericUtils.h"

namespace sunnyCove {

namespace {

constexpr const char* kLayout = "GClubConnectPopup2";

void Report(const std::string& label) {
    whitelabel::TrackPlayerAction("property_number", label,
                                  "open_from_" + whitelabel::GameDelegate().getActiveScreenName());
}

} // namespace

Ref<tarnwick::TWPopupScreen> GClubSupport::Create(const std::string& supportKey) {
    return MakeRef<GClubSupport>(supportKey);
}

void GClubSupport::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout(kLayout, 1);
    ArrangeLayouts();
}

void GClubSupport::ArrangeLayouts() {
    BindButton("ForgotMyNumber", {this, &GClubSupport::OnForgotMyNumberBtnClicked});
    BindButton("MoreQuestions", {this, &GClubSupport::OnMoreQuestionsBtnClicked});
    BindButton("CloseBtn", {this, &GClubSupport::OnCloseBtnClicked});
}

void GClubSupport::OnForgotMyNumberBtnClicked() {
    Report("forgot_number");
    const Ref<MobileDefaultsVO> defaults =
        whitelabel::GameData().GetFirstVO<MobileDefaultsVO>(MobileDefaultsVO::kSheet);
    // A missing row and an empty address are reported apart, so the log tells which one it was. In
    // both cases no page is opened and the popup stays up, though the click has already been
    // counted.
    if (!defaults) return velisto::ReportError("GClubSupport", "OnForgotMyNumberBtnClicked_mobileDefaultVO = NULL");
    if (defaults->clubgContactUsURL.empty()) {
        return velisto::ReportError("GClubSupport",
                                    "OnForgotMyNumberBtnClicked_mobileDefaultVO->clubgContactUsURLis Empty");
    }
    velisto::TWGenericUtils::OpenURL(defaults->clubgContactUsURL);
}

void GClubSupport::OnMoreQuestionsBtnClicked() {
    Report("questions");
    SunnyCoveUtils::GetInstance()->OpenHelpShiftFAQSection(supportKey, "property_link");
}

void GClubSupport::OnCloseBtnClicked() {
    // Reported before closing, so that the active screen's name is read while the popup is still
    // up.
    Report("close");
    ClosePopUp();
}

} // namespace sunnyCove
