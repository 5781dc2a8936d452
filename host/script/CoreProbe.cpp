#include "host/script/CoreProbe.h"

#include "casino/TWCasinoHUD.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/text/BitmapFontLabel.h"
#include "engine/app/EngineDirector.h"
#include "engine/files/Files.h"
#include "engine/text/EngineBitmapLabel.h"
#include "foundation/CRandomMersenne.h"
#include "foundation/Thread.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/icons/TWMachineOpenPopup.h"
#include "lobby/screens/TWSubLobbyTabbedWidget.h"
#include "store/purchases/TWInAppManager.h"
#include "store/screens/PurchaseSuccessPopup.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/popups/TransitionController.h"
#include "ui/scrollers/ScrollerWidget.h"
#include "ui/scrollers/TWScrollBarWidgetView.h"
#include "ui/scrollers/TWTileScroller.h"
#include "ui/widgets/ScreenArea.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWInteractiveRectangle.h"
#include "ui/widgets/TWWidgetView.h"

#include <cxxabi.h>
#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace host::probe {
namespace {

using namespace tarnwick;
using namespace velisto;

std::string ClassNameOf(const VLSGameScreen& screen) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled.get();
    return name.substr(name.rfind(':') + 1);
}

/// A layout is known by its sheets, which are called "NAME_00".
void AddLayoutNames(const VLSLayouter* layouter, std::vector<std::string>& names) {
    if (!layouter) return;
    for (const std::string& sheet : layouter->GetSheetNames()) {
        const std::string file = sheet.substr(sheet.rfind('/') + 1);
        names.push_back(file.substr(0, file.rfind('_')));
    }
}

std::vector<std::string> NamesOf(const VLSGameScreen& screen) {
    std::vector<std::string> names = {ClassNameOf(screen)};
    AddLayoutNames(&screen, names);
    for (const InspectedObject& object : DisplayInspector::List(screen)) {
        AddLayoutNames(dynamic_cast<const VLSLayouter*>(object.drawable), names);
    }
    return names;
}

VLSGameScreen* Topmost(bool popup) {
    const auto& screens = VLSScreenManager::GetInstance()->GetScreens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if ((dynamic_cast<TWPopupScreen*>(screen->Get()) != nullptr) == popup) return *screen;
    }
    return nullptr;
}

std::optional<EnginePoint> PlaceOf(const std::optional<InspectedObject>& object) {
    if (!object || !object->shown) return std::nullopt;
    return DisplayInspector::ToFrame(object->center);
}

bool IsPopupMoving() {
    const auto* popup = static_cast<TWPopupScreen*>(Topmost(true));
    return popup && popup->IsPopUpTweening();
}

bool IsChangingScreens() { return VLSLoadingScreen::GetInstance()->IsLoadingSomething(); }

TWUserData* Record() { return TWGame::GetTWGameDelegate() ? TWGame::GetUserData() : nullptr; }

} // namespace

std::vector<std::string> ScreenNames() {
    const VLSGameScreen* screen = Topmost(false);
    if (!screen || IsChangingScreens()) return {};
    std::vector<std::string> names = NamesOf(*screen);
    const TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    if (delegate && TWGame::GetInstance()->getGameLoadingCompleted() && !delegate->getActiveScreenName().empty()) {
        names.insert(names.begin(), delegate->getActiveScreenName());
    }
    // Also the name that the factories built it by, which some screens do not make their active name.
    if (TWGame::GetInstance()->getGameLoadingCompleted()) names.push_back(TWGame::GetInstance()->getCurrentScreen());
    return names;
}

std::vector<std::string> PopupNames() {
    const VLSGameScreen* popup = Topmost(true);
    return popup && !IsPopupMoving() ? NamesOf(*popup) : std::vector<std::string>();
}

