/*
 * Shows a game's page in a WebKitGTK view and links it both ways with `WebGameView`. Loads,
 * deliveries and reads go in as addresses and scripts; messages, load events and the renderer's
 * end come back as signals, which are passed on to the view. WebKit answers reads and snapshots
 * later, so those methods run the main loop until their callback has set `done`. Other events are
 * handled meanwhile and may take the widget down, which is why `webView` is tested again after a
 * wait. A null `webView` means that no page is up, and the next load makes one. As with all GTK
 * work, the calls belong on the main loop's thread.
 */
#include "host/window/WebKitPage.h"

#include "engine/base/Clock.h"
#include "host/Cairo.h"
#include "host/window/Window.h"

#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace host {
namespace {

// A page posts to it as `window.webkit.messageHandlers.nativeGame.postMessage(text)`.
constexpr const char* kChannel = "nativeGame";

// Passes on strings alone; a page that posts an object or a number is not heard. The value belongs
// to `result` and is not released here, but the text is a copy that must be freed.
void OnMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, WebGameView* view) {
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    if (!jsc_value_is_string(value)) return;
    gchar* text = jsc_value_to_string(value);
    view->FromPage(text);
    g_free(text);
}

// The key of a mark kept on the web view object itself, so that it goes away with that view.
constexpr const char* kLoadFailed = "sunnycove-load-failed";

// A failed load is finished too: it is reported once, as a failure. Until a load commits, the document before it is
// still the one that hears and speaks, whoever started the load.
void OnLoadChanged(WebKitWebView* webView, WebKitLoadEvent event, WebGameView* view) {
    // Without this, a failure would also silence the finish of the next load that succeeds.
    if (event == WEBKIT_LOAD_STARTED) g_object_set_data(G_OBJECT(webView), kLoadFailed, nullptr);
    if (event == WEBKIT_LOAD_COMMITTED) view->PageCommitted();
    if (event == WEBKIT_LOAD_FINISHED && !g_object_get_data(G_OBJECT(webView), kLoadFailed)) view->PageLoaded();
}

// WebKit signals the failure before it signals the same load as finished, so the mark is there in
// time for `OnLoadChanged`. FALSE leaves the rest of the error handling to WebKit.
gboolean OnLoadFailed(WebKitWebView* webView, WebKitLoadEvent, gchar*, GError*, WebGameView* view) {
    g_object_set_data(G_OBJECT(webView), kLoadFailed, GINT_TO_POINTER(1));
    view->PageFailed();
    return FALSE;
}

WebGameView::RendererEnd EndOf(WebKitWebProcessTerminationReason reason) {
    switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED: return WebGameView::RendererEnd::Crashed;
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT: return WebGameView::RendererEnd::OverMemoryLimit;
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API: return WebGameView::RendererEnd::EndedByHost;
    }
    // Reached only by a reason outside the three above, which counts as a crash.
    return WebGameView::RendererEnd::Crashed;
}

// How long `PaintOver` waits for a picture before it cancels the request.
constexpr guint kSnapshotSeconds = 5;

// Lives on the stack of `PaintOver`, which must not return before `OnSnapshot` has written to it.
struct PendingSnapshot {
    CairoSurface picture{nullptr, &cairo_surface_destroy};
    GCancellable* cancellable = g_cancellable_new();
    bool done = false;

    ~PendingSnapshot() { g_object_unref(cancellable); }
};

// A failed or cancelled request gives a null surface. `done` is set even then, as the waiting loop
// has no other way out.
void OnSnapshot(GObject* webView, GAsyncResult* result, gpointer pending) {
    auto* snapshot = static_cast<PendingSnapshot*>(pending);
    snapshot->picture.reset(webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(webView), result, nullptr));
    snapshot->done = true;
}

// The answer to one script. `text` stays empty when the script fails or gives something other than
// a string, such as null.
struct PendingText {
    std::optional<std::string> text;
    bool done = false;
};

void OnText(GObject* webView, GAsyncResult* result, gpointer pending) {
    auto* reading = static_cast<PendingText*>(pending);
    if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(webView), result, nullptr)) {
        if (jsc_value_is_string(value)) {
            gchar* text = jsc_value_to_string(value);
            reading->text = text;
            g_free(text);
        }
        // The finish call hands over a reference to the value, which is released whatever its
        // type.
        g_object_unref(value);
    }
    reading->done = true;
}

/// The app's clock less the system's: zero until a moment is set or time is made to pass.
std::int64_t ClockOffset() {
    // With the app's clock one hour ahead, this gives about 3600000.
    const auto system = std::chrono::system_clock::now().time_since_epoch();
    return engine::Clock::Milliseconds() - std::chrono::duration_cast<std::chrono::milliseconds>(system).count();
}

