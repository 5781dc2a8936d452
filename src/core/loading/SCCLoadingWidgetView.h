#pragma once

#include "core/loading/LoadingProgressionWidgetView.h"

#include <array>
#include <ctime>

namespace sunnyCove {

/// This app's loading widget. To the bar it adds a layout that the server may replace, music, fireworks and a message
/// for slow starts. It ends the loading half a second after the bar has filled, once the VIP status is known.
class SCCLoadingWidgetView : public velisto::LoadingProgressionWidgetView {
public:
    SCCLoadingWidgetView() : LoadingProgressionWidgetView(false) {}

    void OnViewLoad() override;
    void OnViewUpdate() override;
    void OnViewUnload() override { StopObservingVIPStatus(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void LoadGuardedLayout();
    void AddFireworks(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddStrip(const velisto::LayoutEntry& entry);
    velisto::TWBMFontLabel* AddText(const velisto::LayoutEntry& entry, const std::string& text, const char* font,
                                    int alignment, float scale);

    void RestartSweep();
    void UpdateMusic();
    void FinishWhenReady();
    void UpdateDelayLabel();
    void UpdateDelayText();
    void GetVIPStatusSuccess();
    void StopObservingVIPStatus();

    Weak<velisto::VLSBasicObject> sweep;
    int sweepIdleFrames = 0;
    float musicVolume = 0;

    Weak<velisto::TWBMFontLabel> delayLabel;
    /// For after 20, 40, 60 and 80 seconds.
    std::array<std::string, 4> delayTexts;
    bool delayTextsUpdated = false;
    std::time_t startTime = 0;

    int completionCountdown = 30;
    bool vipStatusAnswered = false;
};

} // namespace sunnyCove
