#pragma once

#include "host/Component.h"

namespace host {

class Host;

/// The system's modal spinner. The core has two loaders, and it turns while either is up.
class LoaderView : public Component {
public:
    explicit LoaderView(const Host& host) : host(host) {}

    void SetPlainShown(bool shown) { plainShown = shown; }
    void SetCustomShown(bool shown) { customShown = shown; }
    bool IsShown() const { return plainShown || customShown; }

    void Tick() override { ++frames; }
    Depth GetDepth() const override { return Depth::Dialogs; }
    void Draw(cairo_t* canvas) const override;
    bool WantsTouchAt(EnginePoint) const override { return IsShown(); }
    bool HandleBackKey() override { return IsShown(); }

private:
    const Host& host;
    bool plainShown = false;
    bool customShown = false;
    unsigned frames = 0;
};

} // namespace host
