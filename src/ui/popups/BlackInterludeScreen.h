#pragma once

#include "engine/base/Geometry.h"
#include "ui/popups/TWInteractiveScreen.h"

#include <optional>

namespace tarnwick {

/// A black screen that stands between two places for a number of frames and leaves at the next one. What comes after
/// it is opened by the subclass's `UnloadContent`.
class BlackInterludeScreen : public TWInteractiveScreen {
public:
    /// Without an area it covers the whole window, margins included, as it is at each frame.
    explicit BlackInterludeScreen(int frames, std::optional<EngineRect> area = std::nullopt);

    void Draw() override;
    /// Only the black of the whole window is sure to hide everything: an area may leave margins in sight.
    bool HidesScreensBelow() const override { return !area; }
    void HiddenFrame() override { CountDown(); }

private:
    void CountDown();

    bool countdownActive = true;
    int countdown;
    std::optional<EngineRect> area;
};

/// The screen's own size, from its corner: the black of the mall's and the lounge's interludes.
EngineRect ScreenSizeArea();

} // namespace tarnwick
