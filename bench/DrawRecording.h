#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace bench {

/// The draw calls that the library makes through GL, caught on their way to the driver, so that a bare loop can draw
/// the very same quads: same programs, textures, blending and vertices, with none of the library's work around them.
class DrawRecording {
public:
    struct Call;

    DrawRecording();
    DrawRecording(DrawRecording&&) noexcept;
    DrawRecording& operator=(DrawRecording&&) noexcept;
    ~DrawRecording();

    /// Keeps every draw call made on any thread until `Stop`.
    static void Start();
    static DrawRecording Stop();
    /// What the stand-in for the driver's `glDrawArrays` does before it draws.
    static void Keep(unsigned mode, int first, int count);

    /// The draw calls made since the program started, recorded or not, and their vertices: counts that no load on the
    /// machine changes.
    struct Tally {
        std::size_t calls = 0;
        std::size_t vertices = 0;
    };
    static Tally Tallied();

    /// While one lives, no draw call reaches the driver: a frame then costs the library's own work and its setting of
    /// GL state, without the driver's drawing.
    class WithoutDraws {
    public:
        WithoutDraws();
        WithoutDraws(const WithoutDraws&) = delete;
        WithoutDraws& operator=(const WithoutDraws&) = delete;
        ~WithoutDraws();
    };

    /// Clears the frame, makes the calls straight through GL, and waits for the pixels. Without pixels, the calls go
    /// to an empty viewport and nothing is cleared, as the library draws a frame that it discards.
    void Replay(bool withPixels = true) const;

    std::size_t CallCount() const;
    std::size_t VertexCount() const;

private:
    std::vector<std::unique_ptr<Call>> calls;
};

} // namespace bench
