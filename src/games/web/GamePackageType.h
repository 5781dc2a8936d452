#pragma once

namespace dorodavir {

/// Who makes a web game, which decides its launch address, its messages and its reloads. The numbers are the machine
/// sheets' "machine_jsGameType"; a sheet may hold numbers above the last, which are games whose address is used as it
/// stands.
enum class GamePackageType {
    None = 0,
    /// A page served by the loopback server under the machine's name.
    Connector = 1,
    InHouse = 2,
    Aristocrat = 3,
    Roc3 = 4,
    Roc2 = 5,
    /// In-house, from a configured base address.
    InHouseRemote = 6,
    Everi = 7,
    DoubleOrNothing = 8,
    Konami = 9,
    AGS = 10,
    RisingDigital = 11,
    Wazdan = 12,
    Oddsworks = 13,
    High5 = 14,
};

constexpr bool IsInHouse(GamePackageType type) {
    return type == GamePackageType::InHouse || type == GamePackageType::InHouseRemote;
}

/// Where a page runs. Every loader passes `Live`; both load from the same loopback base.
enum class SpinEnvironment { Development = 0, Live = 1 };

/// The kind of game, which names its coin reports.
enum class GameType {
    /// Slots, blackjack, roulette, scratchers and trivia.
    Slots = 0,
    Keno = 1,
    /// Video poker and bingo.
    Cards = 2,
};

} // namespace dorodavir
