#pragma once

#include "data/config/TWBasicVO.h"

/// The records of a `TWAnimationSequencer` file.
namespace velisto {

/// How far an object is from its place when it enters or has left, and the frames that the way takes.
class TweenOffsetVO : public tarnwick::TWReadOnlyVO {
public:
    float x = 0;
    float y = 0;
    float scale = 0;
    float alpha = 0;
    float time = 0;

protected:
    void MapFields(tarnwick::VOFields& fields) override;
};

/// A row of "actions".
class AnimActionVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    std::string action;
    /// Frames to wait.
    float offsetTime = 0;
    Ref<TweenOffsetVO> offset;

protected:
    void MapFields(tarnwick::VOFields& fields) override;
};

/// A row of "animData": one object's turn.
class AnimDataVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    /// The layout object's name.
    std::string animName;
    /// Below 0 the object animates for ever at `speed`; otherwise `speed` is the length of all passes, in frames.
    int loopCount = 0;
    float speed = 0;
    float scale = 0;
    std::string entryActionId;
    std::string exitActionId;
    std::string soundEffect;
    /// Set when a sequence that lists the row is registered.
    Ref<AnimActionVO> entryAction;
    Ref<AnimActionVO> exitAction;

protected:
    void MapFields(tarnwick::VOFields& fields) override;
};

/// A row of "sequence".
class AnimSequenceVO : public tarnwick::TWReadOnlyVO {
public:
    std::string id;
    Ref<EngineArray> anims;
    /// The rows that `anims` names, once the sequence is registered.
    tarnwick::VOVector<AnimDataVO> entries;

protected:
    void MapFields(tarnwick::VOFields& fields) override;
};

} // namespace velisto
