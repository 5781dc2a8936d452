#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace velisto {
class VLSParticleEmitter;
}

namespace tarnwick {

class TWAnimationSequenceV2;

/// Announces a newly released Gold Parlor lounge, and offers to go there.
class RevivadUnlockPopup : public TWPopupScreen {
public:
    /// The flag changes nothing.
    explicit RevivadUnlockPopup(bool flag);

    void LoadContent() override;
    void Update(std::int64_t milliseconds) override;

    /// Null until the content is loaded.
    TWAnimationSequenceV2* getAnimationSequencer() const { return animationSequencer; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void NoteTheLoungeAnnounced() const;
    velisto::VLSDrawable* AddEmitter(const velisto::LayoutEntry& entry);
    void BallAnimCompleted();
    void TakeMeBtnAction();
    void CloseBtnAction();

    std::vector<Weak<velisto::VLSParticleEmitter>> emitters;
    /// Of a downloaded pack; empty without one.
    std::string ballTexturePath;
    Ref<TWAnimationSequenceV2> animationSequencer;
};

} // namespace tarnwick
