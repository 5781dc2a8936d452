#pragma once

#include "engine/base/Ref.h"
#include "lobby/hud/TWGenericHud.h"

namespace QuillonCasino {
class CoinCollectionEmitter;
}

namespace tarnwick {

/// Something that can fly coins from a point.
class TWGenericHUDAnimator : public virtual CallbackTarget {
public:
    virtual void StartAnimation(EnginePoint from) = 0;
};

} // namespace tarnwick

namespace sunnyCove {

/// The app's HUD: the casino HUD with an inbox badge that polls the unread count, its own coin flights to the coin
/// counter, and the XP-boost items.
class Hud : public tarnwick::TWGenericHud, public virtual tarnwick::TWGenericHUDAnimator {
public:
    static constexpr const char* kLayout = "Hud";
    static constexpr int kInboxCheckInterval = 300;

    /// Makes the HUD the first time; later calls refresh its social-network items and hand back the same one.
    static Hud* GetInstance(tarnwick::TWGameDelegate* gameDelegate, const std::string& layoutName,
                            bool maskProfilePicture);
    static Hud* GetInstance() { return _hudInstance; }
    /// The app's start-up: the HUD of the layout "Hud" with masked pictures, installed in the casino manager.
    static Hud* Install(tarnwick::TWGameDelegate* gameDelegate);
    /// Drops the HUD that `GetInstance` made, takes it out of the casino manager and takes down the bubbles that any
    /// HUD put up; the next `GetInstance` makes a new one, with its native views made again.
    static void DestroyInstance();

    Hud(tarnwick::TWGameDelegate* gameDelegate, const std::string& layoutName, bool maskProfilePicture);
    ~Hud() override;

    void ArrangeLayoutObjects();
    void ToggleXPBlast(bool show, const std::string& text);
    void ReinitHudElements();
    void CheckForInboxMsgs();
    /// Asks the server for the player record and shows it when it comes.
    void RefreshHUDWithServerUpdate();
    EnginePoint GetCoinPos() const;

    void Update(std::int64_t milliseconds) override;
    void PostDraw() override;
    void Purge() override;
    void CollectCoinsFrom(EnginePoint point) override;
    using TWGenericHud::CollectCoinsFrom;
    void RefreshHUD(bool rolling) override;
    void StartAnimation(EnginePoint from) override;

    int GetShownInboxCount() const { return shownInboxCount; }

private:
    void RefreshAfterServerUpdate();

    static Hud* _hudInstance;

    int inboxCheckInterval = kInboxCheckInterval;
    int inboxCountdown = 0;
    int inboxCount = 0;
    int shownInboxCount = -1;
    velisto::VLSBasicObject* coinPosObject = nullptr;
    EnginePoint coinTarget{0, 0};
    velisto::VLSBasicObject* inboxBadge = nullptr;
    tarnwick::TWNumberIncrementerLabel* inboxLabel = nullptr;
    Ref<QuillonCasino::CoinCollectionEmitter> coinEmitter;
};

} // namespace sunnyCove
