/*
 * Lets the player tick reasons on a form and hands them over on confirmation. Layout entries are
 * matched to slots by the number in their names, and OptionIn matches a slot to its row in the
 * model, so slot, button, check mark, label and row all meet in that number. Taps change the
 * chosen bits, which decide whether the confirm button is enabled and what OnFeedbackConfirmed
 * collects.
 */
#include "services/support/RatingFeedbackView.h"

#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "engine/base/Log.h"
#include "services/support/NumberedEntry.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/TWPopupTextsManager.h"

namespace velisto {
namespace {

constexpr const char* kConfirmButton = "ThanksBtn";

} // namespace

// Without game data the options stay empty: OptionIn then returns null for each slot and no option
// text is set.
RatingFeedbackModel::RatingFeedbackModel() {
    if (const tarnwick::TWGameDataManager* gameData = tarnwick::TWGame::GetGameDataManager()) {
        options = gameData->GetVOMap<RatingFeedbackVO>("ratingFeedback", "priority");
    }
}

RatingFeedbackView::RatingFeedbackView(std::string widgetId, RatingFeedbackViewDelegate* delegate,
                                       const std::string& backgroundLayout)
    : TWWidgetView(std::move(widgetId)), delegate(delegate) {
    if (!backgroundLayout.empty()) LoadLayout(backgroundLayout, 1);
    LoadFontConfig(_fontConfigFile);
}

VLSDrawable* RatingFeedbackView::CreateEntry(const LayoutEntry& entry) {
    return Build(entry, {
                            {"Button", kConfirmButton, AsButton({this, &RatingFeedbackView::OnFeedbackConfirmed})},
                            {"Button", "*CloseBtn*",
                             AsButton({this, &RatingFeedbackView::OnCloseBtnPressed}).Then(&tarnwick::MakeEasyToHit)},
                            {"Button", "*", std::bind_front(&RatingFeedbackView::AddOptionButton, this)},
                            {"Animation", "*", std::bind_front(&RatingFeedbackView::AddCheckMark, this)},
                            {"Label", "*", AsLabel()},
                        });
}

// RadioBtn3 becomes slot 2. A name whose number lies outside 1 to 6 gets no button.
VLSDrawable* RatingFeedbackView::AddOptionButton(const LayoutEntry& entry) {
    const auto slot = SlotOf(entry, "RadioBtn", kSlotCount);
    return slot ? AddButton(entry, {this, [this, slot] { OnFeedbackSelected(*slot); }}) : nullptr;
}

// The stem differs from the option button's: RadioButton3 is the mark that belongs to RadioBtn3.
// Animation is stopped because the frame serves as the state, 0 for clear and 1 for ticked.
VLSDrawable* RatingFeedbackView::AddCheckMark(const LayoutEntry& entry) {
    const auto slot = SlotOf(entry, "RadioButton", kSlotCount);
    if (!slot) return nullptr;
    VLSBasicObject* mark = AddSprite(entry);
    mark->SetAnimated(false);
    mark->SetFrame(0);
    checkMarks[*slot] = mark;
    return mark;
}

// The model's rows are keyed by priority as text, counted from 1, so slot 0 looks up "1". Null
// means that no row has that priority; callers must check, as the sheet may fill fewer slots than
// the form has.
const RatingFeedbackVO* RatingFeedbackView::OptionIn(std::size_t slot) const {
    const auto& options = GetModel<RatingFeedbackModel>()->GetPopupData();
    const auto found = options.find(std::to_string(slot + 1));
    return found != options.end() ? found->second.Get() : nullptr;
}

void RatingFeedbackView::OnInitcompleted() {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const RatingFeedbackVO* option = OptionIn(slot);
        if (option && option->enabled) SetLabelText("SubTitle" + std::to_string(slot + 1), option->option);
    }
    SetLabelText("Title", tarnwick::PopupText("rateUsFeedbackPopupTitle"));
    // Nothing is ticked yet; OnFeedbackSelected enables the button with the first tick and
    // disables it again when the last one is cleared.
    SetButtonEnabled(kConfirmButton, false);
}

void RatingFeedbackView::OnFeedbackSelected(std::size_t slot) {
    engine::Log("****************\n**Feedback Selected!** %zu\n****************", slot);
    // The flip returns the changed set, so the index after it reads the new state: a first tap
    // shows frame 1, a second frame 0. It sits inside the check, so an option is chosen only when
    // it has a mark to show it.
    if (checkMarks[slot]) checkMarks[slot]->SetFrame(chosen.flip(slot)[slot] ? 1 : 0);
    SetButtonEnabled(kConfirmButton, chosen.any());
}

void RatingFeedbackView::OnFeedbackConfirmed() {
    std::vector<std::string> analyticsIds;
    std::vector<std::string> optionNumbers;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const RatingFeedbackVO* option = OptionIn(slot);
        // Skipping a slot without a row keeps both lists the same length, with the same position
        // meaning the same option. Slots 0 and 2 give the numbers "1" and "3".
        if (!chosen[slot] || !option) continue;
        analyticsIds.push_back(option->analyticsId);
        optionNumbers.push_back(std::to_string(slot + 1));
    }
    if (delegate) delegate->NotifyRatingFeedback(analyticsIds, optionNumbers);
}

void RatingFeedbackView::OnCloseBtnPressed() {
    if (delegate) delegate->NotifyCloseBtnPressed();
}

} // namespace velisto
