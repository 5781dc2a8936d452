/*
 * Holds the app's native views and their items, draws them with looks chosen by item id, and
 * reports button taps and finished animations through the tarnwick callbacks. Views lie in one
 * flat vector and name their parent by id; their order there decides which sibling is in front.
 * Drawing and touch both go through DrawingOrder, Origin and Scaled, so a button is tapped where
 * it is seen. `frame`, which Tick advances, is the clock for motions, effects and endings. Setters
 * ignore ids that they cannot find.
 */
#include "host/views/NativeViews.h"

#include "engine/files/Files.h"
#include "host/Cairo.h"
#include "host/Host.h"
#include "jni/NativeUIControllerJni.h"
#include "server/DevServer.h"
#include "tools/pack/theme/Theme.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

namespace host {
namespace {

constexpr unsigned kFramesPerSecond = 60;
constexpr unsigned kPlainAnimationFrames = 30;
// Six ticks for each picture of a frame animation, so ten pictures a second at 60 ticks.
constexpr unsigned kFramesPerImageFrame = 6;
constexpr unsigned kLongestImageAnimation = 120;
constexpr const char* kPortrait = "_portrait";

/// A PNG in memory, read by Cairo.
struct PngBytes {
    // A reference: the string must outlive the decoding. FetchPicture's reply does, since Cairo
    // reads the whole stream before it returns the surface.
    const std::string& bytes;
    std::size_t at = 0;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length) {
    auto& source = *static_cast<PngBytes*>(closure);
    // Cairo wants exactly `length` bytes or an error. `at` never passes the end, so the
    // subtraction cannot wrap.
    if (source.bytes.size() - source.at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, source.bytes.data() + source.at, length);
    source.at += length;
    return CAIRO_STATUS_SUCCESS;
}

/// The picture at an address of the social network, as the phone's picture loader would fetch it: every host name
/// of this world is the development server, so the address's path is asked of it, over verified HTTPS.
std::shared_ptr<cairo_surface_t> FetchPicture(server::DevServer& server, const std::string& url) {
    const std::size_t scheme = url.find("://");
    // The search starts past the "://", so that its slashes are not taken for the path's. An
    // address that ends with its host name has no path and gives no picture.
    const std::size_t path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
    if (!url.starts_with("https://") || path == std::string::npos) return nullptr;
    httplib::SSLClient client("127.0.0.1", server.GetPort());
    client.set_ca_cert_path((server::Options().certificates / "cacert.pem").string());
    client.enable_server_certificate_verification(true);
    // The path is sent with whatever query follows it; the host name is dropped.
    const httplib::Result reply = client.Get(url.substr(path));
    if (!reply || reply->status != 200) return nullptr;
    PngBytes source{reply->body};
    cairo_surface_t* picture = cairo_image_surface_create_from_png_stream(&ReadPng, &source);
    // On failure Cairo returns a surface in an error state rather than null, and that one has to
    // be destroyed as well.
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(picture);
        return nullptr;
    }
    return {picture, &cairo_surface_destroy};
}

/// How an item looks, chosen by the first part of its id that matches.
struct Art {
    // Looked for anywhere in the id, with case counting, and not just at its start.
    const char* part;
    const char* look;
    std::optional<theme::Color> color = {};
    const char* icon = "";
    const char* text = "";
};

// The first match wins, so a longer part must stand before a shorter one that it contains:
// "OpenBtn_idle" before "OpenBtn", "tw_duelora_bg" before "tw_duelora", and the general "_idle"
// and "_action" last. A look of "none" draws nothing and also stops the search, so
// "QuestButton_idle" gets no sparkle. "otification_badge" lacks its first letter and so matches it
// in either case.
const Art kArt[] = {
    {"primary_currency_frame", "pill"},
    {"hud_bg", "bar"},
    {"HudBg", "bar"},
    {"hud_coin", "plain", {}, "coin"},
    {"back_button", "round", theme::kBlue, "back"},
    {"settings_button", "round", theme::kBlue, "gear"},
    {"leaderboard", "round", theme::kGold, "trophy"},
    {"app_inbox", "round", theme::kTeal, "mail"},
    // A tap area over the player's picture, as the lobby HUD's: the picture, or the default one, shows through.
    {"profile_stats", "none"},
    {"buy_coins_button", "button", theme::kGreen, "", "BUY COINS"},
    {"sale_button", "button", theme::kOrange, "", "SALE"},
    {"buy_button", "button", theme::kGreen, "", "BUY"},
    {"vip_tier_button", "none"},
    // Each VIP tier's crown on its tier's colour, as the VIP screens show it: Guest, Blue, Bronze, Silver, Gold and
    // Platinum.
    {"vip_tier_0", "disc", theme::kSand, "crown"},
    {"vip_tier_1", "disc", theme::kBlue, "crown"},
    {"vip_tier_2", "disc", theme::kBrown, "crown"},
    {"vip_tier_3", "disc", theme::kGrey, "crown"},
    {"vip_tier_4", "disc", theme::kGold, "crown"},
    {"vip_tier_5", "disc", theme::kPurple, "crown"},
    {"otification_badge", "badge"},
    {"badge_bg", "badge"},
    {"xp_dim_shade", "fill", theme::Color{0, 0, 0, 0.45}},
    {"default_profile", "disc", {}, "user"},
    {"level_star", "plain", {}, "star"},
    {"piggy", "plain", {}, "piggy"},
    {"red_glow", "glow", theme::kRed},
    {"blue_glow", "glow", theme::kBlue},
    {"live_slots_tournament", "ribbon", theme::kPurple, "", "LIVE SLOTS TOURNAMENT"},
    {"in_progress", "ribbon", theme::kPurple, "", "TOURNAMENT IN PROGRESS"},
    {"tw_duelora_bg", "pill", theme::kPurple},
    {"tw_duelora", "none"},
    {"tw_title", "caption", {}, "", "TOURNAMENT"},
    {"tw_starts_in", "text", {}, "", "STARTS IN"},
    {"QuestButton", "none"},
    {"TournamentButton", "none"},
    {"BG_", "panel", theme::kNavy},
    {"OpenBtn_idle", "sparkle"},
    {"CloseBtn_idle", "sparkle"},
    // The side menu hangs on the right edge: its tab points the way that it slides.
    {"OpenBtn", "round", theme::kOrange, "back"},
    {"CloseBtn", "round", theme::kOrange, "next"},
    {"Arrow", "tail"},
    {"Bubble", "bubble"},
    {"ProgressBarBG", "panel"},
    {"ProgressMeterBG", "track"},
    {"DailyQuestBtn", "tile", theme::kTeal, "target"},
    {"TouramentBtn", "tile", theme::kPurple, "trophy"},
    {"_idle", "sparkle"},
    {"_action", "glow"},
};

// The result points into the static table; null means that the item has no art, and DrawItem then
// draws nothing for it.
const Art* ArtFor(const std::string& itemId) {
    for (const Art& art : kArt) {
        if (itemId.find(art.part) != std::string::npos) return &art;
    }
    return nullptr;
}

std::string WithoutPortrait(std::string name) {
    // Removes each occurrence, wherever it stands: "level_up_anim_portrait" becomes
    // "level_up_anim".
    for (std::size_t at = name.find(kPortrait); at != std::string::npos; at = name.find(kPortrait))
        name.erase(at, std::string(kPortrait).size());
    return name;
}

/// The named animations of the HUD: their length, and the items they play over.
struct NamedAnimation {
    // Compared as a whole name, once the portrait mark is removed.
    const char* name;
    unsigned frames;
    const char* from;
    // Empty when the animation stays at `from`; otherwise DrawEffect flies a coin between the two.
    const char* to = "";
};

// Lengths are in ticks, so 70 is a little over a second. A name added here without a branch of its
// own in DrawEffect gets the piggy drawing of the last branch there.
const NamedAnimation kNamedAnimations[] = {
    {"level_up_anim", 70, "hud_level"},
    {"level_up_coin", 50, "hud_level", "hud_primary_currency"},
    {"piggy_win_anim", 60, "hud_piggy"},
    {"piggy_coin_anim", 40, "hud_piggy", "hud_primary_currency"},
    {"piggy_collected_anim", 40, "hud_piggy"},
    {"piggy_small_bets_anim", 90, "hud_piggy"},
    {"piggy_max_bet_anim", 90, "hud_piggy"},
    {"hud_flip_anim_left", 20, "hud_split_cart_button_widget"},
    {"hud_flip_anim_right", 20, "hud_split_cart_button_widget"},
};

const NamedAnimation* FindNamed(const std::string& name) {
    const std::string plain = WithoutPortrait(name);
    for (const NamedAnimation& animation : kNamedAnimations) {
        if (plain == animation.name) return &animation;
    }
    return nullptr;
}

unsigned FramesOf(double seconds) {
    // Rounds to the nearest tick: 0.25 s gives 15. Negative times count as zero.
    return static_cast<unsigned>(std::lround(std::max(seconds, 0.0) * kFramesPerSecond));
}

double Progress(const NativeViews::Motion& motion, unsigned now) {
    // A motion without length is at its end at once, which also avoids a division by zero. A
    // finished one stays at 1, so its final offset and scale last until another motion replaces
    // it. `now` must not be before `start`, as the difference is unsigned; 15 ticks into 30 give
    // 0.5.
    if (motion.frames == 0 || now >= motion.start + motion.frames) return 1;
    return static_cast<double>(now - motion.start) / motion.frames;
}

theme::Box ToTheme(const NativeViews::Box& box, EnginePoint origin) {
    return {origin.x + box.x, origin.y + box.y, 1.0 * box.w, 1.0 * box.h};
}

/// The box scaled about its centre as the motion now stands.
theme::Box Scaled(const theme::Box& box, const NativeViews::Motion& motion, unsigned now) {
    const double t = Progress(motion, now);
    // Halfway from scale 1 to 0, a box 200 wide is 100 wide around the same centre.
    const double scaleX = motion.fromScaleX + (motion.toScaleX - motion.fromScaleX) * t;
    const double scaleY = motion.fromScaleY + (motion.toScaleY - motion.fromScaleY) * t;
    return theme::Box::Around(box.CenterX(), box.CenterY(), box.w * scaleX, box.h * scaleY);
}

EnginePoint Offset(const NativeViews::Motion& motion, unsigned now) {
    const double t = Progress(motion, now);
    return {static_cast<float>(motion.fromX + (motion.toX - motion.fromX) * t),
            static_cast<float>(motion.fromY + (motion.toY - motion.fromY) * t)};
}

const std::string& Svg(const std::string& icon) {
    static std::map<std::string, std::string> cache;
    // Each icon is read once, and a missing file is remembered as an empty string, so drawing does
    // not go back to the disk every frame. The returned reference stays valid because a std::map
    // does not move its entries.
    auto [found, added] = cache.try_emplace(icon);
    if (added) found->second = engine::files::Read("art/" + icon + ".svg").value_or("");
    return found->second;
}

theme::TextStyle StyleFor(const NativeViews::Item& label) {
    // The family is the part before the first underscore, or the whole name when there is none:
    // "Body_Large" gives "body".
    std::string family = label.fontName.substr(0, label.fontName.find('_'));
    std::transform(family.begin(), family.end(), family.begin(), [](unsigned char c) { return std::tolower(c); });
    const theme::Color color = theme::Color{label.color.r / 255.0, label.color.g / 255.0, label.color.b / 255.0};
    if (const std::optional<theme::TextStyle> named = theme::TextStyle::Named(family)) {
        // The label's own colour applies to plain body text and to the fallback below; the other
        // named styles keep theirs. The fallback is dereferenced unchecked, so a style called
        // "heading" must exist.
        return family == "body" || family == "regular" ? named->InColor(color) : *named;
    }
    return theme::TextStyle::Named("heading")->InColor(color);
}

} // namespace

