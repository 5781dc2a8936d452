/*
 * Turns the player record into the texts of one statistics tab, driven by a table with one row per
 * family of games. The factory picks a model class by number. Its constructor finds the family's
 * row, reads the record once through a short-lived reading and stores captions, figures, title and
 * default sheet as strings. The tab's labels later look those strings up by name, so they do not
 * follow changes in the record. The favourite machines are the exception: they are asked for again
 * whenever a container is described.
 */
#include "features/accounts/TWStatsContentInfoWidgetModel.h"

#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "data/player/WLUserData.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSDate.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUtils.h"
#include "lobby/catalogue/TWWidgetDataManager.h"
#include "lobby/icons/TWGenericIconsController.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tarnwick {

using Model = TWStatsContentInfoWidgetModel;

namespace {

constexpr const char* kFirstPlayed = "first_played";
constexpr const char* kHighestWin = "highest_win";
constexpr const char* kOneFavourite = "FAVORITE GAME";
constexpr const char* kFavourites = "FAVORITE GAMES";

/// Where a figure comes from.
enum class Source {
    // The figure's text is then empty, which is how a family with a single figure leaves the
    // second one blank.
    None,
    // Asked of the record itself rather than of a dictionary, so its row needs no key.
    UnlockedSlots,
    /// A count of the family's dictionary (or of the second one, for a family of two).
    Value,
    /// The machines of a per-machine counter dictionary: "Games Played" counts machines, not rounds.
    MachinesPlayed,
    /// The same, less the placeholder entry "0" holding 0 that the record's defaults may leave.
    MachinesPlayedButPlaceholder,
};

// A default-made figure has a null caption and no source, so `{}` in a row stands for no figure at
// all.
struct Figure {
    const char* caption = nullptr;
    Source source = Source::None;
    const char* key = nullptr;
    /// 0 for the first dictionary, 1 for the second.
    int dictionary = 0;
};

using RecordStats = Ref<EngineDictionary> whitelabel::WLUserData::*;

// The dictionaries are named by pointers to members, so the constant table holds no player data
// and can be applied to whichever record exists when a model is made.
struct FamilyRow {
    Model::TWMachineType type;
    RecordStats first;
    /// Null for a family of one dictionary.
    RecordStats second;
    Figure figure1;
    Figure figure2;
    const char* defaultSheet;
    const char* layout;
    /// What the platform log says before each dictionary it is shown, where a family logs them.
    std::array<const char*, 2> logPrefixes = {};
};

using whitelabel::WLUserData;

// Rows are found by type, so their order is free, but the fields within a row are positional. A
// trailing 1 in a figure sends it to the second dictionary: for `kKenoBingo`, `highest_win` is
// read from `kenoStats` and `total_bingos_won` from `bingoStats`. A new family needs a row here
// and a case in `createMachineModel`.
const FamilyRow kFamilies[] = {
    {Model::kSlots,
     &WLUserData::slotsStats,
     nullptr,
     {"Games Unlocked:", Source::UnlockedSlots},
     {"Biggest Win:", Source::Value, kHighestWin},
     "SlotsStatsDefaults",
     "TWSlotStats_layout_widget"},
    {Model::kVideoPoker,
     &WLUserData::pokerStats,
     nullptr,
     {"Games Played:", Source::MachinesPlayedButPlaceholder, "pokerroom_deals"},
     {"Biggest Win:", Source::Value, kHighestWin},
     "PokerStatsDefaults",
     "TWPokerStats_layout_widget"},
    {Model::kBingo,
     &WLUserData::bingoStats,
     nullptr,
     {"Bingos Won:", Source::Value, "total_bingos_won"},
     {},
     "BingoStatsDefaults",
     "TWBingoStats_layout_widget"},
    {Model::kBlackjack,
     &WLUserData::blackjackStats,
     nullptr,
     {"Blackjacks Hit:", Source::Value, "number_of_blackjacks"},
     {"Biggest Win:", Source::Value, kHighestWin},
     "BlackjackStatsDefaults",
     "TWBlackjackStats_layout_widget",
     {"the dict is "}},
    {Model::kKeno,
     &WLUserData::kenoStats,
     nullptr,
     {"Games Played:", Source::MachinesPlayedButPlaceholder, "kenoroom_draws"},
     {"Biggest Win:", Source::Value, kHighestWin},
     "KenoStatsDefaults",
     "TWKenoStats_layout_widget",
     {"the dict is "}},
    // The sheet's name has no final s.
    {Model::kRoulette,
     &WLUserData::rouletteStats,
     nullptr,
     {"Highest Win:", Source::Value, kHighestWin},
     {},
     "RouletteStatsDefault",
     "TWRouletteStats_layout_widget"},
    {Model::kKenoBingo,
     &WLUserData::kenoStats,
     &WLUserData::bingoStats,
     {"Biggest Keno Win:", Source::Value, kHighestWin},
     {"Total Bingos Won:", Source::Value, "total_bingos_won", 1},
     "KenoBingoStatsDefaults",
     "TWKenoBingoStats_layout_widget",
     {"Keno dict is ", "Bingo dict is "}},
    {Model::kScratchers,
     &WLUserData::scratcherStats,
     nullptr,
     {"Games Played:", Source::MachinesPlayed, "machine_rounds"},
     {"Biggest Win:", Source::Value, kHighestWin},
     "ScratchersStatsDefaults",
     "TWScratcherStats_layout_widget",
     {"the dict is "}},
    {Model::kTableGames,
     &WLUserData::rouletteStats,
     &WLUserData::blackjackStats,
     {"Biggest Roulette Win:", Source::Value, kHighestWin},
     {"Blackjack Hits:", Source::Value, "number_of_blackjacks", 1},
     "TableGamesStatsDefaults",
     "TWTableGameStats_layout_widget",
     {"the rouletteStatDict is ", "the blacjJackStatDict is "}},
};

// Takes a plain int and returns null when no row has that type, as with trivia; the caller must
// check.
const FamilyRow* FindFamily(int type) {
    const auto* row = std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                   [type](const FamilyRow& row) { return row.type == type; });
    return row == std::end(kFamilies) ? nullptr : row;
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

/// The family's dictionaries as the record holds them now; a missing one reads as empty.
struct Reading {
    std::array<const EngineDictionary*, 2> dictionaries{};
    const WLUserData* record = nullptr;

