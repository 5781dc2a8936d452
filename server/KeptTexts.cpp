/*
 * Packs the texts, each behind a four-byte length, into mapped blocks and forgets the oldest past
 * a limit. Add appends to the last block. Dropping a text only raises a count for the first block,
 * which readers must skip by, and the block is unmapped when that count reaches its number of
 * texts.
 */
#include "server/KeptTexts.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace server {
namespace {

/// Large enough that a block holds some hundreds of requests; pages of it that are not yet written cost nothing.
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

} // namespace

KeptTexts::Block::Block(std::size_t size) : capacity(size) {
    void* mapped = mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // Throwing here means that the destructor never runs, so munmap sees only real mappings.
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    bytes = static_cast<char*>(mapped);
}

KeptTexts::Block::~Block() { munmap(bytes, capacity); }

std::string_view KeptTexts::Block::At(std::size_t offset) const {
    std::uint32_t length = 0;
    // Lengths lie at any offset, aligned or not, hence the copy: after "abc" at 0, the next starts
    // at 7.
    std::memcpy(&length, bytes + offset, kLengthBytes);
    return {bytes + offset + kLengthBytes, length};
}

KeptTexts::KeptTexts(std::size_t most) : most(most) {}

KeptTexts::KeptTexts(KeptTexts&& other) noexcept
    : most(other.most), blocks(std::move(other.blocks)), dropped(std::exchange(other.dropped, 0)),
      count(std::exchange(other.count, 0)) {}

// The blocks held before are unmapped here, and `dropped` moves along because it describes the
// first block.
KeptTexts& KeptTexts::operator=(KeptTexts&& other) noexcept {
    most = other.most;
    blocks = std::move(other.blocks);
    dropped = std::exchange(other.dropped, 0);
    count = std::exchange(other.count, 0);
    return *this;
}

KeptTexts::~KeptTexts() = default;

void KeptTexts::Add(std::string_view text) {
    if (most == 0) return;
    const std::size_t needed = kLengthBytes + text.size();
    if (blocks.empty() || blocks.back()->capacity - blocks.back()->used < needed) {
        // A text too long for a usual block gets one of its own size.
        blocks.push_back(std::make_unique<Block>(std::max(kBlockBytes, needed)));
    }
    Block& block = *blocks.back();
    const auto length = static_cast<std::uint32_t>(text.size());
    std::memcpy(block.bytes + block.used, &length, kLengthBytes);
    std::memcpy(block.bytes + block.used + kLengthBytes, text.data(), text.size());
    block.used += needed;
    ++block.texts;
    ++count;
    if (count <= most) return;
    // With `most` at 3, the fourth text leaves `count` at 3 and `dropped` at 1. At least one text
    // is still kept, so the block just written to is never the one removed.
    --count;
    // The oldest block goes once none of its texts is kept.
    if (++dropped == blocks.front()->texts) {
        blocks.pop_front();
        dropped = 0;
    }
}

std::vector<std::string> KeptTexts::All() const {
    std::vector<std::string> texts;
    texts.reserve(count);
    ForEach([&texts](std::string_view text) { texts.emplace_back(text); });
    return texts;
}

void KeptTexts::Clear() {
    blocks.clear();
    dropped = 0;
    count = 0;
}

} // namespace server
