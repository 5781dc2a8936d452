/*
 * Builds a two-part carousel from a sheet of rows: the model loads and filters them, and the view
 * turns each into one page of pictures and one of titles. Pagers and arrows come from layout
 * entries, so these must be built before OnViewLoad fills them; without its scroller a pager gets
 * no pages. Either arrow moves both pagers together. A tapped image is matched by name back to its
 * row, whose tag picks the action. The view holds scrollers, arrows and pages by weak references
 * and tests them before use.
 */
#include "ui/popups/FlexibleWidgetContainerView.h"

#include "data/config/FlexibleWidgetVO.h"
#include "data/config/TWGameDataManager.h"
#include "engine/base/EngineArray.h"
#include "engine/base/Log.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "net/assets/AssetPaths.h"
#include "store/sales/TWSalesManager.h"
#include "ui/scrollers/ScrollerWidget.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kSheet = "flexibleWidget";
constexpr const char* kPictureSuffix = "-hd.png";
constexpr const char* kTitlePagerId = "FlexibleWidgetTitleImageScrollerWidget";
constexpr const char* kImagePagerId = "FlexibleWidgetImageScrollerWidget";
constexpr const char* kTitlePagePrefix = "FlexibleWidgetTitle_";
constexpr const char* kImagePagePrefix = "FlexibleWidget_";
constexpr const char* kNpsSale = "nps";
constexpr const char* kPlainSale = "sale";

// Null when the entry is of another class, so callers test the result before reading a field.
FlexibleWidgetVO* RowAt(EngineArray* rows, int index) { return dynamic_cast<FlexibleWidgetVO*>(rows->At(index)); }

} // namespace

FlexibleWidgetModel::FlexibleWidgetModel() = default;

FlexibleWidgetModel::~FlexibleWidgetModel() = default;

void FlexibleWidgetModel::OnModelLoad() {
    const TWGameDataManager* gameData = TWGameDataManager::GetInstance();
    // Without game data an empty array stands in, so the loop below and the view find zero rows
    // and not a null array.
    EngineArray* rows = gameData ? gameData->GetVOArray<FlexibleWidgetVO>(kSheet) : EngineArray::Create();
    setFlexibleWidgetData(rows);
    if (!TWFacebookAdapter::GetInstance()->IsLoggedIn()) return;
    // Runs backwards because a removal moves the later rows down: with matches at 1 and 2, a
    // forward loop would remove 1 and then step over the other. The model holds this same array,
    // so the view no longer sees the removed rows.
    for (int index = rows->Count() - 1; index >= 0; --index) {
        const FlexibleWidgetVO* row = RowAt(rows, index);
        if (row && row->tag == FlexibleWidgetContainerView::kFB_CONNECT) rows->RemoveAt(index);
    }
}

FlexibleWidgetContainerView::FlexibleWidgetContainerView(std::string widgetId) : TWWidgetView(std::move(widgetId)) {}

// Null without a model, or before OnModelLoad has given the model its array; callers handle both.
EngineArray* FlexibleWidgetContainerView::Rows() const {
    const auto* model = GetModel<FlexibleWidgetModel>();
    return model ? model->getFlexibleWidgetData() : nullptr;
}

VLSDrawable* FlexibleWidgetContainerView::CreateEntry(const LayoutEntry& entry) {
    // AddPager adds its scroller to the view itself and returns nothing, so these two entries end
    // at the null return below.
    if (entry.Is("Rect", "ImageTitle")) AddPager(entry, kTitlePagerId, title);
    if (entry.Is("Rect", "ImageHolder")) AddPager(entry, kImagePagerId, image);
    if (entry.Is("Button", "BtnLeft"))
        return AddArrow(entry, &FlexibleWidgetContainerView::LeftArrowButtonPressed, leftButton);
    if (entry.Is("Button", "BtnRight"))
        return AddArrow(entry, &FlexibleWidgetContainerView::RightArrowButtonPressed, rightButton);
    if (entry.type == "Animation") return AddSprite(entry);
    return nullptr;
}

void FlexibleWidgetContainerView::AddPager(const LayoutEntry& entry, const std::string& id, Pager& pager) {
    const EngineRect box = entry.Box();
    pager.origin = box.origin;
    // Starts at zero because SetOrigin below places the scroller. The width is also the step
    // between pages in AddPage.
    pager.clipRect = {{0, 0}, box.size};
    auto* scroller = AddTouchableWidget(MakeOwned<ScrollerWidget>(id));
    scroller->SetClippingRect(pager.clipRect);
    scroller->setScrollerType(ScrollerWidgetTraslateType::Horizontal);
    scroller->setInfiniteScrollingActive(true);
    scroller->SetScrollerBehaviour(kScrollerPageScroll);
    scroller->SetOrigin(static_cast<int>(box.origin.x), static_cast<int>(box.origin.y));
    scroller->SetValidTouchArea(pager.clipRect);
    pager.scroller = scroller;
}

TWButton* FlexibleWidgetContainerView::AddArrow(const LayoutEntry& entry, void (FlexibleWidgetContainerView::*onTap)(),
                                                Weak<TWButton>& arrow) {
    TWButton* button = AddButton(entry, {this, onTap});
    // Kept so that OnViewLoad can hide the arrow; it stays empty if the layout has no such button.
    arrow = button;
    return button;
}

