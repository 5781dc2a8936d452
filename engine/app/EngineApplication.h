#pragma once

/// Base of the one application object, which receives the device's life-cycle events.
class EngineApplication {
public:
    EngineApplication();
    EngineApplication(const EngineApplication&) = delete;
    EngineApplication& operator=(const EngineApplication&) = delete;
    virtual ~EngineApplication();

    /// The living application object, or null before the first start.
    static EngineApplication* Current();

    /// Delivers the launch callback and returns its answer. Frames are driven from outside, so this does not block.
    bool Run();

    virtual bool DidFinishLaunching() = 0;
    virtual void DidEnterBackground() = 0;
    virtual void WillEnterForeground() = 0;
    /// Only for platforms that tell losing the focus from leaving the screen; Android never delivers these two.
    virtual void WillResignActive() {}
    virtual void DidBecomeActive() {}
};
