#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwick {
class KenoMachineVO;
class ScratcherMachineVO;
class SlotMachineVO;
class TWMachineVO;
} // namespace tarnwick

namespace whitelabel {

struct ProviderURLs;

/// The bets that the lounge's page offers on one machine. They stay 64-bit, the list as much as the default and the
/// maximum: a bet past 2^31 would wrap to a negative one as a 32-bit number.
struct LoungeBets {
    /// The ladder must not be empty. A default above it is lowered to its last rung.
    LoungeBets(std::vector<std::int64_t> rungs, std::int64_t wantedDefault);

    std::int64_t Maximum() const { return ladder.back(); }
    /// 0 when the default is no rung.
    int DefaultIndex() const;

    std::vector<std::int64_t> ladder;
    std::int64_t defaultBet;
};

/// One launch of a machine inside the lounge: does the casino's side of opening it and hands the lounge what its page
/// needs. A machine without bets starts nothing.
class LoungeLauncher {
public:
    static constexpr std::int64_t kNoFirstUseBonus = -1;

    explicit LoungeLauncher(std::int64_t jackpotDefaultBet);

    void Launch(tarnwick::SlotMachineVO& slot);
    void Launch(tarnwick::KenoMachineVO& keno);
    void Launch(tarnwick::ScratcherMachineVO& scratcher);
    /// Not a machine of the catalogue: the lounge's defaults describe it.
    void LaunchScorebox();

    /// The spin on which the slot gives its first-use bonus.
    static std::int64_t FirstUseTrigger(const tarnwick::SlotMachineVO& slot);

private:
    void LaunchInHouse(const tarnwick::SlotMachineVO& slot, const LoungeBets& bets);
    void LaunchInHouse(const tarnwick::KenoMachineVO& keno, const LoungeBets& bets);
    /// Does nothing without an address.
    void LaunchAtProvider(const std::string& url, const tarnwick::TWMachineVO& machine, const LoungeBets& bets,
                          int lineCount) const;
    ProviderURLs ProviderURLsFor(const tarnwick::TWMachineVO& machine) const;
    bool IsSoundOn() const { return musicOn || effectsOn; }

    std::int64_t jackpotDefaultBet;
    std::int64_t coins;
    std::string userId;
    bool musicOn;
    bool effectsOn;
};

} // namespace whitelabel
