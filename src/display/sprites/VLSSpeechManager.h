#pragma once

#include "engine/base/EngineDictionary.h"

namespace velisto {

/// Holds the tree of a speech file of the package.
class VLSSpeechManager : public EngineObject {
public:
    static VLSSpeechManager* GetInstance();

    /// Reads `name`.json. False, with nothing changed, when it is missing or holds no object.
    bool LoadSpeechDataFromJSON(const std::string& name);
    EngineDictionary* GetSpeechData() const { return speechData; }

private:
    Ref<EngineDictionary> speechData = MakeRef<EngineDictionary>();
};

} // namespace velisto
