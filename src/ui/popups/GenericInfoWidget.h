#pragma once

#include "engine/base/Ref.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

class EngineDictionary;

namespace tarnwick {

class TWButton;

/// The texts of a short notice. The web games' views stay hidden for as long as it exists, so that they cannot cover
/// the notice.
class GenericInfoWidgetModel : public velisto::TWWidgetModel {
public:
    /// The owner's dictionary is kept for the owner and never read here.
    explicit GenericInfoWidgetModel(EngineDictionary* data);
    /// Texts of nothing, for a view without a model of its own: they leave the web views as they are.
    GenericInfoWidgetModel() = default;

    void OnModelUnload() override;

    std::string title = {};
    std::string message;
    /// Decimal digits; shown with thousands separators.
    std::string betValue;
    /// Raised as a game event after continue or try again; none when empty.
    std::string continueEvent;
    /// Raised as a game event when the view goes; none when empty.
    std::string unloadEvent;
    std::string infoType = "purchase_fail";
    EngineDictionary* data = nullptr;

private:
    bool hidesWebViews = false;
};

/// A notice in a custom popup: a title, a message, perhaps a bet with a coin, and buttons from a fixed set (continue,
/// try again, contact us, social connect, play, reconnect). The type "BetUnlock" reports itself to analytics and tells
/// the running game of the new maximum bet when it closes.
class GenericInfoWidget : public velisto::TWWidgetView, public velisto::TWWidgetViewParentWrapper {
public:
    static constexpr const char* kWidgetId = "GenericInfoWidget";
    static constexpr const char* kBetUnlock = "BetUnlock";

    explicit GenericInfoWidget(std::string widgetType);

    void OnViewUnload() override;
    void ClosingParent() override;
    /// A bet unlock is closed by the back key as by its close button: closed at once, it left the machine without the
    /// bigger bet that it had announced, which is announced only once.
    bool TakesBackKeyAsClose() const override { return IsBetUnlock(); }

    void OnContinueButtonClicked(TWButton* button);
    void OnContactUsButtonClicked(TWButton* button);
    void OnFBConnectButtonClicked(TWButton* button);
    void OnPlayButtonClicked(TWButton* button);
    void OnReconnectBtnClicked(TWButton* button);

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    TWButton* AddHandledButton(const velisto::LayoutEntry& entry, void (GenericInfoWidget::*handler)(TWButton*));
    const GenericInfoWidgetModel& Texts() const;
    bool IsBetUnlock() const { return widgetType == kBetUnlock; }
    void CloseParent();
    void TrackBetUnlock(const std::string& action) const;
    void TrackMaxBetPlayed() const;

    std::string widgetType;
};

/// How the factories describe one notice.
struct GenericInfoNotice {
    std::string widgetType = {};
    std::string layout = {};
    std::string fontConfig = {};
    std::string title = {};
    std::string message = {};
    std::string betValue = {};
};

/// The widget, loaded with a model of those texts.
velisto::Owned<GenericInfoWidget> MakeGenericInfoWidget(GenericInfoNotice notice);

} // namespace tarnwick
