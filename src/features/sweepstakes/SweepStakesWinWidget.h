#pragma once

#include "engine/base/Ref.h"
#include "features/sweepstakes/SweepStakesShared.h"

namespace tarnwick {

class TWAnimationSequenceV2;

class SweepStakesWinWidgetModel : public sweepstakes::SweepStakesTextsModel {
public:
    SweepStakesWinWidgetModel();

    void OnModelLoad() override;
    /// The widget that was shown is going: next week's draw, if the player may enter it.
    void OnModelUnload() override;

private:
    bool loaded = false;
};

/// The player won last week's draw: stars, the congratulations and customer support. Each showing forgets the
/// player's finished entry on the server.
class SweepStakesWinWidget : public sweepstakes::SweepStakesContentWidget {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    SweepStakesWinWidget();
    ~SweepStakesWinWidget() override;

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    TWAnimationSequenceV2* getAnimationSequencer() const { return sequencer.Get(); }
    void AnimationCompleted();
    void OnContactSupportButtonClicked();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    Ref<TWAnimationSequenceV2> sequencer;
};

} // namespace tarnwick
