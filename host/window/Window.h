#pragma once

#include "host/FrameSource.h"
#include "host/Host.h"

#include <gtk/gtk.h>

#include <chrono>

namespace host {

class WebKitPage;
class WebViewPicture;

/// The desktop window, at 60 frames a second. From the bottom up it shows the engine's frame, a place for the web
/// view, and the native views. The mouse is the finger, Escape the back key, and minimising is the background.
class Window : public FrameSource {
public:
    /// Throws `std::runtime_error` when there is no display.
    explicit Window(Host& host);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    void NextFrame() override;

    /// Lays a widget between the frame and the native views. Clicks on a native view never reach it.
    void Embed(GtkWidget* widget);
    /// The engine's frame, from whose top left frame pixels are counted.
    GtkWidget* GetFrameArea() const { return frameArea; }

private:
    void WaitForNextFrame();
    void FollowFrameSize();
    void ConnectMouse(GtkWidget* widget);
    bool HandleMouse(GtkWidget* widget, const GdkEvent* event);
    bool HandleKey(const GdkEventKey* event);

    Host& host;
    GtkWidget* window = nullptr;
    GtkWidget* overlay = nullptr;
    GtkWidget* frameArea = nullptr;
    GtkWidget* viewsArea = nullptr;
    /// Puts the web view into screenshots, which are drawn apart from the window.
    WebViewPicture* webViewPicture = nullptr;
    /// Owned by the web game view, which outlives the window.
    WebKitPage* webPage = nullptr;
    FrameSize shownSize{0, 0};
    bool fingerDown = false;
    // A press that a view of the device took, such as a game's page: its release counts as a click too.
    bool viewPressed = false;
    std::chrono::steady_clock::time_point nextFrameTime;
};

} // namespace host
