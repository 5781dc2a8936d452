/*
 * Builds the lists of machine icons that the lobby's widgets show, as dictionaries of numbered
 * entries. Most lists go through ListBuilder, fed by play counts, by a test over the whole
 * catalogue, or by the machines a marketing event names. Building a list from an event also
 * changes state: it turns on the preview flag of each machine found, and the preview methods keep
 * previewEnabled in step with the event. Some methods return null when there is nothing to show
 * and others an empty list, so callers must be ready for both.
 */
#include "lobby/catalogue/TWWidgetDataManager.h"

#include "casino/CasinoAccess.h"
#include "data/config/MEConfigManager.h"
#include "foundation/TreeReaders.h"
#include "lobby/catalogue/CatalogueAccess.h"
#include "lobby/catalogue/PlayCounts.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"

#include <algorithm>
#include <functional>

namespace tarnwick {
namespace {

using enum TWMachineCategory;
using velisto::MEConfigManager;
using MachineList = TWWidgetDataManager::MachineList;

// Pairs the words under an event's "machines" with categories. The order here is also the order in
// which the event's machines are numbered.
constexpr std::pair<const char*, TWMachineCategory> kEventCategories[] = {
    {"slots", Slots}, {"keno", Keno},         {"poker", Poker},          {"blackjack", Blackjack},
    {"bingo", Bingo}, {"roulette", Roulette}, {"scratcher", Scratchers},
};
constexpr std::size_t kStandInsForNewMachines = 2;

// Two selectors stand for a pair of categories: kKenoAndBingo covers Keno and Bingo but not Slots.
// Any other selector covers itself, or everything if it is kAllMachineCategories.
bool Covers(TWMachineCategory selector, TWMachineCategory category) {
    if (selector == kKenoAndBingo) return category == Keno || category == Bingo;
    if (selector == kBlackjackAndRoulette) return category == Blackjack || category == Roulette;
    return selector == kAllMachineCategories || selector == category;
}

/// Numbers its entries as they are added.
class ListBuilder {
public:
    // Some widgets count from 0 and others from 1, so the caller chooses.
    explicit ListBuilder(int firstIndex) : nextIndex(firstIndex) {}

    void Add(const std::string& id, TWMachineCategory category, TWIconType size) {
        // Entries are keyed by machine id, which is what lets the favorites test for duplicates.
        list->Set(id, MakeRef<TWIconContainerVO>(nextIndex++, id, category, size));
    }

    /// Unlocks the machine for the event. An unknown one is left out.
    void AddForEvent(const std::string& id, TWMachineCategory category, TWIconType size) {
        TWMachineVO* machine = Catalogue().GetMachineData(id, category);
        if (!machine) return;
        // The flag sits on the catalogue's shared record, so the machine is open wherever that
        // record is asked, not only in this list.
        machine->setIsPreviewEnabled(true);
        Add(id, category, size);
    }

    // For widgets that tell "no list" from an empty one.
    MachineList OrNull() const { return list->IsEmpty() ? MachineList() : list; }

