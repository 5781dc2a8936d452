/*
 * Puts the game on a GTK screen and turns what GTK reports into calls on the host. The constructor
 * stacks the widgets and connects their signals. After that, `NextFrame` drives everything: it
 * handles pending GTK events until the frame is due, runs one host frame and queues a redraw, and
 * the draw handlers then have the host paint during a later round of events. Mouse events from the
 * frame and from embedded widgets meet in `HandleMouse`, where the press decides who gets the
 * whole gesture.
 */
#include "host/window/Window.h"

#include "engine/app/Renderer.h"
#include "engine/base/Clock.h"
#include "host/views/Browser.h"
#include "host/views/WebGameView.h"
#include "host/window/WebKitPage.h"

#include <stdexcept>
#include <thread>

namespace host {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// A sixtieth of a second, rounded to a whole microsecond; it is both the real pace and the step of
// the frame clock.
constexpr auto kFrameTime = 16'667us;

// `Argument` is named at each call, since it cannot be deduced from a lambda; it has to match what
// GTK passes for that signal, because `G_CALLBACK` drops the type check.
template <class Argument>
void Connect(GtkWidget* widget, const char* signal, Window* window,
             gboolean (*handler)(GtkWidget*, Argument*, Window*)) {
    g_signal_connect(widget, signal, G_CALLBACK(handler), window);
}

} // namespace

/// The web view in a screenshot: the window shows the page itself, but a shot paints the frame and the native views
/// apart from it, so the page goes in as a picture between them.
class WebViewPicture : public Component {
public:
    WebViewPicture(const WebKitPage& page, GtkWidget* frame) : page(&page), frame(frame) {}

    Depth GetDepth() const override { return Depth::WebView; }
    void Draw(cairo_t* canvas) const override {
        if (page) page->PaintOver(canvas, frame);
    }
    /// The window is closing, and its widgets with it.
    void Forget() { page = nullptr; }

private:
    // Null once the window is closing; `Draw` then paints nothing and leaves `frame` alone.
    const WebKitPage* page;
    GtkWidget* frame;
};

Window::Window(Host& host) : host(host), nextFrameTime(SteadyClock::now()) {
    // The core writes numbers with printf, and a decimal comma would corrupt them.
    gtk_disable_setlocale();
    if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("cannot open a display; try --headless");
    // The launcher answers with an empty string on success and with the reason on failure.
    host.Find<Browser>()->SetLauncher([](const std::string& url) -> std::string {
        GError* error = nullptr;
        if (gtk_show_uri_on_window(nullptr, url.c_str(), GDK_CURRENT_TIME, &error)) return {};
        std::string reason =
            std::string("no program here would open it") + (error ? std::string(" (") + error->message + ")" : "");
        g_clear_error(&error);
        return reason;
    });

    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Sunny Cove");
    // A window that cannot be resized takes its size from its content, so the size request in
    // `FollowFrameSize` sets the window's size too.
    gtk_window_set_resizable(GTK_WINDOW(window), false);
    overlay = gtk_overlay_new();
    frameArea = gtk_drawing_area_new();
    viewsArea = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0); // has no input window, so clicks fall through it
    gtk_container_add(GTK_CONTAINER(window), overlay);
    gtk_container_add(GTK_CONTAINER(overlay), frameArea);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), viewsArea);
    gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(overlay), viewsArea, true);

    Connect<cairo_t>(frameArea, "draw", this, [](GtkWidget*, cairo_t* canvas, Window* self) -> gboolean {
        self->host.PaintEngineFrame(canvas);
        return true;
    });
    Connect<cairo_t>(viewsArea, "draw", this, [](GtkWidget*, cairo_t* canvas, Window* self) -> gboolean {
        self->host.PaintComponents(canvas, Depth::NativeViews);
        return true;
    });
    Connect<GdkEventKey>(window, "key-press-event", this, [](GtkWidget*, GdkEventKey* event, Window* self) -> gboolean {
        return self->HandleKey(event);
    });
    Connect<GdkEventWindowState>(window, "window-state-event", this,
                                 [](GtkWidget*, GdkEventWindowState* event, Window* self) -> gboolean {
                                     // False lets GTK go on with its own handling of the state
                                     // change.
                                     self->host.SetInBackground(event->new_window_state & GDK_WINDOW_STATE_ICONIFIED);
                                     return false;
                                 });
    Connect<GdkEvent>(window, "delete-event", this, [](GtkWidget*, GdkEvent*, Window* self) -> gboolean {
        // True keeps GTK from destroying the window here: closing only asks the host to quit, and
        // the widgets live until the destructor.
        self->host.RequestQuit();
        return true;
    });
    ConnectMouse(frameArea);
    if (auto* webGame = host.Find<WebGameView>()) {
        // The raw pointer and the picture's reference are taken before the move, which hands the
        // page to the web game view.
        auto page = std::make_unique<WebKitPage>(*this, *webGame, host.GetWebDirectory());
        webPage = page.get();
        webViewPicture = &host.Add<WebViewPicture>(*page, frameArea);
        webGame->SetPage(std::move(page));
    }

    FollowFrameSize();
    gtk_widget_show_all(window);
    if (host.GetOptions().frameClock) engine::Clock::SetFrozen(true);
}

Window::~Window() {
    // The picture was added to the host, so it can still be asked to draw after the widgets are
    // gone.
    if (webViewPicture) webViewPicture->Forget();
    gtk_widget_destroy(window);
}