int StorePurchaseThanksClosed() {
    // The game takes a thanks as seen when it hears of the close, and keeps its booking on file until then: a popup on
    // the screen tells neither, as it stays a while after Continue, and a reveal may take it away unclosed.
    struct Closes : CallbackTarget {
        int count = 0;
    };
    static auto* const closes = new Closes;
    // Observed at each call: a second registration is ignored.
    velisto::Observe(sunnyCove::PurchaseSuccessPopup::kThanked, closes, [](EngineObject* popup) {
        const auto* thanks = dynamic_cast<const sunnyCove::PurchaseSuccessPopup*>(popup);
        if (thanks && !thanks->IsPowerUpStorePurchase()) ++closes->count;
    });
    return closes->count;
}

UntoldBookings StoreBookingsUntold() {
    const tarnwick::TWInAppManager::Untold untold = tarnwick::TWInAppManager::GetInstance()->CountUntold();
    return {untold.player, untold.others};
}

bool HasPopups() { return Topmost(true) || !TWPopupManager::GetInstance()->PollIdleStatus(); }

static const TransitionController* TopmostAnnouncement() {
    const auto& screens = VLSScreenManager::GetInstance()->GetScreens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (const auto* card = dynamic_cast<const TransitionController*>(screen->Get())) return card;
    }
    return nullptr;
}

bool HasAnnouncement() { return TopmostAnnouncement() != nullptr; }

bool IsAnnouncementOnTop() {
    const auto& screens = VLSScreenManager::GetInstance()->GetScreens();
    return !screens.empty() && dynamic_cast<const TransitionController*>(screens.back().Get()) != nullptr;
}

std::string ScreenOverPopup() {
    const auto& screens = VLSScreenManager::GetInstance()->GetScreens();
    if (screens.empty() || dynamic_cast<const TWPopupScreen*>(screens.back().Get()) || !Topmost(true)) return {};
    return ClassNameOf(*screens.back());
}

bool IsMachineOpening() { return dynamic_cast<const TWMachineOpenPopup*>(Topmost(true)) != nullptr; }

std::optional<EnginePoint> FindInAnnouncement(const std::string& name) {
    const TransitionController* card = TopmostAnnouncement();
    if (!card) return std::nullopt;
    const std::optional<InspectedObject> object = DisplayInspector::Find(*card, name);
    const auto* button = object ? dynamic_cast<const TWButton*>(object->drawable) : nullptr;
    return button && !button->IsDisabled() ? PlaceOf(object) : std::nullopt;
}

/// The shown object of that name on the screens and the overlay; under no popup, also of the HUD.
static std::optional<InspectedObject> FindShownLayoutObject(const std::string& name) {
    std::optional<InspectedObject> object = DisplayInspector::Find(name);
    if (object && object->shown) return object;
    const TWCasinoHUD* hud = TWCasinoManager::GetInstance()->getHUD();
    if (!hud || !hud->getIsHudVisible() || Topmost(true)) return std::nullopt;
    object = DisplayInspector::Find(*hud, name);
    return object && object->shown ? object : std::nullopt;
}

std::optional<EnginePoint> FindLayoutObject(const std::string& name) { return PlaceOf(FindShownLayoutObject(name)); }

bool Pose::IsSeen() const {
    // Below this a scale or an opacity shows nothing that a player would make out.
    constexpr float kUnseen = 0.01F;
    return std::abs(scaleX) > kUnseen && std::abs(scaleY) > kUnseen && alpha > kUnseen;
}

std::optional<Pose> PoseOf(const std::string& name) {
    const std::optional<InspectedObject> object = FindShownLayoutObject(name);
    if (!object) return std::nullopt;
    return Pose{object->pose.scaleX, object->pose.scaleY, object->pose.rotation, object->pose.alpha};
}

std::optional<std::string> CoverOf(const std::string& name) {
    // The HUD's objects are looked for only where no screen shows one of that name.
    if (!PlaceOf(DisplayInspector::Find(name))) return std::nullopt;
    const VLSScreenManager& screens = *VLSScreenManager::GetInstance();
    // A touch goes to the overlay first, then to the topmost screen alone.
    if (PlaceOf(DisplayInspector::Find(*screens.GetOverlay(), name))) return std::nullopt;
    const VLSGameScreen* top = screens.GetTopScreen();
    if (!top || PlaceOf(DisplayInspector::Find(*top, name))) return std::nullopt;
    return ClassNameOf(*top);
}

