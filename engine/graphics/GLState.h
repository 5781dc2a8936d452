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

void SetBlendFunction(unsigned source, unsigned destination);
/// Switches blending on with the default function: one, one minus source alpha.
void EnableAlphaBlending();

/// Declares every GL name handed out so far void, because the context is a new one. Textures and programs
/// rebuild themselves when they are next used.
void InvalidateState();
/// Changes with every `InvalidateState`; never 0.
unsigned ContextGeneration();

} // namespace engine::gl
