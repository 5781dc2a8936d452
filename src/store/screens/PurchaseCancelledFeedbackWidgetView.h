#pragma once

#include "engine/base/Ref.h"
#include "ui/popups/TWGenericPopupContainer.h"

#include <map>
#include <string>

class EngineDictionary;

namespace tarnwick {

class PurchaseCancelledFeedbackVO;
class TWPopupScreen;
struct TWGenericPopupConfiguration;

/// The reasons that the game data offers a player who cancelled a purchase, by their place in the list ("1" to "6").
class PurchaseCancelledFeedbackWidgetModel : public TWGenericPopupContainerModel {
public:
    static constexpr const char* kSheet = "purchaseCancelledFeedback";
    static constexpr int kMostReasons = 6;

    PurchaseCancelledFeedbackWidgetModel(const TWGenericPopupConfiguration& configuration, EngineDictionary* params);
    ~PurchaseCancelledFeedbackWidgetModel() override;

    const std::map<std::string, Ref<PurchaseCancelledFeedbackVO>>& GetPopupData() const { return popupData; }
    /// The enabled reason at that place; null when there is none.
    const PurchaseCancelledFeedbackVO* EnabledReason(int index) const;
    EngineDictionary* GetParams() const { return params; }

private:
    std::map<std::string, Ref<PurchaseCancelledFeedbackVO>> popupData;
    Ref<EngineDictionary> params;
};

/// Asks a player who cancelled a purchase for the reason: a tap on one reports it and thanks the player.
class PurchaseCancelledFeedbackWidgetView : public TWGenericPopupContainerView {
public:
    static constexpr const char* kCloseNotification = "PurchaseCancelledFeedbackWidgetView::ClosePopup";

    /// The generic popup that hosts the list; the parameters hold the cancelled pack.
    static Ref<TWPopupScreen> CreatePopup(EngineDictionary* params);

    using TWGenericPopupContainerView::TWGenericPopupContainerView;

    void OnInitcompleted() override;

private:
    void ReasonChosen(EngineObject* index);
};

} // namespace tarnwick
