/*
 * Plays the welcome sequence as a chain of states. PlayAnimation starts a state, and its delay,
 * its last tween or a direct call leads to SwitchState, which moves to the next value of the enum.
 * The finale is the exception: trails, fade and server request run side by side, and ReadyToQuit
 * moves on once the bonus is dealt with and the coins are in. Update and Draw drive the splashes,
 * the counting labels and the trails each frame. LoadContent has to build all the objects before
 * the first state starts.
 */
#include "features/bonuses/welcome/WelcomeBonus.h"

#include "casino/CasinoAccess.h"
#include "display/DeviceAccess.h"
#include "display/EngineUtils.h"
#include "display/gl/GLUtils.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "display/tween/Tweener.h"
#include "features/bonuses/welcome/WelcomeBonusEffects.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "ui/widgets/TWIncrementerLabel.h"

using tarnwick::TWDigitIncrementerLabel;
using velisto::Tweener;
using velisto::VLSBasicObject;

namespace whitelabel {
namespace {

constexpr char kCollectTag[] = "WelcomeBonusCollect";
constexpr char kCheckTag[] = "WelcomeBonusCheck";
// Sets the pace whatever the layout holds: seven gaps of 5 frames, then a pause of 60, put the
// next state 95 frames after the first letter.
constexpr int kLetterCount = 7;
constexpr int kLetterGap = 5;
// Retries after the first try, so three tries in all.
constexpr int kRetries = 2;
constexpr int kCountUpSteps = 60;
// A fixed step for each frame, independent of the elapsed milliseconds.
constexpr float kSplashStep = 0.02f;
constexpr float kShadeOpacity = 0.8f;

/// By currency: its coin, its label and the two splashes behind it.
struct CurrencyNames {
    const char* coin;
    const char* label;
    const char* splashes[2];
};

// The position in this table is the currency's index everywhere: 0 primary, 1 secondary, 2
// tertiary. ShownAmounts and the HUD positions must keep the same order.
constexpr CurrencyNames kCurrencies[] = {
    {"PRCAnim", "PRC_Text", {"NewAnim", "NewAnim2"}},
    {"SCAnim", "SC_Text", {"SC_Splash_Right", "SC_Splash_Left"}},
    {"PowerUpAnim", "PowerUp_Text", {"TC_Splash_Right", "TC_Splash_Left"}},
};

using velisto::Device;

} // namespace

WelcomeBonus::WelcomeBonus(bool casinoBonusMode, std::string bonusSource, int sheetCount)
    : TWPopupScreen(false), casinoBonusMode(casinoBonusMode), bonusSource(std::move(bonusSource)),
      sheetCount(sheetCount), dataVO(MakeRef<velisto::WelcomeBonusVO>()) {
    // Draw paints its own shade, which can fade out with the finale.
    setShowBlackBG(false);
    velisto::Observe(TrailTracer::kFinished, this, &WelcomeBonus::ParticlesFinished);
}

WelcomeBonus::~WelcomeBonus() { velisto::StopObserving(TrailTracer::kFinished, this); }

void WelcomeBonus::LoadContent() {
    TWPopupScreen::LoadContent();
    soundManager.LoadSoundConfigFile("WBSoundConfig.json");
    LoadFontConfig("WBFontConfig.json");
    const auto rows = tarnwick::TWBasicVO::GetVOVector<velisto::WelcomeBonusVO>(
        GameData().getSheetData(velisto::WelcomeBonusVO::kSheet));
    // Only the first row counts. Without rows the default record from the constructor stays, so
    // dataVO can be used either way.
    if (!rows.empty()) setDataVO(rows.front());
    LoadLayout("WelcomeBonus", sheetCount);

    // Looks the coins and labels up by name, so the layout has to be loaded by now.
    for (std::size_t index = 0; index < std::size(kCurrencies); ++index) AddCurrency(index);
    const std::vector<EnginePoint> hud = GameDelegate().GetHudPositions();
    // Goes backwards because Draw paints the trails in list order: the first currency's trail is
    // added last and so lies on top.
    for (auto currency = currencies.rbegin(); currency != currencies.rend(); ++currency) {
        for (const char* splash : kCurrencies[currency->index].splashes) AddSplash(splash);
        // Uses the index, not the position in the list. If the layout lacks the second coin, the
        // third currency is at position 1 but still flies to hud[2]. A HUD with too few positions
        // gives the default point.
        AddTrail(*currency->coin, currency->index < hud.size() ? hud[currency->index] : EnginePoint{});
    }

    if (coinStack) {
        coinStack->SetVisible(false);
        // Half a height away from its place in the layout, which AnimateCoinStack makes up again:
        // a stack 200 high centred at 500 waits at 400 and moves back to 500.
        coinStack->SetCenterY(coinStack->GetCenterY() - coinStack->GetHeight() / 2);
    }
    title = MakeRef<Bouncer>(Bouncer::Style::Title);
    title->SetObject(GetLayoutObjectByName<VLSBasicObject>("BonusText"));
    title->SetVisible(false);
    // Comes last, as the states use what was built above.
    PlayAnimation(WelcomeBonusAnimState::Wait);
}

// Everything created here starts hidden, and the states reveal it. Letters and particles are
// collected in layout order, which is also the order in which they are played. A name with both
// words counts as a letter.
velisto::VLSDrawable* WelcomeBonus::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Animation") {
        VLSBasicObject* object = AddSprite(entry);
        object->SetAnimated(false);
        object->SetVisible(false);
        if (entry.NameContains("Letter")) {
            letters.push_back(MakeRef<Bouncer>(Bouncer::Style::Letter));
            letters.back()->SetObject(object);
        } else if (entry.NameContains("Particle")) {
            particleObjects.emplace_back(object);
        }
        if (entry.name == "CoinStack") coinStack = object;
        return object;
    }
    if (entry.type != "Label") return nullptr;
    for (const CurrencyNames& names : kCurrencies) {
        if (entry.name != names.label) continue;
        auto* label = AddLabel<TWDigitIncrementerLabel>(entry, "0");
        if (!label) return nullptr;
        // Counting starts from zero. AnimateReward sets the target later, and until then Update
        // keeps writing the starting value.
        label->GetIncrementer()->InitValues(0, 0, 1);
        label->SetVisible(false);
        return label;
    }
    return nullptr;
}

