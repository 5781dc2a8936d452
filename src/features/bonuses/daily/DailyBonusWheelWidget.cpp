/*
 * Assembles the daily wheel's frame, decorations, stop buttons and inner wheel from layout
 * entries, then times the spin. StartSpinIn arms a countdown that OnViewUpdate runs down, after
 * which the inner wheel starts. A stop button plays a short animation and cuts the spin short. The
 * wheel reports its result through TWSpinWheelGameOver, which passes it on to the delegate. The
 * wedge data must be in the model before the layout is built, because AddWheel copies it.
 */
#include "features/bonuses/daily/DailyBonusWheelWidget.h"

#include "engine/base/Log.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/TWButton.h"

namespace velisto {

using tarnwick::TWButton;

// Replaces the whole map. The wheel looks its records up by keys such as "Segment_00", so the ids
// in the rows must have that form.
void DailyBonusWheelWidgetModel::SetWheelDataFromSheet(const EngineObject* rows) {
    wheelData = tarnwick::TWBasicVO::GetVOMap<TWSpinWheelPayoutVO>(rows, "id");
}

DailyBonusWheelWidgetView::DailyBonusWheelWidgetView(DailyBonusWidgetDelegate* delegate, std::string name)
    : TWWidgetView(std::move(name)), delegate(delegate) {}

DailyBonusWheelWidgetView::~DailyBonusWheelWidgetView() = default;

VLSDrawable* DailyBonusWheelWidgetView::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "SpinWheel") {
        if (entry.name == "WheelBg") {
            AddSprite(entry);
            return nullptr;
        }
        // The comma form adds the piece and then returns null. Among these entries only "Title"
        // and "Spin" hand their sprite back.
        if (entry.name == "WheelFrame") return AddDecoration(entry, frame), nullptr;
        if (entry.name == "SpinWheel") return AddWheel(entry), nullptr;
        if (entry.name == "Ring") return AddDecoration(entry, ring), nullptr;
        if (entry.name == "Point") return AddDecoration(entry, point), nullptr;
        if (entry.name == "Title") return AddDecoration(entry, title);
        if (entry.name == "Spin") return AddSprite(entry);
        return nullptr;
    }
    if (entry.type == "Animation" && entry.NameContains("QuickStopAnim")) {
        quickStopAnimation = AddSprite(entry);
        // Visibility doubles as the running flag: OnViewUpdate follows the animation only while it
        // is visible.
        quickStopAnimation->SetVisible(false);
    } else if (entry.type == "Button" && entry.NameContains("QuickStopBtn")) {
        quickStopButton = AddStopButton(entry);
    } else if (entry.type == "Button" && entry.NameContains("CloseBtn")) {
        closeButton = AddStopButton(entry);
    }
    return nullptr;
}

VLSDrawable* DailyBonusWheelWidgetView::AddDecoration(const LayoutEntry& entry, Weak<VLSBasicObject>& into) {
    VLSBasicObject* sprite = AddSprite(entry);
    sprite->SetAnimated(false);
    // A still picture has no frames to choose from.
    if (sprite->GetMaxFrames() > 1) sprite->SetFrame(0);
    into = sprite;
    return sprite;
}

TWButton* DailyBonusWheelWidgetView::AddStopButton(const LayoutEntry& entry) {
    TWButton* button = AddButton(entry, {this, &DailyBonusWheelWidgetView::StopSpinAbruptly});
    // There is no spin to stop yet. CountDownToSpin enables the buttons.
    button->DisableButton();
    return button;
}

VLSDrawable* DailyBonusWheelWidgetView::AddWheel(const LayoutEntry& entry) {
    const auto* model = GetModel<DailyBonusWheelWidgetModel>();
    // Without a model the wheel gets an empty map and a factor of 1, and so builds no wedges.
    auto wheelModel = std::make_unique<TWSpinWheelModel>(model ? model->getWheelDataDict() : WheelData{});
    // Has to be set before the model is moved into the view, since AddWedge writes this factor
    // onto each record.
    wheelModel->bonusMultiplier = model ? model->getBonusMultplier() : 1;
    wheelModel->AddLayout(TWSpinWheelView::kLayout);

    // A direction of -1 places the wedges at rising positive angles and turns the wheel by
    // negative ones.
    Owned<TWSpinWheelView> view = MakeOwned<TWSpinWheelView>(this, "SpinWheel", -1, 0.0f);
    view->LoadFontConfig(GetFontConfigFileName(), GetFontConfigFileCustomPath());
    view->SetOrigin(static_cast<int>(entry.x - entry.w / 4), static_cast<int>(entry.y - entry.h / 4));
    view->SetRotationPoint(static_cast<int>(2 * entry.x), static_cast<int>(2 * entry.y));
    view->initWithModel(std::move(wheelModel));
    wheel = AddWidget(std::move(view));
    return wheel.Get();
}

