#pragma once

#include "core/VLSGameApplication.h"

/// This app's application object. It keeps the open web game, the lounge and the loyalty mall told of every pause.
class GameApplication : public VLSGameApplication {
public:
    using VLSGameApplication::VLSGameApplication;

    /// With the app's own game delegate.
    static std::unique_ptr<GameApplication> Create();

    bool DidFinishLaunching() override;
    void DidEnterBackground() override;
    void WillEnterForeground() override;
    void WillResignActive() override;
    void DidBecomeActive() override;

private:
    static void handlePausedState();
    static void handleActiveState();
};