std::optional<EnginePoint> FindInPopup(const std::string& name) {
    const VLSGameScreen* popup = Topmost(true);
    return popup ? PlaceOf(DisplayInspector::Find(*popup, name)) : std::nullopt;
}

static void AddButtons(const DisplayContainer& container, std::vector<Button>& buttons) {
    for (const InspectedObject& object : DisplayInspector::List(container)) {
        const auto* button = dynamic_cast<const TWButton*>(object.drawable);
        if (button && object.shown && !button->IsDisabled() && !object.name.empty()) {
            std::optional<EnginePoint> drag;
            if (const auto* bar = dynamic_cast<const TWScrollBarWidgetView::ScrollBar*>(button)) {
                drag = bar->IsHorizontal() ? EnginePoint{1, 0} : EnginePoint{0, 1};
            }
            buttons.push_back({object.name, DisplayInspector::ToFrame(object.center), drag});
        }
    }
}

/// What a tap may reach: the topmost popup, or else the topmost screen and the casino's HUD, which is drawn over the
/// screen, apart from the screens.
static std::vector<const DisplayContainer*> TappableLayers() {
    if (const VLSGameScreen* popup = Topmost(true)) return {popup};
    std::vector<const DisplayContainer*> layers;
    if (const VLSGameScreen* screen = Topmost(false)) layers.push_back(screen);
    const TWCasinoHUD* hud = TWCasinoManager::GetInstance()->getHUD();
    if (hud && hud->getIsHudVisible()) layers.push_back(hud);
    return layers;
}

/// The layers of `TappableLayers`, but for a screen pushed over the topmost popup, as a reveal's card is over the
/// popup that holds the others back: that screen alone takes the taps, and shows the buttons a player can press.
static std::vector<const DisplayContainer*> TopmostLayers() {
    const auto& screens = VLSScreenManager::GetInstance()->GetScreens();
    if (!screens.empty() && !dynamic_cast<const TWPopupScreen*>(screens.back().Get()) && Topmost(true)) {
        return {screens.back().Get()};
    }
    return TappableLayers();
}

std::vector<Button> Buttons() {
    std::vector<Button> buttons;
    for (const DisplayContainer* layer : TopmostLayers()) AddButtons(*layer, buttons);
    return buttons;
}

std::optional<EnginePoint> FindOnTop(const std::string& name) {
    for (const DisplayContainer* layer : TopmostLayers()) {
        const std::optional<InspectedObject> object = DisplayInspector::Find(*layer, name);
        const auto* button = object ? dynamic_cast<const TWButton*>(object->drawable) : nullptr;
        if (object && object->shown && (!button || !button->IsDisabled())) return PlaceOf(object);
    }
    return std::nullopt;
}

static void AddShown(const DisplayContainer& container, std::vector<std::string>& shown) {
    for (const InspectedObject& object : DisplayInspector::List(container)) {
        if (!object.shown || object.name.empty()) continue;
        // A switch shows its state by its frame.
        const auto* button = dynamic_cast<const TWButton*>(object.drawable);
        const auto* list = dynamic_cast<const TWTileScroller*>(object.drawable);
        if (button) {
            shown.push_back(object.name + " = frame " + std::to_string(button->GetFrame()));
        } else if (list) {
            // In whole hundredths, as a list at rest stands still to the pixel.
            const auto hundredths = static_cast<int>(std::lround(list->GetScrollProgression() * 100));
            shown.push_back(object.name + " = scrolled " + std::to_string(hundredths));
        } else {
            shown.push_back(object.name);
        }
    }
}

