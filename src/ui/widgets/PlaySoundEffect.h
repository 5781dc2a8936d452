#pragma once

#include "engine/audio/EngineAudio.h"

#include <string>

namespace velisto {

/// Plays a sound file once. An empty name is silence.
inline void PlaySoundEffect(const std::string& file) {
    if (!file.empty()) EngineAudio::Shared().PlayEffect(file);
}

} // namespace velisto
