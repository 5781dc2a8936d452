/*
 * Shows the coins, power-ups or energy of one reward dictionary in a generic popup and credits
 * them. The factory at the end wraps the dictionary in a model and passes it with the view to the
 * popup's configuration; the view then picks icons and amounts by the model's reward type. The
 * claim button, the popup's close action and the countdown all lead to the same claiming method,
 * where a flag lets only the first through. One countdown serves twice: it first waits for the
 * player, then, restarted by the claim, delays the notification on which the popup closes.
 */
#include "ui/popups/GenericRewardWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoHUD.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "display/text/TWBMFontLabel.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {

using namespace velisto;

namespace {

// Counted in calls of OnViewUpdate, not in time. A count of 350 is used up by 350 calls, and the
// call after those claims the reward.
constexpr int kAutoClaimFrames = 350;
constexpr int kCloseAfterClaimFrames = 100;
constexpr int kCloseAfterAutoClaimFrames = 175;
// Compared with the reward's "analyticsValue". A match means that the coins were paid for with
// points, so the claim reports that spending too.
constexpr const char* kLoyaltyMallSource = "loyalty_mall_coin_redemption";

} // namespace

GenericRewardWidgetModel::GenericRewardWidgetModel(EngineDictionary* reward) : rewardDict(reward) { SetRewardType(); }

// The combinations are tested before the single kinds, because a reward of coins and energy would
// also pass the test for coins alone. With coins 500, powerup 0 and energy 2, the first two tests
// fail and the third gives 5. An amount of 0 or less counts as absent, and with none present the
// type is 0.
void GenericRewardWidgetModel::SetRewardType() {
    const bool coins = tree::Int64(rewardDict.Get(), "coins") > 0;
    const bool powerUps = tree::Int64(rewardDict.Get(), "powerup") > 0;
    const bool energy = tree::Int64(rewardDict.Get(), "energy") > 0;
    if (coins && powerUps && energy)
        rewardType = 7;
    else if (powerUps && energy)
        rewardType = 6;
    else if (coins && energy)
        rewardType = 5;
    else if (coins && powerUps)
        rewardType = 4;
    else if (energy)
        rewardType = 3;
    else if (powerUps)
        rewardType = 2;
    else if (coins)
        rewardType = 1;
    else
        rewardType = 0;
}

GenericRewardWidgetView::GenericRewardWidgetView(std::string widgetId)
    : TWGenericPopupContainerView(std::move(widgetId)), closeCountdown(kAutoClaimFrames) {}

// Null while the view has no model of this kind.
EngineDictionary* GenericRewardWidgetView::Reward() const {
    const auto* model = GetModel<GenericRewardWidgetModel>();
    return model ? model->getRewardDict() : nullptr;
}

// Reward labels are stored in their members as the layout is read, through a pointer to the member
// that matches the entry's name. ArrangeLayoutObjects relies on these members, so a label with
// another name is not created. Entries of other types, apart from animations, go to the base
// class.
VLSDrawable* GenericRewardWidgetView::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "RewardLabel") {
        TWBMFontLabel** slot = entry.name == "RewardText1"   ? &rewardText1
                               : entry.name == "RewardText2" ? &rewardText2
                               : entry.name == "RewardText3" ? &rewardText3
                                                             : nullptr;
        if (!slot) return nullptr;
        *slot = AddLabel(entry, "");
        return *slot;
    }
    if (entry.type == "Animation") return AddSprite(entry);
    return TWGenericPopupContainerView::CreateEntry(entry);
}

void GenericRewardWidgetView::OnInitcompleted() {
    ArrangeLayoutObjects();
    countdownRunning = true;
    // The popup runs this action before it closes by its own ClosePopUp, so leaving that way still
    // credits the reward. Closing by notification does not run it.
    if (TWGenericPopup* popup = GetPopup()) popup->SetCloseAction({this, &GenericRewardWidgetView::HandleBackButton});
    TWGenericPopupContainerView::OnInitcompleted();
}

void GenericRewardWidgetView::ShowIcon(const std::string& name, int frame) {
    VLSDrawable* icon = GetLayoutObjectByName<VLSDrawable>(name);
    if (!icon) return;
    icon->SetFrame(frame);
    icon->SetVisible(true);
}

