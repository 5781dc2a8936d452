#pragma once

#include "data/config/ActionSheetConfigManager.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

class ActionSheetShareDelegate;

/// The share widget's data: which share it is, and the link once the server has made it.
class ActionSheetShareModel : public TWWidgetModel {
public:
    /// Looks the share up in the sheet "actionSheetConfig"; an unknown one leaves the configuration null.
    explicit ActionSheetShareModel(std::string sheetName);

    void OnModelUnload() override { setSheetConfig(nullptr); }

    tarnwick::ActionSheetConfigVO* getSheetConfig() const { return sheetConfig.Get(); }
    void setSheetConfig(tarnwick::ActionSheetConfigVO* config) { sheetConfig = config; }
    const std::string& GetSheetName() const { return sheetName; }
    /// The share text, a blank and the short link; empty until the link has come.
    const std::string& GetShareLink() const { return shareLink; }
    void SetShareLink(std::string link) { shareLink = std::move(link); }

private:
    std::string sheetName;
    std::string shareLink;
    Ref<tarnwick::ActionSheetConfigVO> sheetConfig;
};

/// A check box beside an owner's main action. When the action happens the owner asks it to share: a ticked box opens
/// the device's share sheet with a gifting link that it asked the server for as it loaded, and tells the owner how the
/// share ended. In automatic mode it starts ticked and shares as soon as the link is there.
class ActionSheetShareWidget : public TWWidgetView, public tarnwick::ActionSheetLinkDelegate {
public:
    static constexpr const char* kLayoutName = "ActionShareWidget_layout_widget";
    static constexpr const char* kSpinnerTag = "ActionSheetShare";

    ActionSheetShareWidget(ActionSheetShareDelegate* delegate, std::string widgetId);

    /// Placed at `position`, in the coordinates of the view that adds it; `trackingPlace` and `trackingSource` label
    /// the share's analytics.
    static Owned<ActionSheetShareWidget> CreateWidget(const std::string& sheetName, EnginePoint position,
                                                      ActionSheetShareDelegate* delegate,
                                                      const std::string& trackingPlace,
                                                      const std::string& trackingSource, bool autoShare);

    /// Whether a share started: false when the box is not ticked or the server could not make a link. Without the
    /// link yet it waits for it under the load spinner, and a wait that ends without one cancels the share.
    bool TriggerLinkShare();
    void EnableWidget();
    void DisableWidget();
    /// Unticks the box and hides it.
    void HideWidget();
    bool IsTicked() const { return ticked; }
    /// Whether its own share sheet has opened, and whether that sheet has closed since.
    bool HasOpenedSheet() const { return sheetOpened; }
    bool HasShareEnded() const { return shareEnded; }
    /// False once the link has failed or can no longer be asked for: a share waiting for it would wait for ever.
    bool LinkCanStillCome() const;

    void OnInitcompleted() override;
    void OnViewUnload() override;

    // Told by the configuration manager.
    std::string GetShareLinkPreText() override;
    void SetShareLink(const std::string& link) override;
    void SetLinkID(long id) override { linkId = id; }
    void SetLinkGenerationComplete() override;
    void SetLinkGenerationFailed() override;
    std::string GetActionName() override;
    EngineObject* GetEventID() override;
    EngineObject* GetEventType() override;
    EngineObject* GetShareLink() override;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    void OnShareButtonClick();
    void ShowTick();
    void OpenShareSheet();
    void StopWaitingForLink();
    void SharePostingCompleted(EngineObject* channel);
    void SharePostingCancelled();
    tarnwick::ActionSheetConfigVO* Config() const;

    bool ticked = false;
    bool autoShare = false;
    std::int64_t linkId = 0;
    /// In the native view's pixels, from the top left.
    EnginePoint sheetAnchor;
    Weak<ActionSheetShareDelegate> delegate;
    Weak<tarnwick::TWButton> shareButton;
    Weak<VLSBasicObject> tickMark;
    std::string trackingPlace;
    std::string trackingSource;
    bool waitingForLink = false;
    bool linkFailed = false;
    bool listening = false;
    bool sheetOpened = false;
    bool shareEnded = false;
};

} // namespace velisto
