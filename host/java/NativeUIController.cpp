/*
 * Turns the flat argument lists of the native UI's Java methods into calls on one NativeViews
 * component. The rows come in three groups, for creating, changing and animating, all defined
 * under the same class name. Handlers pick arguments by position, so their indices must agree with
 * the signature beside them: counting starts at 0, and each parameter takes one place whatever its
 * type. A change to a signature therefore means recounting every index after it.
 */
#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "host/views/NativeViews.h"

namespace host {
namespace {

using Rows = std::vector<JavaLayer::Row>;
using Box = NativeViews::Box;
using Color = NativeViews::Color;

constexpr const char* kNativeUIClass = "com/velisto/vlsjavalib/NativeUIController";

/// The first four arguments of every create call.
Box BoxAt(const Arguments& call) { return {call.Int(0), call.Int(1), call.Int(2), call.Int(3)}; }

// Reads four ints in a row, starting at `first`: 10 to 13 for a new label, 2 to 5 for
// NUIBSetFontColor.
Color ColorAt(const Arguments& call, std::size_t first) {
    return {call.Int(first), call.Int(first + 1), call.Int(first + 2), call.Int(first + 3)};
}

// Fills in what all item kinds share, the box from arguments 0 to 3 and the id from 4. Other
// fields keep their defaults until the label, image and picture handlers set their own. Argument 5
// is not part of the item; the handlers pass it to AddItem separately.
NativeViews::Item ItemAt(const Arguments& call, NativeViews::Kind kind) {
    return {.kind = kind, .id = call.Text(4), .box = BoxAt(call)};
}

// The handlers capture `views` by reference, here and in the two functions below, so the component
// must outlive the rows. NUIBCreateView is the exception among these rows: it makes no item and
// passes both strings and the trailing int straight on.
Rows Creating(NativeViews& views) {
    return {
        {"NUIBCreateView", "(IIIILjava/lang/String;Ljava/lang/String;I)V",
         [&views](const Arguments& call) { views.CreateView(call.Text(4), call.Text(5), BoxAt(call), call.Int(6)); }},
        {"NUIBCreateButton", "(IIIILjava/lang/String;Ljava/lang/String;)V",
         [&views](const Arguments& call) { views.AddItem(call.Text(5), ItemAt(call, NativeViews::Kind::Button)); }},
        {"NUIBCreateLabel", "(IIIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;IIIIIIIZFIIIIIIII)V",
         [&views](const Arguments& call) {
             // The signature has 24 parameters, of which the handler reads the first 14: the box,
             // three strings, two font sizes, the alignment and four color ints. The boolean, the
             // float and the last eight ints are not read.
             NativeViews::Item label = ItemAt(call, NativeViews::Kind::Label);
             label.fontName = call.Text(6);
             label.smallFontSize = call.Int(7);
             label.fontSize = call.Int(8);
             label.align = call.Int(9);
             label.color = ColorAt(call, 10);
             views.AddItem(call.Text(5), label);
         }},
        {"NUIBCreateImage", "(IIIILjava/lang/String;Ljava/lang/String;ZZI)V",
         [&views](const Arguments& call) {
             // The two strings take places 4 and 5, so the booleans are at 6 and 7 and the frame
             // count at 8.
             NativeViews::Item image = ItemAt(call, NativeViews::Kind::Image);
             image.animated = call.Bool(6);
             image.looping = call.Bool(7);
             image.frameCount = call.Int(8);
             views.AddItem(call.Text(5), image);
         }},
        {"NUIBCreateMeter", "(IIIILjava/lang/String;Ljava/lang/String;)V",
         [&views](const Arguments& call) { views.AddItem(call.Text(5), ItemAt(call, NativeViews::Kind::Meter)); }},
        {"NUIBCreateProfilePic", "(IIIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
         [&views](const Arguments& call) {
             NativeViews::Item picture = ItemAt(call, NativeViews::Kind::Picture);
             picture.pictureUrl = call.Text(6);
             picture.masked = call.Bool(7);
             views.AddItem(call.Text(5), picture);
         }},
    };
}

// These rows carry no box, so their strings start at 0 and are passed on in the order they arrive,
// unlike the create calls, where argument 5 goes ahead of the id in 4. The rows without a handler
// still belong in the table, so that calls to them are recorded and not refused. The two HUD rows
// share one setter and differ only in the flag.
Rows Changing(NativeViews& views) {
    return {
        {"NUIBSetProfilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
         [&views](const Arguments& call) { views.SetPicture(call.Text(0), call.Text(1), call.Text(2), call.Bool(3)); }},
        {"NUIBSetViewVisiblity", "(Ljava/lang/String;Z)V",
         [&views](const Arguments& call) { views.SetViewVisible(call.Text(0), call.Bool(1)); }},
        {"NUIBSetViewItemVisibility", "(Ljava/lang/String;Ljava/lang/String;Z)V",
         [&views](const Arguments& call) { views.SetItemVisible(call.Text(0), call.Text(1), call.Bool(2)); }},
        {"NUIBChangeButtonState", "(Ljava/lang/String;Ljava/lang/String;Z)V",
         [&views](const Arguments& call) { views.SetButtonEnabled(call.Text(0), call.Text(1), call.Bool(2)); }},
        {"NUIBChangeAllButtonState", "(Ljava/lang/String;Z)V",
         [&views](const Arguments& call) { views.SetAllButtonsEnabled(call.Text(0), call.Bool(1)); }},
        {"NUIBUpdateNativeHudLabel", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         [&views](const Arguments& call) {
             views.SetLabelText(call.Text(0), call.Text(1), call.Text(2), call.Int(3));
         }},
        {"NUIBSetMeterProgression", "(Ljava/lang/String;Ljava/lang/String;FZ)V",
         [&views](const Arguments& call) { views.SetMeter(call.Text(0), call.Text(1), call.Float(2), call.Bool(3)); }},
        {"NUIBSetFontColor", "(Ljava/lang/String;Ljava/lang/String;IIII)V",
         [&views](const Arguments& call) { views.SetLabelColor(call.Text(0), call.Text(1), ColorAt(call, 2)); }},
        // Shadows and tints are not drawn here.
        {"NUIBSetFontShadowColor", "(Ljava/lang/String;Ljava/lang/String;IIIIF)V"},
        {"NUIBSetFontInnerShadowColor", "(Ljava/lang/String;Ljava/lang/String;IIIIF)V"},
        {"NUIBSetViewColor", "(Ljava/lang/String;Ljava/lang/String;IIIIF)V"},
        {"NUIBBringNativeViewToFront", "(Ljava/lang/String;)V",
         [&views](const Arguments& call) { views.BringToFront(call.Text(0)); }},
        {"NUIBUnloadView", "(Ljava/lang/String;)V", [&views](const Arguments& call) { views.Unload(call.Text(0)); }},
        {"NUIBShowWebGameHUD", "()V", [&views] { views.SetWebGameHudShown(true); }},
        {"NUIBHideWebGameHUD", "()V", [&views] { views.SetWebGameHudShown(false); }},
    };
}

// NUIBPlayAnimation passes on two strings, while the other two rows build a Motion from numbers
// and share PlayMotion. Each sets only its own four fields, so a scale leaves the positions at
// their defaults and a translation leaves the scales.
Rows Animating(NativeViews& views) {
    return {
        {"NUIBPlayAnimation", "(Ljava/lang/String;Ljava/lang/String;)V",
         [&views](const Arguments& call) { views.PlayNamed(call.Text(0), call.Text(1)); }},
        {"NUIBPlayScaleAnimation", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FFFFIF)V",
         [&views](const Arguments& call) {
             const NativeViews::Motion scale{.fromScaleX = call.Float(3),
                                             .fromScaleY = call.Float(4),
                                             .toScaleX = call.Float(5),
                                             .toScaleY = call.Float(6)};
             // Three strings fill places 0 to 2 and the four scales 3 to 6. The int at 7 is not
             // passed on, so the last float is at 8 and not at 7.
             views.PlayMotion(call.Text(0), call.Text(1), call.Text(2), scale, call.Float(8));
         }},
        {"NUIBPlayTranslateAnimation", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIIIIF)V",
         [&views](const Arguments& call) {
             // The layout is that of the scale row, but the signature has ints in places 3 to 6,
             // hence Int where the scales use Float.
             const NativeViews::Motion move{
                 .fromX = call.Int(3), .fromY = call.Int(4), .toX = call.Int(5), .toY = call.Int(6)};
             views.PlayMotion(call.Text(0), call.Text(1), call.Text(2), move, call.Float(8));
         }},
    };
}

} // namespace

void DefineNativeUIController(Host& host) {
    // Added before any row is built, because every handler with an effect refers to it.
    NativeViews& views = host.Add<NativeViews>(host);
    // Define runs three times for the one class, so this relies on each call adding its rows to
    // those already there.
    for (const Rows& rows : {Creating(views), Changing(views), Animating(views)})
        host.GetJava().Define(kNativeUIClass, rows);
}

} // namespace host