void NativeViews::CreateView(const std::string& viewId, const std::string& parentId, Box box, int layoutOption) {
    // Keeps ids unique. A view created again starts without its former items and child views, and
    // lands at the end of the vector, in front of its siblings.
    Unload(viewId);
    views.push_back({.id = viewId, .parentId = parentId, .box = box, .layoutOption = layoutOption});
}

void NativeViews::AddItem(const std::string& viewId, Item item) {
    View* view = Find(viewId);
    if (!view) return;
    // A replaced item keeps its place and so its depth among the others; a new one goes on top.
    if (Item* old = FindItemIn(*view, item.id)) {
        *old = std::move(item);
    } else {
        view->items.push_back(std::move(item));
    }
}

void NativeViews::SetViewVisible(const std::string& viewId, bool visible) {
    if (View* view = Find(viewId)) view->visible = visible;
}

void NativeViews::SetItemVisible(const std::string& itemId, const std::string& viewId, bool visible) {
    // The id may name an item of the view or a view directly inside it; an item is preferred when
    // both exist.
    if (View* view = Find(viewId); Item* item = view ? FindItemIn(*view, itemId) : nullptr) {
        item->visible = visible;
    } else if (View* inner = Find(itemId); inner && inner->parentId == viewId) {
        inner->visible = visible;
    }
}