// Reading the two clocks one after the other is not instant, least of all on a busy machine; moves of the app's
// clock are whole seconds or more.
constexpr std::int64_t kClockTolerance = 500;

/// Runs before a page's own scripts: its `Date` reads the system's time moved by `window.deviceClockOffset`
/// milliseconds, so that the stamps of its messages follow on from the app's.
std::string ClockScript(std::int64_t offset) {
    // `now` looks up the offset at each call, so a running page follows a new value without a
    // reload. Only a `Date` made without arguments is moved: `new Date(0)` is still the epoch.
    // Called without `new` it returns a string, as the built-in does, and the shared prototype
    // keeps `instanceof` and the date methods working.
    return "(() => {\n"
           "    const SystemDate = Date;\n"
           "    window.deviceClockOffset = " +
           std::to_string(offset) +
           ";\n"
           "    const now = () => SystemDate.now() + window.deviceClockOffset;\n"
           "    function DeviceDate(...parts) {\n"
           "        if (!new.target) return new SystemDate(now()).toString();\n"
           "        return parts.length ? new SystemDate(...parts) : new SystemDate(now());\n"
           "    }\n"
           "    DeviceDate.prototype = SystemDate.prototype;\n"
           "    DeviceDate.now = now;\n"
           "    DeviceDate.parse = SystemDate.parse;\n"
           "    DeviceDate.UTC = SystemDate.UTC;\n"
           "    window.Date = DeviceDate;\n"
           "})();\n";
}

} // namespace

WebKitPage::WebKitPage(Window& window, WebGameView& view, std::filesystem::path storage)
    : window(window), view(view), storage(std::move(storage)) {}

WebKitPage::~WebKitPage() {
    // The view goes before the context that it runs in.
    Destroy();
    if (context) g_object_unref(context);
}

// Made at the first view and kept for those after it, so that they share one store of site data
// below `storage`. The context holds its own reference to the manager.
WebKitWebContext* WebKitPage::Context() {
    if (context) return context;
    const std::string data = storage.string();
    const std::string cache = (storage / "cache").string();
    WebKitWebsiteDataManager* manager = webkit_website_data_manager_new("base-data-directory", data.c_str(),
                                                                        "base-cache-directory", cache.c_str(), nullptr);
    context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    return context;
}

