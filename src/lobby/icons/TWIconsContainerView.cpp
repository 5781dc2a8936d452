/*
 * Builds a scroller of machine icons in two stages: layout entries place the scroller, its clip
 * and the slots for tiles, then the model's list is walked and usable entries become tiles. The
 * touch area has to come before the clip and the holders in the layout, since both are moved by
 * its origin. Making icons can pause at a new page and resume in a later update, with a count of
 * handled entries marking the place. Once handed over, the scroller and the icons are held here by
 * weak references.
 */
#include "lobby/icons/TWIconsContainerView.h"

#include "casino/CasinoAccess.h"
#include "data/config/PlatformDataVO.h"
#include "display/screens/VLSLayouter.h"
#include "display/tween/Tweener.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUtils.h"
#include "lobby/catalogue/ScratcherMachineVO.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWWidgetDataManager.h"
#include "lobby/icons/TWGenericIconModelBase.h"
#include "lobby/icons/TWGenericIconView.h"
#include "lobby/icons/TWIconsContainerModel.h"
#include "ui/scrollers/TWScrollBarWidgetView.h"
#include "ui/scrollers/TWTileScroller.h"

namespace tarnwick {
namespace {

using velisto::LayoutEntry;
using velisto::TWTileScroller;
using velisto::VLSDrawable;

// Holder names are searched for this and the next word, which are also the keys of `holderLayouts`
// and of the scroller's offsets.
constexpr const char* kBig = "Big";
constexpr const char* kSmall = "Small";
constexpr int kStandardTillLevel = 50;
constexpr int kStandardQuota = 4;
constexpr std::int64_t kStandardBet = 10;

/// The entry with its right edge that far further right, its left edge where it was.
LayoutEntry WidenedToTheRight(LayoutEntry entry, float points) {
    // An entry's width is in layout pixels, two to a point, about its centre.
    entry.w += 2 * points;
    // The box is centred on x, so the centre moves by half the growth: x 100 and w 80 span 80 to
    // 120, and 10 points more give x 105 and w 100, spanning 80 to 130.
    entry.x += points / 2;
    return entry;
}

/// The entry with its left edge that far further left, its right edge where it was.
LayoutEntry WidenedToTheLeft(LayoutEntry entry, float points) {
    entry.w += 2 * points;
    // The same box widened by 10 points to the left gets x 95 and w 100, spanning 70 to 120.
    entry.x -= points / 2;
    return entry;
}

constexpr const char* kScrollBarLayout = "SlotsScrollbarWidget_layout_widget";

const char* SizeKey(TWIconType size) { return size == TWIconType::Big ? kBig : kSmall; }

std::string DefaultIconLayout(TWIconType size) {
    return size == TWIconType::Big ? "IconBig_layout_widget" : "IconSmall_layout_widget";
}

std::string DefaultVIPLayout(TWIconType size) {
    return size == TWIconType::Big ? "VIPOverlay_layout_widget" : "VIPMiniOverlay_layout_widget";
}

/// The first row of a sheet; null without one.
const EngineDictionary* FirstRow(const std::string& sheet) {
    const auto rows = TWBasicVO::RowsOf(whitelabel::GameData().getSheetData(sheet));
    return rows.empty() ? nullptr : rows.front();
}

// A key missing from the row is reported and replaced by 10, so the icon is still made; a slot
// with 20 lines then shows 10 * 20 = 200.
std::int64_t BetValue(const EngineDictionary* row, const std::string& key) {
    if (tree::Has(row, key)) return tree::Int64(row, key);
    velisto::ReportError("Bet Value mismatch", "BetValueName : " + key);
    return kStandardBet;
}

/// Which far-locked icons to show, and where to stop making them.
struct LockQuotas {
    // Stays false without platform data, or with a till level of 0 there, and then no icon is
    // counted or hidden.
    bool on = false;
    int tillLevel = kStandardTillLevel;
    // How many far-locked icons may be shown; near-locked ones use up these places as well.
    int locked = kStandardQuota;
    // How many more are made hidden before the list is cut off.
    int hidden = kStandardQuota;
    int farLockedSeen = 0;
    int nearLockedSeen = 0;
    bool hiding = false;
    bool stop = false;

