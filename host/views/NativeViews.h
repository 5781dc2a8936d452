#pragma once

#include "host/Component.h"

#include <map>
#include <memory>
#include <vector>

namespace host {

class Host;

/// The native views that the core lays over the frame: the HUD, the side menu and their bubbles. Views nest, keep
/// their order (the front one last) and hold buttons, labels, images, meters and profile pictures; item ids choose the
/// art. Every animation, however short, reports its end on a later frame; a tap on a button reports the button.
class NativeViews : public Component {
public:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Color {
        int r = 0, g = 0, b = 0, a = 255;
    };
    enum class Kind { Button, Label, Image, Meter, Picture };

    /// A scale or a move from one state to another over some frames; the end state stays.
    struct Motion {
        double fromScaleX = 1, fromScaleY = 1, toScaleX = 1, toScaleY = 1;
        int fromX = 0, fromY = 0, toX = 0, toY = 0;
        unsigned start = 0;
        unsigned frames = 0;
    };

    struct Item {
        Kind kind = Kind::Image;
        std::string id;
        Box box;
        bool visible = true;
        bool enabled = true;
        std::string text;
        std::string fontName;
        int smallFontSize = 0;
        int fontSize = 0;
        int sizeClass = 1;
        int align = 0;
        Color color;
        bool animated = false;
        bool looping = false;
        int frameCount = 0;
        double progress = 0;
        double shownProgress = 0;
        bool animatedProgress = false;
        std::string pictureUrl;
        bool masked = false;
        Motion motion;
    };

    struct View {
        std::string id;
        std::string parentId;
        Box box;
        int layoutOption = 0;
        bool visible = true;
        std::vector<Item> items;
        Motion motion;
    };

    explicit NativeViews(Host& host) : host(host) {}

    // What the Java class is asked to do.
    void CreateView(const std::string& viewId, const std::string& parentId, Box box, int layoutOption);
    void AddItem(const std::string& viewId, Item item);
    void SetViewVisible(const std::string& viewId, bool visible);
    /// The element may be an item of the view or a view inside it.
    void SetItemVisible(const std::string& itemId, const std::string& viewId, bool visible);
    void SetButtonEnabled(const std::string& itemId, const std::string& viewId, bool enabled);
    void SetAllButtonsEnabled(const std::string& viewId, bool enabled);
    void SetLabelText(const std::string& itemId, const std::string& viewId, const std::string& text, int sizeClass);
    void SetLabelColor(const std::string& itemId, const std::string& viewId, Color color);
    void SetMeter(const std::string& itemId, const std::string& viewId, double progress, bool animated);
    void SetPicture(const std::string& itemId, const std::string& viewId, const std::string& url, bool masked);
    void PlayNamed(const std::string& name, const std::string& viewId);
    /// An empty item id moves or scales the whole view; the end is reported as the item id and the name.
    void PlayMotion(const std::string& viewId, const std::string& itemId, const std::string& name, Motion motion,
                    double seconds);
    void BringToFront(const std::string& viewId);
    /// Also unloads the views inside it.
    void Unload(const std::string& viewId);
    void SetWebGameHudShown(bool shown) { webGameHudShown = shown; }

    // For tests and scripts.
    const View* FindView(const std::string& viewId) const;
    const Item* FindElement(const std::string& itemId, const std::string& viewId) const;
    /// Whether the view and every view around it are visible.
    bool IsShown(const std::string& viewId) const;
    std::vector<std::string> GetViewOrder() const;
    /// The ids of the buttons that a tap would reach, in drawing order.
    std::vector<std::string> GetShownButtons() const;
    /// "VIEW" for each shown view and "VIEW/ITEM" for each visible item in it, with " = " and the item's text if it has
    /// one.
    std::vector<std::string> DescribeShown() const;

    void Tick() override;
    void Draw(cairo_t* canvas) const override;
    bool WantsTouchAt(EnginePoint point) const override;
    void HandleTouch(TouchPhase phase, EnginePoint point) override;
    std::optional<EnginePoint> FindItem(const std::string& name) const override;
    /// Where the shown item of that name is drawn, in frame pixels from the top left, in the topmost view that has one.
    std::optional<EngineRect> FindItemBox(const std::string& name) const;
    /// The text of the shown label of that name, in the topmost view that has one.
    std::optional<std::string> FindLabelText(const std::string& name) const;
    /// Whether the shown button of that name, in the topmost view that has one, takes a touch.
    std::optional<bool> FindButtonEnabled(const std::string& name) const;

private:
    struct Ending {
        std::string name;
        std::string viewId;
        unsigned due = 0;
    };
    struct Effect {
        std::string name;
        std::string viewId;
        unsigned start = 0;
        unsigned frames = 0;
    };
    struct Hit {
        std::string itemId;
        std::string viewId;
    };

    View* Find(const std::string& viewId);
    Item* FindItemIn(View& view, const std::string& itemId);
    /// Frame pixels of the view's top left, its moves included.
    EnginePoint Origin(const View& view) const;
    std::optional<Box> ScreenBox(const std::string& itemId, const std::string& viewId) const;
    /// The shown views, each followed by the views inside it.
    std::vector<const View*> DrawingOrder() const;
    std::optional<Hit> ButtonAt(EnginePoint point) const;
    /// Whether the item is drawn at that point, inside its view as that view is now scaled and cut to its parent.
    bool DrawnAt(const View& view, const Item& item, EnginePoint point) const;
    void Report(const std::string& name, const std::string& viewId, unsigned frames);
    void DrawView(cairo_t* canvas, const View& view) const;
    void DrawItem(cairo_t* canvas, const View& view, const Item& item, EnginePoint origin) const;
    void DrawEffect(cairo_t* canvas, const Effect& effect) const;

    Host& host;
    std::vector<View> views; // the front one last
    std::vector<Ending> endings;
    std::vector<Effect> effects;
    std::optional<Hit> pressed;
    unsigned frame = 0;
    bool webGameHudShown = true;
    /// The profile pictures fetched so far, by address; null for one that could not be had.
    std::map<std::string, std::shared_ptr<cairo_surface_t>> pictures;
};

} // namespace host
