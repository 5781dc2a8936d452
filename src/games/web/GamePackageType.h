#pragma once

namespace dorodavir {

/// Who makes a web game, which decides its launch address and its messages. The numbers are the machine sheets'.
enum class GamePackageType {
    Connector = 1,
    InHouse = 2,
    Aristocrat = 3,
    Roc3 = 4,
    Roc2 = 5,
    InHouseRemote = 6,
    Everi = 7,
    DoubleOrNothing = 8,
    Konami = 9,
};

constexpr bool IsInHouse(GamePackageType type) {
    return type == GamePackageType::InHouse || type == GamePackageType::InHouseRemote;
}

} // namespace dorodavir