    static LockQuotas ForPlayer(std::int64_t playerLevel) {
        LockQuotas quotas;
        if (const auto* platform = whitelabel::GameData().GetDataVO<PlatformDataVO>()) {
            quotas.tillLevel = platform->showIconsTillLevel;
            quotas.locked = platform->showCountForLockedIcons;
            quotas.hidden = platform->showCountForHiddenIcons;
            quotas.on = quotas.tillLevel != 0;
        }
        // Comes after `on` is settled, so a setting of 0 still switches the quotas off. A player
        // at level 60 with a setting of 50 gets 60: a machine for level 61 is then far-locked, and
        // none can be near-locked.
        if (playerLevel >= quotas.tillLevel) quotas.tillLevel = static_cast<int>(playerLevel);
        return quotas;
    }

    /// Whether the icon is to be made hidden.
    bool Count(const TWMachineVO& machine, std::int64_t playerLevel) {
        // Near-locked means above the player's level but within `tillLevel`: at level 20 with a
        // limit of 50, a machine for level 30. Such an icon is shown.
        if (machine.levelRequired <= tillLevel) {
            if (playerLevel < machine.levelRequired) ++nearLockedSeen;
            return false;
        }
        // The near-locked icons seen so far are charged to the quota when a far-locked machine
        // turns up, and the count is then cleared so that they are not charged twice. With 4
        // places, 1 near-locked icon leaves 3, and 4 or more leave none.
        if (nearLockedSeen >= locked) {
            locked = 0;
        } else if (nearLockedSeen != 0) {
            locked -= nearLockedSeen;
            nearLockedSeen = 0;
        }
        bool hide = false;
        // A VIP machine is neither counted nor hidden. With `locked` at 3 and `hidden` at 4,
        // far-locked machines 1 to 3 are shown and 4 to 7 are made hidden; the seventh meets 4 + 3
        // and sets `stop`.
        if (machine.VIPTier == 0 && ++farLockedSeen > locked) hiding = hide = true;
        if (hidden + locked == farLockedSeen) stop = true;
        return hide;
    }
};

} // namespace

TWIconsContainerView::TWIconsContainerView(std::string widgetId, velisto::TileScrollerType scrollerType,
                                           int autoScrollDelay, bool centerAlignment, bool deferCreation)
    : TWWidgetView(std::move(widgetId)), scrollerType(scrollerType), autoScrollDelay(autoScrollDelay),
      centerAlignment(centerAlignment), deferredState(deferCreation ? Deferral::FillingFirstPage : Deferral::Off) {
    CreateScroller();
}

TWIconsContainerView::~TWIconsContainerView() = default;

// The new scroller is owned here until `PlaceScroller` hands it on. The weak `scroller` refers to
// the same object throughout, so settings made before the layout loads are kept.
void TWIconsContainerView::CreateScroller() {
    unplacedScroller = velisto::MakeOwned<TWTileScroller>(GetWidgetId() + "Scroller", scrollerType);
    if (autoScrollDelay != 0) unplacedScroller->EnableAutoScrollingWithDelay(autoScrollDelay);
    scroller = unplacedScroller.get();
}

void TWIconsContainerView::SetCustomFontForIcon(Text file, Text folder) {
    iconFontConfig = file;
    iconFontPath = folder;
}

void TWIconsContainerView::SetLastEnteredMachineIdentifier(Text machineId, int duration) {
    if (machineId.empty()) return;
    lastEnteredMachineId = machineId;
    panDuration = duration;
    // Arms the pan, which starts out as done: without this call the list is not panned.
    panDone = false;
}

void TWIconsContainerView::ModifyScrollerParams(float damping, float speedDivisor) {
    if (scroller) scroller->ModifyTheScrollingParameters(damping, speedDivisor);
}

void TWIconsContainerView::SetElasticity(bool elastic) {
    if (scroller) scroller->SetMinMaxTweeningState(elastic);
}

void TWIconsContainerView::SetClippingRect(const EngineRect& rect) {
    if (scroller) scroller->SetClipRect(rect);
}

void TWIconsContainerView::PanMaxToMin(Text ease, int duration, int delay) {
    // The ease is copied because `Text` is a reference that may be gone when the delay ends, and
    // the scroller is tested only then because it may have gone too.
    velisto::Tweener::AddDelay(delay, Callback(this, [this, ease = std::string(ease), duration] {
                                   if (scroller) scroller->PanMaxToMin(ease, duration);
                               }));
}

void TWIconsContainerView::PanPageToMin(Text ease, int duration, int page, int delay) {
    velisto::Tweener::AddDelay(delay, Callback(this, [this, ease = std::string(ease), duration, page] {
                                   if (scroller) scroller->PanPageToMin(ease, duration, page);
                               }));
}

std::vector<TWGenericIconView*> TWIconsContainerView::GetChildIcons() const {
    std::vector<TWGenericIconView*> icons;
    // The scroller owns the icons, so references to dead ones are passed over here and callers
    // need no test of their own.
    for (const Weak<TWGenericIconView>& icon : childIcons) {
        if (icon) icons.push_back(icon);
    }
    return icons;
}

void TWIconsContainerView::UpdateContainerWidgets() {
    for (TWGenericIconView* icon : GetChildIcons()) {
        if (TWGenericIconModelBase* model = icon->GetIconModel()) model->UpdateMachineStatus();
    }
}

void TWIconsContainerView::UpdateJackpotWidgets() {
    for (TWGenericIconView* icon : GetChildIcons()) icon->UpdateGoldParlorMachineStatus();
}

void TWIconsContainerView::SetVisibility(bool visible) {
    TWWidgetView::SetVisibility(visible);
    for (TWGenericIconView* icon : GetChildIcons()) icon->SetVisible(visible);
}

// Layout.

VLSDrawable* TWIconsContainerView::CreateEntry(const LayoutEntry& entry) {
    // The first match wins, and the type is tested before the scroll bar's name: a "CustomWidget"
    // entry whose name contains "ScrollbarWidget" is made by the game and not by `AddScrollBar`.
    if (entry.Is("Rect", "TouchArea")) {
        PlaceScroller(entry);
    } else if (entry.Is("Rect", "ClipRect")) {
        ClipScroller(entry);
    } else if (entry.type == "Holder") {
        AddHolder(entry);
    } else if (entry.Is("Label", "TimerText")) {
        AddTimerLabel(entry);
    } else if (entry.type == "CustomWidget") {
        return AddCustomWidget(entry);
    } else if (entry.NameContains("ScrollbarWidget")) {
        return AddScrollBar(entry);
    }
    return nullptr;
}

float TWIconsContainerView::RowReach() const {
    // The run to the left uses this reach as well, so `runsOnToTheLeft` has no effect unless
    // `runsOnToTheRight` is set too.
    if (!runsOnToTheRight || scrollerType != velisto::TileScrollerType::Horizontal) return 0;
    return static_cast<float>(velisto::WidePhoneCentringShift()) + velisto::LetterboxBand();
}

void TWIconsContainerView::PlaceScroller(const LayoutEntry& layoutEntry) {
    // Empty once a touch area has taken the scroller, so a second such entry changes nothing.
    if (!unplacedScroller) return;
    const LayoutEntry entry = WidenedToTheRight(layoutEntry, RowReach());
    // Kept for `ClipScroller` and `AddHolder`, which subtract its origin. The widening goes to the
    // right, so that origin is still the layout's.
    touchArea = entry.Box();
    unplacedScroller->InitWithLayoutData(entry);
    // This area is relative to the scroller itself, hence the zero origin.
    unplacedScroller->SetValidTouchArea({{}, touchArea.size});
    if (centerAlignment) unplacedScroller->EnableCenterAlignment();
    AddTouchableWidget(std::move(unplacedScroller));
}

void TWIconsContainerView::ClipScroller(const LayoutEntry& entry) {
    if (!scroller) return;
    // The layout places the clip in the container and the scroller's origin is the touch area's, so the clip moves by
    // the touch area's origin, always: a clip that starts with its touch area, as every room's does, would otherwise
    // begin that far further in, across the first tile.
    const float reach = RowReach();
    EngineRect clip = WidenedToTheLeft(WidenedToTheRight(entry, reach), runsOnToTheLeft ? reach : 0).Box();
    // A clip from 30 to 130 with a touch area that starts at 30 becomes 0 to 100; with a reach of
    // 15 on both sides it becomes -15 to 115.
    clip.origin.x -= touchArea.MinX();
    clip.origin.y -= touchArea.MinY();
    scroller->UpdateDefaultClipRect(clip);
}

void TWIconsContainerView::AddHolder(const LayoutEntry& entry) {
    // "Small" is tested first, so a name with both words counts as small. A holder with neither
    // word is ignored.
    const char* size = entry.NameContains(kSmall) ? kSmall : entry.NameContains(kBig) ? kBig : nullptr;
    if (!size || !scroller) return;
    // A slot lies across the scroller, whose origin is the touch area's.
    velisto::layoutData slot = entry;
    slot.x -= touchArea.MinX();
    slot.y -= touchArea.MinY();
    scroller->AddOffsets(size, slot);
    // Further holders of a size add offsets to the scroller, but the icons take their own layout
    // from the first one, in the container's coordinates.
    holderLayouts.try_emplace(size, entry);
}

VLSDrawable* TWIconsContainerView::AddTimerLabel(const LayoutEntry& entry) {
    timerLabel = AddLabel(entry);
    return timerLabel;
}

VLSDrawable* TWIconsContainerView::AddCustomWidget(const LayoutEntry& entry) {
    TWGameDelegate* game = TWGame::GetTWGameDelegate();
    velisto::Owned<TWWidgetView> widget = game ? game->CreateWidgetView(entry.name) : nullptr;
    // Layouts can be downloaded, and may name a widget that this build does not know.
    if (!widget) return nullptr;
    widget->InitWithLayoutData(entry);
    widget->LazyLoad();
    widget->setName(entry.name);
    return AddTouchableWidget(std::move(widget));
}

VLSDrawable* TWIconsContainerView::AddScrollBar(const LayoutEntry& entry) {
    if (!scroller) return nullptr;
    auto model = std::make_unique<TWScrollBarWidgetModel>(scroller.Get());
    model->AddLayout(kScrollBarLayout, 1);
    auto bar = velisto::MakeOwned<TWScrollBarWidgetView>(entry.name);
    bar->initWithModel(std::move(model));
    bar->InitWithLayoutData(entry);
    scrollBar = bar.get();
    return AddTouchableWidget(std::move(bar));
}

// Icons.

void TWIconsContainerView::ConfigureScroller() {
    // Runs when initialisation completes, after a reload, and again when a deferred run resumes.
    // Without a list or a scroller it makes nothing.
    const auto* model = GetModel<TWIconsContainerModel>();
    const EngineDictionary* machines = model ? model->getIconList() : nullptr;
    if (!machines || !scroller) return;

    const EngineDictionary* betRow = betSheetName.empty() ? nullptr : FirstRow(betSheetName);
    const TWUserData* player = TWGame::GetUserData();
    const std::int64_t playerLevel = player ? player->GetUserLevel() : 0;
    LockQuotas quotas = LockQuotas::ForPlayer(playerLevel);

    int position = 0;
    for (const auto& [key, value] : tree::Entries(machines)) {
        // `AddedNewPageInScroller` sets this state, so it is tested before the next entry is
        // marked as handled, or that entry would be lost. Returning here also leaves the pan to
        // the resumed run.
        if (deferredState == Deferral::WaitingForLobby) return;
        // Each entry is dealt with once, whether it got an icon or not, so a later run resumes after it.
        if (position++ < handledEntries) continue;
        handledEntries = position;
        const auto* entry = dynamic_cast<const TWIconContainerVO*>(value.Get());
        if (!entry) continue;
        TWMachineVO* machine = TWMachineManager::GetInstance()->GetMachineDataForIcon(entry);
        if (!machine) {
            velisto::ReportError("Machine Data Null", "Machine id : " + entry->id + ", machine category :" +
                                                          std::to_string(static_cast<int>(entry->category)));
            continue;
        }
        // Once the quota has begun to hide icons, featured, preview and big entries further down
        // the list get no icon at all.
        if (quotas.hiding && (machine->featured || machine->getIsPreviewEnabled() || entry->type == TWIconType::Big)) {
            continue;
        }
        // Big icons and the other categories stay outside the quota, neither counted nor hidden by
        // it.
        const bool limited = quotas.on && quotas.tillLevel != 0 && entry->type == TWIconType::Small &&
                             entry->category == TWMachineCategory::Slots;
        const bool hidden = limited && quotas.Count(*machine, playerLevel);
        AddIcon(key, *entry, *machine, hidden, MinimumBet(*entry, *machine, betRow));
        // Tested after the icon is made, so the hidden icon that fills the quota still gets its
        // tile.
        if (quotas.stop) break;
    }
    // Comes after the tiles, because `AddIcon` records the target position on the way. The flag
    // keeps a reload from panning again.
    if (!panDone && scroller) {
        scroller->PanToLatestIconPos(velisto::kTweenEaseInOutSine, panDuration);
        panDone = true;
    }
}

std::string TWIconsContainerView::MinimumBet(const TWIconContainerVO& entry, const TWMachineVO& machine,
                                             const EngineDictionary* betRow) const {
    // A slot's stake is its bet value times its lines: 100 on 20 lines gives 2000 to format.
    // Without a bet row the text is empty.
    if (entry.category == TWMachineCategory::Slots) {
        const auto* slot = dynamic_cast<const SlotMachineVO*>(&machine);
        if (!betRow || !slot) return "";
        return velisto::VLSUtils::FormatNumberWithComma(BetValue(betRow, slot->betValueName) * slot->payLines);
    }
    if (entry.category == TWMachineCategory::Scratchers) {
        // A scratcher names a bet sheet of its own, and its value is shown as it stands, with no
        // lines to multiply by.
        const auto* scratcher = dynamic_cast<const ScratcherMachineVO*>(&machine);
        const EngineDictionary* row = scratcher ? FirstRow(scratcher->betSheetName) : nullptr;
        return row ? velisto::VLSUtils::FormatNumberWithComma(BetValue(row, "betValues")) : "";
    }
    return "";
}

void TWIconsContainerView::AddIcon(Text key, const TWIconContainerVO& entry, TWMachineVO& machine, bool hidden,
                                   Text minimumBet) {
    const auto holder = holderLayouts.find(SizeKey(entry.type));
    const auto* containerModel = GetModel<TWIconsContainerModel>();
    // A size without a holder in the layout gets no icons, as there is no box to lay them out in.
    if (holder == holderLayouts.end() || !containerModel) return;

    std::unique_ptr<TWGenericIconModelBase> iconModel =
        MakeIconModel(entry.category, &machine, entry.type, containerModel->getGreyIconsOnLock());
    if (!iconModel) return;
    // A custom layout replaces the default of both sizes alike.
    iconModel->AddLayout(customIconLayout.empty() ? DefaultIconLayout(entry.type) : customIconLayout, 1);
    iconModel->AddLayout(customVipLayout.empty() ? DefaultVIPLayout(entry.type) : customVipLayout, 1);

    auto icon = velisto::MakeOwned<TWGenericIconView>(key, entry.type, nullptr,
                                                      containerModel->getContainerAnalyticsName(), "");
    icon->setIconHolderData(holder->second);
    icon->setCustomUnlockPrefix(unlockPrefix);
    icon->setCustomUnlockInfoPrefix(unlockInfoPrefix);
    if (hidden) icon->setHideIcon(true);
    icon->UpdateJackpotStatus(machine.loungeName);
    icon->setMinBetString(minBetPrefix + minimumBet);
    if (!iconFontConfig.empty()) icon->LoadFontConfig(iconFontConfig, iconFontPath);
    if (lazyLoadContents) {
        icon->LazyInitWithModel(std::move(iconModel));
    } else {
        icon->initWithModel(std::move(iconModel));
    }

    // Taken before ownership moves to the scroller, and used only if the scroller accepts the
    // tile.
    TWGenericIconView* added = icon.get();
    if (!scroller->AddTileToscroller(std::move(icon), false, this)) return;
    // The pan target is found by the machine, not by the list key, which may carry a size.
    if (!panDone && entry.id == lastEnteredMachineId && entry.type == TWIconType::Small) {
        if (highlightMachine) added->HighlightIcon();
        scroller->SetLatestIconPosForPan();
    }
    childIcons.emplace_back(added);
}

void TWIconsContainerView::AddedNewPageInScroller() {
    // Takes effect once: the state then moves on, so pages added by the resumed run do not pause
    // it again. With `Off` the whole list is made in one go.
    if (deferredState == Deferral::FillingFirstPage) deferredState = Deferral::WaitingForLobby;
}

void TWIconsContainerView::OnViewUpdate() {
    UpdatePreviewCountdown();
    if (lobbyScreenRevealed && deferredState == Deferral::WaitingForLobby) {
        // Set before the call, or `ConfigureScroller` would return at its first entry.
        deferredState = Deferral::Done;
        ConfigureScroller();
    }
}

void TWIconsContainerView::UpdatePreviewCountdown() {
    if (!timerLabel || !TWWidgetDataManager::GetSlotsPreviewWidgetEnabledStatus()) return;
    const std::int64_t secondsLeft = TWWidgetDataManager::GetRemainingTimeForSlotsPreviewWidget();
    if (secondsLeft >= 1) {
        timerLabel->SetText(TWGenericIconView::FormatTimeToHMS(secondsLeft));
        return;
    }
    // Less than a second is left: the label is blanked and the icons' preview states are reset,
    // which repeats in each update while the widget still counts as enabled.
    timerLabel->SetText("");
    for (TWGenericIconView* icon : GetChildIcons()) TWWidgetDataManager::ResetPreviewStateForIcon(icon->GetWidgetId());
}

void TWIconsContainerView::OnReloadingView() {
    UpdateContainerWidgets();
    // The old scroller was given away when it was placed, and `PlaceScroller` does nothing without
    // a new one to place.
    CreateScroller();
}

void TWIconsContainerView::OnReloadView() {
    // Starts again from the top of the list; entries still counted as handled would get no icon in
    // the new scroller.
    handledEntries = 0;
    childIcons.clear();
    ConfigureScroller();
}

} // namespace tarnwick