void WelcomeBonus::AddCurrency(std::size_t index) {
    auto* coin = GetLayoutObjectByName<VLSBasicObject>(kCurrencies[index].coin);
    // A currency without a coin is left out of the list, so the list may have gaps in its indices.
    // A missing label is kept as null and checked wherever it is used.
    if (!coin) return;
    currencies.push_back({index, coin, GetLayoutObjectByName<TWDigitIncrementerLabel>(kCurrencies[index].label)});
}

void WelcomeBonus::AddSplash(const char* name) {
    auto* splash = addDisplayChild(velisto::MakeOwned<velisto::VLSParticleEmitter>(name));
    splash->SetPosition(static_cast<float>(Device().screenWidth) / 2, static_cast<float>(Device().screenHeight) / 2);
    // Each new splash goes to index 0, before the children that are already there.
    setIndex(0, splash);
    splashes.emplace_back(splash);
}

void WelcomeBonus::AddTrail(const VLSBasicObject& coin, EnginePoint target) {
    auto trail = std::make_unique<TrailTracer>();
    trail->setFrameName(coin.GetTextureName() + "/" + coin.getName());
    trail->setEndPos(target);
    trail->setIsAnim(true);
    trail->setSafeArea({{100, -200}, {static_cast<float>(Device().screenWidth), 210}});
    trail->setMinParticles(22);
    trail->setMaxParticles(50);
    trail->setVelocity(8);
    trail->setAnimSpeed(1.0f);
    trail->setMinScale(0.5f);
    trail->setMaxScale(1.5f);
    trail->setIsReducing(true);
    trail->InitialiseSystem();
    // The trail is no display child, so Update and Draw have to call it themselves. FadeScreen
    // leaves it alone, and the coins stay visible while the rest fades.
    trailTracers.push_back(std::move(trail));
}

std::array<std::int64_t, 3> WelcomeBonus::ShownAmounts() const {
    // In casino mode 1000 primary and 500 casino bonus count up to 1500. That sum is for show
    // only: the request sends 1000, and CreditBonus passes the two parts separately.
    return {dataVO->primaryCurrency + (casinoBonusMode ? dataVO->casinoBonus : 0), dataVO->secondaryCurrency,
            dataVO->tertiaryCurrency};
}

// The sequence. Each step ends in a tween, or starts the next step at once.

void WelcomeBonus::SwitchState() {
    // Closed is the last value, and one more step would leave the enum. The enum's order is the
    // sequence, so a new state belongs at its place there as well as in PlayAnimation.
    if (state == WelcomeBonusAnimState::Closed) return;
    PlayAnimation(static_cast<WelcomeBonusAnimState>(static_cast<int>(state) + 1));
}

