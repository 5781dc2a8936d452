#pragma once

#include "engine/base/Ref.h"
#include "ui/popups/TWGenericPopupContainer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class EngineDictionary;

namespace tarnwick {

class TWIconsContainerView;
class TWIconContainerData;

/// What one tab of the player's profile shows of a family of games: when the player first played it, up to two
/// figures with their captions and the title over the most played machines. A snapshot of the player record, taken
/// when the model is made.
class TWStatsContentInfoWidgetModel : public TWGenericPopupContainerModel {
public:
    /// A family of games; also the category by which the most played machines are asked for.
    enum TWMachineType : int {
        kAllFamilies = -2,
        kNoFamily = -1,
        kSlots = 0,
        kVideoPoker = 1,
        kBingo = 2,
        kBlackjack = 3,
        kKeno = 4,
        kTrivia = 5,
        kRoulette = 6,
        kKenoBingo = 7,
        kScratchers = 8,
        kTableGames = 9,
    };

    static constexpr const char* _fontConfigFile = "TWStatsContentInfoWidgetView.json";
    static constexpr const char* kFirstPlayedCaption = "First Played on:";

    /// Null for a type without a tab (all, none, trivia, or any other number).
    static std::unique_ptr<TWStatsContentInfoWidgetModel> createMachineModel(int type, int favouritesCount);
    /// "March 11th, 2021" for a Unix time in seconds, in the device's time zone.
    static std::string generateMonthString(std::int64_t time);

    const std::string& getDefaultSheetName() const { return defaultSheetName; }
    void setDefaultSheetName(const std::string& sheet) { defaultSheetName = sheet; }
    TWMachineType getMachineType() const { return machineType; }

    /// The family's most played machines, most played first, worked out anew; null when none was played.
    virtual Ref<EngineDictionary> getFavoriteMachineData() const = 0;
    /// A container of those icons (or of the default sheet's), with its model, on its own.
    virtual velisto::Owned<TWIconsContainerView> getFavoriteIconWidget() const = 0;
    /// How a container of the favourites is described; the tab view builds its own from it.
    Ref<TWIconContainerData> DescribeFavourites() const;

    /// The text that the tab's label of that name shows; none for a name that is no label of a tab.
    std::optional<std::string> TextForLabel(const std::string& labelName) const;

    std::string firstPlayedText;
    std::string firstPlayedCaption = kFirstPlayedCaption;
    std::string caption1;
    std::string figure1;
    std::string caption2;
    std::string figure2;
    std::string favouritesTitle;

protected:
    TWStatsContentInfoWidgetModel(TWMachineType type, int favouritesCount);

    TWMachineType machineType;
    int favouritesCount;
    std::string defaultSheetName;
};

/// The model of a family, as its row of the family table reads the record. The nine models below are its rows.
class TWFamilyStatsModel : public TWStatsContentInfoWidgetModel {
public:
    Ref<EngineDictionary> getFavoriteMachineData() const override;
    velisto::Owned<TWIconsContainerView> getFavoriteIconWidget() const override;

protected:
    TWFamilyStatsModel(TWMachineType type, int favouritesCount);
};

/// The model of one family.
template <TWStatsContentInfoWidgetModel::TWMachineType family>
class TWFamilyStats : public TWFamilyStatsModel {
public:
    explicit TWFamilyStats(int favouritesCount) : TWFamilyStatsModel(family, favouritesCount) {}
};

using TWSlotsStatsModel = TWFamilyStats<TWStatsContentInfoWidgetModel::kSlots>;
using TWVideoPokerStatsModel = TWFamilyStats<TWStatsContentInfoWidgetModel::kVideoPoker>;
using TWBingoStatsModel = TWFamilyStats<TWStatsContentInfoWidgetModel::kBingo>;
using TWBlackjackStatsModel = TWFamilyStats<TWStatsContentInfoWidgetModel::kBlackjack>;
using TWKenoStatsModel = TWFamilyStats<TWStatsContentInfoWidgetModel::kKeno>;
using TWRouletteStatsModel = TWFamilyStats<TWStatsContentInfoWidgetModel::kRoulette>;
using TWKenoBingoStatsModel = TWFamilyStats<TWStatsContentInfoWidgetModel::kKenoBingo>;
using TWScratchersStatsModel = TWFamilyStats<TWStatsContentInfoWidgetModel::kScratchers>;
using TWTableGamesStatsModel = TWFamilyStats<TWStatsContentInfoWidgetModel::kTableGames>;

} // namespace tarnwick