void WebKitPage::MakeWebView() {
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // Connected before the channel is registered, so that no message can arrive unheard.
    g_signal_connect(content, (std::string("script-message-received::") + kChannel).c_str(), G_CALLBACK(OnMessage),
                     &view);
    webkit_user_content_manager_register_script_message_handler(content, kChannel);
    // The context and the content manager can be given only while the view is being made, hence
    // `g_object_new` with properties.
    webView = GTK_WIDGET(
        g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", Context(), "user-content-manager", content, nullptr));
    g_object_unref(content);
    // The clock script has to be in place before the first load, since it is injected only as a
    // document starts.
    clockOffset = ClockOffset();
    SetClockScript();
    g_signal_connect(webView, "load-changed", G_CALLBACK(OnLoadChanged), &view);
    g_signal_connect(webView, "load-failed", G_CALLBACK(OnLoadFailed), &view);
    g_signal_connect(webView, "web-process-terminated", G_CALLBACK(&WebKitPage::OnRendererGone), this);
    g_signal_connect(webView, "destroy", G_CALLBACK(&WebKitPage::OnViewDestroyed), this);
    // The view sits at the bottom of the frame, below the native HUD's height.
    gtk_widget_set_halign(webView, GTK_ALIGN_START);
    gtk_widget_set_valign(webView, GTK_ALIGN_END);
    window.Embed(webView);
}

void WebKitPage::OnRendererGone(WebKitWebView*, WebKitWebProcessTerminationReason reason, WebKitPage* page) {
    page->view.RendererGone(EndOf(reason));
}

// The window takes its children with it when it closes first. A view taken down may outlive this call, held by the
// engine until its process is gone: from now on it speaks for no page.
void WebKitPage::OnViewDestroyed(GtkWidget* gone, WebKitPage* page) {
    g_signal_handlers_disconnect_by_data(gone, page);
    // Every method tests this pointer, so after the window has closed their calls do nothing.
    page->webView = nullptr;
}

// Swaps the script for one with the present offset. It is the only user script added here, so
// removing all of them loses nothing else. Documents that start later get it, in every frame; the
// one already running does not, and `FollowClock` tells it separately.
void WebKitPage::SetClockScript() {
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(WEBKIT_WEB_VIEW(webView));
    webkit_user_content_manager_remove_all_scripts(content);
    WebKitUserScript* script =
        webkit_user_script_new(ClockScript(clockOffset).c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
}

void WebKitPage::FollowClock() {
    if (!webView) return;
    const std::int64_t offset = ClockOffset();
    // Compared with the offset last applied, not last measured, so slow drift adds up until it
    // counts. From an offset of 0, a reading of 120 changes nothing, while 60000 is taken over.
    if (std::llabs(offset - clockOffset) < kClockTolerance) return;
    clockOffset = offset;
    SetClockScript();
    RunScript("window.deviceClockOffset = " + std::to_string(offset) + ";");
}

// The clock and the size are settled before the load begins, so that the page's first scripts and
// layout already find them. A view kept from an earlier page may have been hidden, hence the show
// at the end.
void WebKitPage::Load(const std::string& address, int width, int height) {
    if (!webView) MakeWebView();
    FollowClock();
    Resize(width, height);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(webView), address.c_str());
    gtk_widget_show(webView);
}

void WebKitPage::SetVisible(bool visible) {
    if (webView) gtk_widget_set_visible(webView, visible);
}

// With the alignments set in `MakeWebView`, the widget is not stretched to fill its place, so the
// requested size is the one it gets.
void WebKitPage::Resize(int width, int height) {
    if (webView) gtk_widget_set_size_request(webView, width, height);
}

// May be called again, or after the window has destroyed the widget: without a view it does
// nothing.
void WebKitPage::Destroy() {
    if (!webView) return;
    // A page taken down hears "pagehide" first, as a browser's page does when it is left: its engine process may run
    // its script on for a while after the view has gone, when nothing that it says reaches the app any more.
    RunScript("window.dispatchEvent(new Event('pagehide'));");
    gtk_widget_destroy(webView);
    webView = nullptr;
}

void WebKitPage::Reload() {
    if (webView) webkit_web_view_reload(WEBKIT_WEB_VIEW(webView));
}

// JSON quoting makes the text a JavaScript string literal, so quotes and line breaks in it cannot
// end the string early: {"a":1} is written as "{\"a\":1}" and the page gets back the text, not an
// object.
void WebKitPage::Deliver(const std::string& text) {
    RunScript("window.dispatchEvent(new MessageEvent('message', {data: " + Json::valueToQuotedString(text.c_str()) +
              "}));");
}

void WebKitPage::PaintOver(cairo_t* canvas, GtkWidget* frame) const {
    if (!webView || !gtk_widget_get_visible(webView) || !gtk_widget_get_mapped(webView)) return;
    // The web view draws in another process: its picture is only to be had by asking it, and waiting.
    // A renderer that hangs is given up on, and the shot goes without the page.
    PendingSnapshot snapshot;
    // Cancelling makes WebKit call `OnSnapshot` with an error, and that ends the loop below.
    const guint timeout = g_timeout_add_seconds(
        kSnapshotSeconds,
        [](gpointer cancellable) {
            g_cancellable_cancel(static_cast<GCancellable*>(cancellable));
            return G_SOURCE_REMOVE;
        },
        snapshot.cancellable);
    webkit_web_view_get_snapshot(WEBKIT_WEB_VIEW(webView), WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE,
                                 snapshot.cancellable, &OnSnapshot, &snapshot);
    while (!snapshot.done) g_main_context_iteration(nullptr, true);
    // A timer that fired has already removed itself by its return value; only one still waiting
    // may be removed here.
    if (!g_cancellable_is_cancelled(snapshot.cancellable)) g_source_remove(timeout);
    // The view may have been destroyed while the loop ran, and its position is needed next.
    if (!snapshot.picture || !webView) return;

    int left = 0;
    int top = 0;
    gtk_widget_translate_coordinates(webView, frame, 0, 0, &left, &top);
    const CairoState state(canvas);
    cairo_set_source_surface(canvas, snapshot.picture.get(), left, top);
    cairo_paint(canvas);
}

// Does not wait: without a callback, the script's result and its errors are dropped. The script
// runs in the page's own world, where it sees the page's `window`.
void WebKitPage::RunScript(const std::string& script) {
    if (!webView) return;
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(webView), script.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
}

std::vector<EnginePoint> WebKitPage::FindControls() {
    if (!webView || !gtk_widget_get_mapped(webView)) return {};
    // What a finger could press: shown, enabled, and the topmost thing at its own centre.
    static const char* const kScript =
        "(() => { const found = [];"
        " for (const e of document.querySelectorAll('button, a[href], input, select, textarea, [onclick],"
        " [role=\"button\"]')) {"
        "  const box = e.getBoundingClientRect(); const x = box.left + box.width / 2, y = box.top + box.height / 2;"
        "  if (e.disabled || box.width < 2 || box.height < 2 || x < 0 || y < 0 || x >= innerWidth"
        " || y >= innerHeight) continue;"
        "  const top = document.elementFromPoint(x, y); if (top && (top === e || e.contains(top))) found.push(x, y);"
        " } return JSON.stringify(found); })()";
    // Filled by `OnText` while the loop below runs, so it must stay alive until `done`.
    PendingText reading;
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(webView), kScript, -1, nullptr, nullptr, nullptr, &OnText,
                                        &reading);
    while (!reading.done) g_main_context_iteration(nullptr, true);
    Json::Value numbers;
    if (!webView || !reading.text || !Json::Reader().parse(*reading.text, numbers, false) || !numbers.isArray()) {
        return {};
    }
    // The script measures from the web view's corner; adding the view's place in the frame area
    // gives frame pixels.
    int left = 0;
    int top = 0;
    gtk_widget_translate_coordinates(webView, window.GetFrameArea(), 0, 0, &left, &top);
    std::vector<EnginePoint> controls;
    // The list is flat, x then y. With the view at 0, 300, the answer [40,20,100,20] gives the
    // points 40, 320 and 100, 320. An empty list gives none.
    for (Json::ArrayIndex index = 0; index + 1 < numbers.size(); index += 2) {
        controls.push_back({numbers[index].asFloat() + static_cast<float>(left),
                            numbers[index + 1].asFloat() + static_cast<float>(top)});
    }
    return controls;
}

