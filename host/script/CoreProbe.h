#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The one place where the host looks inside the core, for scripts alone.
namespace host::probe {

/// What the topmost screen that is no popup may be called: the game's name for it, then its class and its layouts.
/// Empty while screens change.
std::vector<std::string> ScreenNames();
/// The class and the layouts of the topmost popup. Empty when there is none, or while it moves.
std::vector<std::string> PopupNames();
/// Whether any popup is shown or waiting.
bool HasPopups();
/// How many thanks for a purchase of the device's store the player has closed (Continue or the back key) in this
/// process, counted as the game hears of each close, from the first call on. A thanks that leaves unclosed, or is on
/// show or closing when the game is killed before it has heard, is none.
int StorePurchaseThanksClosed();
/// The store's bookings that the game keeps on file with their thanks not yet closed: the current player's (its thanks
/// on show, or to be told again at the next start) and those of other players of the device, told only to them.
struct UntoldBookings {
    int player = 0;
    int others = 0;
};
UntoldBookings StoreBookingsUntold();
/// Whether an announcement is shown: a card of a reveal that goes onto the screen stack by itself, and leads on to the
/// next card until the last one is closed.
bool HasAnnouncement();
/// Whether the topmost screen of all is an announcement, which then takes every tap.
bool IsAnnouncementOnTop();
/// The class of the screen that lies over the topmost popup, as a screen pushed after it does, or else empty. It takes
/// the popup's taps until the player leaves it.
std::string ScreenOverPopup();
/// A machine's reveal is the topmost popup: it ends by itself, and the back key would leave the machine.
bool IsMachineOpening();
/// The centre of an enabled button of that name on the topmost announcement, in frame pixels.
std::optional<EnginePoint> FindInAnnouncement(const std::string& name);

/// The centre of a shown layout object, in frame pixels; under no popup, also of the HUD.
std::optional<EnginePoint> FindLayoutObject(const std::string& name);
/// How a layout object is drawn, apart from where: its scale, turn and opacity with those of the containers around it.
struct Pose {
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    float alpha = 1;

    bool operator==(const Pose&) const = default;
    /// Neither shrunk to nothing nor faded out, as an object is before its entrance begins.
    bool IsSeen() const;
};
/// The pose of the object that `FindLayoutObject` finds, which changes from frame to frame while it grows in, turns
/// or fades. Nothing when none is shown.
std::optional<Pose> PoseOf(const std::string& name);
/// What a touch at the shown layout object of that name would meet first, when it is not the object: the class of the
/// screen or popup drawn over the one that holds it. Nothing when it lies in the overlay, in the topmost screen or in
/// the HUD, and when no such object is shown.
std::optional<std::string> CoverOf(const std::string& name);
/// The same, in the topmost popup alone.
std::optional<EnginePoint> FindInPopup(const std::string& name);
/// A shown button of the topmost popup, or of the topmost screen and the HUD when there is no popup.
struct Button {
    std::string name;
    EnginePoint centre;
    /// For a scroll bar's handle, which answers a drag along its bar and not a tap: a frame pixel's step along the bar
    /// from its near end, where the handle rests until it is dragged, to the right or down. None for other buttons.
    std::optional<EnginePoint> drag;
};
/// In drawing order; the centres are in frame pixels. A screen pushed over the topmost popup, as a reveal's card is,
/// takes the popup's place.
std::vector<Button> Buttons();
/// The centre of a shown object of that name, but no disabled button, where `Buttons` looks: on the topmost of the
/// screen, the popup and the card over it.
std::optional<EnginePoint> FindOnTop(const std::string& name);
/// What a player could tell apart: the screen's and the popup's names, the count of screens and popups, the coins, and
/// the shown named objects where `Buttons` looks, with how far each list of tiles is
/// scrolled; a line that has a value holds it after " = ".
std::vector<std::string> DescribeShown();
/// False while a fade, a spinner or a moving popup would swallow a tap.
bool AcceptsTouches();
/// False for a shown layout object, of the screens or else of the HUD, that is a disabled button; true for any other
/// name.
bool IsEnabled(const std::string& name);
/// The text of the shown label of that name; nothing when none is shown.
std::optional<std::string> LabelText(const std::string& name);

/// A text as drawn: a label's letters, or the letters drawn into a picture, boxed in frame pixels from the top left.
struct DrawnText {
    std::string name;
    std::string text;
    EngineRect box;
    /// Whether it stands in the popup's frame: the HUD's texts over a screen stand in the frame of the screen.
    bool framed = true;

    bool operator==(const DrawnText&) const = default;
};
/// The texts of the topmost popup, or else of the topmost screen and the HUD, and the frame that they stand in: the
/// inner edge of the rim of the popup's panel, or the frame itself.
struct DrawnTexts {
    std::vector<DrawnText> texts;
    /// The wells inside a popup's frame that hold some of its texts, as a list's, without a text of their own.
    std::vector<DrawnText> wells;
    EngineRect frame;

    bool operator==(const DrawnTexts&) const = default;
};
/// Asks the labels of the topmost popup, or else of the screen and the HUD, to note where the next frame draws them.
void NoteDrawnTexts();
/// What a frame drawn since `NoteDrawnTexts` showed. Texts in a list that scrolls are its labels alone.
DrawnTexts ReadDrawnTexts();

/// A list of tiles on the topmost screen, under no popup, that scrolls across: where it clips what it draws and the
/// drawn frames of its tiles ("IconHolder"), left to right, in frame pixels from the top left, and how far it is
/// scrolled, from 0 to 1, or below 0 when there is nothing to scroll; and where the frame's room for it begins on the
/// left: the right edge of the tab column of the room that holds it, or else the frame's left edge, 0.
struct ShownRow {
    std::string name;
    EngineRect clip;
    std::vector<EngineRect> tiles;
    float scrolled = -1;
    float start = 0;

    bool operator==(const ShownRow&) const = default;
};
std::vector<ShownRow> ShownRows();
/// Sends the row of `ShownRows` at that place to that share of its range, as a fling would. False for no such row.
bool ScrollRow(std::size_t index, float progression);

std::int64_t Coins();
/// Gives the player that balance, as a reply of the server would, and shows it. False before the player is known.
bool SetCoins(std::int64_t coins);
std::int64_t Xp();
std::int64_t Level();
/// No save is in flight and no change is unsent.
bool IsSaved();
bool AreWorkersBusy();

/// False when no factory knows the name.
bool OpenScreen(const std::string& name);
/// False when the factories make no popup of that name, as they do for an unknown one, and queue none themselves.
/// With the parameters of a JSON object, when given.
bool OpenPopup(const std::string& name, const std::string& parametersJson = {});
/// Opens a machine of any category as a tap on its tile does, whatever its lock. False when no category lists it.
bool OpenMachine(const std::string& machineId);
void SeedRandomNumbers(unsigned seed);
/// Starts the game over, as it does when it finds itself stale.
void Reload();

} // namespace host::probe
