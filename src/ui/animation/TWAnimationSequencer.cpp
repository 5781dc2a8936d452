/*
 * Turns a JSON config into playable sprite sequences in three stages. Loading parses actions,
 * animation rows and sequences into dictionaries keyed by id; registering a sequence resolves its
 * ids to those rows and wraps it in an animator; playing looks that animator up by the same id. An
 * id must therefore be registered after loading and before playing.
 */
#include "ui/animation/TWAnimationSequencer.h"

#include "display/screens/VLSLayouter.h"
#include "engine/files/Files.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "ui/animation/TWAnimator.h"

namespace velisto {

using tarnwick::TWBasicVO;

TWAnimationSequencer::TWAnimationSequencer(AnimationCompletionDelegate* delegate) : delegate(delegate) {}

TWAnimationSequencer::~TWAnimationSequencer() = default;

void TWAnimationSequencer::LoadAnimConfigFile(const std::string& file, const std::string& path) {
    configFile = file;
    customPath = path;
    if (file.empty()) return;

    const Ref<EngineObject> root = VLSJSONParser::ParseData(engine::files::Read(file).value_or(""));
    actions = TWBasicVO::GetVODictionary<AnimActionVO>(tree::Array(root, "actions"), "id");
    animData = TWBasicVO::GetVODictionary<AnimDataVO>(tree::Array(root, "animData"), "id");
    sequences = TWBasicVO::GetVODictionary<AnimSequenceVO>(tree::Array(root, "sequence"), "id");
}

void TWAnimationSequencer::PurgeData() { actions = animData = sequences = nullptr; }

void TWAnimationSequencer::RegisterSequence(const std::string& id, Callback onCompleted) {
    auto* sequence = tree::Object<AnimSequenceVO>(sequences, id);
    if (!sequence) return;

    // The list lives in the loaded row, so registering the same id twice would otherwise append
    // its entries again.
    sequence->entries.clear();
    for (const std::string& entryId : tree::Texts(sequence->anims)) {
        auto* entry = tree::Object<AnimDataVO>(animData, entryId);
        if (!entry) continue;
        entry->entryAction = tree::Object<AnimActionVO>(actions, entry->entryActionId);
        entry->exitAction = tree::Object<AnimActionVO>(actions, entry->exitActionId);
        sequence->entries.emplace_back(entry);
    }
    // The cast gives null when the delegate is not a layouter; the animator then finds no sprites
    // and runs straight through to its completion callback.
    animators[id] = MakeRef<TWAnimator>(dynamic_cast<VLSLayouter*>(delegate.Get()), sequence, std::move(onCompleted));
}

void TWAnimationSequencer::PlayAnim(const std::string& id) {
    if (const auto animator = animators.find(id); animator != animators.end()) animator->second->PlayAnimation();
}

void TWAnimationSequencer::RemoveAllAnimations() { animators.clear(); }

} // namespace velisto
