#pragma once

#include "engine/scene/EngineLayer.h"

/// What the director runs: the holder of one layer.
class EngineScene : public EngineNode {
public:
    virtual bool Init() { return true; }

    void SetChild(Ref<EngineLayer> layer) { child = std::move(layer); }
    EngineLayer* GetChild() const { return child.Get(); }

    void OnEnter();
    void update(float seconds) override;
    void Draw() override;

private:
    Ref<EngineLayer> child;
};
