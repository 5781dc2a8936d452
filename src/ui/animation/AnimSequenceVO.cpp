/*
 * Maps the rows of a sequencer file onto records. Links between rows are read as plain ids and
 * left empty here, to be resolved at registration.
 */
#include "ui/animation/AnimSequenceVO.h"

namespace velisto {

using tarnwick::VOFields;

void TweenOffsetVO::MapFields(VOFields& fields) {
    fields.Read("x", x);
    fields.Read("y", y);
    fields.Read("scale", scale);
    fields.Read("alpha", alpha);
    fields.Read("time", time);
}

void AnimActionVO::MapFields(VOFields& fields) {
    Ref<EngineDictionary> offsetValues;
    fields.Read("id", id);
    fields.Read("action", action);
    fields.Read("offsetTime", offsetTime);
    fields.Read("offsetValues", offsetValues);
    // The nested dictionary is read first and then turned into its own record.
    offset = Build<TweenOffsetVO>(offsetValues);
}

void AnimDataVO::MapFields(VOFields& fields) {
    fields.Read("id", id);
    fields.Read("animName", animName);
    fields.Read("loopCount", loopCount);
    fields.Read("speed", speed);
    fields.Read("scale", scale);
    fields.Read("entryAction", entryActionId);
    fields.Read("exitAction", exitActionId);
    fields.Read("soundEffect", soundEffect);
    // Reading a row again may change its action ids, so links resolved from the old ids are
    // dropped.
    entryAction = exitAction = nullptr;
}

void AnimSequenceVO::MapFields(VOFields& fields) {
    fields.Read("id", id);
    fields.Read("anims", anims);
    // Rows resolved from an earlier `anims` must not outlast it.
    entries.clear();
}

} // namespace velisto