std::vector<std::string> DescribeShown() {
    std::vector<std::string> shown;
    for (const std::string& name : ScreenNames()) shown.push_back("screen " + name);
    for (const std::string& name : PopupNames()) shown.push_back("popup " + name);
    shown.push_back("screens = " + std::to_string(VLSScreenManager::GetInstance()->GetScreens().size()));
    if (HasPopups()) shown.push_back("popups waiting or shown");
    shown.push_back("coins = " + std::to_string(Coins()));
    for (const DisplayContainer* layer : TopmostLayers()) AddShown(*layer, shown);
    return shown;
}

std::optional<std::string> LabelText(const std::string& name) {
    const std::optional<InspectedObject> object = FindShownLayoutObject(name);
    const auto* label = object ? dynamic_cast<const BitmapFontLabel*>(object->drawable) : nullptr;
    return label ? std::optional(label->GetText()) : std::nullopt;
}

/// What the packer wrote of an entry beside what the core reads, in points from its centre with y up: where the
/// letters drawn into its picture lie, the inner edge of a panel's rim, and the box of a ribbon or a well.
struct EntryMarks {
    std::string text;
    std::optional<EngineRect> ink;
    std::optional<EngineRect> frame;
    std::optional<EngineRect> box;
    /// A title's ribbon, which lies across the frame's rim with the text on it.
    bool ribbon = false;
    /// A well inside the frame, as a list's.
    bool inset = false;
};
using LayoutMarks = std::map<std::string, EntryMarks>;

/// [x, y, width, height], the centre first.
static std::optional<EngineRect> ReadBox(const Json::Value& numbers) {
    if (numbers.size() != 4) return std::nullopt;
    const float width = numbers[2].asFloat();
    const float height = numbers[3].asFloat();
    return EngineRect{{numbers[0].asFloat() - width / 2, numbers[1].asFloat() - height / 2}, {width, height}};
}

/// By the entry's name, for the layout called so by its sheets; read once a run.
static const LayoutMarks& MarksOf(const std::string& layout) {
    static std::map<std::string, LayoutMarks> read;
    const auto known = read.find(layout);
    if (known != read.end()) return known->second;
    LayoutMarks& marks = read[layout];
    for (const char* device : {"widget", "iPhone5", "iPad"}) {
        const std::optional<std::string> file = engine::files::Read(layout + "_layout_" + device + ".json");
        Json::Value root;
        if (!file || !Json::Reader().parse(*file, root, false)) continue;
        for (const Json::Value& entry : root["objects"]) {
            EntryMarks& mark = marks[entry["name"].asString()];
            mark.text = entry["text"].asString();
            mark.ink = ReadBox(entry["ink"]);
            mark.frame = ReadBox(entry["frame"]);
            mark.ribbon = entry["ribbon"].asBool();
            mark.inset = entry["inset"].asBool();
            // The entry's size is in layout pixels, two to a point.
            const float width = entry["w"].asFloat() / 2;
            const float height = entry["h"].asFloat() / 2;
            mark.box = EngineRect{{-width / 2, -height / 2}, {width, height}};
        }
        break;
    }
    return marks;
}

/// What the packer wrote of the entry of that name in the layouts that a layouter shows; null for none.
static const EntryMarks* FindMarks(const std::vector<std::string>& layouts, const std::string& name) {
    for (const std::string& layout : layouts) {
        const LayoutMarks& marks = MarksOf(layout);
        const auto found = marks.find(name);
        if (found != marks.end()) return &found->second;
    }
    return nullptr;
}

/// The layouts whose entries a layouter shows; none for another container.
static std::vector<std::string> LayoutNamesOf(const VLSLayouter* layouter) {
    std::vector<std::string> names;
    AddLayoutNames(layouter, names);
    return names;
}

/// A part of a shown picture, given in points from its centre with y up, in frame pixels from the top left.
static EngineRect FrameBoxOf(const InspectedObject& object, const EngineRect& points) {
    const EnginePoint center =
        object.center + EnginePoint{points.MidX() * object.pose.scaleX, points.MidY() * object.pose.scaleY};
    const EngineSize half{points.size.width * std::abs(object.pose.scaleX) / 2,
                          points.size.height * std::abs(object.pose.scaleY) / 2};
    const EnginePoint topLeft = DisplayInspector::ToFrame(center + EnginePoint{-half.width, half.height});
    const EnginePoint bottomRight = DisplayInspector::ToFrame(center + EnginePoint{half.width, -half.height});
    return {topLeft, {bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}};
}

