#pragma once

#include "core/TWGameDelegate.h"
#include "engine/app/EngineApplication.h"

#include <ctime>
#include <memory>

/// Builds the game's scene at launch, stops and restarts the services around a stay in the background, and decides
/// whether the game must reload on its return.
class VLSGameApplication : public EngineApplication {
public:
    /// Installs the delegate in the game singleton.
    explicit VLSGameApplication(std::unique_ptr<tarnwick::TWGameDelegate> gameDelegate);

    bool DidFinishLaunching() override;
    void DidEnterBackground() override;
    void WillEnterForeground() override;
    void WillResignActive() override;
    void DidBecomeActive() override;

    /// The drawing surface was made again, at this size.
    virtual void onRotateCompleted(float width, float height);

protected:
    /// Once a platform has told losing the focus from leaving the screen, only the focus pauses and resumes.
    bool hasResignedActive = false;

private:
    void handlePausedState();
    void handleActiveState() const;
    void ReloadIfStale() const;

    std::unique_ptr<tarnwick::TWGameDelegate> delegate;
    std::time_t backgroundTime;
    bool musicWasPlaying = false;
};
