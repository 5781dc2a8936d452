#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// Tells the player of a gifted XP multiplier and counts its time down. It closes by itself when the boost ends. It is
/// an overlay popup: the popup manager shows it at once, over any popup on show.
class DoubleXpGiftingPopup : public SCCPopupScreen {
public:
    /// The end time is in server seconds. A message replaces the standard subtitles.
    DoubleXpGiftingPopup(int multiplier, std::int64_t endTime, std::string message);

    /// "01:02:05", and from a day on "1 Day" or "2 Days", rounded up.
    static std::string ConvertTimeToString(std::int64_t seconds);

    void LoadContent() override;
    void Update(std::int64_t milliseconds) override;
    bool HandleTouchEndAtX(int x, int y) override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }

private:
    void WriteSubtitles();
    void ContinuePlayFunction();

    int multiplier;
    std::int64_t endTime;
    std::string message;
    /// Closing has been asked for, by the player or by the clock.
    bool closed = false;
};

} // namespace sunnyCove