void NativeViews::SetButtonEnabled(const std::string& itemId, const std::string& viewId, bool enabled) {
    if (View* view = Find(viewId); Item* item = view ? FindItemIn(*view, itemId) : nullptr) item->enabled = enabled;
}

void NativeViews::SetAllButtonsEnabled(const std::string& viewId, bool enabled) {
    View* view = Find(viewId);
    if (!view) return;
    for (Item& item : view->items) {
        if (item.kind == Kind::Button) item.enabled = enabled;
    }
}

void NativeViews::SetLabelText(const std::string& itemId, const std::string& viewId, const std::string& text,
                               int sizeClass) {
    View* view = Find(viewId);
    Item* item = view ? FindItemIn(*view, itemId) : nullptr;
    if (!item || item->kind != Kind::Label) return;
    item->text = text;
    // Size class 1 makes DrawItem use the label's normal font size, and any other value the small
    // one.
    item->sizeClass = sizeClass;
}

void NativeViews::SetLabelColor(const std::string& itemId, const std::string& viewId, Color color) {
    if (View* view = Find(viewId); Item* item = view ? FindItemIn(*view, itemId) : nullptr) item->color = color;
}

void NativeViews::SetMeter(const std::string& itemId, const std::string& viewId, double progress, bool animated) {
    View* view = Find(viewId);
    Item* item = view ? FindItemIn(*view, itemId) : nullptr;
    if (!item || item->kind != Kind::Meter) return;
    // `progress` is the goal and `shownProgress` is what gets drawn. Tick moves the second towards
    // the first, unless the change is not animated and they are set equal here.
    item->progress = std::clamp(progress, 0.0, 1.0);
    if (!animated) item->shownProgress = item->progress;
}

