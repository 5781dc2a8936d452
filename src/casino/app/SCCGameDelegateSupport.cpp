#include "casino/CasinoAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/player/MobileDefaultsVO.h"
#include "foundation/TreeReaders.h"

namespace sunnyCove {
namespace {

/// Support needs the remote settings, so it cannot open before the game data has arrived.
void OpenSupport(const std::string& source) {
    if (tree::Count(whitelabel::GameData().getSheetData(MobileDefaultsVO::kSheet)) == 0) return;
    SunnyCoveUtils::GetInstance()->OpenHelpShift(source);
}

} // namespace

void SCCGameDelegate::ShowPlayerSupport() { OpenSupport("settings"); }

void SCCGameDelegate::HandleSupportLinkAction() { OpenSupport("loading_screen"); }

} // namespace sunnyCove
