#pragma once

#include "engine/base/EngineArray.h"
#include "features/challenges/TWQuestAction.h"

#include <cstdint>
#include <map>
#include <string>

namespace tarnwick {

/// One slot spin offered to the quests.
class TWSlotAction : public TWQuestAction, public EngineObject {
public:
    enum TWSlotGameType { kPaidSpin = 0, kFreeSpin = 1 };
    /// Where the bet lies in the machine's bet ladder.
    enum TWSlotBetType { kLowestBet = 0, kHighestBet = 1, kOtherBet = 2 };
    enum TWSlotResults { kNoWin = 0, kWin = 1, kBigWin = 2 };
    enum TWSlotWinType { kProviderSpin = 0, kInHouseSpin = 1 };

    /// One winning pay line.
    struct TWWinSymbols {
        int symbol = 0;
        /// How many times the symbol stands in the line.
        int recurrence = 0;
    };
    using WinSymbols = std::map<int, TWWinSymbols>;

    /// A win above this many times the bet is a big win.
    static constexpr std::int64_t kBigWinFactor = 15;
    /// What the producers scale the bet by for the key SWX.
    static constexpr float kBetScale = 0.01f;

    /// The spin symbols are borrowed: they must outlive the action.
    TWSlotAction(std::string machineId, int gameType, int betType, std::int64_t betAmount, int results, int winType,
                 std::int64_t winAmount, WinSymbols winSymbols, EngineArray* spinSymbols, float betScale);

    bool EqualValidation(std::string type, std::string value) override;
    bool LessThanValidation(std::string type, std::string value) override;
    bool GreaterThanValidation(std::string type, std::string value) override;
    /// For SWS, the pay-line number of the first line that shows the symbol.
    int FindValueIndex(std::string type, std::string value) override;
    /// For SS, the count is also kept for a later `UpdateCount` with the same value.
    int FindValueCount(std::string type, std::string value) override;
    std::int64_t UpdateCount(std::string updateType) override;
    bool CheckGenre(std::string genre) override;

    /// The machine id and the symbol id: "S_A" and 7 give "S_A_7".
    std::string GetSlotsSymbol(int symbol) const;
    /// The leading digits after the last "_".
    static int GetSymbolId(const std::string& text);

    std::string machineId;
    int gameType = kPaidSpin;
    int betType = kOtherBet;
    int results = kNoWin;
    int winType = kInHouseSpin;
    std::int64_t betAmount = 0;
    std::int64_t winAmount = 0;

private:
    std::map<std::string, int> symbolCounts;
    WinSymbols winSymbols;
    EngineArray* spinSymbols = nullptr;
    float betScale = kBetScale;
};

/// A slot spin assembled from the several messages of an in-house page, fired once it is whole.
class TWSlotActionTrigger {
public:
    TWSlotActionTrigger() = default;
    /// A copy with an array of its own holding the same symbols.
    explicit TWSlotActionTrigger(const TWSlotActionTrigger* other);

    void TriggerSlotAction();

    std::string machineId;
    std::int64_t betAmount = 0;
    std::int64_t winAmount = 0;
    int gameType = TWSlotAction::kPaidSpin;
    int betType = TWSlotAction::kOtherBet;
    int results = TWSlotAction::kNoWin;
    int winType = TWSlotAction::kInHouseSpin;
    TWSlotAction::WinSymbols winSymbols;
    Ref<EngineArray> spinSymbols;
};

} // namespace tarnwick