void NativeViews::SetPicture(const std::string& itemId, const std::string& viewId, const std::string& url,
                             bool masked) {
    View* view = Find(viewId);
    Item* item = view ? FindItemIn(*view, itemId) : nullptr;
    if (!item || item->kind != Kind::Picture) return;
    item->pictureUrl = url;
    item->masked = masked;
    // Fetched once per address, and the caller waits for the reply. A failure is stored as null,
    // so it is not tried again and DrawItem shows the default figure. Items with the same address
    // share the picture.
    if (!url.empty() && !pictures.contains(url)) pictures[url] = FetchPicture(host.GetServer(), url);
}

void NativeViews::PlayNamed(const std::string& name, const std::string& viewId) {
    // The length comes from the table of named animations, else from the item's picture count,
    // else it is 30 ticks. Eight pictures give 48 ticks, 25 would give 150 and are held to 120,
    // and none give 6.
    unsigned frames = kPlainAnimationFrames;
    if (const NamedAnimation* named = FindNamed(name)) {
        frames = named->frames;
    } else if (const Item* item = FindElement(name, viewId); item && item->kind == Kind::Image) {
        frames = std::clamp(item->frameCount * kFramesPerImageFrame, kFramesPerImageFrame, kLongestImageAnimation);
    }
    // DrawView compares the effect's name with item ids, which is how a frame animation that plays
    // once becomes visible. The ending is reported for unknown names too, so whoever waits for it
    // is answered.
    effects.push_back({name, viewId, frame, frames});
    Report(name, viewId, frames);
}

void NativeViews::PlayMotion(const std::string& viewId, const std::string& itemId, const std::string& name,
                             Motion motion, double seconds) {
    // The caller supplies the from and to values; the timing is set here. The new motion replaces
    // a running one on the same target, but the ending already queued for the old one still
    // arrives.
    motion.start = frame;
    motion.frames = FramesOf(seconds);
    View* view = Find(viewId);
    // The ending is queued even when there is nothing to move. Its name is the item id followed by
    // the motion's name, or the motion's name alone for a view.
    if (!view) return Report(itemId + name, viewId, motion.frames);
    // An empty item id moves the view itself; otherwise an item of that view is preferred to a
    // view with that id.
    if (itemId.empty()) {
        view->motion = motion;
    } else if (Item* item = FindItemIn(*view, itemId)) {
        item->motion = motion;
    } else if (View* inner = Find(itemId)) {
        inner->motion = motion;
    }
    Report(itemId + name, viewId, motion.frames);
}

void NativeViews::BringToFront(const std::string& viewId) {
    const auto found = std::find_if(views.begin(), views.end(), [&](const View& view) { return view.id == viewId; });
    // Moves one view to the end and keeps the order of the rest: A B C D with B chosen becomes A C
    // D B. Children need no move, since DrawingOrder puts them right after their parent.
    if (found != views.end()) std::rotate(found, found + 1, views.end());
}

void NativeViews::Unload(const std::string& viewId) {
    std::vector<std::string> gone{viewId};
    // `gone` grows while it is walked, which collects children, then grandchildren, and so on. The
    // loop uses an index because push_back may move the vector's storage.
    for (std::size_t index = 0; index < gone.size(); ++index) {
        for (const View& view : views) {
            // Keeps the starting view from being added a second time if a parent link leads back
            // to it.
            if (view.parentId == gone[index] && view.id != viewId) gone.push_back(view.id);
        }
    }
    // Effects and endings of these views are kept: Draw skips the effects because IsShown fails,
    // while the endings are still delivered.
    std::erase_if(views, [&](const View& view) { return std::ranges::find(gone, view.id) != gone.end(); });
}

const NativeViews::View* NativeViews::FindView(const std::string& viewId) const {
    // Find changes nothing itself; the cast shares one lookup, and the result is const again.
    return const_cast<NativeViews*>(this)->Find(viewId);
}

const NativeViews::Item* NativeViews::FindElement(const std::string& itemId, const std::string& viewId) const {
    View* view = const_cast<NativeViews*>(this)->Find(viewId);
    return view ? const_cast<NativeViews*>(this)->FindItemIn(*view, itemId) : nullptr;
}

bool NativeViews::IsShown(const std::string& viewId) const {
    if (!webGameHudShown) return false;
    // Climbs to a view with an empty parent id. One hidden ancestor hides the view, and so does a
    // parent that does not exist. Parent links must not form a circle, or the walk would not end.
    for (const View* view = FindView(viewId); view; view = FindView(view->parentId)) {
        if (!view->visible) return false;
        if (view->parentId.empty()) return true;
    }
    return false;
}

std::vector<std::string> NativeViews::GetViewOrder() const {
    std::vector<std::string> order;
    for (const View& view : views) order.push_back(view.id);
    return order;
}