/// Within the other box but for a pixel, which the soft edges of letters may take.
static bool Inside(const EngineRect& box, const EngineRect& other) {
    constexpr float kEdge = 1;
    return box.MinX() >= other.MinX() - kEdge && box.MaxX() <= other.MaxX() + kEdge &&
           box.MinY() >= other.MinY() - kEdge && box.MaxY() <= other.MaxY() + kEdge;
}

static EngineRect WholeFrame() {
    const EngineSize size = EngineDirector::Shared().GetWindowSize();
    return {{0, 0}, size};
}

/// A world box in frame pixels from the top left.
static EngineRect FrameBoxOfWorld(const EngineRect& world) {
    const EnginePoint topLeft = DisplayInspector::ToFrame({world.MinX(), world.MaxY()});
    const EnginePoint bottomRight = DisplayInspector::ToFrame({world.MaxX(), world.MinY()});
    return {topLeft, {bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}};
}

/// The drawn frame of each tile of the row, whose objects follow the row's own in the list, deeper than it.
static std::vector<EngineRect> TileFrames(const std::vector<InspectedObject>& objects, std::size_t row) {
    constexpr const char* kTileFrame = "IconHolder";
    std::vector<EngineRect> tiles;
    std::map<int, std::vector<std::string>> layouts;
    for (std::size_t index = row + 1; index < objects.size() && objects[index].depth > objects[row].depth; ++index) {
        const InspectedObject& object = objects[index];
        if (const auto* layouter = dynamic_cast<const VLSLayouter*>(object.drawable))
            layouts[object.depth + 1] = LayoutNamesOf(layouter);
        if (!object.shown || object.name != kTileFrame) continue;
        const EntryMarks* marks = FindMarks(layouts[object.depth], object.name);
        if (marks && marks->box) tiles.push_back(FrameBoxOf(object, *marks->box));
    }
    std::sort(tiles.begin(), tiles.end(), [](const EngineRect& a, const EngineRect& b) { return a.MinX() < b.MinX(); });
    return tiles;
}

/// The right edge of the tab column beside the row, in frame pixels: the tabs of the tabbed room that holds it that
/// lie to its left; 0 for a row in no tabbed room.
static float TabColumnEdge(const std::vector<InspectedObject>& objects, std::size_t row, const EngineRect& clip) {
    int depth = objects[row].depth;
    for (std::size_t index = row; index-- > 0;) {
        if (objects[index].depth >= depth) continue;
        depth = objects[index].depth;
        const auto* room = dynamic_cast<const tarnwick::TWSubLobbyTabbedWidgetView*>(objects[index].drawable);
        if (!room) continue;
        const std::vector<std::string> layouts = LayoutNamesOf(room);
        float edge = 0;
        for (std::size_t tab = index + 1; tab < objects.size() && objects[tab].depth > depth; ++tab) {
            const InspectedObject& object = objects[tab];
            if (object.depth != depth + 1 || !object.shown || !dynamic_cast<const TWButton*>(object.drawable)) continue;
            const EntryMarks* marks = FindMarks(layouts, object.name);
            if (!marks || !marks->box) continue;
            const EngineRect box = FrameBoxOf(object, *marks->box);
            if (box.MaxX() <= clip.MidX()) edge = std::max(edge, box.MaxX());
        }
        return edge;
    }
    return 0;
}

static TWTileScroller* FindRow(const InspectedObject& object) {
    auto* list = dynamic_cast<TWTileScroller*>(object.drawable);
    return list && object.shown && list->GetScrollerType() == TileScrollerType::Horizontal ? list : nullptr;
}

