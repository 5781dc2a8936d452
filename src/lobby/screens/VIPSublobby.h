#pragma once

#include "lobby/screens/GenericSubLobbyModel.h"
#include "lobby/screens/GenericSubLobbyView.h"

namespace tarnwick {
class TWAnimationSequenceV2;
}

namespace sunnyCove {

class VIPSublobbyModel : public whitelabel::GenericSubLobbyModel {
public:
    VIPSublobbyModel();
};

/// The room of the machines that are reserved for VIP tiers. It has its own music and HUD, and none of a sub-lobby's
/// return popups.
class VIPSublobbyView : public whitelabel::GenericSubLobbyView {
public:
    VIPSublobbyView();
    ~VIPSublobbyView() override;

    void OnViewLoad() override;
    void OnViewUnload() override;
    void OnViewUpdate() override {}

    tarnwick::TWAnimationSequenceV2* getAnimationSequencer() const { return animationSequencer; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void StartDecorations();
    void LoopAnimationComplete();

    Ref<tarnwick::TWAnimationSequenceV2> animationSequencer;
    bool hudInstalled = false;
};

} // namespace sunnyCove
