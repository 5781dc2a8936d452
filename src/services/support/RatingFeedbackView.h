/*
 * Declares the feedback form together with its rows, its model and the delegate that hears the
 * outcome. The model loads the rows, the view shows them in a fixed number of slots and remembers
 * the ticks, and the delegate gets either the chosen options or word that the form was closed.
 */
#pragma once

#include "data/config/TWBasicVO.h"
#include "ui/widgets/TWWidgetView.h"

#include <array>
#include <bitset>

namespace velisto {

class RatingFeedbackViewDelegate : public virtual CallbackTarget {
public:
    /// The chosen options, in the form's order.
    virtual void NotifyRatingFeedback(const std::vector<std::string>& analyticsIds,
                                      const std::vector<std::string>& optionNumbers) = 0;
    // Closing passes no options, so any ticks made are not handed over.
    virtual void NotifyCloseBtnPressed() = 0;
};

/// One row of the sheet "ratingFeedback".
class RatingFeedbackVO : public tarnwick::TWBasicVO {
public:
    int index = 0;
    /// The option's place on the form, from 1.
    int priority = 0;
    std::string option;
    std::string analyticsId;
    // Off unless the row says otherwise; the form sets a label only for an enabled row.
    bool enabled = false;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("index", index);
        fields.Bind("priority", priority);
        fields.Bind("option", option);
        // The one key here that differs from its member's name.
        fields.Bind("analytics_id", analyticsId);
        fields.Bind("enabled", enabled);
    }
};

class RatingFeedbackModel : public TWWidgetModel {
public:
    RatingFeedbackModel();

    /// By priority.
    const tarnwick::VOMap<RatingFeedbackVO>& GetPopupData() const { return options; }

private:
    tarnwick::VOMap<RatingFeedbackVO> options;
};

/// The form on which a player who is not having fun ticks the reasons.
class RatingFeedbackView : public TWWidgetView {
public:
    static constexpr const char* _fontConfigFile = "RatingFeedbackFontConfig.json";

    RatingFeedbackView(std::string widgetId, RatingFeedbackViewDelegate* delegate, const std::string& backgroundLayout);

    void OnInitcompleted() override;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) final;

private:
    // Limits the numbers accepted in entry names and sizes both members below. A seventh option
    // would need this raised as well as RadioBtn7, RadioButton7 and SubTitle7 in the layout.
    static constexpr std::size_t kSlotCount = 6;

    VLSDrawable* AddOptionButton(const LayoutEntry& entry);
    VLSDrawable* AddCheckMark(const LayoutEntry& entry);
    const RatingFeedbackVO* OptionIn(std::size_t slot) const;
    void OnFeedbackSelected(std::size_t slot);
    void OnFeedbackConfirmed();
    void OnCloseBtnPressed();

    Weak<RatingFeedbackViewDelegate> delegate;
    // By slot; null where the layout has no mark for it.
    std::array<Weak<VLSBasicObject>, kSlotCount> checkMarks;
    // Bit 0 is option 1, and so on up to bit 5 for option 6.
    std::bitset<kSlotCount> chosen;
};

} // namespace velisto
