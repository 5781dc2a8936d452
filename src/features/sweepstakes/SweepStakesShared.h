#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "display/text/TWBMFontLabel.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// What the screens of the weekly sweepstakes share: their analytics, the popup content base, the once-a-second
/// countdown and the winners' names and pictures.
namespace tarnwick::sweepstakes {

inline constexpr char kStatusTag[] = "SweepStakes";
inline constexpr char kWinnersTag[] = "SweepStakesLeaderboard";
inline constexpr char kFontConfig[] = "SweepStakesWidgetFontConfig.json";
inline constexpr char kAnimationFile[] = "SweepStakesAnimation.json";
inline constexpr char kLoopAnimation[] = "loopAnim1";

inline constexpr char kConnectPopup[] = "SweepStakesConnectPopup";
inline constexpr char kConnectSuccessPopup[] = "SweepStakesConnectSuccessPopup";
inline constexpr char kCooldownPopup[] = "SweepStakesCooldownPopup";
inline constexpr char kWinPopup[] = "SweepStakesWinPopup";
inline constexpr char kBetterLuckPopup[] = "SweepStakesBLNTPopup";
inline constexpr char kLeaderboardPopup[] = "SweepStakesLeaderBoardPopup";

/// A "player_action" event with the player's coins, XP and secondary currency, to every tracker.
void ReportAction(const std::string& action, const std::string& label, const std::string& value1 = {},
                  const std::string& value2 = {});
/// The customer-support questions about the sweepstakes.
void OpenSupport();
/// Opens the sign-up form when the stored status lets the player enter next week's draw.
void OpenSignUpIfOpen();

/// A model whose texts are shown by the labels of their names.
class SweepStakesTextsModel : public velisto::TWWidgetModel {
public:
    /// With the widget's layout and the shared font configuration.
    explicit SweepStakesTextsModel(const std::string& layoutName);

    /// The popup text of `key`, for the label `labelName`.
    void ShowPopupText(const std::string& labelName, const std::string& key);
    /// Null when no text is meant for that label.
    const std::string* TextFor(const std::string& labelName) const;

    std::map<std::string, std::string> labelTexts;
};

/// The content of a sweepstakes popup: it hears the user-data manager's answers, can close its popup, and withdraws
/// its registrations when it goes, so that a late answer reaches nobody.
class SweepStakesContentWidget : public velisto::TWWidgetView,
                                 public velisto::TWWidgetViewParentWrapper,
                                 public TWUserDataUIRefreshDelegate {
public:
    using TWWidgetView::TWWidgetView;
    ~SweepStakesContentWidget() override;

    void UpdateUIAfterFetchingData(const std::string& /*tag*/, bool /*success*/, EngineDictionary* /*reply*/) override {
    }

protected:
    /// Gives the view the shared font configuration and its model, which loads at the hosting popup's first update.
    static void Load(velisto::TWWidgetView& view, std::unique_ptr<velisto::TWWidgetModel> model);
    void CloseHostingPopup() const;
    /// The status without sign-up data; the answer comes to this widget.
    void RequestStatus(bool showSpinner);
    /// The label of the model's text for the entry's name; null when the model has none for it.
    velisto::VLSDrawable* AddModelText(const velisto::LayoutEntry& entry);
};

/// The countdown of the sweepstakes popups: it steps once every 60 view updates (about a second), and below a day
/// shows the hours, minutes and seconds left. From a day on it shows the days and never changes.
class Countdown {
public:
    enum class Until { DrawEnd, CooldownEnd };

    explicit Countdown(Until until);

    /// The label that shows it, made with the text of the time left.
    velisto::VLSDrawable* AddLabel(velisto::LayoutBuilder& view, const velisto::LayoutEntry& entry);
    /// One view update; true when this step found the time run out, with "00:00:00" shown.
    bool Step();

private:
    std::int64_t SecondsLeft() const;

    Until until;
    std::int64_t secondsLeft;
    int updatesLeft = 1;
    Weak<velisto::TWBMFontLabel> label;
};

/// The winner's name as the previous-winners list shows it: the first name capitalised, the initial of the second,
/// a blank after each, and at most 15 characters, cut to 13 and "..." beyond. Letters of every script change case.
std::string DisplayName(const std::string& name);
/// At most 12 bytes, cut to 11 and "..." beyond.
std::string ShortWinnerName(const std::string& name);

/// The social-network id of a winner's "PREFIX_ID" user id, when it is one whose picture may be shown: not an
/// in-house id ("TW_", and with `refuseBlobIds` also "blob_"), and safe as a file name.
std::optional<std::string> PictureIdOf(const std::string& userId, bool refuseBlobIds);
/// The winner's profile picture on the entry's box, stored under `path`, with a placeholder beneath it until the
/// picture is shown; added to `view` as a child widget.
velisto::TWWidgetView* AddProfilePicture(velisto::TWWidgetView& view, const velisto::LayoutEntry& entry,
                                         const std::string& viewId, const std::string& socialId,
                                         const std::string& path);

} // namespace tarnwick::sweepstakes
