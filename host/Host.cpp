#include "host/Host.h"

#include "engine/app/Renderer.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/files/Files.h"
#include "engine/graphics/OffscreenContext.h"
#include "foundation/Thread.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "host/Cairo.h"
#include "host/java/JavaClasses.h"
#include "jni/EngineRendererJni.h"
#include "server/DevServer.h"
#include "server/World.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace host {
namespace {

constexpr std::chrono::seconds kTimeForLastRequests(5);

// The C library gives each new thread a heap of its own, up to eight a core, and each keeps much of what it freed. The
// game starts a short-lived worker for every server call and download, so over a long play those heaps grew by tens
// of megabytes that nothing used. A second heap still kept the free end left by its threads' bursts (such as pictures
// decoded at the start, replies parsed), which the library gives back only for the main heap: 20 to 30 MB in every
// other run, and a few megabytes more or less from one moment to the next. The threads share the main heap; set before
// any thread starts.
[[maybe_unused]] const bool kOneHeap = mallopt(M_ARENA_MAX, 1) == 1;
constexpr char kSeededPlayerKey[] = "player1";

void SendToEngine(TouchPhase phase, EnginePoint point) {
    const std::vector<engine::renderer::Finger> fingers = {{0, point.x, point.y}};
    switch (phase) {
    case TouchPhase::Began: return engine::renderer::TouchesBegan(fingers);
    case TouchPhase::Moved: return engine::renderer::TouchesMoved(fingers);
    case TouchPhase::Ended: return engine::renderer::TouchesEnded(fingers);
    }
}

} // namespace

Host::Host(HostOptions hostOptions) : options(std::move(hostOptions)), frameSize(options.size) {
    OpenFiles();
    surface = engine::OffscreenContext::Create(frameSize.width, frameSize.height);
    if (!surface) throw std::runtime_error("cannot create an OpenGL ES 2 context");
    StartServer();
    DefineJavaClasses(*this);
    engine::java::SetBridge(&java);
}

// The core has no shutdown of its own: its last saves get time to arrive, its workers to end, and then the threads
// kept for them go, each with what it holds for itself.
Host::~Host() {
    server->ReleaseHeldReplies();
    system_util::WaitForWorkers(kTimeForLastRequests);
    // A component's own thread, such as a headless page's fetch, posts to this host as it ends. One still under way
    // when the host went posted into its tasks as they were destroyed, or into a host already freed: it ends first.
    const auto componentsDeadline = std::chrono::steady_clock::now() + kTimeForLastRequests;
    while (IsAnyComponentBusy() && std::chrono::steady_clock::now() < componentsDeadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server.reset();
    system_util::WaitForWorkers(kTimeForLastRequests);
    system_util::EndIdleWorkers();
    engine::java::SetBridge(nullptr);
}

void Host::OpenFiles() {
    const std::filesystem::path documents = GetDocumentsDirectory();
    std::error_code ignored;
    std::filesystem::create_directories(documents, ignored);
    if (access(documents.c_str(), W_OK) != 0) throw std::runtime_error("cannot write to " + documents.string());
    engine::files::SetWritableFolder(documents);
    velisto::VLSFileSaverAdapter::ForgetPaths();

    const std::filesystem::path package = options.buildDirectory / options.packageName;
    if (!engine::files::SetPackagePath(package)) throw std::runtime_error("cannot open " + package.string());
}

void Host::StartServer() {
    server::Options serverOptions;
    serverOptions.database = options.dataDirectory / "server.sqlite";
    server = std::make_unique<server::DevServer>(serverOptions);
    server->SetClockSource(&engine::Clock::Seconds);
    // What the server draws by the player's key, such as the daily wheel's wedge, then comes out the same on every run.
    if (options.seed != 0 && options.device.empty())
        server->WithWorld([](server::World& world) { world.presetPlayerKeys = {kSeededPlayerKey}; });
}

void Host::Insert(std::unique_ptr<Component> component) {
    const auto above = std::find_if(components.begin(), components.end(),
                                    [&](const auto& other) { return other->GetDepth() > component->GetDepth(); });
    components.insert(above, std::move(component));
}

void Host::Post(std::function<void()> task) {
    const std::lock_guard lock(tasksMutex);
    tasks.push_back(std::move(task));
}

void Host::RunPostedTasks() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(tasksMutex);
        due.swap(tasks);
    }
    for (const auto& task : due) task();
}