void WelcomeBonus::CreateDelay(int frames) { Tweener::AddDelay(frames, {this, &WelcomeBonus::SwitchState}); }

void WelcomeBonus::PlayAnimation(WelcomeBonusAnimState next) {
    // Set before the step runs, because some steps call SwitchState within this call. Splash and
    // Title both do, so the coin stack starts in the same call as the splashes.
    state = next;
    switch (next) {
    case WelcomeBonusAnimState::Wait: return CreateDelay(30);
    case WelcomeBonusAnimState::Letters:
        soundManager.PlaySound("Speech");
        TriggerLetter(0);
        return soundManager.PlaySound("WelcomeImpact");
    case WelcomeBonusAnimState::Splash: return StartSplashes();
    case WelcomeBonusAnimState::Title:
        soundManager.PlaySound("BounusImpact");
        title->SetVisible(true);
        title->StartAnimation();
        return SwitchState();
    case WelcomeBonusAnimState::CoinStack:
        if (coinStack) coinStack->SetVisible(true);
        return AnimateCoinStack();
    case WelcomeBonusAnimState::Reward:
        for (const Currency& currency : currencies) {
            if (currency.coin) currency.coin->SetVisible(true);
            if (currency.label) currency.label->SetVisible(true);
        }
        return AnimateReward();
    case WelcomeBonusAnimState::RollUp: soundManager.PlaySound("RollUp"); return CreateDelay(60);
    case WelcomeBonusAnimState::CoinSpin: return RotateCoin(0);
    // No delay here: ReadyToQuit ends this state.
    case WelcomeBonusAnimState::Finale: return StartFinale();
    case WelcomeBonusAnimState::Landed: return CreateDelay(0);
    case WelcomeBonusAnimState::Closed: return ClosePopUp();
    }
}

void WelcomeBonus::TriggerLetter(std::size_t index) {
    if (index >= kLetterCount) return CreateDelay(60);
    // The next turn is booked even when the layout has fewer than seven letters. The missing ones
    // are passed over without shortening the sequence.
    Tweener::AddDelay(kLetterGap, Callback(this, [this, index] { TriggerLetter(index + 1); }));
    if (index < letters.size()) letters[index]->StartAnimation();
}

void WelcomeBonus::StartSplashes() {
    for (velisto::VLSParticleEmitter* splash : splashes) {
        if (splash) splash->setActive(true);
    }
    // Lets Update advance the emitters from now on.
    splashesRunning = true;
    soundManager.PlaySound("CoinSplash");
    SwitchState();
}

void WelcomeBonus::AnimateCoinStack() {
    if (coinStack) {
        const float from = coinStack->GetCenterY();
        // The stack needs 120 frames but the next state comes after 60, so the rewards appear
        // while it is still moving. The pointer is weak and is checked again on every step.
        Tweener::AddTween(velisto::kTweenEaseNone, from, from + coinStack->GetHeight() / 2, 120, {},
                          {this, [this](double y) {
                               if (coinStack) coinStack->SetCenterY(static_cast<float>(y));
                           }});
    }
    // Starts at 1, as particle 0 is kept for the primary coin's spin in RotateCoin. With four
    // particles, 1, 2 and 3 start at frames 20, 65 and 110.
    Tweener::AddDelay(20, Callback(this, [this] { ParticleEffects(1); }));
    CreateDelay(60);
}

void WelcomeBonus::ParticleEffects(std::size_t index) {
    if (index >= particleObjects.size()) return;
    StartParticleObject(index);
    Tweener::AddDelay(45, Callback(this, [this, index] { ParticleEffects(index + 1); }));
}

void WelcomeBonus::StartParticleObject(std::size_t index) {
    // RotateCoin asks for particle 0 without knowing whether there is one, hence the range check.
    VLSBasicObject* particle = index < particleObjects.size() ? particleObjects[index].Get() : nullptr;
    if (!particle) return;
    particle->SetAnimSpeed(0.25f);
    particle->SetAnimationLoopCount(0);
    particle->SetVisible(true);
    particle->SetAnimated(true);
}

