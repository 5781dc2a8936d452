#include "host/views/WebGameView.h"

#include "engine/base/Log.h"
#include "host/Host.h"
#include "host/views/PageServer.h"
#include "jni/LoyaltyMallWebViewActivityJni.h"
#include "jni/NativeWebGameScreenJni.h"
#include "jni/VLSActivityJni.h"

#include <httplib.h>

#include <algorithm>
#include <thread>

namespace host {
namespace {

constexpr const char* kLoopbackOrigin = "http://127.0.0.1:";
constexpr const char* kBackButton = "BackButton";

void Keep(std::deque<std::string>& messages, const std::string& text) {
    messages.push_back(text);
    if (messages.size() > WebGameView::kKeptMessages) messages.pop_front();
}

const char* NameOf(WebGameView::RendererEnd end) {
    switch (end) {
    case WebGameView::RendererEnd::Crashed: return "crashed";
    case WebGameView::RendererEnd::OverMemoryLimit: return "over its memory limit";
    case WebGameView::RendererEnd::EndedByHost: return "ended by the host";
    }
    return "ended";
}

} // namespace

WebGameView::WebGameView(Host& host, PageServer& pages) : host(host), pages(pages) {}

WebGameView::~WebGameView() = default;

void WebGameView::SetPage(std::unique_ptr<Page> realPage) { page = std::move(realPage); }

// On a phone the web view on show holds the keys, and the activity hands its back key to the game as a press of the
// HUD's back button, even where the game hides the HUD, as a bingo room does.
bool WebGameView::HandleBackKey() {
    if (!IsVisible() || mode == Mode::LoyaltyMall) return false;
    velisto::activity::ButtonHitCallback(kBackButton);
    return true;
}

void WebGameView::Create(const std::string& newAddress, int width, int height) {
    mode = nextMode;
    nextMode = Mode::Game;
    exists = true;
    visible = true;
    loaded = false;
    address = newAddress;
    servedAddress = pages.ServedAddress(newAddress);
    generation = std::make_shared<int>(0);
    rendererEnd.clear();
    ForgetMessages();
    pages.SetPageOnShow(servedAddress);
    if (page) {
        page->Load(servedAddress, width, height);
    } else {
        FetchHeadless();
    }
}

void WebGameView::FetchHeadless() {
    // Outside addresses cannot be reached from here: such a page counts as loaded, as it would on a phone.
    if (!servedAddress.starts_with(kLoopbackOrigin)) return host.Post([this] { PageLoaded(); });
    const std::weak_ptr<int> current = generation;
    const std::string target = servedAddress.substr(servedAddress.find('/', std::string(kLoopbackOrigin).size()));
    const int port = pages.GetPort();
    // Counted until the load is posted, so that headless frames do not run past a fetch on a loaded machine.
    const std::shared_ptr<std::atomic<int>> fetches = headlessFetches;
    ++*fetches;
    std::thread([this, current, target, port, fetches] {
        const auto done = [&fetches] { --*fetches; };
        httplib::Client client("127.0.0.1", port);
        const httplib::Result result = client.Get(target);
        const bool found = result && result->status == 200;
        if (!found) engine::Log("the page %s did not load", target.c_str());
        if (current.expired()) return done();
        host.Post([this, current, found] {
            if (current.expired()) return;
            found ? PageLoaded() : PageFailed();
        });
        done();
    }).detach();
}

void WebGameView::SetVisible(bool shown) {
    visible = shown;
    pages.SetPageOnShow(IsVisible() ? std::optional<std::string>(servedAddress) : std::nullopt);
    if (page && exists) page->SetVisible(shown);
}

void WebGameView::Destroy() {
    pages.SetPageOnShow(std::nullopt);
    if (page && exists) page->Destroy();
    exists = false;
    generation.reset();
}

void WebGameView::Reload() {
    if (!exists) return;
    loaded = false;
    // A real view says when the new document has taken the old one's place.
    if (page) return page->Reload();
    rendererEnd.clear();
    ForgetMessages();
    // As a real view stops a load that a reload overtakes, the fetch still under way no longer reports.
    generation = std::make_shared<int>(0);
    FetchHeadless();
}

void WebGameView::Resize(int width, int height) {
    if (page && exists) page->Resize(width, height);
}

void WebGameView::ForgetMessages() {
    const std::lock_guard lock(messagesMutex);
    delivered.clear();
    sent.clear();
}

void WebGameView::KeepDelivered(const std::string& text) {
    const std::lock_guard lock(messagesMutex);
    Keep(delivered, text);
    ++deliveredCount;
}

void WebGameView::Post(const std::string& text) {
    KeepDelivered(text);
    if (page && exists) page->Deliver(text);
}

void WebGameView::RunScript(const std::string& script) {
    KeepDelivered(script);
    if (page && exists) page->RunScript(script);
}

std::optional<std::string> WebGameView::ReadText(const std::string& elementId) const {
    if (!page || !exists) return std::nullopt;
    return page->ReadText(elementId);
}

std::optional<std::string> WebGameView::ReadPicture(const std::string& elementId) const {
    if (!page || !exists) return std::nullopt;
    return page->ReadPicture(elementId);
}

std::vector<EnginePoint> WebGameView::FindControls() const {
    if (!page || !IsVisible()) return {};
    return page->FindControls();
}

std::optional<EnginePoint> WebGameView::FindElement(const std::string& elementId) const {
    if (!page || !IsVisible()) return std::nullopt;
    return page->FindElement(elementId);
}

void WebGameView::FromPage(const std::string& text) {
    {
        const std::lock_guard lock(messagesMutex);
        Keep(sent, text);
    }
    switch (mode) {
    case Mode::Game: return dorodavir::nativeJSCallBack(text);
    case Mode::Lounge: return goldparlor::nativeLoungeJSCallBack(text);
    case Mode::LoyaltyMall: return tarnwick::nativeLoyaltyMallJSCallBack(text);
    }
}

void WebGameView::PageLoaded() {
    ++loads;
    loaded = true;
    switch (mode) {
    case Mode::Game: return host.Post(&dorodavir::nativeGameLoaded);
    case Mode::Lounge: return host.Post(&goldparlor::nativeLoungeLoaded);
    case Mode::LoyaltyMall: return host.Post(&tarnwick::nativeWebviewLoaded);
    }
}

void WebGameView::PageCommitted() {
    rendererEnd.clear();
    ForgetMessages();
}

void WebGameView::PageFailed() {
    // Only the mall's Java class reports a page that did not load.
    if (mode == Mode::LoyaltyMall) host.Post(&tarnwick::nativeWebviewLoadError);
}

void WebGameView::RendererGone(RendererEnd end) {
    rendererEnd = NameOf(end);
    engine::Log("the page's renderer ended: %s", rendererEnd.c_str());
    host.Post(&dorodavir::nativeHandleRenderProcessGone);
    // Only the web games' screen answers that call; the lounge has a signal of its own for a page that is gone.
    if (mode == Mode::Lounge) host.Post(&goldparlor::nativeLoungeHitOutOfMemory);
}

std::vector<std::string> WebGameView::GetDelivered() const { return GetDeliveredSince(0).texts; }

WebGameView::Deliveries WebGameView::GetDeliveredSince(std::size_t count) const {
    const std::lock_guard lock(messagesMutex);
    const std::size_t firstKept = deliveredCount - delivered.size();
    const std::size_t skipped = std::min(std::max(count, firstKept) - firstKept, delivered.size());
    return {{delivered.begin() + static_cast<std::ptrdiff_t>(skipped), delivered.end()}, deliveredCount};
}

std::size_t WebGameView::CountDelivered() const {
    const std::lock_guard lock(messagesMutex);
    return deliveredCount;
}

std::vector<std::string> WebGameView::GetSent() const {
    const std::lock_guard lock(messagesMutex);
    return {sent.begin(), sent.end()};
}

} // namespace host
