/*
 * Builds the scrolling list of the day's challenges and the rows inside it. The list view creates
 * its scroller at once, places it while the layout entries are read, and fills it with one row per
 * record when its own setup is complete. A row reads its record from the manager, first draws the
 * state the player last saw, and then animates towards the present one. What has been shown is
 * written back to the same record, so the next build of the list does not repeat the animation.
 * The swap button leads to a confirmation popup, which gets a link to the row.
 */
#include "features/challenges/DailyChallengeListWidget.h"

#include "core/TWGame.h"
#include "data/config/TWObjective.h"
#include "display/text/TWBMFontLabel.h"
#include "display/tween/Tweener.h"
#include "features/challenges/DCAnalytics.h"
#include "features/challenges/DCPopupArtConfiguration.h"
#include "features/challenges/DCTexts.h"
#include "features/challenges/TWDailyChallengeListWidgetData.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "net/assets/CustomFontVO.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "services/device/PlatformSoundManager.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/scrollers/TWScrollBarWidgetView.h"
#include "ui/scrollers/TWTileScroller.h"
#include "ui/widgets/TWGenericButton.h"
#include "ui/widgets/TWMeterObject.h"

namespace tarnwick {
namespace {

using velisto::LayoutEntry;
using Row = TWDailyChallengeListWidgetData;

constexpr const char* kVertical = "Vertical";
constexpr const char* kScrollBarLayout = "ListScrollbarWidget_layout_widget";
constexpr int kAnimationFrames = 60;
const EngineColor4F kGrey = {0.5f, 0.5f, 0.5f, 1};
/// The key of the swap confirmation's text, among the popup texts and in the popup's parameters.
constexpr const char* kSwapConfirmationText = "SwapConfirmationText";

} // namespace

DailyChallengeListWidgetModel::DailyChallengeListWidgetModel() {
    AddLayout(DCPopupArtConfiguration::DailyChallengesListWidgetLayout, 1);
}

void DailyChallengeListWidgetModel::OnModelLoad() {
    if (TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager())
        setListWidgetData(challenges->GetDailyChallengeListData());
}

DailyChallengeListWidgetView::DailyChallengeListWidgetView(std::string name) : TWWidgetView(std::move(name)) {
    // The scroller is owned here only until its TouchRect entry places it. The weak pointer is
    // taken first, because the rows, slots and scroll bar still need the scroller after ownership
    // has moved.
    unplacedScroller =
        velisto::MakeOwned<velisto::TWTileScroller>(GetWidgetId() + "Scroller", velisto::TileScrollerType::Vertical);
    scroller = unplacedScroller.get();
}

DailyChallengeListWidgetView::~DailyChallengeListWidgetView() = default;

velisto::VLSDrawable* DailyChallengeListWidgetView::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Rect", "ScrollRect") && unplacedScroller) {
        // This box is the origin for the entries that follow, so ScrollRect has to come before
        // TouchRect and the holders in the layout.
        touchArea = entry.Box();
        unplacedScroller->InitWithLayoutData(entry);
    } else if (entry.Is("Rect", "TouchRect") && unplacedScroller) {
        const EngineRect box = entry.Box();
        // The touch area is measured from the scroller's own corner: with the scroll rectangle at
        // (100, 50) and the touch rectangle at (110, 70), it starts at (10, 20) and keeps its
        // size. Handing the scroller over ends its setup, so a second TouchRect is ignored.
        unplacedScroller->SetValidTouchArea({{box.MinX() - touchArea.MinX(), box.MinY() - touchArea.MinY()}, box.size});
        AddTouchableWidget(std::move(unplacedScroller));
    } else if (entry.Is("Rect", "ListScrollbarWidget")) {
        return AddScrollBar(entry);
    } else if (entry.type == "Holder" && entry.NameContains(kVertical) && scroller) {
        // A slot lies across the scroller, whose origin is its own rectangle's.
        velisto::layoutData slot = entry;
        slot.x -= touchArea.MinX();
        slot.y -= touchArea.MinY();
        scroller->AddOffsets(kVertical, slot);
        // Only the first vertical holder is kept, in its unshifted form, and it gives every row
        // its size. Further holders just add offsets to the scroller.
        holders.try_emplace(kVertical, entry);
    }
    return nullptr;
}

velisto::VLSDrawable* DailyChallengeListWidgetView::AddScrollBar(const LayoutEntry& entry) {
    if (!scroller) return nullptr;
    auto model = std::make_unique<TWScrollBarWidgetModel>(scroller.Get());
    model->AddLayout(kScrollBarLayout, 1);
    auto bar = velisto::MakeOwned<TWScrollBarWidgetView>("ListViewScrollBar");
    bar->initWithModel(std::move(model));
    bar->InitWithLayoutData(entry);
    scrollBar = bar.get();
    return AddTouchableWidget(std::move(bar));
}