void GenericRewardWidgetView::ShowAmount(TWBMFontLabel* label, const std::string& key) {
    if (!label) return;
    label->SetText(VLSUtils::FormatNumberWithComma(tree::Int64(Reward(), key)));
    label->SetVisible(true);
}

// Hides all icons and amounts first, then shows those of the reward type, so a type without a case
// leaves them hidden. The icons stop animating because their frame selects the picture: 0 for
// coins, 1 for power-ups.
void GenericRewardWidgetView::ArrangeLayoutObjects() {
    for (const char* name : {"RewardIconCenter", "RewardIcon2", "RewardIcon1"}) {
        if (VLSDrawable* icon = GetLayoutObjectByName<VLSDrawable>(name)) {
            icon->SetAnimated(false);
            icon->SetVisible(false);
        }
    }
    for (TWBMFontLabel* label : {rewardText1, rewardText2, rewardText3})
        if (label) label->SetVisible(false);

    const auto* model = GetModel<GenericRewardWidgetModel>();
    switch (model ? model->getRewardType() : 0) {
    case 1:
        ShowIcon("RewardIconCenter", 0);
        ShowAmount(rewardText1, "coins");
        SetObjectVisible("SingleRewardBg", true);
        break;
    case 2:
        ShowIcon("RewardIconCenter", 1);
        ShowAmount(rewardText1, "powerup");
        SetObjectVisible("SingleRewardBg", true);
        break;
    // The numbers of icons and texts differ here: power-ups use icon 2 with text 2, but coins use
    // icon 1 with text 3. The layout's names must keep to this pairing.
    case 4:
        ShowIcon("RewardIcon2", 1);
        ShowAmount(rewardText2, "powerup");
        ShowIcon("RewardIcon1", 0);
        ShowAmount(rewardText3, "coins");
        SetObjectVisible("CombinationsRewardBg", true);
        break;
    default: break; // energy is never shown
    }

    claimButton = GetLayoutObjectByName<TWButton>("ClaimRewardBtn");
    if (!claimButton) return;
    claimButton->SetCallback(
        {this, [this](EngineObject* value) { CloseAction(dynamic_cast<EngineDictionary*>(value)); }});
    // The callback receives this value as a plain EngineObject and casts it back to a dictionary,
    // so it has to be the reward itself.
    claimButton->setCallbackValue(Reward());
}

void GenericRewardWidgetView::HandleBackButton() { CloseAction(Reward()); }

// Runs through two phases with the same counter. When it runs out before a claim, the reward is
// claimed here, and CloseAction sets the counter anew; when it runs out after a claim, the popup
// is told to close. A player who claims with 200 frames left replaces them with 100.
void GenericRewardWidgetView::OnViewUpdate() {
    if (!countdownRunning) return;
    if (closeCountdown >= 1) {
        --closeCountdown;
        return;
    }
    if (claimed) {
        // Stops the counting, so that later updates do not post the notification again.
        countdownRunning = false;
        Post(kCloseNotification);
        return;
    }
    // Has to be set before the claim, which reads it to choose the longer delay of 175 frames.
    autoClaimed = true;
    CloseAction(Reward());
}