void FlexibleWidgetContainerView::OnViewLoad() {
    const Ref<EngineArray> rows = Rows();
    // With no rows or a single one there is nothing to page to, so the arrows are both hidden and
    // disabled.
    if (!rows || rows->Count() < 2) {
        for (TWButton* arrow : {leftButton.Get(), rightButton.Get()}) {
            if (!arrow) continue;
            arrow->SetVisible(false);
            arrow->DisableButton();
        }
    }
    if (!rows) return;
    for (int index = 0; index < rows->Count(); ++index) {
        const FlexibleWidgetVO* row = RowAt(rows.Get(), index);
        if (!row) continue;
        const auto at = static_cast<std::size_t>(index);
        // Title and picture go in at the same index, which keeps them in step when an arrow moves
        // both pagers by one page.
        AddPage(title, kTitlePagePrefix + std::to_string(index), row->smallImage, row->smallImagePath, at);
        AddPage(image, kImagePagePrefix + std::to_string(index), row->largeImage, row->largeImagePath, at);
    }
}

void FlexibleWidgetContainerView::AddPage(Pager& pager, const std::string& id, const std::string& imageName,
                                          const std::string& path, std::size_t index) {
    ScrollerWidget* scroller = pager.scroller;
    if (!scroller) return;
    auto page = MakeOwned<RemoteImageWidget>(id, false);
    page->SetWidgetDelegate(this);
    // The sheet's path has no ending: a path of "a/b" is asked for as "a/b-hd.png". The page takes
    // the pager's size, so one page fills the clipping rectangle.
    page->Initialize(imageName, asset_paths::OnContentServer(path + kPictureSuffix), pager.clipRect.size.width,
                     pager.clipRect.size.height);
    // Taken before the move, which leaves page empty. From then on the scroller owns the widget.
    RemoteImageWidget* added = page.get();
    scroller->AddScrollerObject(std::move(page));
    scroller->AddToInteractiveList(added);
    // One page per clip width, so that the pager shows one at a time.
    added->SetOrigin(static_cast<int>(pager.clipRect.size.width * static_cast<float>(index)), 0);
    pager.lastPage = added;
}

void FlexibleWidgetContainerView::LeftArrowButtonPressed() {
    engine::Log("Left Arrow Pressed!");
    if (ScrollerWidget* scroller = image.scroller) scroller->ScrollToPrevPage();
    if (ScrollerWidget* scroller = title.scroller) scroller->ScrollToPrevPage();
}

void FlexibleWidgetContainerView::RightArrowButtonPressed() {
    engine::Log("Right Arrow Pressed!");
    if (ScrollerWidget* scroller = image.scroller) scroller->ScrollToNextPage();
    if (ScrollerWidget* scroller = title.scroller) scroller->ScrollToNextPage();
}

void FlexibleWidgetContainerView::OnImageTapped(const std::string& name) {
    // An action may open a popup that outlives this view, so the rows are held for the loop.
    const Ref<EngineArray> rows = Rows();
    if (!rows) return;
    engine::Log("flexible widget data : %s", VLSJSONParser::GetJsonString(rows.Get()).c_str());
    for (int index = 0; index < rows->Count(); ++index) {
        const Ref<FlexibleWidgetVO> row = RowAt(rows.Get(), index);
        // Pages of both pagers report here, so either name counts. There is no early exit: rows
        // that share an image name act one after another.
        if (row && (row->largeImage == name || row->smallImage == name)) PerformAction(row->tag);
    }
}

// A tag other than these two does nothing.
void FlexibleWidgetContainerView::PerformAction(const std::string& tag) {
    if (tag == kFB_CONNECT) {
        TWFacebookAdapter::GetInstance()->LogIntoFBWithPresetPermissions();
    } else if (tag == kSALE) {
        TWSalesManager* sales = TWSalesManager::GetInstance();
        // The first match wins: with both sales active only kNpsSale is shown, and the coin cart
        // opens only when neither is.
        if (sales->GetTaggedSaleActiveStatus(kNpsSale)) {
            sales->ShowSaleWithTag(kNpsSale, "", 0, false);
        } else if (sales->GetTaggedSaleActiveStatus(kPlainSale)) {
            sales->ShowSaleWithTag(kPlainSale, "", 0, false);
        } else {
            sales->ShowPurchaseCart("coin", false, "", 0, false);
        }
    }
}

void FlexibleWidgetContainerView::OnViewUpdate() {
    if (RemoteImageWidget* page = image.lastPage) page->OnViewUpdate();
    if (RemoteImageWidget* page = title.lastPage) page->OnViewUpdate();
}

void FlexibleWidgetContainerView::SetCenterX(float x) {
    TWWidgetView::SetCenterX(x);
    // Only x is new; y is the scroller's own centre, so the clipping rectangle moves along one
    // axis. SetCenterY does the reverse.
    for (Pager* pager : {&image, &title})
        if (ScrollerWidget* scroller = pager->scroller) scroller->UpdateClippingRectOrigin(x, scroller->GetCenterY());
}

void FlexibleWidgetContainerView::SetCenterY(float y) {
    TWWidgetView::SetCenterY(y);
    for (Pager* pager : {&image, &title})
        if (ScrollerWidget* scroller = pager->scroller) scroller->UpdateClippingRectOrigin(scroller->GetCenterX(), y);
}

void FlexibleWidgetController::OnControllerRemoved() {
    if (TWWidgetView* view = GetView()) view->OnViewUnload();
}

} // namespace tarnwick
