#include "tools/pack/Layout.h"

#include <cmath>

namespace pack {
namespace {

constexpr Size kTabletScreen{512, 384};
// As wide as the widest phone and as tall as the tablet.
constexpr Size kEveryScreen{706, 384};
// The screens of a device held upright, in points: the landscape ones turned, the wide phone's as the core sizes it.
constexpr Size kUprightPhoneScreen{320, 568};
constexpr Size kUprightWidePhoneScreen{326, 706};
constexpr Size kUprightTabletScreen{384, 512};
constexpr double kUsualTextSize = 14;

Layout::Entry ReadEntry(const Json::Value& source, const Files& art) {
    CheckKeys(source, {"name", "type", "box", "x", "y", "w", "h", "full", "hAlign", "vAlign", "font", "sample",
                       "bigScale", "fieldFont", "placeholderColor", "size"});
    if (source["name"].asString().empty()) throw std::runtime_error("an entry needs a name");

    std::vector<double> box;
    if (source["full"].asBool()) {
        box = {Layout::kPhoneScreen.w / 2.0, Layout::kPhoneScreen.h / 2.0, kEveryScreen.w, kEveryScreen.h};
    } else if (source.isMember("x") && source.isMember("y") && source.isMember("w") && source.isMember("h")) {
        box = {source["x"].asDouble(), source["y"].asDouble(), source["w"].asDouble() / kPixelsPerPoint,
               source["h"].asDouble() / kPixelsPerPoint};
    } else {
        box = Numbers(source, "box", 4);
    }
    const Size area = SizeInPixels(box[2], box[3]);
    const Size size = source.isMember("size") ? SizeOf(source) : area;
    if (size.w < area.w || size.h < area.h) throw std::runtime_error("a picture's \"size\" cannot be below its box");
    std::vector<Frame> frames = FramesOf(source, source["name"].asString(), size, art);
    const theme::Marks marks = frames.empty() ? theme::Marks{} : MarksOf(frames.front());
    return {source, box[0], box[1], area, size, std::move(frames), marks};
}

// A bar that spans the phone's width keeps its ends on the narrower tablet when it is squeezed: its entries move
// towards the middle in proportion, and keep their sizes.
theme::Point PlaceOnTablet(const Layout::Entry& entry, bool squeezed) {
    const double lift = (kTabletScreen.h - Layout::kPhoneScreen.h) / 2.0;
    const double middle = kTabletScreen.w / 2.0;
    const double fromMiddle = entry.x - Layout::kPhoneScreen.w / 2.0;
    const double squeeze = static_cast<double>(kTabletScreen.w) / Layout::kPhoneScreen.w;
    return {middle + fromMiddle * (squeezed ? squeeze : 1.0),
            entry.y + lift * (1 + std::clamp(entry.source["vAlign"].asInt(), -1, 1))};
}

Size UprightScreenOf(Layout::Device device) {
    switch (device) {
    case Layout::Device::kPhone: return kUprightPhoneScreen;
    case Layout::Device::kWidePhone: return kUprightWidePhoneScreen;
    case Layout::Device::kTablet: return kUprightTabletScreen;
    }
    return kUprightPhoneScreen;
}

// The core sticks entries to the edges of the landscape screen, so an upright layout's edges are taken care of here:
// "hAlign" keeps an entry's distance from the left or right edge, "vAlign" from the bottom or top, and the rest keep
// their place around the middle, or, spread, move apart in proportion to the screen's width.
theme::Point PlaceUpright(const Layout::Entry& entry, Size screen, bool spread) {
    const double wider = screen.w - kUprightPhoneScreen.w;
    const double middle = screen.w / 2.0;
    const double fromMiddle = entry.x - kUprightPhoneScreen.w / 2.0;
    const int hAlign = std::clamp(entry.source["hAlign"].asInt(), -1, 1);
    const double x = hAlign != 0 ? entry.x + wider * (1 + hAlign) / 2
                     : spread    ? middle + fromMiddle * screen.w / kUprightPhoneScreen.w
                                 : middle + fromMiddle;
    const double taller = screen.h - kUprightPhoneScreen.h;
    return {x, entry.y + taller * (1 + std::clamp(entry.source["vAlign"].asInt(), -1, 1)) / 2};
}

std::string LabelColor(const Json::Value& label) {
    const std::string font = label["font"].asString();
    const bool body = font == "Body" || font.ends_with("_Body");
    return label.get("textColor", body ? "navy" : "white").asString();
}

/// A text field's record: a TrueType font at a size in points, and the colour of the typed text.
Json::Value FieldFontRecord(const Json::Value& field, const std::string& id, const std::string& colorKey) {
    const theme::Color color = ColorOf(field.get(colorKey, "navy").asString());
    Json::Value font;
    font["id"] = id;
    font["fontName"] = field["fieldFont"];
    font["isLocal"] = true;
    font["fontSize"] = field.get("textSize", kUsualTextSize).asDouble();
    font["fontColor"]["r"] = color.r;
    font["fontColor"]["g"] = color.g;
    font["fontColor"]["b"] = color.b;
    font["fontColor"]["a"] = 1;
    return font;
}

Json::Value FontRecord(const Json::Value& label) {
    const long pixels = std::lround(label.get("textSize", kUsualTextSize).asDouble() * kPixelsPerPoint);
    const theme::Color color = ColorOf(LabelColor(label));
    Json::Value font;
    font["id"] = label["name"];
    // Each size is a font of its own: letters stay sharp, and lines wrap at the width of the box.
    font["fontName"] = label["font"].asString() + "_" + std::to_string(pixels);
    // A sale's own font ("OOCDeal_Gold") lies in its archive, beside the configuration; the theme's in the package.
    font["isLocal"] = label["font"].asString().find('_') == std::string::npos;
    font["fontSize"] = 1;
    font["fontAlign"] = label["align"] == "left" ? -1 : label["align"] == "right" ? 1 : 0;
    font["rotation"] = label["rotate"].asInt();
    font["fontColor"]["r"] = color.r;
    font["fontColor"]["g"] = color.g;
    font["fontColor"]["b"] = color.b;
    font["fontColor"]["a"] = 1;
    return font;
}

} // namespace

Layout::Layout(const Json::Value& source, const Files& art)
    : fixed(source["fixed"].asBool()), squeezedOnTablet(source["squeezedOnTablet"].asBool()),
      portrait(source["portrait"].asBool()), spread(source["spread"].asBool()) {
    if (!source["objects"].isArray()) throw std::runtime_error("a layout needs an \"objects\" array");
    for (const Json::Value& entry : source["objects"]) {
        entries.push_back(At(JsonText(entry["name"]), [&] { return ReadEntry(entry, art); }));
    }
}

std::string Layout::FileFor(Device device, const std::string& screenName) const {
    Json::Value file;
    file["screenName"] = screenName;
    file["objects"] = Json::arrayValue;
    for (const Entry& entry : entries) {
        file["objects"].append(portrait ? PlacedUpright(entry, device) : PlacedEntry(entry, device));
    }
    return JsonText(file);
}

std::vector<Layout::Device> Layout::MadeDevices() const {
    // A wide phone shows a landscape layout centred; held upright it needs a file of its own.
    if (portrait) return {Device::kWidePhone, Device::kTablet};
    return {Device::kTablet};
}

const char* Layout::DeviceWord(Device device) {
    switch (device) {
    case Device::kPhone: return "iPhone5";
    case Device::kWidePhone: return "iPhoneX";
    case Device::kTablet: return "iPad";
    }
    return "iPhone5";
}

Json::Value Layout::PlacedEntry(const Entry& entry, Device device) const {
    const theme::Point center =
        device == Device::kTablet && !fixed ? PlaceOnTablet(entry, squeezedOnTablet) : theme::Point{entry.x, entry.y};
    Json::Value object;
    object["name"] = entry.source["name"];
    object["type"] = entry.source.get("type", "bo");
    object["x"] = center.x;
    object["y"] = center.y;
    object["w"] = entry.box.w;
    object["h"] = entry.box.h;
    if (entry.source.isMember("hAlign")) object["hAlign"] = entry.source["hAlign"];
    AddDrawnText(entry, object);
    // The tablet's file has the lift already; a phone's file taller than its layout is lifted where it loads.
    if (device != Device::kTablet && entry.source.isMember("vAlign")) object["vAlign"] = entry.source["vAlign"];
    return object;
}

Json::Value Layout::PlacedUpright(const Entry& entry, Device device) const {
    const theme::Point center = PlaceUpright(entry, UprightScreenOf(device), spread);
    Json::Value object;
    object["name"] = entry.source["name"];
    object["type"] = entry.source.get("type", "bo");
    object["x"] = center.x;
    object["y"] = center.y;
    object["w"] = entry.box.w;
    object["h"] = entry.box.h;
    AddDrawnText(entry, object);
    return object;
}

void Layout::AddDrawnText(const Entry& entry, Json::Value& object) {
    // In points from the entry's centre, y up: the box's centre, then its width and height.
    const auto place = [&](const theme::Box& box) {
        Json::Value numbers;
        numbers.append((box.CenterX() - entry.size.w / 2.0) / kPixelsPerPoint);
        numbers.append((entry.size.h / 2.0 - box.CenterY()) / kPixelsPerPoint);
        numbers.append(box.w / kPixelsPerPoint);
        numbers.append(box.h / kPixelsPerPoint);
        return numbers;
    };
    if (entry.marks.innerEdge) object["frame"] = place(*entry.marks.innerEdge);
    if (entry.marks.ink) {
        object["ink"] = place(*entry.marks.ink);
        object["text"] = entry.frames.front().picture["text"];
    }
    const std::string look = entry.source["look"].asString();
    // A title's ribbon lies across the panel's rim, and its text with it; a well stays inside.
    if (look.starts_with("ribbon")) object["ribbon"] = true;
    if (look.starts_with("inset")) object["inset"] = true;
}

void Layout::AddFontsTo(Json::Value& configuration) const {
    if (configuration.isNull()) configuration = ParseJson(R"({"labels": {}, "fonts": []})");
    for (const Entry& entry : entries) {
        const std::string name = entry.source["name"].asString();
        if (entry.source.isMember("fieldFont") && !configuration["labels"].isMember(name)) {
            // The field's placeholder takes its colour from a record of its own.
            const std::string placeholder = name + "SpaceHolder";
            configuration["labels"][name] = name;
            configuration["labels"][placeholder] = placeholder;
            configuration["fonts"].append(FieldFontRecord(entry.source, name, "textColor"));
            configuration["fonts"].append(FieldFontRecord(entry.source, placeholder, "placeholderColor"));
            continue;
        }
        if (!entry.source.isMember("font") || configuration["labels"].isMember(name)) continue;
        configuration["labels"][name] = name;
        configuration["fonts"].append(At("\"" + name + "\"", [&] { return FontRecord(entry.source); }));
        // A number too long for its box is drawn smaller: the label's font under "NAME:Big" scales it.
        if (!entry.source.isMember("bigScale")) continue;
        Json::Value big = configuration["fonts"][configuration["fonts"].size() - 1];
        big["id"] = name + ":Big";
        big["fontSize"] = entry.source["bigScale"];
        configuration["labels"][name + ":Big"] = name + ":Big";
        configuration["fonts"].append(big);
    }
}

Json::Value Layout::SamplePicture(const Entry& label) {
    const Json::Value& source = label.source;
    std::string style = source["font"].asString();
    // A sale's own font, "OOCDeal_Gold", is drawn in its theme style.
    if (const std::size_t prefix = style.rfind('_'); prefix != std::string::npos) style.erase(0, prefix + 1);
    if (!style.empty()) style[0] = static_cast<char>(std::tolower(style[0]));
    Json::Value picture;
    picture["text"] = source.get("sample", source["name"]);
    picture["textStyle"] = style;
    picture["textSize"] = source.get("textSize", kUsualTextSize);
    picture["align"] = source["align"];
    if (LabelColor(source) != "white" || style == "body") picture["textColor"] = LabelColor(source);
    return picture;
}

} // namespace pack
