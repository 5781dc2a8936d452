#pragma once

#include "host/views/WebGameView.h"

#include <webkit2/webkit2.h>

#include <cstdint>
#include <filesystem>

namespace host {

class Window;

/// The game's page in a real WebKitGTK view, laid over the frame. The page talks to the app through
/// `window.webkit.messageHandlers.nativeGame.postMessage(text)`; the app's messages arrive as "message" events.
class WebKitPage : public WebGameView::Page {
public:
    /// The pages keep their storage, cookies and cache in `storage`, which belongs to the device: nothing of one
    /// device's pages reaches another's, nor the pages of another program.
    WebKitPage(Window& window, WebGameView& view, std::filesystem::path storage);
    ~WebKitPage() override;

    void Load(const std::string& address, int width, int height) override;
    void SetVisible(bool visible) override;
    void Resize(int width, int height) override;
    void Destroy() override;
    void Reload() override;
    void Deliver(const std::string& text) override;
    void RunScript(const std::string& script) override;
    /// Waits for the page's answer, as a shot waits for its picture.
    std::optional<std::string> ReadText(const std::string& elementId) override;
    std::optional<std::string> ReadPicture(const std::string& elementId) override;
    /// Waits for the page's answer too.
    std::vector<EnginePoint> FindControls() override;
    std::optional<EnginePoint> FindElement(const std::string& elementId) override;

    /// Paints the page as the window shows it, where it lies over the widget `frame`. Waits for the web view to
    /// draw it; does nothing when no page is on show.
    void PaintOver(cairo_t* canvas, GtkWidget* frame) const;
    /// Gives the page the device's time once the app's clock has been moved, as a phone's pages share its clock.
    void FollowClock();

private:
    void MakeWebView();
    /// The text that the script's value is, once the page has worked it out; none for a value of another kind.
    std::optional<std::string> Evaluate(const std::string& script);
    WebKitWebContext* Context();
    /// Makes every page that loads from now on read the device's time, moved as far as the app's clock is.
    void SetClockScript();
    static void OnRendererGone(WebKitWebView*, WebKitWebProcessTerminationReason reason, WebKitPage* page);
    static void OnViewDestroyed(GtkWidget* gone, WebKitPage* page);

    Window& window;
    WebGameView& view;
    const std::filesystem::path storage;
    /// Made with the first view and kept for the next ones, which then share its processes.
    WebKitWebContext* context = nullptr;
    GtkWidget* webView = nullptr;
    /// How far, in milliseconds, the pages' clock runs ahead of the system's.
    std::int64_t clockOffset = 0;
};

} // namespace host