/// The rows of the topmost screen, under no popup.
static std::vector<TWTileScroller*> RowsShown(std::vector<std::size_t>* places = nullptr,
                                              std::vector<InspectedObject>* listed = nullptr) {
    std::vector<TWTileScroller*> rows;
    const VLSGameScreen* screen = Topmost(false);
    if (!screen || Topmost(true)) return rows;
    std::vector<InspectedObject> objects = DisplayInspector::List(*screen);
    for (std::size_t index = 0; index < objects.size(); ++index) {
        TWTileScroller* list = FindRow(objects[index]);
        if (!list) continue;
        rows.push_back(list);
        if (places) places->push_back(index);
    }
    if (listed) *listed = std::move(objects);
    return rows;
}

std::vector<ShownRow> ShownRows() {
    std::vector<std::size_t> places;
    std::vector<InspectedObject> objects;
    const std::vector<TWTileScroller*> lists = RowsShown(&places, &objects);
    std::vector<ShownRow> rows;
    for (std::size_t row = 0; row < lists.size(); ++row) {
        const EngineRect clip = FrameBoxOfWorld(lists[row]->GetClipRectOnScreen());
        rows.push_back({objects[places[row]].name, clip, TileFrames(objects, places[row]),
                        lists[row]->GetScrollProgression(), TabColumnEdge(objects, places[row], clip)});
    }
    return rows;
}

bool ScrollRow(std::size_t index, float progression) {
    const std::vector<TWTileScroller*> lists = RowsShown();
    if (index >= lists.size()) return false;
    lists[index]->SetScrollProgression(progression);
    return true;
}

void NoteDrawnTexts() {
    for (const DisplayContainer* layer : TappableLayers()) {
        for (const InspectedObject& object : DisplayInspector::List(*layer)) {
            const auto* label = dynamic_cast<const BitmapFontLabel*>(object.drawable);
            if (label && label->getLabel()) label->getLabel()->NoteNextDraw();
        }
    }
}

namespace {

/// Reads the texts of the layers as `ReadDrawnTexts` gives them.
class TextReader {
public:
    DrawnTexts Read() {
        const std::vector<const DisplayContainer*> layers = TappableLayers();
        for (const DisplayContainer* layer : layers) {
            // The HUD's texts over a screen stand in the screen.
            framed = layer == layers.front();
            owners = {{LayoutNamesOf(dynamic_cast<const VLSLayouter*>(layer)), false}};
            for (const InspectedObject& object : DisplayInspector::List(*layer)) Add(object);
        }
        if (panel) drawn.frame = *panel;
        // A title on its ribbon stands in the ribbon.
        for (DrawnText& text : drawn.texts) {
            const auto isOn = [&](const EngineRect& ribbon) { return Inside(text.box, ribbon); };
            if (std::any_of(ribbons.begin(), ribbons.end(), isOn)) text.framed = false;
        }
        return drawn;
    }

private:
    /// The layouts of the containers at a depth, and whether they lie in a list that scrolls and clips them.
    struct Owner {
        std::vector<std::string> layouts;
        bool inList = false;
    };

    void Add(const InspectedObject& object) {
        const auto depth = static_cast<std::size_t>(object.depth);
        if (owners.size() < depth + 2) owners.resize(depth + 2);
        const Owner owner = owners[depth];
        if (dynamic_cast<const DisplayContainer*>(object.drawable)) {
            const bool scrolls = dynamic_cast<const ScrollerWidget*>(object.drawable) ||
                                 dynamic_cast<const TWTileScroller*>(object.drawable);
            owners[depth + 1] = {LayoutNamesOf(dynamic_cast<const VLSLayouter*>(object.drawable)),
                                 owner.inList || scrolls};
        }
        if (!object.shown || !object.drawable) return;
        if (const auto* label = dynamic_cast<const BitmapFontLabel*>(object.drawable)) return AddLabel(object, *label);
        const EntryMarks* marks = FindMarks(owner.layouts, object.name);
        if (marks && Pose{object.pose.scaleX, object.pose.scaleY, 0, object.pose.alpha}.IsSeen())
            AddPicture(object, *marks, owner.inList);
    }