void DailyChallengeListWidgetView::ConfigureScroller() {
    const auto* model = GetModel<DailyChallengeListWidgetModel>();
    if (!scroller || !model) return;
    int index = 0;
    for (Row* record : tree::Each<Row>(model->getListWidgetData())) {
        auto row =
            velisto::MakeOwned<DCListElementWidgetView>("DCListElementWidgetView" + std::to_string(index++), kVertical);
        // Configs and holder go in before the model: the row looks its label font up in the font
        // config while creating its entries, and GetWidth and GetHeight are computed from the
        // holder, which must be known before the scroller takes the tile.
        row->LoadFontConfig(DCPopupArtConfiguration::DailyChallengeFontConfig, "");
        row->LoadSoundConfig(DCPopupArtConfiguration::DailyChallengeSoundConfig, "");
        if (const auto found = holders.find(kVertical); found != holders.end()) row->setDCHolderData(found->second);
        row->initWithModel(std::make_unique<DCListElementWidgetModel>(record));
        scroller->AddTileToscroller(std::move(row));
    }
}

void DailyChallengeListWidgetView::OnViewUpdate() {
    if (scroller) scroller->OnViewUpdate();
    if (scrollBar) scrollBar->UpdateWidgets();
}

DCListElementWidgetModel::DCListElementWidgetModel(TWDailyChallengeListWidgetData* data) : data(data) {
    AddLayout(DCPopupArtConfiguration::DailyChallengeListElementWidgetLayout, 1);
}

DCListElementWidgetView::DCListElementWidgetView(std::string name, std::string tileType)
    : TWWidgetView(std::move(name)), TWTile(std::move(tileType)) {}

// Dereferences the model and its record without a check, so it may be called only after
// initWithModel has supplied a model with a record. Writes through it reach the manager's own
// record and outlive the row.
TWDailyChallengeListWidgetData& DCListElementWidgetView::Record() const {
    return *GetModel<DCListElementWidgetModel>()->GetData();
}

int DCListElementWidgetView::GetWidth() const { return static_cast<int>(holder.w / 2); }

// Half the holder's height plus 5, so a holder 100 high makes a row of 55.
int DCListElementWidgetView::GetHeight() const { return static_cast<int>(holder.h / 2 + 5); }

velisto::VLSDrawable* DCListElementWidgetView::CreateEntry(const LayoutEntry& entry) {
    // The record must carry callback data; its objective may be null, and then the counts read
    // 0/0.
    const TWObjective* objective = Record().callbackData->objective;
    if (entry.Is("Label", "ChallengeText"))
        return challengeLabel = AddLabel(entry, dc::DisplayText(Record().description));
    if (entry.Is("Label", "ProgressText")) {
        const std::int64_t target = objective ? objective->GetCount() : 0;
        const std::int64_t count = objective ? objective->GetCurrentCount() : 0;
        // Progress past the goal is shown as the goal: 12 out of 10 reads 10/10.
        const std::int64_t shown = target < count ? target : count;
        return progressLabel = AddLabel(entry, dc::WithCommas(shown) + "/" + dc::WithCommas(target));
    }
    if (entry.Is("Button", "ChallengeAction")) {
        actionButton = AddObject<TWGenericButton>(entry, Record().buttonAction, Record().callbackData.Get());
        const velisto::CustomFontVO* font = GetCustomFontVOFromConfig(entry.name);
        const std::string fontName =
            font ? GetPlatformFontAssetManager()->GetFontNameForLabelName(entry.name) : std::string();
        // The label begins with the text the player last saw. The new text replaces it when the
        // meter has filled or, for a completed row whose meter need not move, in OnViewLoad. With
        // no font found the button gets no label here.
        if (!fontName.empty()) actionButton->LoadBtnLabel(Record().previousButtonText, fontName, font->fontSize);
        return actionButton;
    }
    if (entry.Is("Button", "SwapBtn")) {
        auto* swap = AddButton(entry, {this, &DCListElementWidgetView::SwapBtnPressed});
        swap->SetVisible(false);
        return swap;
    }
    if (entry.TypeContains("Meter") && entry.NameContains("DC_MeterFill")) {
        meter = AddObject<TWMeterObject>(entry, TWMeterType::FromLeft);
        meter->SetCenterX(entry.x);
        meter->SetCenterY(entry.y);
        // Starts at the old progress, where the tween in OnViewLoad picks up.
        meter->SetMeterTo(Record().previousProgress);
        return meter;
    }
    if (entry.TypeContains("Meter") && entry.NameContains("DC_MeterBG")) return AddSprite(entry);
    if (entry.Is("Target", "DC_Target")) return target = AddSprite(entry), target->SetVisible(false), target;
    if (entry.type == "Tick") {
        tick = AddSprite(entry);
        tick->SetAnimated(false);
        tick->SetVisible(false);
        return tick;
    }
    if (entry.name == "ButtonGlow") return buttonGlow = AddSprite(entry), buttonGlow->SetVisible(false), buttonGlow;
    return nullptr;
}