void Window::NextFrame() {
    WaitForNextFrame();
    // The clock moves before the host runs, so the frame already sees its own time; the page
    // follows afterwards, with any change the frame made to the clock.
    if (host.GetOptions().frameClock) engine::Clock::Advance(kFrameTime);
    host.RunFrame(true);
    if (webPage) webPage->FollowClock();
    FollowFrameSize();
    gtk_widget_queue_draw(overlay);
}

void Window::Embed(GtkWidget* widget) {
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), widget);
    // New overlays land on top, so the widget is moved to the bottom of them: [views, widget]
    // becomes [widget, views]. The frame is the overlay's main child and is not counted.
    gtk_overlay_reorder_overlay(GTK_OVERLAY(overlay), widget, 0);
    ConnectMouse(widget);
}

void Window::WaitForNextFrame() {
    // Bounded, so that a page which repaints without pause cannot starve the game.
    constexpr int kEventsPerPass = 50;
    if (host.GetOptions().frameClock && host.GetOptions().fastFrames) {
        // The clock moves by the frame, so nothing is gained by waiting: only what the window has to do is done.
        for (int handled = 0; handled < kEventsPerPass && gtk_events_pending(); ++handled) gtk_main_iteration_do(false);
        return;
    }
    // Runs at least once, so a late frame still handles events; sleeping at most 1 ms at a time
    // keeps input prompt.
    do {
        for (int handled = 0; handled < kEventsPerPass && gtk_events_pending(); ++handled) gtk_main_iteration_do(false);
        std::this_thread::sleep_until(std::min(nextFrameTime, SteadyClock::now() + 1ms));
    } while (SteadyClock::now() < nextFrameTime);
    // A small delay is caught up and a long one dropped: with a frame due at 100 ms, finishing at
    // 105 makes the next due at about 116.7, but finishing at 130 makes it due at 130, with no
    // burst of missed frames.
    nextFrameTime = std::max(nextFrameTime + kFrameTime, SteadyClock::now());
}

void Window::FollowFrameSize() {
    if (shownSize == host.GetFrameSize()) return;
    shownSize = host.GetFrameSize();
    gtk_widget_set_size_request(frameArea, shownSize.width, shownSize.height);
}

void Window::ConnectMouse(GtkWidget* widget) {
    gtk_widget_add_events(widget, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_BUTTON1_MOTION_MASK);
    // GTK emits "event" ahead of the specific signals, so a true answer keeps the mouse event from
    // the widget's own handlers, such as a web page's.
    Connect<GdkEvent>(widget, "event", this, [](GtkWidget* source, GdkEvent* event, Window* self) -> gboolean {
        return self->HandleMouse(source, event);
    });
}

bool Window::HandleMouse(GtkWidget* widget, const GdkEvent* event) {
    double x = 0;
    double y = 0;
    if (!gdk_event_get_coords(event, &x, &y)) return false;
    int left = 0;
    int top = 0;
    // Finds the widget's origin in frame pixels: at origin (100, 40), an event at (5, 6) becomes
    // the point (105, 46).
    gtk_widget_translate_coordinates(widget, frameArea, 0, 0, &left, &top);
    const EnginePoint point{static_cast<float>(x + left), static_cast<float>(y + top)};

    if (event->type == GDK_BUTTON_PRESS && event->button.button == GDK_BUTTON_PRIMARY) {
        const Component* owner = host.ComponentAt(point);
        // On an embedded widget the game takes the press only if a component above the web view's
        // depth lies there. The choice holds until release, wherever the pointer moves.
        fingerDown = widget == frameArea || (owner && owner->GetDepth() > Depth::WebView);
        viewPressed = !fingerDown;
        if (fingerDown) host.Touch(TouchPhase::Began, point);
        return fingerDown;
    }
    // The click is counted, but the release still returns false below, so the widget that got the
    // press gets its release as well.
    if (viewPressed && event->type == GDK_BUTTON_RELEASE && event->button.button == GDK_BUTTON_PRIMARY) {
        viewPressed = false;
        host.CountClick();
    }
    if (!fingerDown) return false;
    if (event->type == GDK_MOTION_NOTIFY) host.Touch(TouchPhase::Moved, point);
    if (event->type == GDK_BUTTON_RELEASE && event->button.button == GDK_BUTTON_PRIMARY) {
        fingerDown = false;
        host.Touch(TouchPhase::Ended, point);
        host.CountClick();
        // A click that gave a text field the keyboard gives the window the keys, as a phone's keyboard would open.
        if (engine::renderer::IsKeyboardVisible()) gtk_window_present(GTK_WINDOW(window));
    }
    return true;
}

bool Window::HandleKey(const GdkEventKey* event) {
    if (event->keyval == GDK_KEY_Escape) {
        host.PressBack();
        return true;
    }
    // Without a text field open, keys other than Escape stay with GTK, which passes them to the
    // focused widget.
    if (!engine::renderer::IsKeyboardVisible()) return false;

    const gunichar character = gdk_keyval_to_unicode(event->keyval);
    if (event->keyval == GDK_KEY_BackSpace) {
        host.PressBackspace();
    } else if (event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter) {
        host.TypeText("\n");
    } else if (g_unichar_isprint(character)) {
        char bytes[6];
        // The bytes carry no terminating null, so the returned length bounds the string: "é" gives
        // 2.
        host.TypeText(std::string(bytes, g_unichar_to_utf8(character, bytes)));
    }
    // Keys that type nothing, such as the arrows, are swallowed too while the keyboard is open.
    return true;
}

} // namespace host

/// What the program looks up when it opens the window.
extern "C" host::FrameSource* SunnyCoveOpenWindow(host::Host& host) { return new host::Window(host); }