    /// A label's letters fade by an opacity of their own, which the noted draw has seen.
    void AddLabel(const InspectedObject& object, const BitmapFontLabel& label) {
        const EngineBitmapLabel* letters = label.getLabel();
        const std::optional<EngineRect> ink = letters ? letters->GetNotedInk() : std::nullopt;
        if (!ink || !label.IsVisible()) return;
        // Noted from the bottom left of the frame.
        const float frameHeight = WholeFrame().size.height;
        drawn.texts.push_back(
            {object.name, label.GetText(), {{ink->MinX(), frameHeight - ink->MaxY()}, ink->size}, framed});
    }

    void AddPicture(const InspectedObject& object, const EntryMarks& marks, bool inList) {
        if (!framed) return AddCaption(object, marks, inList);
        if (marks.ribbon) ribbons.push_back(FrameBoxOf(object, *marks.box));
        if (marks.inset && popup) drawn.wells.push_back({object.name, "", FrameBoxOf(object, *marks.box)});
        if (marks.frame && popup) {
            const EngineRect box = FrameBoxOf(object, *marks.frame);
            const auto area = [](const EngineRect& rect) { return rect.size.width * rect.size.height; };
            if (!panel || area(box) > area(*panel)) panel = box;
        }
        AddCaption(object, marks, inList);
    }

    void AddCaption(const InspectedObject& object, const EntryMarks& marks, bool inList) {
        if (!marks.ink || inList) return;
        // A picture wholly off the frame, as one that waits to slide in, shows nothing.
        const EngineRect box = FrameBoxOf(object, *marks.ink);
        if (box.Intersects(WholeFrame())) drawn.texts.push_back({object.name, marks.text, box, framed});
    }

    DrawnTexts drawn{{}, {}, WholeFrame()};
    /// A screen's texts stand in the frame itself.
    const bool popup = Topmost(true) != nullptr;
    bool framed = true;
    std::vector<Owner> owners;
    std::optional<EngineRect> panel;
    std::vector<EngineRect> ribbons;
};

} // namespace

DrawnTexts ReadDrawnTexts() { return TextReader().Read(); }

bool IsEnabled(const std::string& name) {
    // The same object that a tap of that name would reach: the HUD's when no screen shows one.
    const std::optional<InspectedObject> object = FindShownLayoutObject(name);
    const auto* button = object ? dynamic_cast<const TWButton*>(object->drawable) : nullptr;
    return !button || !button->IsDisabled();
}

/// A tap area of the view that takes touches all over the screen. A view whose touch is off has switched its areas off.
static bool CoversTheScreen(const TWWidgetView& view) {
    const VLSInteractionHandler* touches = view.GetVLSInteractionHandler();
    if (!touches) return false;
    // The view's touches arrive in its own coordinates.
    const EngineRect screen = DesignArea();
    const EnginePoint origin = view.ToWorld(EnginePoint{});
    const EnginePoint corners[] = {{screen.MinX(), screen.MinY()},
                                   {screen.MaxX() - 1, screen.MinY()},
                                   {screen.MinX(), screen.MaxY() - 1},
                                   {screen.MaxX() - 1, screen.MaxY() - 1}};
    for (VLSTouchable* touchable : touches->GetInteractionList()) {
        const auto* area = dynamic_cast<const TWInteractiveRectangle*>(touchable);
        if (area && std::all_of(std::begin(corners), std::end(corners), [&](EnginePoint corner) {
                return area->Takes(static_cast<int>(corner.x - origin.x), static_cast<int>(corner.y - origin.y));
            })) {
            return true;
        }
    }
    return false;
}

