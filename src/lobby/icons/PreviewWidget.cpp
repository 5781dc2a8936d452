/*
 * Shows slot tiles in two horizontal scrollers, one for a running preview and one for featured
 * machines, and moves from the first to the second when the preview's time is up. The model copies
 * incoming tile models into two lists by reading the configured events. While the layout is read,
 * the view builds both scrollers and fills just one, depending on previewRunning. Draw then polls
 * the remaining time, and once it reaches zero the view tells the controller, drops the preview
 * scroller and fills the featured one. Taps and the timeout go through the controller to its
 * delegate.
 */
#include "lobby/icons/PreviewWidget.h"

#include "data/config/MEConfigManager.h"
#include "display/EngineUtils.h"
#include "display/text/VLSBMFontLabel.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUtils.h"
#include "ui/scrollers/ScrollerWidget.h"

namespace velisto {
namespace {

// Counts calls of Draw, not time: at 60 frames a second the countdown refreshes once a second, at
// 30 every two seconds.
constexpr int kDrawsPerCountdown = 60;

// Keeps the order and any duplicates of the event's list. It is also called when the event is
// null, and the caller then leaves the result unused.
std::vector<std::string> EventMachines(const EngineDictionary* event) {
    std::vector<std::string> ids;
    for (const EngineDictionary* machine : tree::Each<EngineDictionary>(tree::Array(event, "machines"))) {
        ids.push_back(tree::Text(machine, "machine_identifier"));
    }
    return ids;
}

bool Names(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void PreviewWidgetModel::AddPreviewIconModel(const TWIconWidgetModel* model) {
    if (model) previewList.push_back(std::make_unique<TWIconWidgetModel>(*model));
}

void PreviewWidgetModel::AddFeaturedIconModel(const TWIconWidgetModel* model) {
    if (model) featuredList.push_back(std::make_unique<TWIconWidgetModel>(*model));
}

// Appends to both lists without clearing them, so a second call without OnModelUnload in between
// adds the same machines again.
void PreviewWidgetModel::ConfigureModelWithMachineList(const std::vector<const TWIconWidgetModel*>& models) {
    const MEConfigManager& events = *MEConfigManager::GetInstance();
    const EngineDictionary* preview = events.GetEventData(MEConfigManager::SLOTS_PREVIEW_EVENT);
    const EngineDictionary* featured = events.GetEventData(MEConfigManager::SLOTS_FEATURED_EVENT);
    const auto copyInto = [this](IconModels& list, const TWIconWidgetModel& model) {
        list.push_back(std::make_unique<TWIconWidgetModel>(model));
        // The path is copied as it stands now; a later setIconLocalPath does not reach tiles
        // already listed. The two Add methods leave the folder of their copy as it came.
        list.back()->iconFolderPath = iconLocalPath;
    };
    const std::vector<std::string> previewIds = EventMachines(preview);
    const std::vector<std::string> featuredIds = EventMachines(featured);
    for (const TWIconWidgetModel* model : models) {
        if (!model) continue;
        if (preview && Names(previewIds, model->machineIdentifier)) copyInto(previewList, *model);
        // When the featured event exists, its machine list alone decides, even if it is empty: a
        // model flagged as featured but not listed stays out. The flag counts only without the
        // event. The preview list has no such fallback.
        const bool isFeatured = featured ? Names(featuredIds, model->machineIdentifier) : model->featured;
        if (isFeatured) copyInto(featuredList, *model);
    }
}

void PreviewWidgetModel::OnModelUnload() {
    previewList.clear();
    featuredList.clear();
}

// The fallback stands in for a missing key only; a key stored with an empty value returns that
// empty value.
std::string PreviewWidgetView::Setting(const char* key, const char* fallback) const {
    const auto found = settings.find(key);
    return found == settings.end() ? fallback : found->second;
}

// Entry order matters: ScrollerClipRect has to come before WidgetIconHolder, because building the
// scrollers reads clipRect for their clipping and for the tile spacing. Objects needed later are
// kept in fields, and only the background sprite is returned.
VLSDrawable* PreviewWidgetView::CreateEntry(const LayoutEntry& entry) {
    const EnginePoint origin = GetOrigin();
    if (entry.type == "Bg") return AddSprite(entry);
    if (entry.Is("Title", "FeaturedHeading")) {
        featuredHeading = AddSprite(entry);
    } else if (entry.Is("Title", "PreviewHeading")) {
        previewHeading = AddSprite(entry);
        // Hidden until PreviewRemainingTimeHandler finds a preview running, so the featured
        // heading is the one shown by default.
        previewHeading->SetVisible(false);
    } else if (entry.Is("Rect", "ScrollerClipRect")) {
        // Entries are centred on x and y, with sizes in units twice those of the box. With x = 200
        // and w = 400 the left edge is 200 - 100 = 100 and the width 200, so the box runs from 100
        // to 300. The offset is kept without the origin so that OnSetCenterUpdate can place the
        // clip again.
        clipOffset = {entry.x - entry.w / 4, entry.y - entry.h / 4};
        // The clip is as tall as the entry says in layout units, which is twice its box.
        clipRect = {{origin.x + clipOffset.x, origin.y + clipOffset.y}, {entry.w / 2, entry.h}};
    } else if (entry.Is("Rect", "TouchArea")) {
        SetValidTouchArea(origin.x + entry.x - entry.w / 4, origin.y + entry.y - entry.h / 4, entry.w / 2, entry.h / 2);
    } else if (entry.Is("Holder", "WidgetIconHolder")) {
        BuildScrollers(entry);
    } else if (entry.Is("Label", "TimerText")) {
        auto label = entry.Make<VLSBMFontLabel>();
        label->InitWithString("", Setting(TIMER_FONT, "FuturaCnBd_60"), engine::kAlignCenter);
        label->SetScaleFromCenter(StringToNumber<float>(Setting(TIMER_FONT_SIZE, "0.5")));
        timerLabel = addDisplayChild(std::move(label));
    }
    return nullptr;
}

// The order is fixed: holderOrigin must be set before MakeScroller uses it, and the preview must
// be configured before the featured list, because it sets the previewRunning flag that decides
// whether featured tiles are added now or in EndPreview.
void PreviewWidgetView::BuildScrollers(const LayoutEntry& holder) {
    _previewEndTime = 0;
    holderOrigin = {holder.x - holder.w / 4, holder.y - holder.h / 4};
    featuredScroller = MakeScroller("FeaturedScrollerWidget", clipRect);
    ConfigurePreviewScroller(clipRect, TileLayout());
    ConfigureFeaturedMachinesScroller(clipRect, TileLayout());
}

// The widget tree takes ownership; the returned pointer is for the weak fields. The origin is cut
// to whole units, so 12.75 becomes 12.
ScrollerWidget* PreviewWidgetView::MakeScroller(const std::string& name, const EngineRect& clip) {
    auto scroller = MakeOwned<ScrollerWidget>(name);
    scroller->SetClippingRect(clip);
    scroller->SetScrollerBehaviour(kScrollerAutoScroll);
    scroller->setScrollerType(ScrollerWidgetTraslateType::Horizontal);
    scroller->SetOrigin(static_cast<int>(holderOrigin.x), static_cast<int>(holderOrigin.y));
    return AddTouchableWidget(std::move(scroller));
}

void PreviewWidgetView::ConfigurePreviewScroller(const EngineRect& clip, const std::string& tileLayout) {
    _previewEndTime = MEConfigManager::GetInstance()->GetRemainingTimeForEvent(MEConfigManager::SLOTS_PREVIEW_EVENT);
    // No time left means no preview: no scroller is made, and the featured list gets its turn.
    if (_previewEndTime <= 0) {
        previewRunning = false;
        return;
    }
    previewRunning = true;
    previewScroller = MakeScroller("PreviewScrollerWidget", clip);
    if (const auto* model = TWWidgetView::GetModel<PreviewWidgetModel>())
        AddTiles(*previewScroller, model->GetPreviewIconList(), tileLayout);
}

// Does nothing during a preview; EndPreview calls it again afterwards. The clip is ignored because
// the featured scroller received its own when it was made.
void PreviewWidgetView::ConfigureFeaturedMachinesScroller(const EngineRect& /*clip*/, const std::string& tileLayout) {
    if (previewRunning || !featuredScroller) return;
    if (const auto* model = TWWidgetView::GetModel<PreviewWidgetModel>())
        AddTiles(*featuredScroller, model->GetFeaturedIconList(), tileLayout);
}

// Serves both lists. Each tile works on its own copy of the listed model, so the layout and
// delegate set here leave the widget's model untouched.
void PreviewWidgetView::AddTiles(ScrollerWidget& scroller, const PreviewWidgetModel::IconModels& models,
                                 const std::string& layout) {
    auto* controller = GetController<PreviewWidgetController>();
    PreviewWidgetControllerDelegate* owner = controller ? controller->GetPreviewWidgetControllerDelegate() : nullptr;
    int index = 0;
    for (const std::unique_ptr<TWIconWidgetModel>& listed : models) {
        auto tileModel = std::make_unique<TWIconWidgetModel>(*listed);
        // Refers to the heap object, not to the pointer, so it can still be used after tileModel
        // has been moved into the tile.
        TWIconWidgetModel& model = *tileModel;
        tileModel->AddLayout(layout, 1);
        auto tile =
            MakeWidget<TWIconWidgetView>(std::move(tileModel), "IconWidget_" + std::to_string(model.machineType));
        // Tiles sit one clip width apart, which makes one tile a page: with a width of 200 they
        // start at 0, 200 and 400.
        tile->SetOrigin(static_cast<int>(clipRect.size.width * static_cast<float>(index++)), 0);
        tile->SetDelegate(controller);
        if (owner) model.SetTWIconWidgetModelDelegate(owner->GetIconModelDelegate("slot", model.machineType));
        // Taken before the move, since the tile pointer is empty once the scroller has it and the
        // interactive list still needs the address.
        TWIconWidgetView* added = tile.get();
        scroller.AddScrollerObject(std::move(tile));
        scroller.AddToInteractiveList(added);
    }
}

// Runs once after initialisation and then from Draw. It returns early unless
// ConfigurePreviewScroller has found a preview, so an event that starts later is not picked up
// here.
void PreviewWidgetView::PreviewRemainingTimeHandler() {
    if (!previewRunning) return;
    _previewEndTime = MEConfigManager::GetInstance()->GetRemainingTimeForEvent(MEConfigManager::SLOTS_PREVIEW_EVENT);
    if (previewHeading) previewHeading->SetVisible(true);
    if (featuredHeading) featuredHeading->SetVisible(false);
    if (timerLabel) timerLabel->SetText(FormatTimeForDisplay(_previewEndTime));
    // Comes last, so that EndPreview's headings and empty label replace the ones just set.
    if (_previewEndTime <= 0) EndPreview();
}

void PreviewWidgetView::EndPreview() {
    // Must be cleared first: ConfigureFeaturedMachinesScroller returns at once while it is set.
    // The owner, told next, therefore already sees the preview as over, although its scroller
    // still exists during that call.
    previewRunning = false;
    if (auto* controller = GetController<PreviewWidgetController>()) controller->OnPreviewTimedOut();
    if (previewScroller) RemoveWidget(previewScroller);
    previewScroller = nullptr;
    if (previewHeading) previewHeading->SetVisible(false);
    if (featuredHeading) featuredHeading->SetVisible(true);
    if (timerLabel) timerLabel->SetText("");
    // Fills the featured scroller that BuildScrollers made and that stayed empty throughout the
    // preview.
    ConfigureFeaturedMachinesScroller(clipRect, TileLayout());
}

std::string PreviewWidgetView::FormatTimeForDisplay(long long seconds) { return VLSUtils::FormatTimeToHMS(seconds); }

void PreviewWidgetView::OnViewUnload() {
    if (featuredScroller) RemoveWidget(featuredScroller);
    if (previewScroller) RemoveWidget(previewScroller);
}

void PreviewWidgetView::OnViewUpdate() {
    // The scrollers are child widgets, and the widget tree has already updated them.
}

// The clip is held with the widget's origin added in, so it has to be worked out again when the
// widget moves. An origin of (300, 200) and an offset of (100, 80) give (400, 280); the size
// stays.
void PreviewWidgetView::OnSetCenterUpdate() {
    const EnginePoint origin = GetOrigin();
    clipRect.origin = {origin.x + clipOffset.x, origin.y + clipOffset.y};
    for (ScrollerWidget* scroller : {featuredScroller.Get(), previewScroller.Get()}) {
        if (scroller) scroller->UpdateClippingRectOrigin(clipRect.origin.x, clipRect.origin.y);
    }
}

void PreviewWidgetView::Draw() {
    TWWidgetView::Draw();
    // The first 59 calls return here and the 60th refreshes. The time is read afresh on each
    // refresh, so a slow frame rate delays the label but adds up to no error.
    if (++frameCounter < kDrawsPerCountdown) return;
    frameCounter = 0;
    PreviewRemainingTimeHandler();
}

// The source is "preview" for featured tiles too, as AddTiles gives this controller to the tiles
// of both lists.
void PreviewWidgetController::OnIconTapped(std::string name, int machineType) {
    if (delegate) delegate->OnPreviewIconTapped(std::move(name), "preview", machineType);
}

void PreviewWidgetController::OnPreviewTimedOut() {
    if (delegate) delegate->OnPreviewTimedOut();
}

} // namespace velisto
