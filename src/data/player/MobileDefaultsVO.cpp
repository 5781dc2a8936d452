/*
 * Builds the settings from the sheet's first row, or from an empty dictionary when there is no
 * row.
 */
#include "data/player/MobileDefaultsVO.h"

#include "data/config/TWGameDataManager.h"

namespace sunnyCove {

Ref<MobileDefaultsVO> MobileDefaultsVO::Current() {
    const Ref<MobileDefaultsVO> first =
        tarnwick::TWGameDataManager::GetInstance()->GetFirstVO<MobileDefaultsVO>(kSheet);
    return first ? first : Build<MobileDefaultsVO>(EngineDictionary::Create());
}

} // namespace sunnyCove
