/*
 * Ties the Java class through which the app drives its web games to a single view on this host.
 * One table turns the calls that create, show, size or script the view into calls on WebGameView;
 * the other names methods that have no handler here. The page server is added first because the
 * view is built with a reference to it, and both tables are then defined under the same class
 * name.
 */
#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "host/views/PageServer.h"
#include "host/views/WebGameView.h"
#include "server/DevServer.h"

namespace host {
namespace {

constexpr const char* kWebGameTakesText = "(Ljava/lang/String;)V";

using Rows = std::vector<JavaLayer::Row>;

/// The Java class's own arguments: view class, address, width, height, then the flags.
constexpr int kAddress = 1;
constexpr int kWidth = 2;
constexpr int kHeight = 3;

// The handlers keep a reference to the view, so it must outlive every use of these rows.
Rows ViewRows(WebGameView& view) {
    return {
        {"CreateView", "(Ljava/lang/String;Ljava/lang/String;IIZIZZIZ)V",
         [&view](const Arguments& call) { view.Create(call.Text(kAddress), call.Int(kWidth), call.Int(kHeight)); }},
        {"ShowView", "()V", [&view] { view.SetVisible(true); }},
        {"HideView", "()V", [&view] { view.SetVisible(false); }},
        {"DestroyView", "()V", [&view] { view.Destroy(); }},
        {"Reload", kWebGameTakesText, [&view] { view.Reload(); }},
        {"UpdateWebviewSize", "(II)V", [&view](const Arguments& call) { view.Resize(call.Int(0), call.Int(1)); }},
        {"PostMessagesToTWMachine", kWebGameTakesText, [&view](const Arguments& call) { view.Post(call.Text(0)); }},
        {"SetSlotMachineConfig", kWebGameTakesText, [&view](const Arguments& call) { view.RunScript(call.Text(0)); }},
        {"SetGoldParlorView", "(Z)V",
         [&view](const Arguments& call) {
             // Only true picks a mode; a call with false leaves the view's mode as it is.
             if (call.Bool(0)) view.SetMode(WebGameView::Mode::Lounge);
         }},
        {"SetLoyaltyMallView", "(Z)V",
         [&view](const Arguments& call) {
             if (call.Bool(0)) view.SetMode(WebGameView::Mode::LoyaltyMall);
         }},
    };
}

/// What a phone does with these concerns only the phone.
Rows WebGameRecordedOnly() {
    return {
        {"SetVolume", "(I)V"},
        {"SetSFXVolume", "(I)V"},
        {"SetMusicVolume", "(I)V"},
        {"LoadURLInBackground", kWebGameTakesText},
        {"UnloadURLInBackground", "()V"},
        {"EnableAutoRotate", "()V"},
        {"DisableAutoRotate", "()V"},
        {"DisableAutoRotateOnPortrait", "()V"},
        {"ClearGC", "()V"},
        {"ShowHUDWithTransition", "()V"},
        {"ViewInitialized", "()V"},
    };
}

} // namespace

void DefineNativeWebGameScreen(Host& host) {
    // It must listen before the first view is made.
    const std::filesystem::path documents = host.GetDocumentsDirectory();
    // The port is passed as a function, so it can be asked for later instead of being fixed here.
    PageServer& pages = host.Add<PageServer>(documents / "DORODAVIR", documents / "Assets" / "Machines",
                                             [&host] { return host.GetServer().GetPort(); });
    WebGameView& view = host.Add<WebGameView>(host, pages);
    for (const Rows& rows : {ViewRows(view), WebGameRecordedOnly()}) {
        host.GetJava().Define("com/velisto/vlsjavalib/NativeWebGameScreen", rows);
    }
}

} // namespace host