void Host::Launch() {
    launched = true;
    // The desktop's keys are its own: no keyboard opens over the frame, so no form lifts its fields.
    engine::renderer::SetKeyboardOnScreen(false);
    velisto::nativeInit(frameSize.width, frameSize.height);
}

void Host::LoseContext() {
    surface->Recreate();
    if (launched) Launch();
}

void Host::RunFrame(bool shown) {
    const engine::AutoreleasePool pool;
    // The web view's own drawing shares this thread, and leaves its context current, or none.
    surface->MakeCurrent();
    RunPostedTasks();
    for (const auto& component : components) component->Tick();
    engine::renderer::RenderFrame(shown ? EngineRasterisation::kDraw : EngineRasterisation::kDiscard);
}

void Host::Paint(cairo_t* canvas) const {
    PaintEngineFrame(canvas);
    PaintComponents(canvas);
}

void Host::PaintEngineFrame(cairo_t* canvas) const {
    if (!readBack || cairo_image_surface_get_width(readBack.get()) != frameSize.width ||
        cairo_image_surface_get_height(readBack.get()) != frameSize.height) {
        readBack = MakeOpaqueImage(frameSize.width, frameSize.height);
    }
    cairo_surface_flush(readBack.get());
    surface->MakeCurrent();
    surface->ReadFrameBgra(cairo_image_surface_get_data(readBack.get()));
    cairo_surface_mark_dirty(readBack.get());

    // GL's rows run from the bottom up.
    const CairoState state(canvas);
    cairo_translate(canvas, 0, frameSize.height);
    cairo_scale(canvas, 1, -1);
    cairo_set_source_surface(canvas, readBack.get(), 0, 0);
    cairo_paint(canvas);
}

void Host::PaintComponents(cairo_t* canvas, Depth lowest) const {
    for (const auto& component : components) {
        if (component->GetDepth() < lowest) continue;
        const CairoState state(canvas);
        component->Draw(canvas);
    }
}

bool Host::SaveScreenshot(const std::filesystem::path& file) {
    RunFrame(true);
    const CairoSurface image = MakeOpaqueImage(frameSize.width, frameSize.height);
    Paint(MakeCanvas(image).get());
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    return cairo_surface_write_to_png(image.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Host::Touch(TouchPhase phase, EnginePoint point) {
    if (phase == TouchPhase::Began) touchOwner = ComponentAt(point);
    if (touchOwner) {
        touchOwner->HandleTouch(phase, point);
    } else {
        SendToEngine(phase, point);
    }
}

Component* Host::ComponentAt(EnginePoint point) const {
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        if ((*component)->WantsTouchAt(point)) return component->get();
    }
    return nullptr;
}

std::optional<EnginePoint> Host::FindNativeItem(const std::string& name) const {
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        if (const std::optional<EnginePoint> centre = (*component)->FindItem(name)) return centre;
    }
    return std::nullopt;
}

void Host::PressBack() {
    if (engine::renderer::IsKeyboardVisible()) return engine::renderer::KeyboardHidden();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        if ((*component)->HandleBackKey()) return;
    }
    engine::renderer::BackKey();
}

void Host::TypeText(const std::string& text) { engine::renderer::InsertText(text); }

void Host::PressBackspace() { engine::renderer::DeleteBackward(); }

void Host::SetInBackground(bool background) {
    if (std::exchange(inBackground, background) == background) return;
    background ? engine::renderer::EnterBackground() : engine::renderer::EnterForeground();
}

void Host::SetOnline(bool connected) {
    online = connected;
    server->SetOnline(connected);
}

void Host::Rotate(bool portrait) {
    Post([this, portrait] {
        const FrameSize landscape = options.size;
        frameSize = portrait ? FrameSize{landscape.height, landscape.width} : landscape;
        surface->Resize(frameSize.width, frameSize.height);
        if (launched) Launch();
    });
}

} // namespace host
