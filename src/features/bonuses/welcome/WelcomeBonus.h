#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "features/bonuses/welcome/WelcomeBonusVO.h"
#include "services/device/PlatformSoundManager.h"
#include "ui/popups/TWPopupScreen.h"

#include <array>

namespace tarnwick {
class TWDigitIncrementerLabel;
}

namespace velisto {
class VLSParticleEmitter;
}

namespace whitelabel {

/// Greets a new player, counts the welcome bonus up and flies it to the HUD while the server books it. It needs no
/// touch and closes by itself, also when the server cannot be reached.
class WelcomeBonus : public tarnwick::TWPopupScreen, public tarnwick::TWUserDataUIRefreshDelegate {
public:
    class Bouncer;
    class TrailTracer;

    /// Posted as the popup goes; the main lobby waits for it.
    static constexpr const char* kStartRevealAnimation = "StartRevealAnimation";

    WelcomeBonus(bool casinoBonusMode, std::string bonusSource, int sheetCount);
    ~WelcomeBonus() override;

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void Draw() override;
    void HandleBackButton() override {}
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

    velisto::WelcomeBonusVO* getDataVO() const { return dataVO; }
    void setDataVO(velisto::WelcomeBonusVO* record) { dataVO = record; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    /// In the order in which they run.
    enum class WelcomeBonusAnimState {
        Wait,
        Letters,
        Splash,
        Title,
        CoinStack,
        Reward,
        RollUp,
        CoinSpin,
        Finale,
        Landed,
        Closed
    };

    /// A currency that the layout has a coin for. The label may be missing.
    struct Currency {
        std::size_t index;
        Weak<velisto::VLSBasicObject> coin;
        Weak<tarnwick::TWDigitIncrementerLabel> label;
    };

    void AddCurrency(std::size_t index);
    void AddSplash(const char* name);
    void AddTrail(const velisto::VLSBasicObject& coin, EnginePoint target);
    std::array<std::int64_t, 3> ShownAmounts() const;

    void PlayAnimation(WelcomeBonusAnimState next);
    void SwitchState();
    void CreateDelay(int frames);
    void TriggerLetter(std::size_t index);
    void StartSplashes();
    void AnimateCoinStack();
    void ParticleEffects(std::size_t index);
    void StartParticleObject(std::size_t index);
    void AnimateReward();
    void RotateCoin(std::size_t position);
    void StartFinale();
    void FadeScreen(float opacity);

    void CollectReward();
    void OnCollectWelcomeBonusFail();
    /// After the last try went unanswered: booked or not, as the player's record fetched afresh has it.
    void CreditUnansweredBonus(bool fetched);
    /// Here: the next save books it. By the server: its answer said so. In the fetched balance: the server booked it
    /// and the balance fetched since holds it.
    enum class Credit { Here, ByServer, InFetchedBalance };
    void CreditBonus(Credit credit);
    void ParticlesFinished();
    void ReadyToQuit();

    /// Whether a trail has landed, and a collection has been dealt with, in this run of the app.
    static inline bool _collectedCoins = false;
    static inline bool _rpcSuccess = false;

    bool casinoBonusMode;
    std::string bonusSource;
    int sheetCount;
    Ref<velisto::WelcomeBonusVO> dataVO;
    tarnwick::PlatformSoundManager soundManager;

    WelcomeBonusAnimState state = WelcomeBonusAnimState::Wait;
    std::vector<Ref<Bouncer>> letters;
    Ref<Bouncer> title;
    std::vector<Weak<velisto::VLSBasicObject>> particleObjects;
    Weak<velisto::VLSBasicObject> coinStack;
    std::vector<Currency> currencies;
    std::vector<Weak<velisto::VLSParticleEmitter>> splashes;
    std::vector<std::unique_ptr<TrailTracer>> trailTracers;
    bool splashesRunning = false;
    int runningTracers = 0;
    float shade = 1;
    int collectFailures = 0;
    bool collected = false;
};

} // namespace whitelabel