void NativeViews::Tick() {
    ++frame;
    for (View& view : views) {
        for (Item& item : view.items) {
            // Closes a fifth of the gap per tick: from 0 towards 1 it shows 0.2, 0.36, 0.488.
            if (item.kind == Kind::Meter) item.shownProgress += (item.progress - item.shownProgress) * 0.2;
        }
    }
    // Effects expire before endings are delivered, so an animation is no longer playing when its
    // callback runs.
    std::erase_if(effects, [this](const Effect& effect) { return frame >= effect.start + effect.frames; });
    // Due endings are taken off the list before any callback runs, because Report appends to
    // `endings` and could move its storage in the middle of a walk.
    std::vector<Ending> due;
    std::erase_if(endings, [&](const Ending& ending) {
        if (ending.due > frame) return false;
        due.push_back(ending);
        return true;
    });
    // A delegate may play, unload or report again from inside these.
    for (const Ending& ending : due) tarnwick::nativeAnimationCompleted(ending.name, ending.viewId);
}

void NativeViews::Report(const std::string& name, const std::string& viewId, unsigned frames) {
    // At least one tick ahead, so a callback never runs inside the call that started the
    // animation, even for a length of zero.
    endings.push_back({name, viewId, frame + std::max(frames, 1U)});
}

NativeViews::View* NativeViews::Find(const std::string& viewId) {
    // The pointer leads into `views`: adding, removing or reordering views makes it stale, so it
    // must not be kept across such calls.
    const auto found = std::find_if(views.begin(), views.end(), [&](const View& view) { return view.id == viewId; });
    return found != views.end() ? &*found : nullptr;
}

NativeViews::Item* NativeViews::FindItemIn(View& view, const std::string& itemId) {
    const auto found =
        std::find_if(view.items.begin(), view.items.end(), [&](const Item& item) { return item.id == itemId; });
    return found != view.items.end() ? &*found : nullptr;
}

EnginePoint NativeViews::Origin(const View& view) const {
    EnginePoint origin{0, 0};
    // Adds up boxes and motion offsets along the parents, but no scale. With a parent at (100,
    // 50), a child at (20, 10) that is halfway through a slide from x -40 to 0 stands at (100,
    // 60). A parent that is not found counts as the corner of the screen.
    if (const View* parent = view.parentId.empty() ? nullptr : FindView(view.parentId)) origin = Origin(*parent);
    const EnginePoint moved = Offset(view.motion, frame);
    return {origin.x + view.box.x + moved.x, origin.y + view.box.y + moved.y};
}

std::optional<NativeViews::Box> NativeViews::ScreenBox(const std::string& itemId, const std::string& viewId) const {
    const View* view = FindView(viewId);
    const Item* item = FindElement(itemId, viewId);
    if (!view || !item) return std::nullopt;
    const EnginePoint origin = Origin(*view);
    // The place without any scale, with the origin cut to whole pixels. Visibility is not checked,
    // so a hidden item can still anchor an effect.
    return Box{static_cast<int>(origin.x) + item->box.x, static_cast<int>(origin.y) + item->box.y, item->box.w,
               item->box.h};
}

std::vector<const NativeViews::View*> NativeViews::DrawingOrder() const {
    std::vector<const View*> order;
    // Depth first: a view comes before what it contains, and its whole subtree before the next
    // sibling. Views A, B and C, with C inside A, give A, C, B. Later entries lie in front.
    const std::function<void(const std::string&)> add = [&](const std::string& parentId) {
        for (const View& view : views) {
            if (view.parentId != parentId || !IsShown(view.id)) continue;
            order.push_back(&view);
            add(view.id);
        }
    };
    add("");
    return order;
}

void NativeViews::Draw(cairo_t* canvas) const {
    // Effects come after the views, so they lie over all of them.
    for (const View* view : DrawingOrder()) DrawView(canvas, *view);
    for (const Effect& effect : effects) {
        if (IsShown(effect.viewId)) DrawEffect(canvas, effect);
    }
}

void NativeViews::DrawView(cairo_t* canvas, const View& view) const {
    const EnginePoint origin = Origin(view);
    const theme::Box area = Scaled(ToTheme({0, 0, view.box.w, view.box.h}, origin), view.motion, frame);
    CairoState state(canvas);
    // The clip is set before the view's own transform, so the parent's box is in screen
    // coordinates. The direct parent alone cuts, and DrawnAt tests the same box.
    if (const View* parent = view.parentId.empty() ? nullptr : FindView(view.parentId)) {
        // A view inside another is cut to it, as on the phone.
        const theme::Box outer = ToTheme({0, 0, parent->box.w, parent->box.h}, Origin(*parent));
        cairo_rectangle(canvas, outer.x, outer.y, outer.w, outer.h);
        cairo_clip(canvas);
    }
    // Besides having nothing to show, a scale of zero would put the Cairo context into an error
    // state.
    if (area.h < 1 || area.w < 1) return;
    // The view's own scale squeezes what it holds.
    cairo_translate(canvas, area.x, area.y);
    // Items are placed in screen coordinates, so the origin is taken off, the scale applied and
    // the scaled corner added. For a view 200 wide at x 100, shrunk to half, the area starts at
    // 150, and an item at 140 is drawn at 150 + 40 * 0.5 = 170. DrawnAt repeats this sum and has
    // to change with it.
    cairo_scale(canvas, area.w / std::max(view.box.w, 1), area.h / std::max(view.box.h, 1));
    cairo_translate(canvas, -origin.x, -origin.y);
    for (const Item& item : view.items) {
        const bool playing = std::ranges::any_of(
            effects, [&](const Effect& effect) { return effect.viewId == view.id && effect.name == item.id; });
        // A frame animation that does not loop shows only while it plays.
        const bool playsOnce = item.kind == Kind::Image && item.animated && !item.looping;
        // For an animation that plays once, the playing effect decides and the item's own
        // visibility is not asked.
        if (playsOnce ? playing : item.visible) DrawItem(canvas, view, item, origin);
    }
}

