#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {
class InAppOfferVO;
class LTEMEventVO;
class LTEMMultipleInAppOffer;
} // namespace tarnwick

namespace sunnyCove {

/// Shows one limited-time offer of several store packs from the event's own downloaded layout: a buy button and a
/// countdown per pack, the uses left, the offer's own countdown and an optional banner with a sweeping glare. A layout
/// whose pictures are missing is reported instead of shown.
class GenericLTEMPopup : public SCCPopupScreen {
public:
    GenericLTEMPopup(tarnwick::LTEMEventVO* event, bool openedByTrigger, bool unused);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t now) override;
    void HandleBackButton() override;
    void ClosePopUp() override;

    void BuyButtonClicked(EngineObject* packIndex);
    void CloseButtonClicked(EngineObject* ignored);
    void OnLTEPurchaseSuccess(EngineObject* ignored);
    std::int64_t GetRemainingTimeForType(int availabilityType) const;
    /// Days only when there is at least one: "1D:01:01:01", else "00:59:59".
    std::string FormatTimeForDisplay(std::int64_t seconds);
    static std::string AppendTimeWithZero(int number);

    tarnwick::LTEMEventVO* getCurrentLtemVO() const { return currentLtemVO; }
    void setCurrentLtemVO(tarnwick::LTEMEventVO* event);
    const std::string& GetPopupName() const { return popupName; }
    const std::string& GetMissingObjectName() const { return missingObjectName; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    tarnwick::LTEMMultipleInAppOffer* Offer() const;
    tarnwick::InAppOfferVO* PackOf(const std::string& name, const std::string& prefix) const;
    void LoadBehaviours();
    void RefreshLabel(const velisto::layoutData& entry);
    void ShowPackTimer(const std::string& labelName, int pack);
    void GlareTweenUpdate(float x);
    void GlareTweenEnd();
    void TrackScreen(const std::string& action) const;
    void ReportMissingPictures();

    std::vector<velisto::layoutData> customEntries;
    std::vector<velisto::layoutData> timerLabels;
    std::string popupName;
    std::int64_t popupRemainingTime = 0;
    std::string saleAnalyticsName;
    bool openedByTrigger = false;
    float glareStartX = 0;
    float glareEndX = 0;
    bool bannerAllowed = false;
    std::string missingObjectName;
    std::string analyticsEventId;
    Ref<tarnwick::LTEMEventVO> currentLtemVO;
    Weak<velisto::VLSBasicObject> banner;
    Weak<velisto::VLSBasicObject> glare;
    bool closing = false;
    bool observing = false;
};

} // namespace sunnyCove
