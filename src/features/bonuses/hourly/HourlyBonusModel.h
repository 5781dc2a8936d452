#pragma once

#include "ui/widgets/TWWidgetModel.h"

#include <cstdint>

namespace velisto {

/// What the next hourly bonus pays and when. It loads no layout itself: it names the one that both faces load.
class HourlyBonusModel : public TWWidgetModel {
public:
    HourlyBonusModel(std::int64_t amount, bool adAvailable, std::string layoutName, int layoutCount);

    /// Also reads the end time again.
    void RefreshHBModel(std::int64_t newAmount, bool newAdAvailable);

    /// In server seconds.
    std::int64_t endTime = 0;
    std::int64_t amount = 0;
    /// Kept for the owner; the widget neither sets nor reads it.
    std::int64_t loadedTime = 0;
    bool adAvailable = false;
    LayoutData faceLayout;
};

} // namespace velisto