void NativeViews::DrawItem(cairo_t* context, const View& view, const Item& item, EnginePoint origin) const {
    theme::Canvas canvas(context);
    const theme::Box box = Scaled(ToTheme(item.box, origin), item.motion, frame);
    if (box.w < 1 || box.h < 1) return;
    // Runs from 0 to just under 1 once a second, and in step for all items, since it comes from
    // the shared frame count.
    const double phase = 1.0 * (frame % kFramesPerSecond) / kFramesPerSecond;
    switch (item.kind) {
    case Kind::Label: {
        if (item.text.empty()) return;
        // Text is never drawn smaller than 8 pixels, whatever size the label gives.
        const double pixels = item.sizeClass == 1 ? item.fontSize : item.smallFontSize;
        const theme::Align align = item.align < 0   ? theme::Align::kLeft
                                   : item.align > 0 ? theme::Align::kRight
                                                    : theme::Align::kCenter;
        theme::DrawText(canvas, item.text, box, StyleFor(item), std::max(pixels, 8.0), align);
        return;
    }
    case Kind::Meter: {
        theme::Draw(canvas, {.look = "track"}, box);
        if (item.shownProgress <= 0.005) return;
        CairoState clip(context);
        // The bar is drawn at full width and cut, not squeezed: progress 0.25 of a box 200 wide
        // shows its left 50 pixels.
        cairo_rectangle(context, box.x, box.y, box.w * item.shownProgress, box.h);
        cairo_clip(context);
        theme::Draw(canvas, {.look = "meter", .color = theme::kGold}, box.Inset(2));
        return;
    }
    case Kind::Picture: {
        const theme::Box square = box.Square();
        const auto found = pictures.find(item.pictureUrl);
        // Covers an empty address, one that was not asked for, and one whose fetch failed.
        if (found == pictures.end() || !found->second) {
            theme::Draw(canvas, {.look = "disc", .color = theme::kTeal, .icon = Svg("user")}, square);
            return;
        }
        cairo_surface_t* picture = found->second.get();
        CairoState clip(context);
        // The mask is laid in screen coordinates, so it must come before the translation and scale
        // that fit the picture to the square.
        if (item.masked) {
            cairo_arc(context, square.x + square.w / 2, square.y + square.h / 2, square.w / 2, 0, 2 * M_PI);
        } else {
            cairo_rectangle(context, square.x, square.y, square.w, square.h);
        }
        cairo_clip(context);
        cairo_translate(context, square.x, square.y);
        cairo_scale(context, square.w / cairo_image_surface_get_width(picture),
                    square.h / cairo_image_surface_get_height(picture));
        cairo_set_source_surface(context, picture, 0, 0);
        cairo_paint(context);
        return;
    }
    case Kind::Button:
    case Kind::Image: {
        const Art* art = ArtFor(item.id);
        // Compared as a std::string, because == on two C strings would compare pointers.
        if (!art || std::string(art->look) == "none") return;
        theme::Picture picture{.look = art->look, .color = art->color, .phase = phase, .text = art->text};
        if (*art->icon) picture.icon = Svg(art->icon);
        // The order matters: pressed overrides disabled, and the HasStates test comes last so that
        // a look without states goes back to normal.
        if (item.kind == Kind::Button && !item.enabled) picture.state = theme::State::kDisabled;
        if (pressed && pressed->itemId == item.id && pressed->viewId == view.id) picture.state = theme::State::kActive;
        if (!theme::HasStates(picture.look)) picture.state = theme::State::kNormal;
        // Art with an icon is kept square so that it does not stretch with the item's box; a tile
        // fills the box.
        const bool square = *art->icon && picture.look != std::string("tile");
        CairoState turned(context);
        // The tail points up; the arrows of the other sides turn it.
        for (const auto& [side, degrees] :
             {std::pair{"Arrow_Right", 90.0}, {"Arrow_Left", -90.0}, {"Arrow_Bottom", 180.0}}) {
            if (item.id.find(side) == std::string::npos) continue;
            // Turns about the centre of the box. Cairo's y axis points down, so positive angles go
            // clockwise and 90 degrees makes the upward tail point right.
            cairo_translate(context, box.CenterX(), box.CenterY());
            cairo_rotate(context, degrees * M_PI / 180);
            cairo_translate(context, -box.CenterX(), -box.CenterY());
        }
        theme::Draw(canvas, picture, square ? box.Square() : box);
        return;
    }
    }
}

