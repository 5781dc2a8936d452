/*
 * Shows a popup whose title and subtitle are picked by type from a configuration sheet, with
 * built-in texts for Trivia as a fallback. The constructor may lower the shared music volume and
 * the destructor undoes it, so the change spans the object's life, not its time on screen.
 */
#include "core/popups/UnavailablePopup.h"

#include "core/popups/UnavailablePopupVO.h"
#include "data/config/TWGameDataManager.h"
#include "engine/audio/EngineAudio.h"

namespace sunnyCove {

namespace {

constexpr float kLoweredVolume = 0.6f;

// The first row whose id equals the enum's number wins, so those numbers must match the sheet.
// With no row, Lobby gets empty texts.
Ref<UnavailablePopupVO> TextsFor(UnavailablePopupType type) {
    for (const auto& row :
         tarnwick::TWGameDataManager::GetInstance()->GetVOVector<UnavailablePopupVO>("unavailablePopup")) {
        if (row->id == static_cast<int>(type)) return row;
    }
    auto texts = MakeRef<UnavailablePopupVO>();
    if (type == UnavailablePopupType::Trivia) {
        texts->title = "WE WILL BE BACK SOON!";
        texts->subTitle = "Sorry! We are down for a\nscheduled maintenance right now!";
    }
    return texts;
}

} // namespace

// A volume of 0.5 is left alone: lowering would raise it to 0.6, and closing would set it to 1.
UnavailablePopup::UnavailablePopup(UnavailablePopupType type)
    : type(type), lowersMusic(EngineAudio::Shared().GetMusicVolume() == 1) {
    if (lowersMusic) EngineAudio::Shared().SetMusicVolume(kLoweredVolume);
}

UnavailablePopup::~UnavailablePopup() {
    if (lowersMusic) EngineAudio::Shared().SetMusicVolume(1);
}

void UnavailablePopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("UnavailablePopup", 1);

    const Ref<UnavailablePopupVO> texts = TextsFor(type);
    WriteLabel("Title", texts->title, kTitleFont, 0.4f);
    WriteLabel("SubTitle", texts->subTitle, kBodyFont, 0.3f);
    closeButton = BindButton("CloseBtnSmallBg", {this, &UnavailablePopup::ClosePopUp});
    if (closeButton) closeButton->setButtonSound("button_tap.mp3");
}

} // namespace sunnyCove
