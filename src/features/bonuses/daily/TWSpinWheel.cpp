/*
 * Builds a wheel of wedges from payout records, turns it to a wedge chosen beforehand and adds up
 * the win. BuildWedges creates one child view per record; a spin stores its target in currentWedge
 * at the start and lets a tween do the turning. OnViewUpdate notices when the tween is over, and
 * OnSpinCompleted sums the wedges at the model's win offsets and calls the delegate. The idle flag
 * guards this cycle: a new spin is refused until the last one has been reported.
 */
#include "features/bonuses/daily/TWSpinWheel.h"

#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSGameScreen.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "foundation/NumberConversion.h"
#include "foundation/VLSUtils.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/TWIncrementerLabel.h"

#include <cmath>
#include <cstdio>

namespace velisto {

using tarnwick::TWCurrencyType;
using tarnwick::TWNumberIncrementerLabel;

namespace {

constexpr const char* kSpinSound = "TWDailyBonusWheelSpin.mp3";
constexpr const char* kQuickStopSound = "TWDailyBonusQuickStop.mp3";
constexpr const char* kWinSound = "TWDailyBonusWinAnim.mp3";
constexpr int kAmountSuffixes = 3;
/// Not a weight that a sheet can hold.
constexpr float kUnsetWeight = -1;

std::string ShortAmount(std::int64_t amount) { return VLSUtils::FormatNumberFromMillion(amount, kAmountSuffixes); }

} // namespace

// Records

std::string TWSpinWheelPayoutVO::KeyFor(int position) {
    // Two digits at least: position 3 gives "Segment_03". The buffer holds the prefix, any int and
    // the ending null.
    char key[24];
    std::snprintf(key, sizeof key, "Segment_%02d", position);
    return key;
}

void TWSpinWheelPayoutVO::SetVOVariables() {
    // Preset so that a row without this column can be told apart after the reads: with a weight of
    // 5 and no weight2x, both end up as 5. The comparison must therefore follow the reading of
    // weight.
    weight2x = kUnsetWeight;
    int currency = 0;
    SetVOVariable(id, "id");
    SetVOVariable(index, "index");
    SetVOVariable(payout, "payout");
    SetVOVariable(currency, "type");
    SetVOVariable(weight, "weight");
    SetVOVariable(weight2x, "weight2x", true);
    // The sheet's number is kept even when the enum has no name for it: 4 stays 4 and leads to the
    // mark "Cur_4".
    type = static_cast<TWCurrencyType>(currency);
    if (weight2x == kUnsetWeight) weight2x = weight;
}

// The count is taken from the member, because the parameter has been moved from. This relies on
// wheelData being declared before wedgeCount.
TWSpinWheelModel::TWSpinWheelModel(WheelData data)
    : wheelData(std::move(data)), wedgeCount(static_cast<int>(wheelData.size())) {}

// Offsets count from the wedge the wheel stops on. With 8 wedges, -4 to 4 is accepted and 5 is
// refused, which lets WedgeAt wrap with a single correction. Duplicates are kept, and
// OnSpinCompleted adds a payout for each entry.
bool TWSpinWheelModel::AddWinPositions(int offset) {
    if (std::abs(offset) > wedgeCount / 2) {
        engine::Log("Postion not added !!! Set value to within half bounds of the total wedges!");
        return false;
    }
    winOffsets.push_back(offset);
    return true;
}

// A wedge

VLSDrawable* TWWheelWedgeView::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Glow" && entry.NameContains("WinGlow")) {
        winGlow = AddSprite(entry);
        winGlow->SetVisible(false);
    } else if (entry.type == "Label" && entry.NameContains("Segment_Label")) {
        AddAmountLabel(entry);
    } else if (entry.type == "Currency") {
        const auto* model = GetModel<TWWheelWedgeModel>();
        // Only the mark of the wedge's own currency becomes a sprite; the layout's other marks are
        // passed over.
        if (model && entry.name == tarnwick::CurrencyMarkName(model->GetCurrencyType())) AddSprite(entry);
    }
    return nullptr;
}

