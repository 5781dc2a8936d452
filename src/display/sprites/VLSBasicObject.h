#pragma once

#include "display/gl/VLSSkewParams.h"
#include "display/screens/LayoutData.h"
#include "display/sprites/VLSDrawable.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace velisto {

class VLSMotionTween;
class VLSSpriteAnimation;
class VLSSpriteFrame;
class VLSTexture2D;
struct TexturedQuad;

enum class VLSRotationAxes { X, Y, None };

/// The sprite on which nearly everything visible stands. Coordinates are world points with y upwards; the position is
/// the picture's lower-left corner. Its picture is a frame of a sheet animation or, without one, a cell of a grid laid
/// over the texture. Animations advance when it is drawn. It retains the texture, animation and motion that it uses.
class VLSBasicObject : public EngineObject, public virtual VLSDrawable {
public:
    static constexpr int kLoopForever = -1;

    /// Gives back the owner's reference.
    void Destroy() override { release(); }

    /// Shows the frame, or loops the animation, centred on the entry and under its name and type.
    virtual void InitFromLayout(const std::string& frameName, const layoutData& entry, bool isAnimation);
    /// Shows a frame, or loops an animation, of a loaded sheet, with that sheet's texture.
    void ShowFromSheet(const std::string& frameName, bool isAnimation);
    /// A still picture cut from the texture.
    void InitializeSimple(float x, float y, float width, float height, VLSTexture2D* sourceTexture);
    void Initialize(float width, float height, bool isAnimated, int firstFrame, int endFrame, float speed,
                    int columnCount);
    void InitializeAnimationWithbaseX(float baseX, float baseY, float width, float height, int firstFrame, int endFrame,
                                      float speed, int columnCount, VLSTexture2D* sourceTexture);
    /// A texture that failed to load hides the object and is reported.
    void SetTexture(VLSTexture2D* newTexture);
    VLSTexture2D* GetTexture() const { return texture; }
    /// The texture key of the sheet animation; empty without one.
    std::string GetTextureName() const;
    /// The sheet animation's name, which for a still picture is its sheet's; empty without one.
    std::string GetAnimationName() const;

    void Draw() override;
    /// Hooks inside the object's transform; they run even when the picture is hidden.
    virtual void PreDraw();
    virtual void PostDraw() {}
    /// Tints the picture's area, for debugging.
    virtual void SpecDraw();

    // Position and size.
    void SetPosition(float x, float y) { objectLocation = {x, y}; }
    void SetX(float x) { objectLocation.x = x; }
    void SetY(float y) { objectLocation.y = y; }
    float GetX() const { return objectLocation.x; }
    float GetY() const { return objectLocation.y; }
    void MovePosition(float dx, float dy) { objectLocation = objectLocation + EnginePoint{dx, dy}; }
    void MoveX(float dx) { objectLocation.x += dx; }
    void MoveY(float dy) { objectLocation.y += dy; }
    EnginePoint& GetObjectLocation() { return objectLocation; }
    void SetObjectLocation(EnginePoint location) { objectLocation = location; }
    float GetCenterX() const override;
    float GetCenterY() const override;
    void SetCenterX(float x) override;
    void SetCenterY(float y) override;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    /// Hides, on purpose, the integer form of `VLSDrawable`, which does nothing.
    virtual void SetCenter(float x, float y);
#pragma GCC diagnostic pop
    /// Untrimmed and unscaled.
    float GetWidth() const { return sizeRect.width; }
    float GetHeight() const { return sizeRect.height; }
    /// Trimmed and scaled.
    float GetDrawRectWidth() const { return drawRect.size.width * scaleX; }
    float GetDrawRectHeight() const { return drawRect.size.height * scaleY; }
    EngineRect& GetDrawRect() { return drawRect; }
    void SetDrawRect(const EngineRect& rect) { drawRect = rect; }
    float GetOffsetX() const { return offset.x; }
    float GetOffsetY() const { return offset.y; }
    void SetObjectLayer(float layer) { objectLayer = layer; }

