/*
 * Advances an incrementer one tick at a time and shows its value as the label's text. The calls
 * that set the text run `Update` themselves, so calling `Update` as well, or two of them in one
 * tick, would advance the count twice. While paused, the last text stays.
 */
#include "ui/widgets/TWIncrementerLabel.h"

#include "foundation/VLSUtils.h"

namespace tarnwick {

TWIncrementerLabel::TWIncrementerLabel(bool digitMode)
    : incrementer(digitMode ? Ref<TWIncrementer>(MakeRef<TWDigitIncrementer>())
                            : Ref<TWIncrementer>(MakeRef<TWNumberIncrementer>())) {}

void TWIncrementerLabel::SetDuration(float frames) { incrementer->UpdateFrameFactor(frames); }

void TWIncrementerLabel::Update() {
    if (counting) incrementer->Update();
}

void TWIncrementerLabel::UpdateLabelDirectly() {
    Update();
    if (counting) SetText(std::to_string(incrementer->Value()));
}

void TWIncrementerLabel::UpdateLabelWithCommas() {
    Update();
    if (counting) SetText(velisto::VLSUtils::FormatNumberWithComma(incrementer->Value()));
}

void TWIncrementerLabel::FormatCurrency() {
    Update();
    bool largeFont = false;
    if (counting) SetText(velisto::VLSUtils::FormatCurrency(incrementer->Value(), largeFont));
}

} // namespace tarnwick