VLSDrawable* TWWheelWedgeView::AddAmountLabel(const LayoutEntry& entry) {
    // The text is a placeholder that ShowAmount replaces.
    auto* label = LoadAndAddLabelFromConfig<TWNumberIncrementerLabel>("0000", entry.frameName, entry);
    if (!label) return nullptr;
    label->SetAlignment(engine::kAlignLeft);
    label->SetOrigin({entry.x, entry.y + entry.h / 5});
    label->SetRotation(-90);
    amountLabel = label;
    return label;
}

void TWWheelWedgeView::SetBonusVal() {
    if (!amountLabel) return;
    const auto* model = GetModel<TWWheelWedgeModel>();
    payout = model ? model->GetPayout() : 0;
    // Start and end are equal, so the amount shows at once without rolling.
    amountLabel->GetIncrementer()->InitValues(payout, payout, 1);
    ShowAmount(payout);
}

void TWWheelWedgeView::OnViewUpdate() {
    if (!amountLabel) return;
    // Updating the label before reading the value puts the current step of a roll-up into the
    // text.
    amountLabel->Update();
    ShowAmount(amountLabel->GetIncrementer()->Value());
}

void TWWheelWedgeView::ShowAmount(std::int64_t amount) { amountLabel->SetText(ShortAmount(amount)); }

// Expects 0 to 1, since the product must fit a byte: 0.5 becomes 127.
void TWWheelWedgeView::SetAlpha(float alpha) {
    if (amountLabel) amountLabel->SetAlpha(static_cast<std::uint8_t>(alpha * 255));
}

// Lets a generic animation switch start the roll-up. False does not stop one that is running.
void TWWheelWedgeView::SetAnimated(bool animated) {
    if (animated) StartRollUpAnim();
}

void TWWheelWedgeView::StartRollUpAnim() {
    if (amountLabel) amountLabel->StartUpdate();
}

void TWWheelWedgeView::SetBonusExtraMultiplier(int multiplier) {
    if (!amountLabel) return;
    // The old payout is both the start of the roll and the base of its end, so the field is
    // multiplied only afterwards. With 200 and a factor of 3 the label rolls from 200 to 600; a
    // later factor of 2 continues from 600 to 1200.
    amountLabel->GetIncrementer()->InitValues(payout, payout * multiplier, kRollUpSteps);
    payout *= multiplier;
}

void TWWheelWedgeView::HighlightWin() {
    // Without a glow sprite the win sound is skipped too.
    if (!winGlow) return;
    winGlow->SetVisible(true);
    VLSGameScreen::PlaySoundEffectSimple(kWinSound, false);
}

void TWWheelWedgeView::ResetWedge() {
    if (winGlow) winGlow->SetVisible(false);
}

// The wheel

TWSpinWheelView::TWSpinWheelView(TWSpinWheelWidgetDelegate* delegate, std::string name, int direction,
                                 float angleOffset)
    : TWWidgetView(std::move(name)), delegate(delegate), direction(direction), angleOffset(angleOffset) {}

TWSpinWheelView::~TWSpinWheelView() = default;

VLSDrawable* TWSpinWheelView::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("SpinWheel", "Wheel")) wheel = AddSprite(entry);
    if (entry.type == "Segment" && entry.NameContains("SegmentWedge")) BuildWedges(entry);
    return nullptr;
}

void TWSpinWheelView::BuildWedges(const LayoutEntry& entry) {
    const auto* model = GetModel<TWSpinWheelModel>();
    // Leaving on a count of 0 also protects the division below. With 8 wedges each one spans 45
    // degrees.
    if (!model || model->GetWedgeCount() == 0) return;
    wedgeAngle = 360.0f / static_cast<float>(model->GetWedgeCount());
    // Filled with nulls first, so that the index stays equal to the position even where a record
    // is missing and AddWedge leaves a gap.
    wedges.assign(model->GetWedgeCount(), nullptr);
    for (int position = 0; position < model->GetWedgeCount(); ++position) AddWedge(position, entry);
}