    const MachineList list = MakeRef<EngineDictionary>();
    int nextIndex;
};

using MachineTest = std::function<bool(const TWMachineVO&, TWMachineCategory)>;

/// In catalogue order. The selector is one category, or all.
MachineList Select(TWMachineCategory selector, int firstIndex, TWIconType size, const MachineTest& isWanted) {
    ListBuilder builder(firstIndex);
    for (const auto& [number, machines] : *Catalogue().GetAllMachineData()) {
        // The catalogue's keys are category numbers written as text. A key that does not start
        // with a number would make stoi throw.
        const auto category = static_cast<TWMachineCategory>(std::stoi(number));
        if (selector != kAllMachineCategories && selector != category) continue;
        for (const TWMachineVO* machine : tree::Each<TWMachineVO>(machines)) {
            if (isWanted(*machine, category)) builder.Add(machine->identifier, category, size);
        }
    }
    return builder.list;
}

bool IsFeatured(const TWMachineVO& machine, TWMachineCategory) { return machine.featured; }

// Handles events that list machines as dictionaries, while GetMachinesForFeaturing reads plain ids
// grouped by category word.
MachineList ListSlotsOfEvent(const EngineDictionary* event, TWIconType size) {
    ListBuilder builder(1);
    for (const EngineDictionary* machine : tree::Each<EngineDictionary>(tree::Array(event, "machines"))) {
        builder.AddForEvent(tree::Text(machine, "machine_identifier"), Slots, size);
    }
    return builder.OrNull();
}

const EngineDictionary* EventNamed(const std::string& name) {
    return MEConfigManager::GetInstance()->GetEventData(name);
}

// Remaining time is in seconds, so 0 or a negative value means the event has ended.
bool IsOver(const std::string& eventName) {
    return MEConfigManager::GetInstance()->GetRemainingTimeForEvent(eventName) < 1;
}

} // namespace

MachineList TWWidgetDataManager::GetMachinesForMostPlayedWidget(int count, TWIconType size,
                                                                TWMachineCategory selector) {
    std::vector categories{Slots, Bingo, Poker, Blackjack, Roulette, Keno, Scratchers};
    std::erase_if(categories, [selector](TWMachineCategory category) { return !Covers(selector, category); });
    const std::vector<MachineDataHolder> ranking = RankByPlayCount(categories);
    // Null means that nothing was played in these categories. A count of 0 with a ranking gives an
    // empty list instead.
    if (ranking.empty()) return nullptr;

    ListBuilder builder(0);
    for (const MachineDataHolder& played : ranking) {
        // Numbering starts at 0, so nextIndex is also the number of entries so far: a count of 3
        // admits 0, 1 and 2.
        if (builder.nextIndex < count) builder.Add(played.machineId, played.category, size);
    }
    return builder.list;
}

MachineList TWWidgetDataManager::GetMachinesForFavoritesWidget(int count, const std::vector<TWIconType>& sizes,
                                                               TWMachineCategory selector) {
    // Without this check the modulo below would divide by zero and front() would read an empty
    // vector.
    if (sizes.empty()) return nullptr;
    ListBuilder builder(0);
    const auto add = [&](const std::string& id, TWMachineCategory category) {
        // The sizes repeat in turn: with two of them, entries 0, 2 and 4 get the first, and
        // entries 1 and 3 the second.
        builder.Add(id, category, sizes[static_cast<std::size_t>(builder.nextIndex) % sizes.size()]);
    };

    if (Covers(selector, Slots)) {
        const std::vector<std::string> played = tree::Texts(whitelabel::PlayerRecord().slotsStats, "last_played");
        // Read from the back, so the last id of "last_played" comes first. Machines that are
        // locked now are skipped.
        std::for_each(played.rbegin(), played.rend(), [&](const std::string& id) {
            if (Catalogue().IsMachineUnlocked(id, Slots)) add(id, Slots);
        });
    }
    // The size passed here does not matter, because each entry taken over is built anew with the
    // next size in turn.
    const MachineList mostPlayed = GetMachinesForMostPlayedWidget(count, sizes.front(), selector);
    for (const TWIconContainerVO* entry : tree::Each<TWIconContainerVO>(mostPlayed)) {
        // Most-played machines only fill the places left up to the count, and one already listed
        // is not added twice.
        if (builder.list->Count() < count && !builder.list->Contains(entry->id)) add(entry->id, entry->category);
    }
    return builder.OrNull();
}

// Lists new machines the player has unlocked. If there are none, the last two of the category
// stand in for them.
MachineList TWWidgetDataManager::GetMachinesWithNewTag(TWIconType size, TWMachineCategory selector) {
    MachineList list = Select(selector, 0, size, [](const TWMachineVO& machine, TWMachineCategory category) {
        return Catalogue().IsMachineUnlocked(machine.identifier, category) && machine.isNew;
    });
    if (!list->IsEmpty()) return list;

    const std::vector<std::string> ids = tree::Entries(Catalogue().GetMachineDataForCategory(selector)).Keys();
    // Five ids start the loop at 3 and take the last two; one id starts it at 0. The subtraction
    // is unsigned, so without min a short list would wrap to a huge index.
    for (std::size_t at = ids.size() - std::min(ids.size(), kStandInsForNewMachines); at < ids.size(); ++at) {
        list->Set(ids[at], MakeRef<TWIconContainerVO>(1, ids[at], selector, size));
    }
    return list;
}

MachineList TWWidgetDataManager::GetMachinesForFeaturing(TWIconType size, const std::string& eventName,
                                                         TWMachineCategory selector) {
    // Only the preview event is checked for its end here; the caller answers for the timing of
    // others.
    if (eventName == MEConfigManager::PREVIEW && IsOver(eventName)) {
        previewEnabled = false;
        return nullptr;
    }
    const EngineDictionary* machines = tree::Dictionary(EventNamed(eventName), "machines");
    ListBuilder builder(1);
    // One builder serves all categories, so the numbers run on from one category to the next.
    for (const auto& [word, category] : kEventCategories) {
        if (selector != kAllMachineCategories && selector != category) continue;
        for (const std::string& id : tree::Texts(machines, word)) builder.AddForEvent(id, category, size);
    }
    // Set only when at least one machine was known to the catalogue, so an event naming none of
    // them leaves the flag as it was.
    if (builder.OrNull()) previewEnabled = true;
    return builder.OrNull();
}

MachineList TWWidgetDataManager::GetMachinesForSlotsPreviewWidget(TWIconType size) {
    if (IsOver(MEConfigManager::SLOTS_PREVIEW_EVENT)) {
        previewEnabled = false;
        return nullptr;
    }
    MachineList list = ListSlotsOfEvent(EventNamed(MEConfigManager::SLOTS_PREVIEW_EVENT), size);
    // An event whose machines are all unknown gives null and does not switch the preview on.
    if (list) previewEnabled = true;
    return list;
}

MachineList TWWidgetDataManager::GetMachinesForSlotsFeaturedWidget(TWIconType size) {
    const EngineDictionary* event = EventNamed(MEConfigManager::SLOTS_FEATURED_EVENT);
    // The sheet's featured flags count only when there is no event. An event without known
    // machines gives null and no fallback, and only the event's path unlocks machines.
    return event ? ListSlotsOfEvent(event, size) : Select(Slots, 1, size, IsFeatured);
}

MachineList TWWidgetDataManager::GetMachinesForTopFeaturedWidget(TWIconType size) {
    return Select(kAllMachineCategories, 1, size, IsFeatured);
}

MachineList TWWidgetDataManager::GetMachinesForVIPLobby(TWIconType size) {
    return Select(kAllMachineCategories, 1, size,
                  [](const TWMachineVO& machine, TWMachineCategory) { return machine.VIPTier > 0; });
}

// Mixes two sheets: each main entry is preceded by as many fillers as its count asks for. With A
// asking for 2, B for 0 and four fillers, the order is f1, f2, A, B, f3, f4, numbered 1 to 6.
MachineList TWWidgetDataManager::CombineMachinesByCount(const std::string& mainSheet, const std::string& countKey,
                                                        const std::string& fillerSheet) {
    MachineList list = MakeRef<EngineDictionary>();
    int position = 1;
    const auto add = [&](TWIconContainerVO* entry) {
        entry->index = position++;
        // The type is part of the key, so one id can appear under two types without one entry
        // replacing the other.
        list->Set(entry->id + "_" + std::to_string(static_cast<int>(entry->type)), entry);
    };

    const VOVector<TWIconContainerVO> fillers = whitelabel::GameData().GetVOVector<TWIconContainerVO>(fillerSheet);
    auto filler = fillers.begin();
    for (TWIconContainerVO* entry : whitelabel::GameData().GetVOVector<TWIconContainerVO>(mainSheet)) {
        // The count is only a wish: once the fillers run out, the remaining main entries follow
        // one another directly.
        for (int left = tree::Int(entry->getParameters(), countKey); left > 0 && filler != fillers.end(); --left) {
            add(*filler++);
        }
        add(entry);
    }
    // Fillers that no entry asked for go at the end.
    std::for_each(filler, fillers.end(), add);
    return list;
}

std::int64_t TWWidgetDataManager::GetRemainingTimeForSlotsPreviewWidget() {
    const std::int64_t seconds = MEConfigManager::GetInstance()->GetRemainingTimeForEvent(MEConfigManager::PREVIEW);
    // Asking for the time also switches the preview off once it has run out. It never switches it
    // on; only building a list does.
    if (seconds <= 0) previewEnabled = false;
    return seconds;
}

// Closes the preview of one slot machine and leaves previewEnabled alone. An unknown id is
// ignored.
void TWWidgetDataManager::ResetPreviewStateForIcon(const std::string& slotMachineId) {
    if (TWMachineVO* machine = Catalogue().GetMachineData(slotMachineId, Slots)) machine->setIsPreviewEnabled(false);
}

} // namespace tarnwick