void WelcomeBonus::AnimateReward() {
    // The list is in index order, so the primary currency can only be at the front. Its label's
    // layout scale is the target for all labels, and without it they grow to 1.
    const Currency* primary = currencies.empty() || currencies.front().index != 0 ? nullptr : &currencies.front();
    const float labelScale = primary && primary->label ? primary->label->GetScaleFromCenter() : 1.0f;
    Tweener::AddTween(velisto::kTweenEaseNone, 0.1f, labelScale, 60, {},
                      {this, [this](double scale) {
                           for (const Currency& currency : currencies)
                               if (currency.label) currency.label->SetScaleFromCenter(static_cast<float>(scale));
                       }});
    Tweener::AddTween(velisto::kTweenEaseNone, 0.5f, 1.0f, 60, {},
                      {this, [this](double scale) {
                           for (const Currency& currency : currencies)
                               if (currency.coin) currency.coin->SetScaleFromCenter(static_cast<float>(scale));
                       }});
    // Runs beside the two tweens of 60 frames. These 15 frames and the 60 of RollUp leave 75
    // before the coins spin, which covers the growth.
    CreateDelay(15);
    const auto amounts = ShownAmounts();
    for (const Currency& currency : currencies) {
        if (!currency.label) continue;
        currency.label->StartUpdate();
        // Indexed by currency, not by list position, so a missing currency does not shift the
        // amounts.
        currency.label->GetIncrementer()->UpdateTo(amounts[currency.index], kCountUpSteps);
    }
}

// Spins the coins one after another: the end of each tween starts the next position. Three coins
// take 3 x 22 frames, then 45 more pass before the finale.
void WelcomeBonus::RotateCoin(std::size_t position) {
    if (position >= currencies.size()) return CreateDelay(45);
    VLSBasicObject* coin = currencies[position].coin;
    if (!coin) return RotateCoin(position + 1);
    // Captures the position rather than the coin, which may have gone by the time the tween ends.
    // Frame 0 puts the coin back to its resting picture.
    const Callback spun(this, [this, position] {
        if (VLSBasicObject* coin = currencies[position].coin) coin->SetFrame(0);
        if (currencies[position].index == 0) StartParticleObject(0);
        RotateCoin(position + 1);
    });
    // Frames count from 0, so a coin of 12 runs from 0 to 11. The lower bound keeps a coin without
    // frames at 0 instead of -1.
    Tweener::AddTween(velisto::kTweenEaseNone, 0, static_cast<float>(std::max(coin->GetMaxFrames() - 1, 0)), 22, spun,
                      {this, [this, position](double frame) {
                           if (VLSBasicObject* coin = currencies[position].coin)
                               coin->SetFrame(static_cast<int>(frame));
                       }});
}

void WelcomeBonus::StartFinale() {
    // Set before the trails start, so that the first to finish already counts down from the full
    // number.
    runningTracers = static_cast<int>(trailTracers.size());
    for (const auto& trail : trailTracers) trail->PlayAnimation();
    soundManager.PlaySound("CollectCoins");
    Tweener::AddTween(velisto::kTweenEaseInQuad, 1, 0, 60, {}, {this, &WelcomeBonus::FadeScreen});
    // The state is already Finale, so even an early answer may end the popup through ReadyToQuit.
    CollectReward();
}

void WelcomeBonus::FadeScreen(float opacity) {
    for (const auto& letter : letters) letter->SetAlpha(opacity);
    title->SetAlpha(opacity);
    if (coinStack) coinStack->SetAlpha(opacity);
    for (const Currency& currency : currencies) {
        if (currency.coin) currency.coin->SetAlpha(opacity);
        // Labels take alpha as a byte, so 0.5 becomes 127. The clamp keeps values outside 0 to 1
        // from wrapping in the cast.
        if (currency.label) currency.label->SetAlpha(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255));
    }
    // Draw multiplies this by kShadeOpacity, so halfway the background is at 0.4.
    shade = opacity;
}

// The collection, which runs beside the coins' flight.

void WelcomeBonus::CollectReward() {
    // Built anew for each try, with the amounts of the record alone and without the casino bonus.
    EngineDictionary* amounts = tree::MakeDictionary({{"primary", static_cast<long long>(dataVO->primaryCurrency)},
                                                      {"secondary", static_cast<long long>(dataVO->secondaryCurrency)},
                                                      {"tertiary", static_cast<long long>(dataVO->tertiaryCurrency)}});
    PlayerService().CollectWelcomeBonus(amounts, this);
}

void WelcomeBonus::UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) {
    // Comes before the test of `success`, since a failed check must still lead to a credit.
    // Treated as a failed collect, it would request the next check, and so on for as long as the
    // server is away.
    if (tag == kCheckTag) return CreditUnansweredBonus(success);
    if (!success) return OnCollectWelcomeBonusFail();
    // A success without a reply is no proof of booking, so the bonus is credited here and left to
    // the next save.
    if (tag == kCollectTag) CreditBonus(reply != nullptr ? Credit::ByServer : Credit::Here);
}