void TWSpinWheelView::AddWedge(int position, const LayoutEntry& entry) {
    const auto* model = GetModel<TWSpinWheelModel>();
    const std::string key = TWSpinWheelPayoutVO::KeyFor(position);
    const auto found = model->getWheelData().find(key);
    if (found == model->getWheelData().end() || !found->second) {
        engine::Log("The wheel has no record %s", key.c_str());
        return;
    }
    TWSpinWheelPayoutVO* record = found->second;
    // Written before the wedge's model receives the record, so that the wedge starts with the
    // factor in place.
    record->multiplier = model->bonusMultiplier;

    auto wedgeModel = std::make_unique<TWWheelWedgeModel>(record);
    wedgeModel->AddLayout(TWWheelWedgeView::kLayout);
    Owned<TWWheelWedgeView> wedge = MakeOwned<TWWheelWedgeView>(key);
    wedge->LoadFontConfig(GetFontConfigFileName(), GetFontConfigFileCustomPath());
    wedge->initWithModel(std::move(wedgeModel));

    const float scale = static_cast<float>(EngineUtils::GetInstance()->GetDisplayFactor());
    wedge->SetOrigin(static_cast<int>(entry.x - entry.w / scale / 2), static_cast<int>(entry.y - entry.h / scale / 2));
    // With direction -1, no offset and 8 wedges, position 2 sits at 90 degrees. Turning the wheel
    // by -90 brings it back to the starting point.
    const float angle = static_cast<float>(position) * wedgeAngle * static_cast<float>(-direction) - angleOffset;
    // The pivot comes from the wheel sprite, so its layout entry must precede the segment entry;
    // otherwise the pivot is 0, 0.
    const int pivotX = wheel ? static_cast<int>(wheel->GetWidth()) : 0;
    const int pivotY = wheel ? static_cast<int>(wheel->GetHeight()) : 0;
    // The inner cast drops the fraction of a degree: with 7 wedges, position 1 is set at 51 rather
    // than 51.43.
    wedge->SetRotation(static_cast<float>(static_cast<int>(angle)), pivotX, pivotY);

    TWWheelWedgeView* added = AddWidget(std::move(wedge));
    wedges[position] = added;
    AddLayoutObject(added);
}

void TWSpinWheelView::OnInitcompleted() {
    const auto* model = GetModel<TWSpinWheelModel>();
    if (model && model->GetWedgeCount() > 0) wedgeAngle = 360.0f / static_cast<float>(model->GetWedgeCount());
    sequencer = MakeRef<tarnwick::TWAnimationSequenceV2>(this);
    sequencer->PreLoadAnimations(kAnimationFile);
}

// Null stands both for a position out of range and for a gap without a record, so callers need one
// check for either.
TWWheelWedgeView* TWSpinWheelView::GetWedge(int position) const {
    if (position < 0 || position >= static_cast<int>(wedges.size())) return nullptr;
    return wedges[position].Get();
}

// Counts steps in one direction only. With 8 wedges, going from 6 to 1 gives a difference of -5,
// hence 3 steps or 135 degrees. The same wedge again gives 0, leaving just the extra turns.
float TWSpinWheelView::GetRotationForWedgeIndex(int wedgeIndex) const {
    const int difference = wedgeIndex - currentWedge;
    const int wedgeCount = static_cast<int>(wedges.size());
    const int steps = difference >= 0 ? difference : wedgeCount - std::abs(difference);
    return static_cast<float>(steps) * wedgeAngle;
}

// The stopping wedge is read from the user data at this moment, so it must be stored there before
// the spin starts.
void TWSpinWheelView::StartSpinWithWinGeneration(int frames) {
    StartSpinWithCustomWin(frames, tarnwick::TWGame::GetUserDataManager()->getDailyBonusWedgeIndex());
}

void TWSpinWheelView::StartSpinWithCustomWin(int frames, int wedgeIndex) {
    if (!idle) return;
    // A wedge that the wheel does not have can be neither turned to nor paid.
    if (!GetWedge(wedgeIndex)) {
        engine::Log("The wheel has no wedge %d to stop on", wedgeIndex);
        return;
    }
    idle = false;
    // Must come before currentWedge changes: ResetWheel finds the glowing wedges of the last spin
    // through it, and the angle below is also measured from the old position.
    if (spunBefore) ResetWheel();
    const float angle = GetRotationForWedgeIndex(wedgeIndex);
    engine::Log("spinTotatAngle : %f", angle);
    currentWedge = wedgeIndex;
    TweenRotateBy(GetRotationCenterX(), GetRotationCenterY(), kTweenEaseInOutBack, frames,
                  static_cast<float>(direction) * (angle + kExtraTurns), kSpinOvershoot);
    spinSound = VLSGameScreen::PlaySoundEffectSimple(kSpinSound, false);
    spunBefore = true;
}

