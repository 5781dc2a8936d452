/*
 * Takes a label's origin, box and name from a layout entry and supplies the colour, rotation and
 * box helpers that its subclasses call.
 */
#include "display/text/NodeLabel.h"

#include "engine/graphics/MatrixStack.h"

#include <cmath>

namespace velisto {

void NodeLabel::InitFromLayout(const std::string&, const layoutData& entry, bool) {
    origin = {entry.x, entry.y};
    size = {entry.w, entry.h};
    setName(entry.name);
}

std::uint8_t NodeLabel::ToByte(float component) {
    // Out-of-range values wrap, keeping their low eight bits.
    return std::abs(component) < 1e6f ? static_cast<std::uint8_t>(static_cast<int>(component * 255)) : 0;
}

void NodeLabel::ApplyAxisRotations() const {
    if (rotationXAxis != 0) engine::matrix::Rotate(rotationXAxis, 1, 0, 0);
    if (rotationYAxis != 0) engine::matrix::Rotate(rotationYAxis, 0, 1, 0);
}

void NodeLabel::SetBox(EngineSize box) {
    SetRect(0, 0, box.width, box.height);
    SetRotationCenter(box.width / 2, box.height / 2);
    offset = {};
}

} // namespace velisto
