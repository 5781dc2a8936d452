/*
 * Plays arbitrary bytes as an animation file against a small stage of named objects. Each input
 * loads into a new sequencer, starts loopAnim, and is then sped up and skipped, with updates
 * between the steps so that queued notifications and tweens run in each state.
 */
#include "display/tween/Tweener.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "foundation/VLSNotificationCenter.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/TWIncrementerLabel.h"
#include "ui/widgets/TWWidgetView.h"

namespace {

using namespace velisto;

/// One object of each kind that an animation file can reach.
Owned<TWWidgetView> MakeStage() {
    auto stage = MakeOwned<TWWidgetView>("Stage");
    auto* sprite = stage->AddChild<VLSBasicObject>();
    sprite->Initialize(10, 10, true, 0, 4, 1, 2);
    sprite->setName("Star");
    auto* label = stage->AddChild<tarnwick::TWDigitIncrementerLabel>();
    label->setName("Glow");
    stage->AddLayoutObject(sprite);
    stage->AddLayoutObject(label);
    stage->AddLayoutObject(stage->AddWidget(MakeOwned<TWWidgetView>("LeftCurtain")));
    return stage;
}

void RunUpdates(int count) {
    while (count-- > 0) {
        // Notifications go first, so tweens that their handlers start are updated in the same
        // round.
        VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
        Tweener::UpdateTweens();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::AutoreleasePool pool;
    engine::SetLogSink({});
    const Owned<TWWidgetView> stage = MakeStage();
    // Declared after the stage, whose raw pointer it is given, so that it releases its reference
    // before the stage is destroyed.
    const auto sequencer = MakeRef<tarnwick::TWAnimationSequenceV2>(stage.get());
    sequencer->LoadAnimationsFromText({reinterpret_cast<const char*>(data), size});
    sequencer->SetAnimationEndCallback(Callback::Unowned([] {}));

    sequencer->PlayAnimationAndInit("loopAnim");
    RunUpdates(4);
    sequencer->SpeedUp(3);
    RunUpdates(4);
    sequencer->Skip();
    RunUpdates(12);
    return 0;
}