    // Scale and rotation. The plain setters keep the position; the "FromCenter" ones keep the centre.
    virtual void SetScalingFactor(float scale) { scaleX = scaleY = scaleFromCenter = scale; }
    virtual void SetScaleX(float scale) { scaleX = scale; }
    virtual void SetScaleY(float scale) { scaleY = scale; }
    void SetScaleFromCenter(float scale) override;
    void SetXScaleFromCenter(float scale) override;
    void SetYScaleFromCenter(float scale) override;
    float GetScaleFromCenter() const override { return scaleFromCenter; }
    float GetXScale() const override { return scaleX; }
    float GetYScale() const override { return scaleY; }
    float GetScale() const override { return (scaleX + scaleY) / 2; }
    void SetRotation(float degrees) override { rotation = degrees; }
    float GetRotation() const override { return rotation; }
    /// Relative to the position, unscaled.
    void SetRotationCenter(float x, float y);
    void SetRotationCenter(EnginePoint center) { rotationCenter = center; }
    EnginePoint& GetRotationCenter() { return rotationCenter; }
    virtual void RotateAboutAxis(float degrees, VLSRotationAxes axis);

    // Appearance.
    void SetColor(float newRed, float newGreen, float newBlue, float newAlpha) override;
    void SetColorWith(float newRed, float newGreen, float newBlue);
    /// The colour as last set; `SetAlpha` does not change it.
    EngineColor4F GetColor() const override { return color; }
    void SetAlpha(float newAlpha) override { alpha = newAlpha; }
    float GetAlpha() const { return alpha; }
    void SetVisible(bool isVisible) override { visible = isVisible; }
    virtual bool IsVisible() const { return visible; }
    void SetFlipHorizontal(bool flip) override { flipHorizontal = flip; }
    void SetFlipVertical(bool flip) override { flipVertical = flip; }
    bool IsFlipHorizontal() const { return flipHorizontal; }
    bool IsFlipVertical() const { return flipVertical; }
    virtual void setEnableSkew(bool enable) { enableSkew = enable; }
    virtual bool getEnableSkew() const { return enableSkew; }
    virtual VLSSkewParams& getSkewParams() { return skewParams; }

    // Frames. Neither of the first two changes the texture; `ShowFromSheet` does.
    void LoadFrameWithName(const std::string& path);
    void PlayAnimationWithName(const std::string& animationName, float speed);
    /// Stops on its last frame after `loops` + 1 passes.
    void PlayAnimationWithName(const std::string& animationName, float speed, int loops);
    void PlayAnimationWithName(const std::string& animationName, float speed, int firstFrame, int endFrame, int loops);
    void SetFrame(int index) override;
    void SetCurrentFrame(float frame);
    int GetFrame() const;
    virtual float getCurrentFrame() const { return currentFrame; }
    int GetMaxFrames() const override { return static_cast<int>(maxFrames); }
    void SetAnimationLoopCount(int loops) override { animationLoopCount = loops; }
    void SetAnimSpeed(float speed) override { animSpeed = speed; }
    void SetAnimReverse(bool reverse) override { animReverse = reverse; }
    bool GetAnimReverse() const { return animReverse; }
    void SetAnimated(bool isAnimated) override { animated = isAnimated; }
    virtual bool IsAnimated() const { return animated; }
    void Pause() { animPaused = true; }
    void UnPause() { animPaused = false; }
    virtual void NextFrame();
    void UpdateRect();
    /// A sheet frame has just been put into `drawRect` and `offset`.
    virtual void OnUpdateRect() {}
    void SetRect(float x, float y, float width, float height);
    void SetBasePoint(float x, float y);
    virtual void SetMaskRect(int x, int y, int width, int height);
    /// Cuts the frame to the mask rectangle, until the next change of frame.
    virtual void Clip();