void TWSpinWheelView::TriggerSpinWheelQuickStop() {
    if (idle) return;
    quickStopped = true;
    if (spinSound != 0) VLSGameScreen::StopSoundEffectWithID(spinSound);
    VLSGameScreen::PlaySoundEffectSimple(kQuickStopSound, false);
    // The tween goes first so that it cannot move the wheel again after the jump. The rotation is
    // absolute: wedge 3 of 8 with direction -1 is -135 degrees.
    Tweener::RemoveTweensInAScreen(this);
    SetRotation(static_cast<float>(currentWedge) * wedgeAngle * static_cast<float>(direction), GetRotationCenterX(),
                GetRotationCenterY());
    // Clearing the flag lets the next OnViewUpdate treat the spin as finished, so a stopped spin
    // is paid by the same path as a full one.
    setTweeningWidgetRotation(false);
}

void TWSpinWheelView::OnViewUpdate() {
    if (idle || getTweeningWidgetRotation()) return;
    OnSpinCompleted();
}

int TWSpinWheelView::WedgeAt(int offset) const {
    const int wedgeCount = static_cast<int>(wedges.size());
    int position = currentWedge + offset;
    // With 8 wedges, wedge 0 and offset -1 give 7, while wedge 7 and offset 2 give 9 and then 1.
    if (position < 0) position += wedgeCount;
    if (position >= wedgeCount) position -= wedgeCount;
    return position;
}

void TWSpinWheelView::OnSpinCompleted() {
    std::int64_t total = 0;
    TWCurrencyType currency = TWCurrencyType::Primary;
    // Stays -1 when the model has no win offsets; the total is then 0 and the currency Primary.
    int lastIndex = -1;
    for (const int offset : GetModel<TWSpinWheelModel>()->GetWinOffsets()) {
        const int position = WedgeAt(offset);
        lastIndex = position;
        TWWheelWedgeView* wedge = GetWedge(position);
        if (!wedge) continue;
        wedge->HighlightWin();
        total += wedge->getPayout();
        // With several winning wedges the payouts are summed, but the currency reported is that of
        // the last one found.
        currency = wedge->GetModel<TWWheelWedgeModel>()->GetCurrencyType();
    }
    // Set before the delegate is called, so that the delegate may start another spin from its
    // callback and the next update does not pay this one again.
    idle = true;
    engine::Log("Spin Complete notified! Win : %ld", static_cast<long>(total));
    if (delegate) delegate->TWSpinWheelGameOver(total, currency, quickStopped, lastIndex);
}

void TWSpinWheelView::ResetWheel() {
    for (const int offset : GetModel<TWSpinWheelModel>()->GetWinOffsets()) {
        if (TWWheelWedgeView* wedge = GetWedge(WedgeAt(offset))) wedge->ResetWedge();
    }
}

// Changes the payouts themselves and not just the labels, so it has to run before the spin
// completes to count in the total. Gaps are skipped.
void TWSpinWheelView::SetBonusExtraMultiplier(int multiplier) {
    for (const Weak<TWWheelWedgeView>& wedge : wedges) {
        if (wedge) wedge->SetBonusExtraMultiplier(multiplier);
    }
}

void TWSpinWheelView::SetWedgeLabelAnimation() {
    // Cleared at the start so that a status left from an earlier run is not seen during this one.
    status = kStatusNone;
    sequencer->SetAnimationEndCallback({this, &TWSpinWheelView::SetWedgeLabelAnimationCompleted});
    sequencer->PlayAnimationWithoutInit("LabelAnimationSequence");
}

void TWSpinWheelView::ResetWedgeLabelAnimation() {
    // Both label sequences share one sequencer, so each sets its own end callback before it plays;
    // otherwise the other's handler could run. The sequencer exists only after OnInitcompleted.
    sequencer->SetAnimationEndCallback({this, &TWSpinWheelView::ResetWedgeLabelAnimationCompleted});
    sequencer->PlayAnimationWithoutInit("ResetWedgeSequence");
}

} // namespace velisto
