#pragma once

/// The GL switches that the engine and its callers share. Nothing is cached, so callers may also use GL directly.
namespace engine::gl {

inline constexpr unsigned kPositionAttribute = 0;
inline constexpr unsigned kColorAttribute = 1;
inline constexpr unsigned kTexCoordAttribute = 2;

inline constexpr unsigned kPositionFlag = 1U << kPositionAttribute;
inline constexpr unsigned kColorFlag = 1U << kColorAttribute;
inline constexpr unsigned kTexCoordFlag = 1U << kTexCoordAttribute;
inline constexpr unsigned kPositionColorTexCoordFlags = kPositionFlag | kColorFlag | kTexCoordFlag;

/// Enables those of the attribute arrays 0 to 2 that are flagged and disables the others.
void EnableVertexAttributes(unsigned flags);

/// Binds to texture unit 0.
void BindTexture(unsigned name);

/// Sets the viewport; the engine's own viewports are all set here.
void SetViewport(int x, int y, int width, int height);
/// Whether the viewport last set by `SetViewport` is empty, as a discarded frame's is. Nothing drawn into it reaches a
/// pixel, so the engine's draws then make no call of the driver's: a headless frame would otherwise have the driver
/// shade and clip every vertex of it for nothing.
bool IsViewportEmpty();
/// Whether a draw into an empty viewport still makes its calls (false unless set): a measure of what the driver does
/// with each call sets it, as a phone's driver takes every call that a frame makes.
void SetEmptyViewportTakesCalls(bool takes);

void SetBlendFunction(unsigned source, unsigned destination);
/// Switches blending on with the default function: one, one minus source alpha.
void EnableAlphaBlending();

/// Declares every GL name handed out so far void, because the context is a new one. Textures and programs
/// rebuild themselves when they are next used.
void InvalidateState();
/// Changes with every `InvalidateState`; never 0.
unsigned ContextGeneration();

} // namespace engine::gl