void DailyBonusWheelWidgetView::OnInitcompleted() {
    sequencer = MakeRef<tarnwick::TWAnimationSequenceV2>(this);
    sequencer->PreLoadAnimations(kTitleAnimationFile);
    sequencer->InitObjectStates();
}

void DailyBonusWheelWidgetView::OnViewUpdate() {
    CountDownToSpin();
    if (!quickStopAnimation || !quickStopAnimation->IsVisible()) return;
    const int frames = quickStopAnimation->GetMaxFrames();
    // With 20 frames, the stop and the disabling happen from frame 10 on, and the sprite hides at
    // frame 19. The repeated stop call has no effect once the wheel is idle.
    if (quickStopAnimation->GetFrame() >= frames / 2) {
        if (wheel) wheel->TriggerSpinWheelQuickStop();
        if (quickStopButton) quickStopButton->DisableButton();
        if (closeButton) closeButton->DisableButton();
    }
    if (quickStopAnimation->GetFrame() >= frames - 1) {
        quickStopAnimation->SetVisible(false);
        quickStopAnimation->SetFrame(0);
    }
}

void DailyBonusWheelWidgetView::CountDownToSpin() {
    // Zero means that no countdown is running. Leaving here also keeps the unsigned counter from
    // wrapping below 0.
    if (startCountdown == 0) return;
    // With a delay of 3 the wheel starts on the third update. The close button is enabled from the
    // first counted update, the quick stop button only with the spin.
    if (--startCountdown == 0) {
        if (wheel) wheel->StartSpinWithWinGeneration(spinFrames);
        if (quickStopButton) quickStopButton->EnableButton();
    }
    if (closeButton) closeButton->EnableButton();
}

void DailyBonusWheelWidgetView::StartSpinIn(unsigned delay, int frames) {
    // Zero is taken as "not armed", so a delay of 0 would never start the wheel. A second call
    // before the start replaces both the delay and the length.
    startCountdown = delay == 0 ? 1 : delay;
    spinFrames = frames;
}

// Stops the wheel at once; the animation only accompanies it. The wheel ignores the call while it
// is idle.
void DailyBonusWheelWidgetView::StopSpinAbruptly() {
    PlayQuickStop();
    if (wheel) wheel->TriggerSpinWheelQuickStop();
}

void DailyBonusWheelWidgetView::PlayQuickStop() {
    if (!quickStopAnimation) return;
    quickStopAnimation->SetVisible(true);
    quickStopAnimation->SetFrame(0);
    quickStopAnimation->SetAnimated(true);
}

// Called by the wheel when it has come to rest, whether on its own or through a quick stop.
void DailyBonusWheelWidgetView::TWSpinWheelGameOver(std::int64_t payout, tarnwick::TWCurrencyType currency,
                                                    bool quickStopped, int wedgeIndex) {
    if (quickStopButton) quickStopButton->DisableButton();
    engine::Log("DailyBonusWheelWidget ---- GameOver :  Payout : %ld", static_cast<long>(payout));
    if (delegate) delegate->BonusGameOver(payout, currency, quickStopped, wedgeIndex);
}

void DailyBonusWheelWidgetView::TriggerMultiplierTransition(int multiplier) {
    if (wheel) wheel->SetBonusExtraMultiplier(multiplier);
}

// Needs the sequencer from OnInitcompleted. When the sequence ends, the inner wheel is told
// through TitleAnimationCompleted.
void DailyBonusWheelWidgetView::SetTitleAnimation() {
    sequencer->SetAnimationEndCallback({this, &DailyBonusWheelWidgetView::TitleAnimationCompleted});
    sequencer->PlayAnimationWithoutInit("TitleAnimationSequence");
}

void DailyBonusWheelWidgetView::TitleAnimationCompleted() {
    if (wheel) wheel->TitleAnimationStatus();
}

void DailyBonusWheelWidgetView::SetLabelAnimation() {
    if (wheel) wheel->SetWedgeLabelAnimation();
}

void DailyBonusWheelWidgetView::ResetLabelAnimation() {
    if (wheel) wheel->ResetWedgeLabelAnimation();
}

// A missing wheel reports the same value as a wheel whose status is cleared.
int DailyBonusWheelWidgetView::GetStatus() const { return wheel ? wheel->GetStatus() : TWSpinWheelView::kStatusNone; }

void DailyBonusWheelWidgetView::SetStatus() {
    if (wheel) wheel->SetStatus();
}

} // namespace velisto