void NativeViews::DrawEffect(cairo_t* context, const Effect& effect) const {
    const NamedAnimation* named = FindNamed(effect.name);
    // Effects outside the table, such as frame animations, have no overlay here.
    if (!named) return;
    const bool portrait = effect.name.find(kPortrait) != std::string::npos;
    const auto anchor = [&](const std::string& base) {
        // A portrait effect uses portrait anchors: "level_up_coin_portrait" starts from
        // "hud_level_portrait". An item of the effect's view is tried first, then a view with that
        // id.
        const std::string id = base + (portrait ? kPortrait : "");
        if (std::optional<Box> box = ScreenBox(id, effect.viewId)) return box;
        const View* inner = FindView(id);
        if (!inner) return std::optional<Box>{};
        const EnginePoint at = Origin(*inner);
        return std::optional<Box>{Box{static_cast<int>(at.x), static_cast<int>(at.y), inner->box.w, inner->box.h}};
    };
    const std::optional<Box> from = anchor(named->from);
    // Without its anchor the effect is not drawn, though its ending is still reported.
    if (!from) return;
    theme::Canvas canvas(context);
    // Starts at 0 and stays below 1, since Tick removes the effect once its length is reached.
    const double t = 1.0 * (frame - effect.start) / std::max(effect.frames, 1U);
    const theme::Box start = ToTheme(*from, {0, 0});
    const std::string name = WithoutPortrait(effect.name);
    if (const std::optional<Box> to = *named->to ? anchor(named->to) : std::nullopt) {
        const theme::Box end = ToTheme(*to, {0, 0});
        // Aims at the left end of the target, half its height in. The sine lifts the path by up to
        // 40 pixels at the midpoint and by nothing at either end.
        const double x = start.CenterX() + (end.x + end.h / 2 - start.CenterX()) * t;
        const double y = start.CenterY() + (end.CenterY() - start.CenterY()) * t - std::sin(t * M_PI) * 40;
        theme::Draw(canvas, {.look = "coin", .phase = t}, theme::Box::Around(x, y, 34, 34));
    } else if (name == "level_up_anim") {
        theme::Draw(canvas, {.look = "glow", .color = theme::kGold, .phase = t}, start.Inset(-30));
        theme::Draw(canvas, {.look = "ribbon", .color = theme::kCoral, .text = "LEVEL UP!"},
                    theme::Box::Around(start.CenterX(), start.Bottom() + 40, 220, 54));
    } else if (name.find("bets_anim") != std::string::npos) {
        const bool maximum = name == "piggy_max_bet_anim";
        theme::Draw(canvas,
                    {.look = "bubble-up",
                     .text = maximum ? "MAX BET fills the piggy fastest!" : "Bet more to fill the piggy!",
                     .textPixels = 20},
                    {start.CenterX() - 130, start.Bottom() + 6, 260, 64});
        // The absolute sine makes six hops of 8 pixels over the animation; the last branch makes
        // four of 10 the same way.
        theme::Draw(canvas, {.look = "plain", .icon = Svg("piggy")},
                    start.Moved(0, -std::abs(std::sin(t * 6 * M_PI)) * 8).Square());
    } else if (name.rfind("hud_flip_anim_", 0) == 0) {
        const bool left = name == "hud_flip_anim_left";
        // The sparkle sits on the edge that the animation's name gives, left or right.
        const double x = left ? start.x : start.Right();
        theme::Draw(canvas, {.look = "sparkle", .phase = t}, theme::Box::Around(x, start.CenterY(), 60, 60));
    } else {
        theme::Draw(canvas, {.look = "glow", .color = theme::kGold, .phase = t}, start.Inset(-16));
        theme::Draw(canvas, {.look = "plain", .icon = Svg("piggy")},
                    start.Moved(0, -std::abs(std::sin(t * 4 * M_PI)) * 10).Square());
        theme::Draw(canvas, {.look = "sparkle", .phase = t}, start.Inset(-10));
    }
}

// As DrawView and DrawItem place the item: the view's own scale squeezes it, and its parent cuts it.
bool NativeViews::DrawnAt(const View& view, const Item& item, EnginePoint point) const {
    const EnginePoint origin = Origin(view);
    const theme::Box area = Scaled(ToTheme({0, 0, view.box.w, view.box.h}, origin), view.motion, frame);
    if (area.h < 1 || area.w < 1) return false;
    const double scaleX = area.w / std::max(view.box.w, 1);
    const double scaleY = area.h / std::max(view.box.h, 1);
    const theme::Box own = Scaled(ToTheme(item.box, origin), item.motion, frame);
    // The result of DrawView's translate, scale and translate back, worked out by hand: the item's
    // own scale first, then the view's.
    const theme::Box drawn{area.x + (own.x - origin.x) * scaleX, area.y + (own.y - origin.y) * scaleY, own.w * scaleX,
                           own.h * scaleY};
    if (drawn.w < 1 || drawn.h < 1 || !drawn.Contains(point.x, point.y)) return false;
    const View* parent = view.parentId.empty() ? nullptr : FindView(view.parentId);
    // A point outside the parent's box misses, even where the item would reach it, because drawing
    // is clipped there.
    return !parent || ToTheme({0, 0, parent->box.w, parent->box.h}, Origin(*parent)).Contains(point.x, point.y);
}