// Credits the reward, reports it to analytics and starts the closing delay. The flag is set before
// anything is paid, so a press of the button followed by the back key pays once.
void GenericRewardWidgetView::CloseAction(EngineDictionary* reward) {
    if (claimed) return;
    claimed = true;
    if (claimButton) claimButton->DisableButton();

    TWCasinoManager* casino = TWCasinoManager::GetInstance();
    TarnwickAnalyticsManager* analytics = TarnwickAnalyticsManager::GetInstance();
    const Ref<EngineDictionary> parameters = tree::MakeDictionary();
    const std::string source = tree::Text(reward, "analyticsValue");
    const std::int64_t coins = tree::Int64(reward, "coins");
    if (coins != 0) {
        // A reward of the server whose claim has settled with the player's record is in the balance shown already,
        // and one whose claim has failed is not paid.
        if (TWRewardingSystem* rewards = TWGame::GetRewardingSystem()) {
            rewards->CountForDisplay(reward, coins);
        } else {
            // Without a rewarding system nothing tracks the claim, so the coins go straight to the
            // displayed balance.
            casino->AddPrimaryCurrencyForDisplay(coins);
        }
        // A reward without a source is reported as "url_scheme". A mall redemption carries its
        // name and order ID, while any other source is reported with "metagame" and an empty last
        // field.
        if (source.empty()) {
            casino->TriggerMachineEventCoinSource(SourceType::Free, "url_scheme", coins, "metagame", "");
        } else if (source == kLoyaltyMallSource) {
            casino->TriggerMachineEventCoinSource(SourceType::Free, source, coins, tree::Text(reward, "name"),
                                                  tree::Text(reward, "OrderId"));
            const std::int64_t price = tree::Int64(reward, "price");
            // Besides the coins gained, a mall redemption reports the points given up for them.
            analytics->TrackEconomySinkWithPaid("points", "loyalty_reward_redemption", tree::Text(reward, "name"),
                                                price, price, std::to_string(casino->GetPrimaryCurrency()),
                                                std::to_string(casino->GetXP()), "", tree::Text(reward, "OrderId"),
                                                TrackingTarget::All);
        } else {
            casino->TriggerMachineEventCoinSource(SourceType::Free, source, coins, "metagame", "");
        }
    }

    const std::int64_t energy = tree::Int64(reward, "energy");
    auto* record = whitelabel::PlayerRecordIfAny();
    // The parameter takes what AddEnergy returns, not the reward's own amount. Without a player
    // record no energy is added.
    if (energy != 0 && record) parameters->Set("energy", VLSString::createWithLongLong(record->AddEnergy(energy)));

    const std::int64_t powerUps = tree::Int64(reward, "powerup");
    if (powerUps > 0) {
        // Power-ups are not added to a local count here; the player's data is requested from the
        // server again instead.
        if (TWUserDataManager* service = TWGame::GetUserDataManager()) service->UserDataRefreshServer("", nullptr);
        analytics->TrackEconomySource(SourceType::Free, "powerups", source.empty() ? "url_scheme" : source, "metagame",
                                      "", std::to_string(powerUps), std::to_string(casino->GetPrimaryCurrency()),
                                      std::to_string(casino->GetXP()), std::to_string(casino->GetCurrentLevel()),
                                      TrackingTarget::All);
    }
    if (record) record->UpdateParameterDict(parameters.Get());

    countdownRunning = true;
    // Overwrites whatever was left of the first countdown.
    closeCountdown = autoClaimed ? kCloseAfterAutoClaimFrames : kCloseAfterClaimFrames;

    TWCasinoHUD* hud = casino->getHUD();
    // The coins start from the centre of the claim button, converted from the view's coordinates
    // to the world's. Without a HUD or a button only this effect is left out, since the reward has
    // been credited above.
    if (coins > 0 && hud && claimButton) {
        const int x = static_cast<int>(claimButton->GetCenterX());
        const int y = static_cast<int>(claimButton->GetCenterY());
        hud->CollectCoinsFrom({static_cast<float>(GetWorldCoordinateX(x)), static_cast<float>(GetWorldCoordinateY(y))});
    }
}

Ref<TWGenericPopup> MakeGenericRewardPopup(EngineDictionary* reward, PopupSize size) {
    TWGenericPopupConfiguration configuration;
    configuration.showCloseButton = false;
    configuration.popupSize = size;
    configuration.contentLayoutName = "GenericReward_layout_widget";
    configuration.fontConfigFile = "GenericRewardFontConfig.json";
    // Must be the name that the view posts, since the popup closes after a claim only by observing
    // it.
    configuration.closeNotificationName = GenericRewardWidgetView::kCloseNotification;
    configuration.customContentModel = std::make_unique<GenericRewardWidgetModel>(reward);
    configuration.customContentView = MakeOwned<GenericRewardWidgetView>("GenericRewardWidgetView");
    return MakeRef<TWGenericPopup>(std::move(configuration));
}

} // namespace tarnwick
