/*
 * Hooks a placement into the placement manager as soon as its row is read, under a trigger event
 * or a check action found in its condition sets.
 */
#include "data/config/TWPlacementsVO.h"

#include "foundation/TreeReaders.h"
#include "services/ads/TWPlacementManager.h"

namespace velisto {

namespace {

constexpr const char* kTriggerEventKey = "TA";
constexpr const char* kCheckActionKey = "CA";

} // namespace

void TWPlacementsVO::SetVOVariables() {
    TWReadOnlyVO::SetVOVariables();
    Register();
}

void TWPlacementsVO::Register() {
    if (activated) return;
    TWPlacementManager* engine = TWPlacementManager::GetInstance();
    for (EngineObject* set : tree::Children(condition)) {
        // A "Trigger" set without "TA" can still register by its "CA", while for other types "TA"
        // is ignored.
        if (triggerType == TRIGGER && tree::Has(set, kTriggerEventKey)) {
            engine->AddTriggerPlacement(tree::Text(set, kTriggerEventKey), this);
        } else if (tree::Has(set, kCheckActionKey)) {
            engine->AddTriggerCheckActionList(tree::Text(set, kCheckActionKey), this);
        } else {
            continue;
        }
        // Only the first usable set registers; if none is usable, the flag is left alone.
        activated = true;
        return;
    }
}

} // namespace velisto
