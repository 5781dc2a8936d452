#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The latest texts of one kind that the server keeps for tests to read, oldest first, at most `most` of them.
///
/// A long run keeps thousands of them, each of a few small allocations, and drops them all at once; spread among the
/// game's own objects, they would leave holes on nearly every page of the heap, which the process then holds for
/// good. So they are written one after another into blocks mapped on their own, which go back to the system whole.
/// Not safe for threads of its own: its owner guards it.
class KeptTexts {
public:
    explicit KeptTexts(std::size_t most);
    KeptTexts(KeptTexts&& other) noexcept;
    KeptTexts& operator=(KeptTexts&& other) noexcept;
    ~KeptTexts();

    void Add(std::string_view text);
    std::size_t Size() const { return count; }
    /// Calls `visit` with each text, oldest first. The views last until the next change.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        std::size_t skip = dropped;
        for (const auto& block : blocks) {
            for (std::size_t offset = 0; offset < block->used;) {
                const std::string_view text = block->At(offset);
                offset += kLengthBytes + text.size();
                if (skip > 0) {
                    --skip;
                } else {
                    visit(text);
                }
            }
        }
    }
    std::vector<std::string> All() const;
    void Clear();

private:
    static constexpr std::size_t kLengthBytes = sizeof(std::uint32_t);

    struct Block {
        explicit Block(std::size_t capacity);
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block();
        std::string_view At(std::size_t offset) const;

        char* bytes = nullptr;
        std::size_t capacity = 0;
        std::size_t used = 0;
        std::size_t texts = 0;
    };

    std::size_t most;
    std::deque<std::unique_ptr<Block>> blocks;
    /// Texts at the start of the first block that are no longer kept.
    std::size_t dropped = 0;
    std::size_t count = 0;
};

} // namespace server