void WelcomeBonus::OnCollectWelcomeBonusFail() {
    // Failures 1 and 2 each lead to another try one frame later. The third falls through to the
    // check below.
    if (++collectFailures <= kRetries) return Tweener::AddDelay(1, {this, &WelcomeBonus::CollectReward});
    // Given up on the server's answer. A collect whose reply was lost or damaged on its way has been booked all the
    // same, and the bonus credited here as well then went to the server a second time with the next save: the
    // player's record, fetched afresh, tells whether the server holds it.
    PlayerService().UserDataRefreshServer(kCheckTag, this);
}

void WelcomeBonus::CreditUnansweredBonus(bool fetched) {
    // The awarded flag is read only after a successful fetch. Before one it would not tell what
    // the server has booked.
    if (fetched && GameDelegate().IsWelcomeBonusAwarded()) return CreditBonus(Credit::InFetchedBalance);
    // Not booked, or the server cannot be asked: the player gets the bonus here, and the next save books it.
    CreditBonus(Credit::Here);
}

void WelcomeBonus::CreditBonus(Credit credit) {
    // The bonus is credited at most once for each popup, however many answers arrive.
    if (std::exchange(collected, true)) return;
    const velisto::WelcomeBonusVO& bonus = *dataVO;
    // The fetched balance holds the bonus already: nothing is added to it.
    const bool add = credit != Credit::InFetchedBalance;
    // For a primary amount of 1000, Here passes 1000 and false, ByServer 1000 and true,
    // InFetchedBalance 0 and true. The flag tells whether the server has booked it.
    GameDelegate().WelcomeBonusCollected(add ? static_cast<long>(bonus.primaryCurrency) : 0,
                                         add ? static_cast<long>(bonus.secondaryCurrency) : 0,
                                         add ? static_cast<long>(bonus.tertiaryCurrency) : 0, credit != Credit::Here,
                                         casinoBonusMode ? bonusSource : std::string(),
                                         casinoBonusMode ? static_cast<long>(bonus.casinoBonus) : 0, casinoBonusMode);
    // Set for all three kinds of credit, so that a server out of reach does not hold the popup
    // open.
    _rpcSuccess = true;
    ReadyToQuit();
}

void WelcomeBonus::ParticlesFinished() {
    // Every trail's end is counted, and only the last one asks to quit.
    if (--runningTracers == 0) ReadyToQuit();
}

void WelcomeBonus::ReadyToQuit() {
    // Only the finale moves on, and only once.
    if (state != WelcomeBonusAnimState::Finale) return;
    // Trails and server may finish in either order, so both paths call here and the later one
    // passes. SwitchState leaves Finale, which turns further calls away above.
    if (collected && _collectedCoins && _rpcSuccess) SwitchState();
}

// Every frame.

void WelcomeBonus::Update(std::int64_t milliseconds) {
    TWPopupScreen::Update(milliseconds);
    if (splashesRunning) {
        for (velisto::VLSParticleEmitter* splash : splashes) {
            if (splash) splash->updateWithDelta(kSplashStep);
        }
    }
    for (const Currency& currency : currencies) {
        if (!currency.label) continue;
        currency.label->Update();
        // The label has just been updated, so its text shows this frame's count. The text is
        // rewritten each frame, also when nothing changes.
        currency.label->SetText(velisto::VLSUtils::FormatNumberWithComma(currency.label->GetIncrementer()->Value()));
    }
    for (const auto& trail : trailTracers) trail->Update();
}

void WelcomeBonus::Draw() {
    const auto width = static_cast<float>(Device().screenWidth);
    const auto height = static_cast<float>(Device().screenHeight);
    // Painted before the popup's own content, so it darkens only what lies behind. The trails come
    // after that content and fly above it.
    velisto::GLUtils::DrawRect({{0, 0}, {width, height}}, {0, 0, 0, kShadeOpacity * shade});
    TWPopupScreen::Draw();
    for (const auto& trail : trailTracers) trail->Draw();
}

void WelcomeBonus::UnloadContent() {
    TWPopupScreen::UnloadContent();
    // Pending delays and tweens call back into this popup, so they must not outlive its content.
    Tweener::RemoveTweensInAScreen(this);
    velisto::Post(kStartRevealAnimation);
    // Both tags are dropped, as either answer may still be on its way if the popup is unloaded
    // early.
    PlayerService().RemoveUIRefreshDelegate(kCollectTag, this);
    PlayerService().RemoveUIRefreshDelegate(kCheckTag, this);
}

} // namespace whitelabel
