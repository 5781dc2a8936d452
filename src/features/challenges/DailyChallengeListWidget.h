#pragma once

#include "display/screens/LayoutData.h"
#include "ui/scrollers/TWTile.h"
#include "ui/widgets/TWWidgetView.h"

#include <map>

class EngineArray;

namespace velisto {
class TWBMFontLabel;
class TWTileScroller;
class VLSBasicObject;
} // namespace velisto

namespace tarnwick {

class TWDailyChallengeListWidgetData;
class TWGenericButton;
class TWMeterObject;
class TWScrollBarWidgetView;

/// The rows of the day's challenges, as the manager keeps them.
class DailyChallengeListWidgetModel : public velisto::TWWidgetModel {
public:
    DailyChallengeListWidgetModel();

    void OnModelLoad() override;
    EngineArray* getListWidgetData() const { return listWidgetData; }
    void setListWidgetData(EngineArray* rows) { listWidgetData = rows; }

private:
    Ref<EngineArray> listWidgetData;
};

/// The scrolling list of the challenges, one row each.
class DailyChallengeListWidgetView : public velisto::TWWidgetView {
public:
    explicit DailyChallengeListWidgetView(std::string name);
    ~DailyChallengeListWidgetView() override;

    void OnInitcompleted() override { ConfigureScroller(); }
    void OnViewUpdate() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ConfigureScroller();
    velisto::VLSDrawable* AddScrollBar(const velisto::LayoutEntry& entry);

    velisto::Owned<velisto::TWTileScroller> unplacedScroller;
    Weak<velisto::TWTileScroller> scroller;
    Weak<TWScrollBarWidgetView> scrollBar;
    std::map<std::string, velisto::layoutData> holders;
    EngineRect touchArea;
};

/// One row: its record lives in the manager.
class DCListElementWidgetModel : public velisto::TWWidgetModel {
public:
    explicit DCListElementWidgetModel(TWDailyChallengeListWidgetData* data);

    TWDailyChallengeListWidgetData* GetData() const { return data; }

private:
    TWDailyChallengeListWidgetData* data;
};

/// A challenge's row: its text, its progress as a meter and as counts, and its button. It animates what changed since
/// the list was last shown: the meter grows, a completed challenge lights up, a collected one greys and ticks once.
class DCListElementWidgetView : public velisto::TWWidgetView, public velisto::TWTile {
public:
    DCListElementWidgetView(std::string name, std::string tileType);

    const velisto::layoutData& getDCHolderData() const { return holder; }
    void setDCHolderData(const velisto::layoutData& entry) { holder = entry; }

    void OnViewLoad() override;
    void OnViewUnload() override;
    int GetWidth() const override;
    int GetHeight() const override;

    void DisableWidget();
    void SetSwapButton();
    /// The swap of an unfinished challenge for another, confirmed by the player first. The button shows only for a
    /// record that allows a swap.
    void SwapBtnPressed();
    void OkBtnPressed();
    void CancelBtnPressed();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    TWDailyChallengeListWidgetData& Record() const;
    void MeterTweenUpdate(float value);
    void MeterTweenCompleted();
    void TickAnimationUpdate(float value);
    void TickAnimationCompleted();
    void ShowCompleted();

    Weak<TWMeterObject> meter;
    Weak<velisto::TWBMFontLabel> challengeLabel;
    Weak<velisto::TWBMFontLabel> progressLabel;
    Weak<TWGenericButton> actionButton;
    Weak<velisto::VLSBasicObject> target;
    Weak<velisto::VLSBasicObject> tick;
    Weak<velisto::VLSBasicObject> buttonGlow;
    velisto::layoutData holder;
};

/// How the swap's confirmation is handed its row, under "delegate": a link that does not keep the row alive.
class DCListElementLink : public EngineObject {
public:
    explicit DCListElementLink(DCListElementWidgetView* row) : row(row) {}

    Weak<DCListElementWidgetView> row;
};

} // namespace tarnwick
