#pragma once

#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <vector>

namespace tarnwick {

class LBDataInterface;
class TWAnimationSequenceV2;

/// The leading rows of a tournament, borrowed from the reply that the screen keeps.
class LeaderboardCrownWidgetModel : public velisto::TWWidgetModel {
public:
    LeaderboardCrownWidgetModel(std::string name, std::vector<LBDataInterface*> rows)
        : name(std::move(name)), rows(std::move(rows)) {}

    std::vector<LBDataInterface*> GetData() const { return rows; }
    std::int64_t getTournamentEndedTime() const { return tournamentEndedTime; }
    void setTournamentEndedTime(std::int64_t time) { tournamentEndedTime = time; }
    std::string getTournamentStatusMsg() const { return tournamentStatusMsg; }
    void setTournamentStatusMsg(const std::string& text) { tournamentStatusMsg = text; }

private:
    std::string name;
    std::vector<LBDataInterface*> rows;
    std::int64_t tournamentEndedTime = 0;
    std::string tournamentStatusMsg;
};

/// The podium of a tournament: the pictures, names and prizes of its first places, and the tournament's end message.
/// When it opens on a tournament's end, the winners' animation plays.
class LeaderboardCrownWidget : public velisto::TWWidgetView, public velisto::TWWidgetViewParentWrapper {
public:
    static constexpr const char* kWidgetId = "LeaderboardCrownWidget";

    explicit LeaderboardCrownWidget(std::string name);
    ~LeaderboardCrownWidget() override;

    void OnInitcompleted() override;

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    std::vector<LBDataInterface*> Rows() const;
    VLSDrawable* AddCrownLabel(const velisto::LayoutEntry& entry);
    VLSDrawable* AddPicture(const velisto::LayoutEntry& entry);

    Ref<TWAnimationSequenceV2> sequencer;
};

} // namespace tarnwick
