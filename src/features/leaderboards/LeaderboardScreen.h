#pragma once

#include "engine/base/Ref.h"
#include "ui/popups/TWPopupScreen.h"

#include <vector>

class EngineDictionary;

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

class LBDataInterface;

/// The weekly leaderboard: a tab of standings per board of the reply, the prize table, and the buttons to close,
/// refresh and explain it. It makes no server call: the leaderboard manager builds it from a reply.
class LeaderboardScreen : public TWPopupScreen {
public:
    /// The caller shows it.
    static Ref<TWPopupScreen> Create(EngineDictionary* reply, bool openedAfterRankUp);

    LeaderboardScreen(EngineDictionary* reply, bool openedAfterRankUp);
    ~LeaderboardScreen() override;

    EngineDictionary* getLeaderboardData() const { return leaderboardData; }
    void setLeaderboardData(EngineDictionary* reply) { leaderboardData = reply; }

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void ClosePopUp() override;

    /// The argument holds the tab's number.
    void TabButtonClicked(EngineObject* index);
    void CloseBtnClick(bool silent);
    void RefreshBtnClick();
    void HallOfFameBtnClick() {}
    virtual void InfoBtnClicked();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
    /// Keeps the rows for as long as the screen's tiles show them.
    std::vector<LBDataInterface*> KeepRows(std::vector<Ref<EngineObject>> rows);
    void ReportBoard(const std::string& action) const;
    /// Makes the layout's close button answer with `onTap`, with its touch area widened by its own size.
    void WireCloseButton(Callback onTap);
    /// Makes the layout's button of that name, if there is one, answer with `onTap`.
    void WireButton(const char* name, Callback onTap);

    static constexpr const char* kFontConfig = "LeaderboardFontConfig.json";

    std::vector<Weak<TWButton>> tabButtons;
    std::vector<Weak<velisto::TWWidgetView>> tabViews;
    Ref<EngineDictionary> leaderboardData;
    bool openedAfterRankUp = false;
    std::vector<Weak<velisto::TWWidgetView>> widgetViews;

private:
    velisto::VLSDrawable* AddTab(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddPayTable(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddHolder(const velisto::LayoutEntry& entry);
    void ArrangeLayoutObjects();
    void SelectTab(std::size_t index);
    void ReportOpening() const;

    std::vector<Ref<EngineObject>> keptRows;
};

} // namespace tarnwick
