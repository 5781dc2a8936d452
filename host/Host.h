#pragma once

#include "host/Cairo.h"
#include "host/Component.h"
#include "host/java/JavaLayer.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
class OffscreenContext;
}

namespace server {
class DevServer;
}

namespace host {

struct FrameSize {
    int width = 1136;
    int height = 640;

    bool operator==(const FrameSize&) const = default;
};

struct HostOptions {
    /// Holds the documents folder and the server's database.
    std::filesystem::path dataDirectory;
    /// Where the build put the package.
    std::filesystem::path buildDirectory;
    std::string packageName = "package.zip";
    FrameSize size;
    /// The device's identifiers are drawn from it, and with one the server's first new player has a fixed key.
    unsigned seed = 0;
    /// Empty for the first device; another name is another phone on the same server, with documents and device
    /// identifiers of its own.
    std::string device = {};
    /// In the window, the clock moves a sixtieth of a second with each frame rather than with the wall clock, so that
    /// what the game shows at a frame does not depend on how late the frames come on a loaded machine.
    bool frameClock = false;
    /// With `frameClock`, each frame comes as soon as the window has dealt with what the last one brought, unpaced.
    bool fastFrames = false;
};

/// Does the job of the app's Java layer on Linux: owns the drawing surface, the Java classes, the views over the frame
/// and the development server, and feeds the core frames and input. One may exist at a time. Construction throws
/// `std::runtime_error`, with one line for the user, when something cannot be set up.
class Host {
public:
    explicit Host(HostOptions options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    const HostOptions& GetOptions() const { return options; }
    std::filesystem::path GetDocumentsDirectory() const { return DeviceFolder("documents"); }
    /// What the device keeps outside the app: its identifiers and its accounts.
    std::filesystem::path GetDeviceDirectory() const { return DeviceFolder("device"); }
    /// What the device's web view keeps of its pages: their storage, cookies and cache.
    std::filesystem::path GetWebDirectory() const { return DeviceFolder("web"); }
    JavaLayer& GetJava() { return java; }
    server::DevServer& GetServer() { return *server; }

    /// Makes a component that lives as long as the host.
    template <class T, class... Parameters>
    T& Add(Parameters&&... parameters) {
        auto component = std::make_unique<T>(std::forward<Parameters>(parameters)...);
        T& added = *component;
        Insert(std::move(component));
        return added;
    }

    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Whether any component has work under way on another thread.
    bool IsAnyComponentBusy() const {
        for (const auto& component : components) {
            if (component->IsBusy()) return true;
        }
        return false;
    }

    /// Runs a task on the main thread before the next frame; callable from any thread. Java answers arrive this way.
    void Post(std::function<void()> task);

    /// Starts the casino, as the renderer does when its surface is first made.
    void Launch();
    /// Loses the GL context with everything in it, as a phone may at any pause.
    void LoseContext();
    /// Posted tasks, the components, then one frame of the engine. A frame that is not `shown` skips rasterising.
    void RunFrame(bool shown);
    /// Draws the last shown frame, then every component over it.
    void Paint(cairo_t* canvas) const;
    void PaintEngineFrame(cairo_t* canvas) const;
    void PaintComponents(cairo_t* canvas, Depth lowest = Depth::WebView) const;
    /// Runs one shown frame and writes it, with the views over it, as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file);

    /// The one finger, in frame pixels from the top left.
    void Touch(TouchPhase phase, EnginePoint point);
    /// A click of the window's mouse has ended, which a journey played in the window may wait for.
    void CountClick() { ++clicks; }
    int GetClicks() const { return clicks; }
    /// The topmost component that would take a touch there; null when it would reach the engine.
    Component* ComponentAt(EnginePoint point) const;
    std::optional<EnginePoint> FindNativeItem(const std::string& name) const;
    void PressBack();
    void TypeText(const std::string& text);
    void PressBackspace();

    void SetInBackground(bool background);
    bool IsInBackground() const { return inBackground; }

    /// Offline, the device reports no network and the server cannot be reached.
    void SetOnline(bool connected);
    bool IsOnline() const { return online; }

    FrameSize GetFrameSize() const { return frameSize; }
    /// Turns the device before the next frame. The surface is made again, which tells the core that it has turned.
    void Rotate(bool portrait);

    /// For the app's own way out, such as the quit alert.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// As when the player opens the app again after quitting it.
    void WithdrawQuit() { quitRequested = false; }

private:
    std::filesystem::path DeviceFolder(const std::string& name) const {
        return options.dataDirectory / (options.device.empty() ? name : name + "-" + options.device);
    }
    void Insert(std::unique_ptr<Component> component);
    void OpenFiles();
    void StartServer();
    void RunPostedTasks();

    const HostOptions options;
    FrameSize frameSize;
    std::unique_ptr<engine::OffscreenContext> surface;
    // The frame is read back into the same image each time: a new one of its size, mapped afresh, cost the window a
    // quarter of its time in page faults.
    mutable CairoSurface readBack{nullptr, &cairo_surface_destroy};
    std::unique_ptr<server::DevServer> server;
    JavaLayer java;
    std::vector<std::unique_ptr<Component>> components; // bottom first
    Component* touchOwner = nullptr;
    int clicks = 0;

    std::mutex tasksMutex;
    std::vector<std::function<void()>> tasks;

    bool launched = false;
    bool inBackground = false;
    std::atomic<bool> online = true;
    std::atomic<bool> quitRequested = false;
};

} // namespace host
