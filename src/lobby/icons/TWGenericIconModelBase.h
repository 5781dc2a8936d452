#pragma once

#include "core/TWMachineCategory.h"
#include "engine/base/Weak.h"
#include "lobby/catalogue/TWIconContainerVO.h"
#include "lobby/icons/TWMachineState.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "ui/widgets/TWWidgetModel.h"

namespace tarnwick {

class TWMachineVO;

/// The state behind one machine icon: where the machine stands for this player and build, how far its download has
/// come, and where its picture is. The catalogue keeps the record alive for the whole run.
class TWGenericIconModelBase : public TWAssetDownloadNotificationDelegate, public velisto::TWWidgetModel {
public:
    // What the asset download manager reports on the machine's queue, which is named after the machine.
    void Status(const std::string& queueId, int status) override;
    void UpdateProgression(const std::string& /*queueId*/, float progress) override { downloadProgress = progress; }
    void DownloadCompleted(const std::string& queueId) override;

    /// Works the state out again, and returns it.
    TWMachineState UpdateMachineStatus();
    /// Downloads in state 0, opens the machine in states 2 and 3, and does nothing otherwise. `source` is the
    /// tapping widget's analytics name.
    void OnIconTapped(const std::string& source);

    /// The picture's path without its ending, or "" while it is not on the device.
    std::string GetIconImage() const;
    int GetIconFrameType() const;

    TWMachineCategory getCategory() const { return category; }
    TWIconType getIconType() const { return iconType; }
    TWMachineVO* getMachineVO() const { return machineVO; }
    TWMachineState getMachineState() const { return machineState; }
    /// After a purchase, without waiting for the next evaluation.
    void setMachineState(TWMachineState state) { machineState = state; }
    /// In percent; -1 once the download has finished.
    float getDownloadProgress() const { return downloadProgress; }
    bool getGreyIconsOnLock() const { return greyIconsOnLock; }
    bool getGreyVIPIconsOnBigTile() const { return greyVIPIconsOnBigTile; }

protected:
    TWGenericIconModelBase(TWMachineCategory category, TWMachineVO* machine, TWIconType iconType, bool greyIconsOnLock,
                           bool greyVIPIconsOnBigTile = false);

private:
    /// The first rule that applies, before any download is looked at.
    bool ApplyRecordRules();

    TWMachineCategory category;
    TWIconType iconType;
    Weak<TWMachineVO> machineVO;
    TWMachineState machineState = kMachineStateUnavailable;
    float downloadProgress = 0;
    bool greyIconsOnLock;
    bool greyVIPIconsOnBigTile;
};

class SlotMachineVO;
class PokerMachineVO;
class BingoMachineVO;
class BlackjackMachineVO;
class KenoMachineVO;
class RouletteMachineVO;
class ScratcherMachineVO;

/// The icon model of one category, which it fixes.
template <TWMachineCategory Category, class Record>
class TWCategoryIconModel : public TWGenericIconModelBase {
public:
    TWCategoryIconModel(Record* machine, TWIconType iconType, bool greyIconsOnLock)
        : TWGenericIconModelBase(Category, ToBase(machine), iconType, greyIconsOnLock) {}

private:
    static TWMachineVO* ToBase(Record* machine);
};

class SlotIconModel : public TWGenericIconModelBase {
public:
    SlotIconModel(SlotMachineVO* machine, TWIconType iconType, bool greyIconsOnLock, bool greyVIPIconsOnBigTile);
};

class BingoIconModel : public TWGenericIconModelBase {
public:
    BingoIconModel(BingoMachineVO* machine, TWIconType iconType, bool greyIconsOnLock);
    /// Also tells the casino.
    void DownloadCompleted(const std::string& queueId) override;
};

using PokerIconModel = TWCategoryIconModel<TWMachineCategory::Poker, PokerMachineVO>;
using BlackjackIconModel = TWCategoryIconModel<TWMachineCategory::Blackjack, BlackjackMachineVO>;
using KenoIconModel = TWCategoryIconModel<TWMachineCategory::Keno, KenoMachineVO>;
using RouletteIconModel = TWCategoryIconModel<TWMachineCategory::Roulette, RouletteMachineVO>;
using ScratchersIconModel = TWCategoryIconModel<TWMachineCategory::Scratchers, ScratcherMachineVO>;

/// The model of the machine's category, with grey VIP icons off; null for a category without one (trivia) or for a
/// record of another category.
std::unique_ptr<TWGenericIconModelBase> MakeIconModel(TWMachineCategory category, TWMachineVO* machine,
                                                      TWIconType iconType, bool greyIconsOnLock);

} // namespace tarnwick
