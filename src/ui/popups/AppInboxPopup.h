#pragma once

#include "net/assets/RemoteImageWidget.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWWidgetController.h"

#include <vector>

namespace tarnwick {
class LPInboxMessageVO;
}

namespace velisto {

class ScrollerWidget;

/// What the inbox asks of the popup that hosts it.
class AppInboxWidgetViewDelegate : public virtual CallbackTarget {
public:
    virtual void NotifyAppInboxClose() = 0;
};

class AppInboxWidgetModel : public TWWidgetModel {};

/// The marketing inbox: one page with a picture per message, paged by two arrows, with the shown message's title and
/// subtitle below. Opening a message, by its picture or the link button, marks it read and closes the inbox.
class AppInboxWidgetView : public TWWidgetView, public tarnwick::RemoteImageWidgetDelegate {
public:
    static constexpr const char* kViewId = "AppInboxWidget";
    static constexpr const char* kLayoutName = "AppInboxPopup";
    static constexpr const char* kScrollerId = "AppInboxMsgScrollerWidget";

    using TWWidgetView::TWWidgetView;

    /// Fills the pages from the marketing inbox; the popup calls it once.
    void OnReadyToLoadMsgs();
    /// Shows the texts of that message.
    void PageChanged(int index);
    int GetPageIndex() const { return pageIndex; }

    void CloseButtonPressed();
    void LeftArrowButtonPressed();
    void RightArrowButtonPressed();
    void OnMessageTapped();
    void OnImageTapped(const std::string& messageId) override;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    VLSDrawable* AddBackground(const LayoutEntry& entry);
    VLSDrawable* AddCloseButton(const LayoutEntry& entry);
    void AddScroller(const LayoutEntry& entry);
    TWBMFontLabel* AddText(const LayoutEntry& entry, float fallbackScale);
    void ShowTexts(int index);
    void OpenMessage(const std::string& messageId);
    void CloseInbox();

    EnginePoint scrollerOrigin;
    int pageIndex = 0;
    Weak<ScrollerWidget> scroller;
    EngineRect pageRect;
    std::vector<Ref<tarnwick::LPInboxMessageVO>> messages;
    Weak<TWBMFontLabel> titleLabel;
    Weak<TWBMFontLabel> subtitleLabel;
};

class AppInboxWidgetController : public TWWidgetController {
public:
    AppInboxWidgetController(TWWidgetModel* model, TWWidgetView* view, std::string name,
                             AppInboxWidgetViewDelegate* delegate)
        : TWWidgetController(model, view, std::move(name)), delegate(delegate) {}

    AppInboxWidgetViewDelegate* GetDelegate() const { return delegate.Get(); }
    void OnControllerAdded() override;
    void OnControllerRemoved() override;

private:
    Weak<AppInboxWidgetViewDelegate> delegate;
};

} // namespace velisto

namespace tarnwick {

/// The marketing inbox as an ordinary popup. Its pages are filled once it has grown in.
class AppInboxPopup : public TWPopupScreen, public velisto::AppInboxWidgetViewDelegate {
public:
    static constexpr const char* kControllerName = "AppInboxController";

    AppInboxPopup() : TWPopupScreen(true) {}

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    /// Closes at once, without shrinking away.
    void NotifyAppInboxClose() override;

private:
    Weak<velisto::AppInboxWidgetController> inboxController;
    bool messagesLoaded = false;
};

} // namespace tarnwick
