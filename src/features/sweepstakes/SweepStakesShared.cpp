/*
 * Holds the steps the sweepstakes screens have in common, from loading a popup's content to its
 * teardown. A content widget gets its model through Load, draws labels from the model's texts with
 * AddModelText, asks for the status with RequestStatus and withdraws from the user-data manager
 * when destroyed. Countdown works from the manager's end times and server clock, driven by one
 * Step call per view update. The name and picture helpers keep no state: they turn a winner's name
 * and user id into what a list can show.
 */
#include "features/sweepstakes/SweepStakesShared.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "engine/base/Log.h"
#include "foundation/TextSafety.h"
#include "foundation/VLSUtils.h"
#include "net/assets/RemoteImageWidget.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWPopupTextsManager.h"

namespace tarnwick::sweepstakes {

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using whitelabel::PlayerService;

namespace {

// One second short of a day, 24 * 3600 - 1, so the longest time that ticks is 23:59:59.
constexpr std::int64_t kLongestTickingCountdown = 86399;
constexpr int kUpdatesPerStep = 60;
constexpr char kTimeUp[] = "00:00:00";

/// Characters.
constexpr std::size_t kLongestDisplayName = 15;
constexpr std::size_t kCutDisplayName = 13;
/// Bytes.
constexpr std::size_t kLongestWinnerName = 12;
constexpr std::size_t kCutWinnerName = 11;
constexpr char kEllipsis[] = "...";

constexpr char kPictureType[] = "square";
constexpr int kPictureSide = 150;
constexpr char kPictureExtension[] = "jpeg";

/// Counted in bytes, and cut between characters.
std::string CutBytesWithEllipsis(const std::string& text, std::size_t longest, std::size_t cut) {
    if (text.size() <= longest) return text;
    return std::string(velisto::CutAtCharacterBoundary(text, cut)) + kEllipsis;
}

/// Counted in characters.
std::string CutCharactersWithEllipsis(const std::string& text, std::size_t longest, std::size_t cut) {
    if (velisto::CountCharacters(text) <= longest) return text;
    return std::string(velisto::FirstCharacters(text, cut)) + kEllipsis;
}

std::string Capitalised(const std::string& word) {
    // The length of the first letter is in bytes, so a letter of several bytes is raised whole and
    // the rest follows from the byte after it.
    const std::string_view first = velisto::FirstLetter(word);
    return velisto::ToUpperLetters(first) + word.substr(first.size());
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For the last part end is npos, and substr cuts the oversized length to what remains.
        // Empty parts are kept: "a__b" split at '_' gives "a", "" and "b", and an empty text gives
        // one empty part.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

} // namespace

void ReportAction(const std::string& action, const std::string& label, const std::string& value1,
                  const std::string& value2) {
    const auto [coins, xp, other] = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(action, label, value1, value2, coins, xp, other,
                                                                      TrackingTarget::All, "");
}

void OpenSupport() { whitelabel::WLUtility::GetInstance()->OpenHelpShift("sweepstakes", ""); }

void OpenSignUpIfOpen() {
    const TWUserDataManager& status = PlayerService();
    // All three must hold. Zero is the state the lobby widget names kSignedUp, so a player already
    // in the draw gets no second form.
    if (!status.GetIsSweepStakesCooldownEnabled() && status.GetIsSweepStakesEnabledConnectSuccess() != 0 &&
        status.GetIsSweepstakesNextWeekEnabled())
        TWGame::GetInstance()->LoadPopup(kConnectPopup, true);
}

SweepStakesTextsModel::SweepStakesTextsModel(const std::string& layoutName) { AddLayout(layoutName, 1); }

void SweepStakesTextsModel::ShowPopupText(const std::string& labelName, const std::string& key) {
    labelTexts[labelName] = PopupText(key);
}

const std::string* SweepStakesTextsModel::TextFor(const std::string& labelName) const {
    const auto found = labelTexts.find(labelName);
    // Points into labelTexts: a later ShowPopupText for the same label changes the text behind it.
    return found != labelTexts.end() ? &found->second : nullptr;
}

SweepStakesContentWidget::~SweepStakesContentWidget() {
    // With no manager there is nothing to withdraw from. Both tags are withdrawn, whichever
    // requests were sent.
    if (TWUserDataManager* users = TWGame::GetUserDataManager()) {
        users->RemoveUIRefreshDelegate(kStatusTag, this);
        users->RemoveUIRefreshDelegate(kWinnersTag, this);
    }
}

void SweepStakesContentWidget::Load(velisto::TWWidgetView& view, std::unique_ptr<velisto::TWWidgetModel> model) {
    view.LoadFontConfig(kFontConfig);
    // The factories make one of these only to learn that the name is known, and drop it: what the screens do when
    // they load (report, forget the entry on the server) waits for the popup's first update.
    view.LazyInitWithModel(std::move(model));
}

void SweepStakesContentWidget::CloseHostingPopup() const {
    if (velisto::TWWidgetViewParent* host = parent.Get()) host->TriggerClose();
}

void SweepStakesContentWidget::RequestStatus(bool showSpinner) {
    PlayerService().GetSweepStakeStatus("", "", "", false, this, showSpinner);
}

VLSDrawable* SweepStakesContentWidget::AddModelText(const LayoutEntry& entry) {
    const auto* model = GetModel<SweepStakesTextsModel>();
    const std::string* text = model ? model->TextFor(entry.name) : nullptr;
    return text ? AddLabel(entry, *text) : nullptr;
}

// SecondsLeft reads the member until, so until must stay declared before secondsLeft in the class:
// members are initialised in that order.
Countdown::Countdown(Until until) : until(until), secondsLeft(SecondsLeft()) {}

std::int64_t Countdown::SecondsLeft() const {
    const TWUserDataManager& status = PlayerService();
    const std::int64_t end =
        until == Until::DrawEnd ? status.GetSweepStakesRemainingTime() : status.GetSweepStakesRewardTime();
    // Zero or negative once the end has passed.
    return end - status.GetCurrentServerTime();
}

VLSDrawable* Countdown::AddLabel(velisto::LayoutBuilder& view, const LayoutEntry& entry) {
    velisto::TWBMFontLabel* made = view.AddLabel(entry, velisto::VLSUtils::FormatTimeToHMS(secondsLeft));
    label = made;
    return made;
}

bool Countdown::Step() {
    // updatesLeft starts at 1, so the first call steps at once and later steps come 60 calls
    // apart.
    if (--updatesLeft != 0) return false;
    updatesLeft = kUpdatesPerStep;
    // Tests the value from before this step: a countdown made with 86400 seconds left never reads
    // the clock again and Step keeps returning false, while one made with 86399 ticks.
    if (secondsLeft > kLongestTickingCountdown) return false;
    secondsLeft = SecondsLeft();
    if (label) label->SetText(velisto::VLSUtils::FormatTimeToHMS(secondsLeft));
    // Later steps get past this line too, so Step returns true again every 60 calls while the end
    // time stays in the past; a caller that acts on it must allow for that or stop calling.
    if (secondsLeft >= 1) return false;
    if (label) label->SetText(kTimeUp);
    return true;
}

// Lower case comes first, so "ANNA maria" gives "Anna M ", its closing blank counted towards the
// 15 characters. "christopherson lee" gives the 17 characters "Christopherson L " and is cut to
// "Christopherso...", 16 with the dots.
std::string DisplayName(const std::string& name) {
    std::string shown;
    const std::vector<std::string> parts = Split(velisto::ToLowerLetters(name), ' ');
    for (std::size_t position = 0; position < parts.size(); ++position) {
        // Names after the second leave only their blank.
        std::string part = position < 2 ? parts[position] : std::string();
        if (position == 1) part = velisto::FirstLetter(part);
        shown += Capitalised(part) + " ";
    }
    return CutCharactersWithEllipsis(shown, kLongestDisplayName, kCutDisplayName);
}

std::string ShortWinnerName(const std::string& name) {
    // A 12-byte name stays whole; a 13-byte one in plain ASCII becomes 11 bytes and the dots, 14
    // in all.
    return CutBytesWithEllipsis(name, kLongestWinnerName, kCutWinnerName);
}

std::optional<std::string> PictureIdOf(const std::string& userId, bool refuseBlobIds) {
    const std::vector<std::string> parts = Split(userId, '_');
    // Exactly one underscore is needed: "AB_123" goes on with "123", while "AB_1_2" splits into
    // three parts and is refused.
    if (parts.size() != 2) {
        engine::Log("ERROR: Invalid data format to parse for old analytics data");
        return std::nullopt;
    }
    engine::Log("user id: %s", parts[1].c_str());
    // With a single underscore in the id, "TW_" can only match at the end of the first part, so
    // "XTW_5" counts as in-house as well.
    const bool inHouse =
        userId.find("TW_") != std::string::npos || (refuseBlobIds && userId.find("blob_") != std::string::npos);
    if (inHouse || !velisto::IsSafePathComponent(parts[1])) return std::nullopt;
    return parts[1];
}

velisto::TWWidgetView* AddProfilePicture(velisto::TWWidgetView& view, const LayoutEntry& entry,
                                         const std::string& viewId, const std::string& socialId,
                                         const std::string& path) {
    auto picture = velisto::MakeOwned<RemoteImageWidget>(viewId, true);
    picture->InitWithLayoutData(entry);
    picture->setResourceExtention(kPictureExtension);
    picture->Initialize(path,
                        velisto::VLSUtils::GetFacebookProfilePicURL(socialId, kPictureType, kPictureSide, kPictureSide),
                        entry.w / 2, entry.h / 2);
    // The placeholder goes in first so that the picture, added next, lies over it. The status has
    // to be read before the move below gives the picture away.
    if (picture->GetImageStatus() != RemoteImageWidget::kShown) view.AddSprite(entry);
    return view.AddWidget(std::move(picture));
}

} // namespace tarnwick::sweepstakes