    // Holds plain pointers into the record and owns nothing, so a reading must not outlive the
    // record's dictionaries. Without a player both dictionaries stay null, and for a family of one
    // the second does too.
    Reading(const FamilyRow& family, const WLUserData* player) : record(player) {
        if (!player) return;
        dictionaries[0] = (player->*family.first).Get();
        if (family.second) dictionaries[1] = (player->*family.second).Get();
    }
};

// Counts entries, not the rounds they hold. With {"0": 0, "12": 40, "31": 5} the result is 2 when
// the placeholder is skipped and 3 when it is not.
std::int64_t CountMachines(const EngineDictionary* counts, bool skipPlaceholder) {
    std::int64_t machines = 0;
    for (const auto& [machineId, rounds] : tree::Entries(counts)) {
        // Both conditions must hold: an entry "0" with rounds is a machine that counts, and so is
        // another machine whose counter is 0.
        if (skipPlaceholder && machineId == "0" && tree::Int64(rounds.Get()) == 0) continue;
        ++machines;
    }
    return machines;
}

std::string FigureText(const Figure& figure, const Reading& reading) {
    // The index is used unchecked, so a row may only name dictionary 0 or 1.
    const EngineDictionary* stats = reading.dictionaries[figure.dictionary];
    switch (figure.source) {
    case Source::None: return {};
    case Source::UnlockedSlots:
        // With no record the count is 0, so the tab shows a number rather than a blank.
        return velisto::VLSUtils::FormatNumberWithComma(
            reading.record ? static_cast<long long>(reading.record->GetNumberOfSlotMachinesUnlocked()) : 0);
    case Source::Value: return velisto::VLSUtils::FormatNumberWithComma(tree::Int64(stats, figure.key));
    case Source::MachinesPlayed:
    case Source::MachinesPlayedButPlaceholder:
        return velisto::VLSUtils::FormatNumberWithComma(
            CountMachines(tree::Dictionary(stats, figure.key), figure.source == Source::MachinesPlayedButPlaceholder));
    }
    return {};
}

void LogDictionaries(const FamilyRow& family, const Reading& reading) {
    for (std::size_t index = 0; index < reading.dictionaries.size(); ++index) {
        // A null prefix means that the dictionary is not logged. Families that give one prefix log
        // only their first dictionary, and those that give none log nothing.
        if (!family.logPrefixes[index]) continue;
        engine::Log("%s%s", family.logPrefixes[index],
                    velisto::VLSJSONParser::GetJsonString(reading.dictionaries[index]).c_str());
    }
}

/// The earlier of the dates that are set, or 0 when none is.
std::int64_t FirstPlayed(const Reading& reading) {
    std::int64_t earliest = 0;
    for (const EngineDictionary* stats : reading.dictionaries) {
        const std::int64_t date = tree::Int64(stats, kFirstPlayed);
        // Zero and negative dates count as not set. For dates 0 and 1500 the result is 1500, since
        // an `earliest` of 0 gives way to the first date found; for 2000 and 1500 it is 1500 too,
        // by comparison.
        if (date >= 1 && (earliest == 0 || date < earliest)) earliest = date;
    }
    return earliest;
}

} // namespace

Model::TWStatsContentInfoWidgetModel(TWMachineType type, int favouritesCount)
    : machineType(type), favouritesCount(favouritesCount) {}

