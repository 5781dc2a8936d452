/*
 * Places a node's box in its parent's space and draws inside it. Visit moves to the same corner
 * that GetBoundingBox reports, so the picture and the box agree.
 */
#include "engine/scene/EngineNode.h"

#include "engine/graphics/MatrixStack.h"

// A 100 by 50 node at scale 2, anchored at (0.5, 0.5) on (200, 100), gives a 200 by 100 box from
// (100, 50).
EngineRect EngineNode::GetBoundingBox() const {
    const EngineSize size{contentSize.width * scaleX, contentSize.height * scaleY};
    return {{position.x - anchor.x * size.width, position.y - anchor.y * size.height}, size};
}

void EngineNode::ApplyTransform() const {
    const EnginePoint corner = GetBoundingBox().origin;
    // The corner is in the parent's units, so the move must come before the scale.
    engine::matrix::Translate(corner.x, corner.y, 0);
    engine::matrix::Scale(scaleX, scaleY, 1);
}

void EngineNode::Visit() {
    const engine::matrix::Scope scope;
    ApplyTransform();
    Draw();
}

EngineColor4F EngineNode::GetPremultipliedColor() const {
    const float alpha = opacity / 255.0F;
    return {color.r / 255.0F * alpha, color.g / 255.0F * alpha, color.b / 255.0F * alpha, alpha};
}
