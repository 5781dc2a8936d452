#pragma once

#include "casino/app/popups/SCCPopupScreen.h"
#include "engine/base/Ref.h"
#include "ui/widgets/LayoutEntry.h"

#include <optional>
#include <vector>

class EngineObject;

namespace tarnwick {

class SubscriptionSaleVO;

/// The daily reward of one subscription. When the day's coins are due it collects them by itself, then shows the
/// amount, the day and a row of the period's days: ticked when collected, crossed when missed. Until they are due it
/// counts down to them. Its art is the pack's download, or the packaged layout until that is installed.
class SubscriptionSaleCollect : public sunnyCove::SCCPopupScreen {
public:
    enum class AvailableState { AVAILABLE = 0, WAITING = 1, FINISHED = 2, UNSET = 3 };

    static constexpr int MAX_COLLECT_RETRY = 4;
    static constexpr const char* kBundledLayout = "SubscriptionSalePopup";

    /// Opened for the manager's live record, which collect replies update; the popup shows a copy of it.
    static Ref<TWPopupScreen> Create(SubscriptionSaleVO* subscription);

    explicit SubscriptionSaleCollect(SubscriptionSaleVO* subscription);
    ~SubscriptionSaleCollect() override;

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t now) override;
    void HandleBackButton() override { OnCloseClick(nullptr); }

    virtual SubscriptionSaleVO* getCurrentSubscriptionSaleVO() const { return currentRecord.Get(); }
    virtual void setCurrentSubscriptionSaleVO(SubscriptionSaleVO* record) { currentRecord = record; }
    virtual SubscriptionSaleVO* getNewSubscriptionSaleVO() const { return newRecord.Get(); }
    virtual void setNewSubscriptionSaleVO(SubscriptionSaleVO* record) { newRecord = record; }

    void UpdateTimer();
    void OnAvailabilityStateChange(AvailableState state);
    void UpdateDisplayValues();
    void ArrangeLayoutObjects();
    void ConfigDisplayPanelCell();
    void SetDayInDisplayPanel(int day);
    /// Acknowledges a collection; true when the popup may close.
    bool OnCollectClick(EngineObject* sender);
    /// The collect button: acknowledges, and closes the popup once the subscription has no day left.
    void OnCollectTapped(EngineObject* sender);
    void OnCloseClick(EngineObject* sender);
    void OnCollectSuccess(EngineObject* reply);
    void OnCollectFailed(EngineObject* failure);

    AvailableState getAvailableState() const { return availableState; }
    int getFailedCollectCount() const { return failedCollectCount; }
    /// The cells of the day panel, first day first, with their tick and cross marks where the layout has them.
    const std::vector<Weak<velisto::VLSBasicObject>>& getDayCells() const { return dayCells; }
    const std::vector<Weak<velisto::VLSBasicObject>>& getTickMarks() const { return tickMarks; }
    const std::vector<Weak<velisto::VLSBasicObject>>& getUntickMarks() const { return untickMarks; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void SetShown(velisto::VLSDrawable* object, bool shown) const;
    void SetShown(const std::string& name, bool shown);

    Ref<SubscriptionSaleVO> newRecord;
    Ref<SubscriptionSaleVO> currentRecord;
    Weak<velisto::VLSBasicObject> availableMarker;
    int timerResetFrames = 60;
    int frameCounter = 0;
    int failedCollectCount = 0;
    int lastAcknowledgedDay = -1;
    AvailableState availableState = AvailableState::UNSET;
    std::vector<Weak<velisto::VLSBasicObject>> dayCells;
    std::vector<Weak<velisto::VLSBasicObject>> tickMarks;
    std::vector<Weak<velisto::VLSBasicObject>> untickMarks;
    std::optional<velisto::LayoutEntry> cellTemplate;
    std::optional<velisto::LayoutEntry> spacingTemplate;
    std::optional<velisto::LayoutEntry> tickTemplate;
    std::optional<velisto::LayoutEntry> untickTemplate;
};

} // namespace tarnwick