// The number comes in unchecked, and whatever has no case gives null. A case whose family has no
// row in the table would still give a model, but one with empty figures and no layout.
std::unique_ptr<Model> Model::createMachineModel(int type, int favouritesCount) {
    switch (type) {
    case kSlots: return std::make_unique<TWSlotsStatsModel>(favouritesCount);
    case kVideoPoker: return std::make_unique<TWVideoPokerStatsModel>(favouritesCount);
    case kBingo: return std::make_unique<TWBingoStatsModel>(favouritesCount);
    case kBlackjack: return std::make_unique<TWBlackjackStatsModel>(favouritesCount);
    case kKeno: return std::make_unique<TWKenoStatsModel>(favouritesCount);
    case kRoulette: return std::make_unique<TWRouletteStatsModel>(favouritesCount);
    case kKenoBingo: return std::make_unique<TWKenoBingoStatsModel>(favouritesCount);
    case kScratchers: return std::make_unique<TWScratchersStatsModel>(favouritesCount);
    case kTableGames: return std::make_unique<TWTableGamesStatsModel>(favouritesCount);
    default: return nullptr;
    }
}

std::string Model::generateMonthString(std::int64_t time) {
    const velisto::VLSDate date(static_cast<long>(time));
    // The clamp keeps the index within the twelve names whatever month the date reports: 3 reads
    // `kMonths[2]`, "March", while a 0 would read "January".
    const int month = std::clamp(date.getMonth(), 1, 12);
    return std::string(kMonths[month - 1]) + " " + velisto::VLSDate::addSuffixToDay(std::to_string(date.getDay())) +
           ", " + std::to_string(date.getYear());
}

// An empty string and no value differ here: "CustomLabel2" of a family with one figure gives an
// empty text, whereas an unknown name gives none. The names must match those in the layouts.
std::optional<std::string> Model::TextForLabel(const std::string& labelName) const {
    const std::pair<const char*, const std::string*> kLabels[] = {
        {"FirstPlayedText", &firstPlayedCaption},
        {"FirstPlayedLabel", &firstPlayedText},
        {"CustomText1", &caption1},
        {"CustomLabel1", &figure1},
        {"CustomText2", &caption2},
        {"CustomLabel2", &figure2},
        {"FavoriteTitle", &favouritesTitle},
    };
    for (const auto& [name, text] : kLabels) {
        if (labelName == name) return *text;
    }
    return std::nullopt;
}

Ref<TWIconContainerData> Model::DescribeFavourites() const {
    auto favourites = MakeRef<TWIconContainerData>();
    favourites->containerName = "PlayerWidgetContainer";
    favourites->controllerName = "PlayerWidgetContoller";
    favourites->layoutName = "PlayerStatFavoritesWidget_layout_widget";
    favourites->iconFontConfig = "MainLobbyIconWidgetFontConfig.json";
    favourites->iconLayout = "IconObjectPlayerStats_layout_widget";
    favourites->centerAlignIcons = true;
    favourites->analyticsName = "favorite";
    favourites->machineDictionary = getFavoriteMachineData();
    // The default sheet is named only when there are no played machines to show, so the container
    // gets one source or the other.
    if (!favourites->machineDictionary) favourites->machineSheet = defaultSheetName;
    return favourites;
}

TWFamilyStatsModel::TWFamilyStatsModel(TWMachineType type, int favouritesCount)
    : TWStatsContentInfoWidgetModel(type, favouritesCount) {
    const FamilyRow* family = FindFamily(type);
    // Without a row the model keeps its empty texts, and no layout is added.
    if (!family) return;
    const Reading reading(*family, whitelabel::PlayerRecordIfAny());
    LogDictionaries(*family, reading);
    const std::int64_t firstPlayed = FirstPlayed(reading);
    // An unset date leaves the text blank instead of showing a day in 1970; the caption stays.
    firstPlayedText = firstPlayed >= 1 ? generateMonthString(firstPlayed) : "";
    // The check matters because a string must not be assigned from a null pointer.
    if (family->figure1.caption) caption1 = family->figure1.caption;
    figure1 = FigureText(family->figure1, reading);
    if (family->figure2.caption) caption2 = family->figure2.caption;
    figure2 = FigureText(family->figure2, reading);
    // A virtual call made during construction runs this class's version, not an override further
    // down. It relies on the type and count that the base constructor has already set.
    const Ref<EngineDictionary> favourites = getFavoriteMachineData();
    // Null, meaning nothing played, takes the plural title, as the default machines are shown
    // then; a dictionary of one entry takes the singular.
    favouritesTitle = favourites && favourites->Count() < 2 ? kOneFavourite : kFavourites;
    defaultSheetName = family->defaultSheet;
    AddLayout(family->layout, 1);
}

Ref<EngineDictionary> TWFamilyStatsModel::getFavoriteMachineData() const {
    // The family's number is passed on as the category, so the values of the two enumerations have
    // to agree.
    return TWWidgetDataManager::GetMachinesForMostPlayedWidget(favouritesCount, TWIconType::Small,
                                                               static_cast<TWMachineCategory>(machineType));
}

velisto::Owned<TWIconsContainerView> TWFamilyStatsModel::getFavoriteIconWidget() const {
    const Ref<TWIconContainerData> favourites = DescribeFavourites();
    auto [model, view] = TWGenericIconsController::CreateIconContainers(favourites.Get());
    if (view) view->initWithModel(std::move(model));
    // A structured binding is not moved implicitly on return, so the move is spelled out to hand
    // the view to the caller.
    return std::move(view);
}

} // namespace tarnwick