    // Touch.
    virtual bool ContainsPoint(int x, int y);
    void SetTouchExtraOffsetX(float margin) { touchExtraOffset.x = margin; }
    void SetTouchExtraOffsetY(float margin) { touchExtraOffset.y = margin; }
    float GetTouchExtraOffsetX() const { return touchExtraOffset.x; }
    float GetTouchExtraOffsetY() const { return touchExtraOffset.y; }
    /// In design units, and crossed: the "height" is the touch area's extent along x, the "width" along y.
    float GetImageTouchHeight() const;
    float GetImageTouchWidth() const;
    float GetImageTouchStartX() const { return objectLocation.x - touchExtraOffset.x + offset.x; }
    float GetImageTouchStartY() const { return objectLocation.y - touchExtraOffset.y + offset.y; }
    /// Against a fixed screen of 320 by 480 points.
    static bool IsRectangleOutsideScreen(float x, float y, float width, float height);
    void StartDrag();
    /// Glides back to where the drag began.
    void StopDrag();

    // Motions of `VLSMotionTweenCache`. An unknown name changes nothing.
    void PlayMotionTweenWithName(const std::string& motionName, int loops);
    /// The motion starts from the given centre.
    void PlayMotionTweenWithName(const std::string& motionName, int loops, float centerX, float centerY);
    /// The motion starts from the present centre, whatever the flag.
    void PlayMotionTweenWithName(const std::string& motionName, int loops, bool fromCenter);
    void StopMotionTween() { motionPlaying = false; }
    void PauseMotionTween() { motionPaused = true; }
    void ResumeMotionTween() { motionPaused = false; }
    bool IsMotionTweening() const { return motionPlaying; }
    void ApplyMotionTween();

protected:
    virtual void DrawQuad(const TexturedQuad& quad);

    EnginePoint objectLocation;
    EnginePoint rotationCenter;
    /// Where the trimmed picture sits inside its untrimmed frame.
    EnginePoint offset;
    EnginePoint touchExtraOffset;
    /// The untrimmed size of the frame, or the size of a grid cell.
    EngineSize sizeRect;
    /// The picture's rectangle in the texture, in points.
    EngineRect drawRect;
    /// Where the last draw started its quad, in design units from the rotation centre.
    EnginePoint drawOffset;
    float scaleX = 1;
    float scaleY = 1;
    float scaleFromCenter = 1;
    float rotation = 0;
    float axisAngle = 0;
    VLSRotationAxes rotationAxis = VLSRotationAxes::None;

    bool visible = true;
    bool flipHorizontal = false;
    bool flipVertical = false;
    bool enableSkew = false;
    bool rotatedFrame = false;
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;
    EngineColor4F color;
    VLSSkewParams skewParams;

    Ref<VLSTexture2D> texture;
    Ref<VLSSpriteAnimation> animation;
    Ref<VLSSpriteFrame> spriteFrame;
    bool animated = false;
    bool animReverse = false;
    bool animPaused = false;
    float currentFrame = 0;
    /// The end of the animation's range, exclusive.
    float maxFrames = 1;
    float animSpeed = 0;
    int startFrame = 0;
    /// -1 makes the next `UpdateRect` refresh the frame.
    int lastFrameIndex = -1;
    int loopsDone = 0;
    int animationLoopCount = kLoopForever;

private:
    void ScaleAboutCenter(void (VLSBasicObject::*setScale)(float), float scale);
    bool StartMotion(const std::string& motionName, int loops);
    bool StartAnimation(const std::string& animationName, float speed);
    int WrapCurrentFrame();
    void ShowSheetFrame();
    void ShowGridCell();
    void TakeGeometryFrom(const VLSSpriteFrame& frame);

    int columns = 1;
    EnginePoint basePoint;
    EngineRect maskRect;

    Ref<VLSMotionTween> motionTween;
    bool motionPlaying = false;
    bool motionPaused = false;
    int motionLoopCount = 0;
    int motionLoopsDone = 0;
    int motionFrame = 0;
    EnginePoint motionOrigin;
    float motionStartRotation = 0;
};

} // namespace velisto
