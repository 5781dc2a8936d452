#pragma once

#include "display/text/TWBMFontLabel.h"
#include "engine/base/Ref.h"
#include "ui/widgets/TWIncrementer.h"

namespace tarnwick {

/// A label that counts to a number. Nothing schedules it: its owner makes one of the per-tick calls each update.
///
///     label->StartUpdate();
///     label->GetIncrementer()->UpdateTo(coins, 60);
///     label->UpdateLabelWithCommas();    // every update
class TWIncrementerLabel : public velisto::TWBMFontLabel {
public:
    explicit TWIncrementerLabel(bool digitMode);

    TWIncrementer* GetIncrementer() const { return incrementer; }

    void StartUpdate() { counting = true; }
    void PauseUpdate() { counting = false; }
    void SetAnimated(bool isAnimated) override { counting = isAnimated; }
    bool IsAnimated() const override { return counting; }
    void SetDuration(float frames) override;

    /// The per-tick calls, which do nothing while paused. `Update` leaves the text to the owner.
    void Update();
    void UpdateLabelDirectly();
    void UpdateLabelWithCommas();
    void FormatCurrency();

    /// Notes that owners keep on the label; the label never reads them.
    bool getContainsHardText() const { return containsHardText; }
    void setContainsHardText(bool contains) { containsHardText = contains; }
    int getFormattingSignSize() const { return formattingSignSize; }
    void setFormattingSignSize(int signs) { formattingSignSize = signs; }

private:
    bool counting = false;
    bool containsHardText = false;
    int formattingSignSize = 3;
    Ref<TWIncrementer> incrementer;
};

class TWNumberIncrementerLabel : public TWIncrementerLabel {
public:
    TWNumberIncrementerLabel() : TWIncrementerLabel(false) {}
};

class TWDigitIncrementerLabel : public TWIncrementerLabel {
public:
    TWDigitIncrementerLabel() : TWIncrementerLabel(true) {}
};

} // namespace tarnwick
