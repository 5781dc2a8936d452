#pragma once

#include "engine/base/Geometry.h"
#include "host/Component.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

class Host;
class PageServer;

/// The game's web view, the state behind the Java class `NativeWebGameScreen`. The window gives it a real page to
/// drive; without one (headless) there is no view, but the page is still fetched, its load reported, and messages go
/// both ways: the app's are kept in order, and a journey posts the page's. Only the messages of the page's current
/// load are kept, and of those the newest, so that a long play holds a bounded number: a new page, a reload and a
/// navigation of the page's own each start with none.
class WebGameView : public Component {
public:
    /// How many of the messages that a page got, and of those that it sent, it keeps: the newest.
    static constexpr std::size_t kKeptMessages = 1000;

    /// The kept messages that a page got after a point in the run, and how many the pages of the run got in all.
    struct Deliveries {
        std::vector<std::string> texts;
        std::size_t total = 0;
    };

    /// A page in a real web view.
    class Page {
    public:
        virtual ~Page() = default;
        virtual void Load(const std::string& address, int width, int height) = 0;
        virtual void SetVisible(bool visible) = 0;
        virtual void Resize(int width, int height) = 0;
        virtual void Destroy() = 0;
        virtual void Reload() = 0;
        /// Delivers a message as the page's "message" event, its text unchanged.
        virtual void Deliver(const std::string& text) = 0;
        virtual void RunScript(const std::string& script) = 0;
        /// The text of the page's element of that id, once the page has given it; none without such an element.
        virtual std::optional<std::string> ReadText(const std::string& elementId) = 0;
        /// The file name of the picture that the page's image element of that id shows; none while it is hidden or
        /// has not loaded, and without such an element.
        virtual std::optional<std::string> ReadPicture(const std::string& elementId) = 0;
        /// The centres of the page's shown controls that a finger could press (its buttons, links, fields and
        /// anything with a click handler), in frame pixels.
        virtual std::vector<EnginePoint> FindControls() { return {}; }
        /// The centre of the page's element of that id, in frame pixels, while a finger could press it (shown,
        /// enabled, and the topmost thing at its centre); none otherwise.
        virtual std::optional<EnginePoint> FindElement(const std::string& /*elementId*/) { return std::nullopt; }
    };

    /// Which native callbacks a view reports to; set by the mode calls, and reset by every new view.
    enum class Mode { Game, Lounge, LoyaltyMall };

    /// Why the page's renderer ended, as the web engine tells it. A renderer killed from outside counts as crashed.
    enum class RendererEnd { Crashed, OverMemoryLimit, EndedByHost };

    WebGameView(Host& host, PageServer& pages);
    ~WebGameView() override;

    /// From the window, before the first view.
    void SetPage(std::unique_ptr<Page> page);

    // The Java methods
    void Create(const std::string& address, int width, int height);
    void SetVisible(bool visible);
    void Destroy();
    void Reload();
    void Resize(int width, int height);
    void Post(const std::string& text);
    void RunScript(const std::string& script);
    /// The text of an element of the page on show, as its web view draws it; none headless, where no page runs.
    std::optional<std::string> ReadText(const std::string& elementId) const;
    /// The picture that an image of the page on show draws, by its file name; none headless.
    std::optional<std::string> ReadPicture(const std::string& elementId) const;
    /// The page's own controls on show, as `Page::FindControls` finds them; none headless.
    std::vector<EnginePoint> FindControls() const;
    /// The page's element of that id while a finger could press it, as `Page::FindElement` finds it; none headless.
    std::optional<EnginePoint> FindElement(const std::string& elementId) const;
    /// Whether a real web view shows the pages, as in the window.
    bool HasRealPage() const { return page != nullptr; }
    /// Whether the page on show has loaded since it was made or last reloaded.
    bool IsLoaded() const { return exists && loaded; }
    void SetMode(Mode mode) { nextMode = mode; }
    /// Whose callbacks the view on show reports to.
    Mode GetMode() const { return mode; }

    // From the page, on any thread
    void FromPage(const std::string& text);
    void PageLoaded();
    void PageFailed();
    /// A load has put a new document on show in the real view: the app's, or one that the page started itself.
    void PageCommitted();
    /// The game hears of every end alike, as from a phone's web view, and the lounge as of a web view out of memory;
    /// the log says which end it was.
    void RendererGone(RendererEnd end);

    bool Exists() const { return exists; }
    bool IsVisible() const { return exists && visible; }
    /// As the view was asked to load it, and after the move to the page server's port.
    const std::string& GetAddress() const { return address; }
    const std::string& GetServedAddress() const { return servedAddress; }
    /// The kept messages and scripts delivered to the page on show since its latest load, oldest first.
    std::vector<std::string> GetDelivered() const;
    /// Those kept of the page on show that came after the first `count` messages and scripts of the run. A reader that
    /// passes the total it was last given reads no message twice, however many were dropped meanwhile.
    Deliveries GetDeliveredSince(std::size_t count) const;
    /// How many messages and scripts the pages of the run got, those no longer kept included.
    std::size_t CountDelivered() const;
    /// The kept messages of the page on show that reached the core, oldest first.
    std::vector<std::string> GetSent() const;
    int GetLoads() const { return loads; }
    /// How the renderer of the latest page ended ("crashed", "over its memory limit", "ended by the host"); empty
    /// while it lives.
    std::string GetRendererEnd() const { return rendererEnd; }
    bool IsBusy() const override { return *headlessFetches > 0; }
    /// While a game or the lounge is on show, the back key is the HUD's back button, which asks the page to let the
    /// player go; the loyalty mall's screen answers the key itself.
    bool HandleBackKey() override;

private:
    void FetchHeadless();
    void KeepDelivered(const std::string& text);
    /// What went to and came from the document before is not the new document's; the running count goes on.
    void ForgetMessages();

    Host& host;
    PageServer& pages;
    std::unique_ptr<Page> page;
    Mode nextMode = Mode::Game;
    Mode mode = Mode::Game;
    bool exists = false;
    bool visible = false;
    std::string address;
    std::string servedAddress;
    int loads = 0;
    bool loaded = false;
    std::string rendererEnd;
    /// Tells a headless fetch whose view has gone that it is too late.
    std::shared_ptr<int> generation = std::make_shared<int>(0);
    /// Headless fetches still on their threads; shared with them, as they may outlive the view.
    std::shared_ptr<std::atomic<int>> headlessFetches = std::make_shared<std::atomic<int>>(0);

    mutable std::mutex messagesMutex;
    std::deque<std::string> delivered;
    /// Of every page of the run, those no longer kept included.
    std::size_t deliveredCount = 0;
    std::deque<std::string> sent;
};

} // namespace host
