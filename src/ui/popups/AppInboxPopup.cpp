/*
 * Shows the inbox messages as pages of pictures with a title and subtitle, and opens the one that
 * is tapped. The popup builds the view and its model and registers a controller with itself as
 * delegate. Once the opening tween is over, Update has the view load the messages. Arrows change
 * the page and its texts; a tap on a picture or the link reads the message. That and the close
 * button both end in CloseInbox, which reaches the popup through the controller's delegate.
 */
#include "ui/popups/AppInboxPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWPlatformSDKManager.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/LPInboxMessageVO.h"
#include "ui/scrollers/ScrollerWidget.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <cmath>

namespace velisto {

using tarnwick::TWPlatformSDKManager;

namespace {

/// For labels that the font configuration does not name.
constexpr const char* kFallbackFont = "Montserrat_Regular_52";
constexpr float kTitleScale = 0.7f;
constexpr float kSubtitleScale = 0.6f;

} // namespace

VLSDrawable* AppInboxWidgetView::CreateEntry(const LayoutEntry& entry) {
    using View = AppInboxWidgetView;
    // The rows pair a kind and name of layout entry with the code that builds it. The scroller and
    // labels are also kept in members, which later code checks for null in case the layout has no
    // such entry.
    Build(entry, {
                     {"Bg", "Bg", [this](const LayoutEntry& bg) { return AddBackground(bg); }},
                     {"Button", "CloseBtn", [this](const LayoutEntry& button) { return AddCloseButton(button); }},
                     {"Button", "LeftArrowBtn", AsButton({this, &View::LeftArrowButtonPressed})},
                     {"Button", "RightArrowBtn", AsButton({this, &View::RightArrowButtonPressed})},
                     {"Button", "HyperLink", AsButton({this, &View::OnMessageTapped})},
                     {"Rect", "Holder",
                      [this](const LayoutEntry& holder) -> VLSDrawable* {
                          AddScroller(holder);
                          // AddScroller has already added the widget itself, so there is no
                          // drawable to hand back.
                          return nullptr;
                      }},
                     {"Label", "TitleTextbox",
                      [this](const LayoutEntry& label) -> VLSDrawable* {
                          titleLabel = AddText(label, kTitleScale);
                          return titleLabel.Get();
                      }},
                     {"Label", "Subtitlebox",
                      [this](const LayoutEntry& label) -> VLSDrawable* {
                          subtitleLabel = AddText(label, kSubtitleScale);
                          return subtitleLabel.Get();
                      }},
                 });
    return nullptr;
}

VLSDrawable* AppInboxWidgetView::AddBackground(const LayoutEntry& entry) {
    VLSBasicObject* background = AddSprite(entry);
    // Touches are taken within the background's box, so the area follows the layout.
    SetValidTouchArea(entry.Box());
    return background;
}

VLSDrawable* AppInboxWidgetView::AddCloseButton(const LayoutEntry& entry) {
    tarnwick::TWButton* button = AddButton(entry, {this, &AppInboxWidgetView::CloseButtonPressed});
    // The extra touch offsets equal the button's own size: a button 40 wide and 30 high gets 40
    // and 30.
    button->SetTouchExtraOffsetX(button->GetWidth());
    button->SetTouchExtraOffsetY(button->GetHeight());
    return button;
}

void AppInboxWidgetView::AddScroller(const LayoutEntry& entry) {
    const EngineRect box = entry.Box();
    scrollerOrigin = box.origin;
    // The page rectangle starts at 0, 0 because clipping and touches are given in the scroller's
    // own coordinates; its place in the view is kept apart in scrollerOrigin.
    pageRect = {{0, 0}, box.size};
    auto pager = MakeOwned<ScrollerWidget>(kScrollerId);
    pager->SetClippingRect(pageRect);
    pager->setScrollerType(ScrollerWidgetTraslateType::Horizontal);
    pager->setInfiniteScrollingActive(true);
    // The pages move only through the arrows.
    pager->SetScrollerBehaviour(kScrollerPageScroll);
    // Ownership moves with the pager, so from here on it is reached through the returned pointer.
    scroller = AddTouchableWidget(std::move(pager));
    scroller->SetOrigin(static_cast<int>(scrollerOrigin.x), static_cast<int>(scrollerOrigin.y));
    scroller->SetValidTouchArea(pageRect);
}

TWBMFontLabel* AppInboxWidgetView::AddText(const LayoutEntry& entry, float fallbackScale) {
    // A null result means that no label was configured. The replacement starts empty, and
    // ShowTexts fills it later.
    if (TWBMFontLabel* configured = AddLabel(entry)) return configured;
    auto label = entry.Make<TWBMFontLabel>();
    label->InitWithString("", kFallbackFont, engine::kAlignCenter);
    label->SetScaleFromCenter(fallbackScale);
    return addDisplayChild(std::move(label));
}

void AppInboxWidgetView::OnReadyToLoadMsgs() {
    // The order of this list is the order of the pages, so one index picks the picture, its texts
    // and the message to open.
    messages = tree::Each<tarnwick::LPInboxMessageVO>(TWPlatformSDKManager::GetInstance()->GetInboxMessages());
    // Without a scroller the first message still gets its title and subtitle.
    if (!scroller) return ShowTexts(0);
    const float pageWidth = pageRect.size.width;
    for (std::size_t n = 0; n < messages.size(); ++n) {
        const tarnwick::LPInboxMessageVO& message = *messages[n];
        auto picture = MakeOwned<tarnwick::RemoteImageWidget>("ImageWidget_" + std::to_string(n), false);
        picture->SetWidgetDelegate(this);
        engine::Log("msg->imageFilePath : %s", message.imageFilePath.c_str());
        picture->InitializeWithLocalImage(message.messageId, message.imageFilePath, pageWidth, pageRect.size.height);
        // The product is cut to whole points, not a running sum, so rounding does not add up.
        // Pages 300.5 wide start at 0, 300, 601 and 901.
        picture->SetOrigin(static_cast<int>(std::trunc(pageWidth * static_cast<float>(n))), 0);
        // Taken before the move, which empties the owning pointer; the interactive list needs the
        // address afterwards.
        tarnwick::RemoteImageWidget* added = picture.get();
        scroller->AddScrollerObject(std::move(picture));
        scroller->AddToInteractiveList(added);
    }
    ShowTexts(0);
}

void AppInboxWidgetView::PageChanged(int index) {
    pageIndex = index;
    ShowTexts(index);
}

void AppInboxWidgetView::ShowTexts(int index) {
    // An empty inbox ends here even for index 0 and leaves the labels as they are. The size is
    // cast to int so that a negative index is compared as negative.
    if (index < 0 || index >= static_cast<int>(messages.size())) return;
    const tarnwick::LPInboxMessageVO& message = *messages[static_cast<std::size_t>(index)];
    if (titleLabel) titleLabel->SetText(message.title);
    if (subtitleLabel) subtitleLabel->SetText(message.subtitle);
}

void AppInboxWidgetView::LeftArrowButtonPressed() {
    engine::Log("Left Arrow Pressed!");
    if (!scroller) return;
    scroller->ScrollToPrevPage();
    // The scroller decides which page comes next, including any wrap at the ends, so the index is
    // read back after the scroll instead of being counted here.
    PageChanged(scroller->getScrollPageIndex());
}

void AppInboxWidgetView::RightArrowButtonPressed() {
    engine::Log("Right Arrow Pressed!");
    if (!scroller) return;
    scroller->ScrollToNextPage();
    PageChanged(scroller->getScrollPageIndex());
}

void AppInboxWidgetView::OnMessageTapped() {
    // The link belongs to no particular page, so the current page index chooses the message. With
    // no messages the tap does nothing.
    if (pageIndex < 0 || pageIndex >= static_cast<int>(messages.size())) return;
    OpenMessage(messages[static_cast<std::size_t>(pageIndex)]->messageId);
}

void AppInboxWidgetView::OnImageTapped(const std::string& messageId) { OpenMessage(messageId); }

void AppInboxWidgetView::OpenMessage(const std::string& messageId) {
    engine::Log("OnImageTapped at msgIndex : %s", messageId.c_str());
    TWPlatformSDKManager::GetInstance()->ReadMessage(messageId);
    // Closing comes last, as messageId may refer to a string inside this view's own messages.
    CloseInbox();
}

void AppInboxWidgetView::CloseButtonPressed() { CloseInbox(); }

void AppInboxWidgetView::CloseInbox() {
    const auto* owner = GetController<AppInboxWidgetController>();
    // With no controller or delegate the request is dropped and the inbox stays open.
    if (AppInboxWidgetViewDelegate* delegate = owner ? owner->GetDelegate() : nullptr) delegate->NotifyAppInboxClose();
}

void AppInboxWidgetController::OnControllerAdded() {
    if (auto* shown = GetView()) shown->OnViewLoad();
}

void AppInboxWidgetController::OnControllerRemoved() {
    if (auto* shown = GetView()) shown->OnViewUnload();
}

} // namespace velisto

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kPopupName = "AppInbox";
constexpr const char* kFontConfigName = "AppInboxFontConfig";