// Makes the same test as `FindControls` for one element, whatever its kind. The script answers
// null for an element that is missing, disabled, hidden, under 2 pixels in size, off the view or
// covered, and that becomes none.
std::optional<EnginePoint> WebKitPage::FindElement(const std::string& elementId) {
    if (!webView || !gtk_widget_get_mapped(webView)) return std::nullopt;
    const std::optional<std::string> text =
        Evaluate("(() => { const e = document.getElementById(" + Json::valueToQuotedString(elementId.c_str()) +
                 "); if (!e || e.disabled || e.hidden) return null; const box = e.getBoundingClientRect();"
                 " const x = box.left + box.width / 2, y = box.top + box.height / 2;"
                 " if (box.width < 2 || box.height < 2 || x < 0 || y < 0 || x >= innerWidth || y >= innerHeight)"
                 " return null; const top = document.elementFromPoint(x, y);"
                 " return top && (top === e || e.contains(top)) ? JSON.stringify([x, y]) : null; })()");
    Json::Value centre;
    if (!webView || !text || !Json::Reader().parse(*text, centre, false) || !centre.isArray() || centre.size() != 2) {
        return std::nullopt;
    }
    int left = 0;
    int top = 0;
    gtk_widget_translate_coordinates(webView, window.GetFrameArea(), 0, 0, &left, &top);
    return EnginePoint{centre[0].asFloat() + static_cast<float>(left), centre[1].asFloat() + static_cast<float>(top)};
}

// A missing element gives none, but an element without text gives an empty string.
std::optional<std::string> WebKitPage::ReadText(const std::string& elementId) {
    return Evaluate("(() => { const element = document.getElementById(" + Json::valueToQuotedString(elementId.c_str()) +
                    "); return element ? element.textContent : null; })()");
}

// An image that failed to load has a natural width of 0 and counts as none. Only the last part of
// the path is returned, without the query: /img/card7.png?v=2 gives card7.png.
std::optional<std::string> WebKitPage::ReadPicture(const std::string& elementId) {
    return Evaluate("(() => { const element = document.getElementById(" + Json::valueToQuotedString(elementId.c_str()) +
                    "); if (!element || element.hidden || !element.complete || !element.naturalWidth) return null;"
                    " return new URL(element.src).pathname.split(\"/\").pop(); })()");
}

// Turns WebKit's later answer into a plain return value. Anything but a string comes back as none,
// so scripts use null to say that there is nothing. The loop handles other events too, so a caller
// that uses `webView` afterwards must test it again.
std::optional<std::string> WebKitPage::Evaluate(const std::string& script) {
    if (!webView) return std::nullopt;
    PendingText reading;
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(webView), script.c_str(), -1, nullptr, nullptr, nullptr,
                                        &OnText, &reading);
    while (!reading.done) g_main_context_iteration(nullptr, true);
    return reading.text;
}

} // namespace host