// A touch goes to the button drawn under it: a view that folds away takes touches only where it is still drawn.
std::optional<NativeViews::Hit> NativeViews::ButtonAt(EnginePoint point) const {
    const std::vector<const View*> order = DrawingOrder();
    // Walks views and items from front to back, so the topmost button wins. Hidden and disabled
    // buttons are passed over, and so are other items, so a touch goes through them to a button
    // behind.
    for (auto view = order.rbegin(); view != order.rend(); ++view) {
        for (auto item = (*view)->items.rbegin(); item != (*view)->items.rend(); ++item) {
            if (item->kind != Kind::Button || !item->visible || !item->enabled) continue;
            if (DrawnAt(**view, *item, point)) return Hit{item->id, (*view)->id};
        }
    }
    return std::nullopt;
}

bool NativeViews::WantsTouchAt(EnginePoint point) const { return ButtonAt(point).has_value(); }

void NativeViews::HandleTouch(TouchPhase phase, EnginePoint point) {
    const std::optional<Hit> hit = ButtonAt(point);
    // Remembers the button under the first touch, or none. DrawItem shows it as active until the
    // touch ends.
    if (phase == TouchPhase::Began) pressed = hit;
    if (phase != TouchPhase::Ended) return;
    // Cleared before the callback runs, so nothing is left pressed whatever the callback does to
    // the views.
    const std::optional<Hit> tapped = pressed;
    pressed.reset();
    // A tap needs the same button in the same view at both ends. Sliding off it and letting go
    // elsewhere does nothing, nor does a button that was disabled or hidden meanwhile.
    if (tapped && hit && hit->itemId == tapped->itemId && hit->viewId == tapped->viewId)
        tarnwick::nativeButtonClick(hit->itemId, hit->viewId);
}

std::vector<std::string> NativeViews::GetShownButtons() const {
    std::vector<std::string> ids;
    for (const View* view : DrawingOrder()) {
        for (const Item& item : view->items) {
            // Lists buttons from back to front by their flags; one that is squeezed or cut away is
            // still listed, unlike in ButtonAt.
            if (item.kind == Kind::Button && item.visible && item.enabled) ids.push_back(item.id);
        }
    }
    return ids;
}

std::vector<std::string> NativeViews::DescribeShown() const {
    std::vector<std::string> shown;
    for (const View* view : DrawingOrder()) {
        shown.push_back(view->id);
        for (const Item& item : view->items) {
            // Items read as "VIEW/ITEM", with " = TEXT" added when they hold text.
            if (item.visible) shown.push_back(view->id + "/" + item.id + (item.text.empty() ? "" : " = " + item.text));
        }
    }
    return shown;
}

std::optional<EnginePoint> NativeViews::FindItem(const std::string& name) const {
    const std::optional<EngineRect> box = FindItemBox(name);
    // The centre of the unscaled box, so a script that taps there hits the middle of a button at
    // rest.
    return box ? std::optional(EnginePoint{box->MidX(), box->MidY()}) : std::nullopt;
}

std::optional<EngineRect> NativeViews::FindItemBox(const std::string& name) const {
    // Later views are tried first. Hidden matches are skipped rather than ending the search, so
    // the same id in another shown view is still found.
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const Item* item = FindElement(name, view->id);
        if (!item || !item->visible || !IsShown(view->id)) continue;
        const theme::Box box = ToTheme(item->box, Origin(*view));
        return EngineRect{{static_cast<float>(box.x), static_cast<float>(box.y)},
                          {static_cast<float>(box.w), static_cast<float>(box.h)}};
    }
    return std::nullopt;
}

std::optional<std::string> NativeViews::FindLabelText(const std::string& name) const {
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const Item* item = FindElement(name, view->id);
        // An empty string means that a label is shown without text; nullopt means that no shown
        // label has that id.
        if (item && item->kind == Kind::Label && item->visible && IsShown(view->id)) return item->text;
    }
    return std::nullopt;
}

std::optional<bool> NativeViews::FindButtonEnabled(const std::string& name) const {
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        const Item* item = FindElement(name, view->id);
        // False means shown but disabled, while nullopt means that no such button is shown;
        // callers must keep the two apart.
        if (item && item->kind == Kind::Button && item->visible && IsShown(view->id)) return item->enabled;
    }
    return std::nullopt;
}

} // namespace host
