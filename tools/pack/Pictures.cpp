/*
 * Turns JSON entries into pictures and packs them into a texture with a list of its frames. An
 * entry is first expanded into the steps of its animation, and each step is reduced to a
 * description that holds just what affects drawing, with the art's SVG text inside it. Rendering,
 * measuring and packing work from that description alone, so frames with equal descriptions and
 * sizes can share pixels. A null description stands for an invisible area throughout.
 */
#include "tools/pack/Pictures.h"

#include "tools/pack/theme/Theme.h"

#include <cmath>
#include <set>

namespace pack {
namespace {

// CheckKeys accepts these keys and Describe copies them, so a new drawing key has to be listed
// here to be allowed and to reach the drawing. "phase" is absent because Animate works it out.
const std::set<std::string> kDrawingKeys = {"look", "text",   "textSize", "textColor", "textStyle", "align", "icon",
                                            "svg",  "layers", "rotate",   "opacity",   "radius",    "state", "labels"};
const std::set<std::string> kAnimationKeys = {"frames", "count", "states"};
constexpr int kStateCount = 3;

// The look is the first word and its colour the rest: "panel navy" gives "panel" here, and
// ToThemePicture reads "navy". Without a space the whole string is the look.
std::string LookName(const Json::Value& picture) {
    const std::string words = picture["look"].asString();
    return words.substr(0, words.find(' '));
}

// A colour, a state or labels alone draw nothing, so they do not count.
bool IsBlank(const Json::Value& entry) {
    return !entry.isMember("look") && !entry.isMember("text") && !entry.isMember("icon") && !entry.isMember("svg") &&
           !entry.isMember("layers");
}

// Keeps the keys that affect drawing, with the SVG text in place of each art name.
Json::Value Describe(const Json::Value& entry, const Files& art) {
    Json::Value picture;
    if (IsBlank(entry)) return picture;
    for (const std::string& key : kDrawingKeys) {
        // Layers are left out because they need describing in their own right, below.
        if (entry.isMember(key) && key != "layers") picture[key] = entry[key];
    }
    for (const char* key : {"icon", "svg"}) {
        if (!entry.isMember(key)) continue;
        const auto found = art.find(entry[key].asString());
        if (found == art.end()) throw std::runtime_error("there is no art/" + entry[key].asString() + ".svg");
        // Replaces the name copied above. With the text itself in the description, two names for
        // identical art compare as equal in MakeSheet.
        picture[key] = found->second;
    }
    for (const Json::Value& layer : entry["layers"]) {
        CheckKeys(layer, {"box"});
        Json::Value& described = picture["layers"].append(Describe(layer, art));
        // Describe drops "box", as it is no drawing key, but LayerBox needs it to place the layer.
        if (layer.isMember("box")) described["box"] = layer["box"];
    }
    return picture;
}

theme::Picture ToThemePicture(const Json::Value& source) {
    theme::Picture picture{.look = LookName(source)};
    const std::string words = source["look"].asString();
    // The extra one skips the space between look and colour.
    if (words.size() > picture.look.size()) picture.color = ColorOf(words.substr(picture.look.size() + 1));
    // Out-of-range numbers are pulled to the nearest state, so the cast gets 0 to 2.
    picture.state = static_cast<theme::State>(std::clamp(source["state"].asInt(), 0, kStateCount - 1));
    picture.phase = source["phase"].asDouble();
    picture.icon = source["icon"].asString();
    picture.text = source["text"].asString();
    for (const Json::Value& label : source["labels"]) picture.labels.push_back(label.asString());
    // Radius, text size and text colour are set only when given, which leaves the theme's own
    // defaults in place otherwise.
    if (source.isMember("radius")) picture.radius = source["radius"].asDouble() * kPixelsPerPoint;
    if (source.isMember("textSize")) picture.textPixels = source["textSize"].asDouble() * kPixelsPerPoint;
    if (source.isMember("textColor")) picture.textColor = ColorOf(source["textColor"].asString());
    // A look that is only a text takes its colour as the text's.
    if (!picture.textColor && (picture.look == "text" || picture.look == "caption")) picture.textColor = picture.color;
    if (source.isMember("textStyle")) {
        picture.textStyle = theme::TextStyle::Named(source["textStyle"].asString());
        if (!picture.textStyle) throw std::runtime_error("unknown text style " + JsonText(source["textStyle"]));
    }
    if (source["align"] == "left") picture.align = theme::Align::kLeft;
    if (source["align"] == "right") picture.align = theme::Align::kRight;
    return picture;
}

// A layer's box is its centre, in points from the parent's centre with y up, then its width and
// height. The result is in pixels with y down, hence the minus: [10, 5, 20, 20] lies 10 points to
// the right of the parent's centre and 5 above it. Without a box the layer covers its parent.
theme::Box LayerBox(const Json::Value& layer, const theme::Box& parent) {
    if (!layer.isMember("box")) return parent;
    const std::vector<double> box = Numbers(layer, "box", 4);
    return theme::Box::Around(parent.CenterX() + box[0] * kPixelsPerPoint, parent.CenterY() - box[1] * kPixelsPerPoint,
                              box[2] * kPixelsPerPoint, box[3] * kPixelsPerPoint);
}

// Shades everything drawn so far for a held or disabled button.
void ShadeForState(theme::Canvas& canvas, const theme::Picture& picture, const theme::Box& box) {
    const bool held = picture.state == theme::State::kActive && !theme::IsChoice(picture.look);
    if (!held && picture.state != theme::State::kDisabled) return;
    const theme::SavedState saved(canvas);
    // ATOP paints only where the group already has pixels, so transparent parts stay transparent.
    // It relies on the group that Draw opens; without it, whatever lies beneath the picture would
    // be shaded too.
    cairo_set_operator(canvas.Context(), CAIRO_OPERATOR_ATOP);
    canvas.Rounded(box, 0).Fill(held ? theme::kNavy.WithAlpha(0.2) : theme::kGrey.WithAlpha(0.45));
}

void Draw(theme::Canvas& canvas, const Json::Value& source, const theme::Box& box) {
    const theme::Picture picture = ToThemePicture(source);
    cairo_t* context = canvas.Context();
    // The group collects the picture with its layers, so that the opacity applies once to the
    // whole and overlapping parts do not show through each other. Popping it also restores the
    // transformation, which ends the rotation.
    cairo_push_group(context);
    // Moves the origin to the box's centre and back, so that the picture turns about its centre
    // and not its corner. "rotate" is in degrees.
    cairo_translate(context, box.CenterX(), box.CenterY());
    cairo_rotate(context, source["rotate"].asDouble() * theme::kTurn / 360);
    cairo_translate(context, -box.CenterX(), -box.CenterY());
    if (source.isMember("svg")) canvas.Svg(source["svg"].asString(), box);
    theme::Draw(canvas, picture, box);
    for (const Json::Value& layer : source["layers"]) Draw(canvas, layer, LayerBox(layer, box));
    // After the layers, so that a button's shade covers them as well.
    ShadeForState(canvas, picture, box);
    cairo_pop_group_to_source(context);
    cairo_paint_with_alpha(context, source.get("opacity", 1.0).asDouble());
}

// The entries of an animation's frames; none for a still picture.
std::vector<Json::Value> Animate(const Json::Value& entry) {
    std::vector<Json::Value> steps;
    const auto addStep = [&]() -> Json::Value& {
        steps.push_back(entry);
        // A step must not inherit the entry's name: FramesOf names it by the frame's own "name" or
        // by its index.
        steps.back().removeMember("name");
        return steps.back();
    };
    for (const Json::Value& frame : entry["frames"]) {
        CheckKeys(frame, {"name"});
        Json::Value& step = addStep();
        // A frame starts as a copy of the entry and lists only what differs.
        for (const std::string& key : frame.getMemberNames()) step[key] = frame[key];
    }
    const int count = entry["count"].asInt();
    // A count of 4 gives the phases 0, 0.25, 0.5 and 0.75. Phase 1 is left out, as it would show
    // the start of the loop twice. A missing count is 0 and adds nothing.
    for (int index = 0; index < count; ++index) addStep()["phase"] = static_cast<double>(index) / count;
    // Looks with states get all three unless the entry fixes one with "state"; an explicit
    // "states" overrides this either way. Entries that have other steps never get them.
    const bool usuallyHasStates = theme::HasStates(LookName(entry)) && !entry.isMember("state");
    if (steps.empty() && entry.get("states", usuallyHasStates).asBool()) {
        for (int state = 0; state < kStateCount; ++state) addStep()["state"] = state;
    }
    return steps;
}

Json::Value Rectangle(int x, int y, Size size) {
    Json::Value rectangle;
    rectangle["x"] = x;
    rectangle["y"] = y;
    rectangle["w"] = size.w;
    rectangle["h"] = size.h;
    return rectangle;
}

Json::Value ListFrame(const std::string& sheet, const Frame& frame, Atlas::Place place) {
    Json::Value listed;
    listed["filename"] = sheet + "/" + frame.path + ".png";
    listed["frame"] = Rectangle(place.x, place.y, frame.size);
    // Frames are neither trimmed nor turned, so the sprite fills its whole source size.
    listed["spriteSourceSize"] = Rectangle(0, 0, frame.size);
    listed["sourceSize"]["w"] = frame.size.w;
    listed["sourceSize"]["h"] = frame.size.h;
    listed["rotated"] = false;
    return listed;
}

} // namespace

void CheckKeys(const Json::Value& entry, std::initializer_list<std::string_view> otherKeys) {
    if (!entry.isObject()) throw std::runtime_error("expected an object");
    for (const std::string& key : entry.getMemberNames()) {
        if (kDrawingKeys.contains(key) || kAnimationKeys.contains(key)) continue;
        // Refusing unknown keys makes a misspelt one an error instead of a setting that is
        // silently ignored.
        if (std::find(otherKeys.begin(), otherKeys.end(), key) == otherKeys.end()) {
            throw std::runtime_error("unknown key \"" + key + "\"");
        }
    }
}

std::vector<double> Numbers(const Json::Value& entry, const char* key, unsigned count) {
    std::vector<double> numbers;
    // A missing key yields no numbers, so it fails the count below like a list of the wrong
    // length.
    for (const Json::Value& number : entry[key]) numbers.push_back(number.asDouble());
    if (numbers.size() == count) return numbers;
    throw std::runtime_error("\"" + std::string(key) + "\" needs " + std::to_string(count) + " numbers");
}

Size SizeInPixels(double widthInPoints, double heightInPoints) {
    if (widthInPoints < 0 || heightInPoints < 0) throw std::runtime_error("a size cannot be negative");
    const auto pixels = [](double points) { return static_cast<int>(std::lround(points * kPixelsPerPoint)); };
    return {pixels(widthInPoints), pixels(heightInPoints)};
}

Size SizeOf(const Json::Value& entry) {
    const std::vector<double> size = Numbers(entry, "size", 2);
    return SizeInPixels(size[0], size[1]);
}

theme::Color ColorOf(const std::string& name) {
    if (const auto color = theme::Color::Named(name)) return *color;
    throw std::runtime_error("unknown colour \"" + name + "\"");
}

std::vector<Frame> FramesOf(const Json::Value& entry, const std::string& path, Size size, const Files& art) {
    // "none" gives no frame at all, while a blank entry still gives one, with a null picture.
    if (entry["look"] == "none") return {};
    std::vector<Frame> frames;
    for (const Json::Value& step : Animate(entry)) {
        // The size before the push is this step's index, so three unnamed states of "play" become
        // "play/0", "play/1" and "play/2". A still picture is plain "play".
        const std::string name = step.get("name", std::to_string(frames.size())).asString();
        frames.push_back({path.empty() ? name : path + "/" + name, size, Describe(step, art)});
        // Describe does not copy the phase. A blank step is skipped, because adding a key would
        // turn its null picture into an object.
        if (step.isMember("phase") && !IsBlank(step)) frames.back().picture["phase"] = step["phase"];
    }
    if (frames.empty()) frames.push_back({path.empty() ? "0" : path, size, Describe(entry, art)});
    return frames;
}

Image Render(const Frame& frame) {
    Image image(frame.size);
    if (frame.picture.isNull()) return image;
    // Checked after the null picture, so an invisible area may have no size.
    if (frame.size.w == 0 || frame.size.h == 0) throw std::runtime_error("a picture needs a size");
    Draw(image.Canvas(), frame.picture, {0, 0, 1.0 * frame.size.w, 1.0 * frame.size.h});
    return image;
}

theme::Marks MarksOf(const Frame& frame) {
    // The marks are places in an upright picture, so a turned one reports none.
    if (frame.picture.isNull() || frame.picture["rotate"].asDouble() != 0) return {};
    // Only these have marks: the others are not drawn again.
    const bool framesOthers = LookName(frame.picture).starts_with("panel");
    if (frame.picture["text"].asString().empty() && !framesOthers) return {};
    // Drawn only for the marks that the theme returns; the pixels are thrown away. Layers are not
    // drawn here, so their text does not count.
    Image scratch(frame.size);
    return theme::Draw(scratch.Canvas(), ToThemePicture(frame.picture), {0, 0, 1.0 * frame.size.w, 1.0 * frame.size.h});
}

Files MakeSheet(const std::string& name, const std::vector<Frame>& frames) {
    const auto keyOf = [](const Frame& frame) {
        // The size is part of the key, since one description drawn at two sizes gives different
        // pixels.
        return JsonText(frame.picture) + JsonText(Rectangle(0, 0, frame.size));
    };
    std::map<std::string, size_t> slots;
    std::vector<const Frame*> distinct;
    std::vector<Size> sizes;
    for (const Frame& frame : frames) {
        // The slot number is the length of `distinct` before the push, which keeps `distinct`,
        // `sizes` and the atlas's places in step. For the frames A, A, blank, B, the slots are A =
        // 0 and B = 1, and two rectangles are packed.
        if (frame.picture.isNull() || !slots.emplace(keyOf(frame), distinct.size()).second) continue;
        distinct.push_back(&frame);
        sizes.push_back(frame.size);
    }

    const Atlas atlas = Atlas::Pack(sizes);
    Image texture(atlas.size);
    for (size_t slot = 0; slot < distinct.size(); ++slot) {
        At("\"" + distinct[slot]->path + "\"",
           [&] { texture.Paste(Render(*distinct[slot]), atlas.places[slot].x, atlas.places[slot].y, true); });
    }

    // An invisible area costs no pixels: it lies below the texture, where sampling clamps to the empty last row.
    const Atlas::Place nowhere{0, atlas.size.h};
    Json::Value list;
    list["meta"]["image"] = name + "-hd.png";
    list["frames"] = Json::arrayValue;
    // Lists the frames in their given order, duplicates included, so all four of that example
    // appear and both A frames point to the same place.
    for (const Frame& frame : frames) {
        list["frames"].append(
            ListFrame(name, frame, frame.picture.isNull() ? nowhere : atlas.places[slots[keyOf(frame)]]));
    }
    return {{name + "-hd.png", texture.Png()}, {name + "-hd.json", JsonText(list)}};
}

} // namespace pack