/// The overlay is offered every touch before the screens: while an item of it takes touches all over the screen, as a
/// reveal's dimmed stage or the out-of-coins carousel does, nothing beneath it can be tapped, however ready it looks.
static bool IsOverlayTakingEveryTouch() {
    const VLSOverlayScreen* overlay = VLSScreenManager::GetInstance()->GetOverlay();
    if (!overlay) return false;
    const VLSInteractionHandler::Touchables touchables = overlay->GetInteractionList();
    return std::any_of(touchables.begin(), touchables.end(), [](VLSTouchable* touchable) {
        const auto* view = dynamic_cast<const TWWidgetView*>(touchable);
        return view && CoversTheScreen(*view);
    });
}

bool AcceptsTouches() {
    return EngineDirector::Shared().IsTouchDispatchEnabled() && !IsChangingScreens() && !IsPopupMoving() &&
           !IsOverlayTakingEveryTouch();
}

std::int64_t Coins() { return Record() ? Record()->GetPrimaryCurrency() : 0; }

bool SetCoins(std::int64_t coins) {
    auto* record = dynamic_cast<whitelabel::WLUserData*>(Record());
    if (!record) return false;
    // The record's baseline moves too, or the next save would send the difference as a bet.
    record->UpdateAndSyncLocalCoins(coins - record->GetPrimaryCurrency());
    // Shown at once, as a balance that a save brought: the counter does not roll up from the old one.
    if (auto* hud = dynamic_cast<TWGenericHud*>(TWCasinoManager::GetInstance()->getHUD())) {
        hud->SetPrimaryCurrencyInHUD("PrimaryCurrency", coins, false);
    } else if (TWCasinoHUD* other = TWCasinoManager::GetInstance()->getHUD()) {
        other->SetPrimaryCurrencyInHUD(coins);
    }
    // The open game page keeps a balance of its own: it hears the new one, as it would a booked one.
    whitelabel::WLUtility::GetInstance()->UpdateCoinsToHTML();
    return true;
}

std::int64_t Xp() { return Record() ? Record()->GetXp() : 0; }

std::int64_t Level() { return Record() ? Record()->GetUserLevel() : 0; }

bool IsSaved() {
    if (!Record() || AreWorkersBusy() || TWGame::GetUserDataManager()->getOffsetServerCallInProgress()) return false;
    return tree::Count(Record()->GetOffsetTWUserDataDictionary()) == 0;
}

bool AreWorkersBusy() { return !system_util::WaitForWorkers({}); }

bool OpenScreen(const std::string& name) { return TWGame::GetInstance()->LoadScreen(name, true); }

bool OpenPopup(const std::string& name, const std::string& parametersJson) {
    TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    EngineDictionary* parameters =
        parametersJson.empty() ? nullptr : tree::Dictionary(velisto::VLSJSONParser::ParseData(parametersJson));
    TWPopupManager* popups = TWPopupManager::GetInstance();
    const int queued = popups->GetPopupQueueSize();
    const Ref<TWPopupScreen> popup = delegate ? delegate->CreatePopupObject(name, parameters) : nullptr;
    // Some names make no popup to hand back but queue the one that they choose (a cart, a board) themselves.
    if (!popup) return popups->GetPopupQueueSize() > queued;
    TWGame::GetInstance()->LoadPopup(popup, false, false);
    return true;
}

bool OpenMachine(const std::string& machineId) {
    constexpr TWMachineCategory kCategories[] = {TWMachineCategory::Slots,    TWMachineCategory::Poker,
                                                 TWMachineCategory::Bingo,    TWMachineCategory::Blackjack,
                                                 TWMachineCategory::Keno,     TWMachineCategory::Trivia,
                                                 TWMachineCategory::Roulette, TWMachineCategory::Scratchers};
    TWMachineManager* machines = TWMachineManager::GetInstance();
    for (const TWMachineCategory category : kCategories) {
        if (!machines->GetMachineData(machineId, category)) continue;
        machines->LoadMachineViaDummyScreen(machineId, category, true, false, "");
        return true;
    }
    return false;
}

void SeedRandomNumbers(unsigned seed) {
    std::srand(seed);
    CRandomMersenne::Shared().RandomInit(seed);
}

void Reload() { TWGame::GetInstance()->InitiateReLoading(); }

} // namespace host::probe