void DCListElementWidgetView::OnViewLoad() {
    Row& row = Record();
    // The order of the cases matters. Collected comes first and sets the final meter at once.
    // Changed progress comes before completed, so a challenge that has just been finished fills
    // its meter first and lights up in MeterTweenCompleted; the completed case is left for one
    // whose meter needs no move.
    if (row.status == Row::kCollected) {
        DisableWidget();
        if (actionButton) actionButton->SetVisible(false);
        if (meter) meter->SetMeterTo(row.progress);
        if (target) target->SetVisible(true);
        if (tick) {
            tick->SetVisible(true);
            if (row.tickShown) {
                tick->SetFrame(tick->GetMaxFrames() - 1);
            } else {
                if (soundManager) soundManager->PlaySound("TickAnimation");
                velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, static_cast<float>(tick->GetMaxFrames() - 1),
                                           kAnimationFrames,
                                           Callback(this, &DCListElementWidgetView::TickAnimationCompleted),
                                           {this, &DCListElementWidgetView::TickAnimationUpdate});
            }
        }
    } else if (row.progress != row.previousProgress) {
        velisto::Tweener::AddTween(velisto::kTweenEaseNone, row.previousProgress, row.progress, kAnimationFrames,
                                   Callback(this, &DCListElementWidgetView::MeterTweenCompleted),
                                   {this, &DCListElementWidgetView::MeterTweenUpdate});
        // The next build of the list starts from here, even if this one closes before the meter is full.
        row.previousProgress = row.progress;
        if (soundManager) soundManager->PlaySound("Meter");
        // The button stays disabled while the meter moves; MeterTweenCompleted enables it again.
        if (actionButton) actionButton->DisableButton();
    } else if (row.status == Row::kCompleted) {
        ShowCompleted();
        // CreateEntry used the previous text, which can be out of date when an earlier showing
        // closed before its meter was full.
        if (actionButton) actionButton->SetButtonLabelText(row.buttonText);
    }
    if (row.status == Row::kInProgress) SetSwapButton();
}

// The tweens call back into this row, so they must not outlive its view. Only a tick that runs to
// its end sets tickShown; one cut short plays again in the next list.
void DCListElementWidgetView::OnViewUnload() { velisto::Tweener::RemoveTweensInAScreen(this); }

void DCListElementWidgetView::ShowCompleted() {
    if (target) target->SetVisible(true);
    if (buttonGlow) buttonGlow->SetVisible(true);
}

void DCListElementWidgetView::MeterTweenUpdate(float value) {
    if (meter) meter->SetMeterTo(value);
}

// The label turns to "COLLECT" only once the meter is full.
void DCListElementWidgetView::MeterTweenCompleted() {
    Row& row = Record();
    if (row.progress == 1.0f) {
        ShowCompleted();
        if (soundManager) soundManager->PlaySound("DartHit");
    }
    if (row.previousButtonText != row.buttonText) {
        if (actionButton) actionButton->SetButtonLabelText(row.buttonText);
        row.previousButtonText = row.buttonText;
    }
    if (soundManager) soundManager->StopSound("Meter");
    if (actionButton) actionButton->EnableButton();
}

void DCListElementWidgetView::TickAnimationUpdate(float value) {
    // Fractions are dropped, so the last frame appears only when the tween reaches its end value.
    if (tick) tick->SetFrame(static_cast<int>(value));
}

void DCListElementWidgetView::TickAnimationCompleted() { Record().tickShown = true; }

void DCListElementWidgetView::DisableWidget() {
    // Greys the parts of a collected row and freezes its meter on the first frame; the fill level
    // itself is set by OnViewLoad.
    if (meter) {
        meter->SetColor(kGrey.r, kGrey.g, kGrey.b, kGrey.a);
        meter->SetAnimated(false);
        meter->SetFrame(0);
    }
    if (challengeLabel) challengeLabel->SetColor(kGrey.r, kGrey.g, kGrey.b, kGrey.a);
    if (target) target->SetColor(kGrey.r, kGrey.g, kGrey.b, kGrey.a);
    if (actionButton) actionButton->DisableButton();
}

// The swap is offered by no row.
void DCListElementWidgetView::SwapBtnPressed() {
    dc::ReportGUI("swap_button", "click");
    const Ref<EngineDictionary> parameters(tree::MakeDictionary({
        {"delegate", MakeRef<DCListElementLink>(this)},
        {kSwapConfirmationText, PopupText(kSwapConfirmationText)},
    }));
    TWGame::GetInstance()->LoadPopup("ConfirmationPopup", true, false, parameters.Get());
    dc::ReportGUI("swap_popup", "trigger");
}

void DCListElementWidgetView::OkBtnPressed() {
    // Without a manager nothing is skipped, but the click is still reported.
    if (TWDailyChallengeManager* challenges = TWGame::GetDailyChallengeManager())
        challenges->SkipDailyChallenge(Record().swapKey, Record().questId);
    dc::ReportGUI("swap_popup", "click");
}

void DCListElementWidgetView::CancelBtnPressed() { dc::ReportGUI("swap_popup", "close"); }

void DCListElementWidgetView::SetSwapButton() {
    if (auto* swap = GetLayoutObjectByName("SwapBtn")) swap->SetVisible(Record().swapEnabled);
}

} // namespace tarnwick