void ReportToEvents(const char* type) { TWPlatformEventManager::GetInstance()->TriggerEvent(type, kPopupName); }

} // namespace

void AppInboxPopup::LoadContent() {
    ReportToEvents("PopupOpen");
    TWPopupScreen::LoadContent();
    auto view = MakeOwned<AppInboxWidgetView>(AppInboxWidgetView::kViewId);
    view->SetOrigin(0, 0);
    auto model = std::make_unique<AppInboxWidgetModel>();
    model->AddLayout(AppInboxWidgetView::kLayoutName, 1);
    // The font file is named only if the bundle has it. It must be in the model before
    // initWithModel, which takes the model over.
    if (VLSFileSaverAdapter::FileExistAtPath(VLSFileSaverAdapter::GetFilePathInBundle(kFontConfigName, "json")))
        model->fontConfigFile = std::string(kFontConfigName) + ".json";
    view->initWithModel(std::move(model));
    AppInboxWidgetView* added = AddTouchableWidget(std::move(view));
    // Passing this popup as the delegate is what lets CloseInbox reach NotifyAppInboxClose.
    inboxController = TWWidgetsManager::Register<AppInboxWidgetController>(added, kControllerName, false, this);
    // The spin view and the HTML views stay hidden while the popup is up. UnloadContent reverses
    // both, so a change to one side needs its match on the other.
    Post("HIDE_SPIN_GAME_VIEW_NOTIFICATION");
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    TWGame::GetInstance()->setFbSyncMachineName("");
    TWGame::GetInstance()->setFbSyncPopupName("newsfeed");
}

void AppInboxPopup::Update(std::int64_t time) {
    TWPopupScreen::Update(time);
    if (!messagesLoaded && !IsPopUpTweening()) {
        // Set before the view is looked up, so loading is tried once, on the first update without
        // a tween, even if there is no controller or view.
        messagesLoaded = true;
        if (auto* view = inboxController ? inboxController->GetView<AppInboxWidgetView>() : nullptr)
            view->OnReadyToLoadMsgs();
    }
    if (inboxController) inboxController->RefreshUIOnUpdate(time);
}

void AppInboxPopup::UnloadContent() {
    ReportToEvents("PopupClose");
    TWPopupScreen::UnloadContent();
    Post("SHOW_SPIN_GAME_VIEW_NOTIFICATION");
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
    // Undoes the registration made in LoadContent, after the base class has unloaded.
    TWWidgetsManager::GetInstance()->RemoveController(inboxController.Get());
}

void AppInboxPopup::NotifyAppInboxClose() {
    if (auto* hud = whitelabel::GenericHud()) hud->RefreshHUD(false);
    // Has to be cleared before ClosePopUp, so that the closing already finds it false. The HUD is
    // refreshed first, if there is one.
    applyTween = false;
    ClosePopUp();
}

} // namespace tarnwick
