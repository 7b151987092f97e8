#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <unordered_set>
#include <vector>

// Memory for one HTML parse. The parser makes a great many small allocations
// and frees most of them soon after (token buffers, grown vectors); through
// the general allocator a large document spends about as long there as in
// the parse itself. Here blocks are cut from slabs, a freed block waits on
// its size class's list for the next request of that size, and the whole
// tree goes at once with the pool rather than node by node (a walk that
// would also recurse once per level of nesting).
//
// The static allocate/release match gumbo's allocator hooks, with the pool
// as their user data. Running out of memory aborts: the parser's C frames
// cannot pass an exception on.
//
// Built with QUILLBOX_PARSE_POOL_MALLOC (the sanitizer and fuzzing builds),
// every block comes straight from malloc and goes back to free, so that
// AddressSanitizer checks each one; the pool then only frees what is left.
class ParsePool {
public:
    ParsePool() = default;
    ParsePool(const ParsePool &) = delete;
    ParsePool &operator=(const ParsePool &) = delete;
    ~ParsePool();

    void *allocate(std::size_t size);
    void release(void *pointer);

    static void *allocate(void *pool, std::size_t size) { return static_cast<ParsePool *>(pool)->allocate(size); }
    static void release(void *pool, void *pointer) { static_cast<ParsePool *>(pool)->release(pointer); }

    // Steps of 16 bytes up to 256, then four steps per doubling up to 64 KiB,
    // so a larger block wastes at most a fifth of its size.
    static constexpr std::size_t kLargestClassSize = 65536;
    static constexpr unsigned kClasses = 48;
    static constexpr unsigned classOf(std::size_t size)
    {
        if (size <= 256)
            return size == 0 ? 0 : unsigned((size + 15) / 16 - 1);
        const std::size_t v = size - 1;
        const unsigned bit = unsigned(std::bit_width(v)) - 1; // >= 8
        const unsigned step = unsigned(v >> (bit - 2)) & 3;
        return 16 + (bit - 8) * 4 + step;
    }
    static constexpr std::size_t classSize(unsigned cls)
    {
        if (cls < 16)
            return std::size_t(cls + 1) * 16;
        const unsigned bit = (cls - 16) / 4 + 8;
        const unsigned step = (cls - 16) % 4;
        return std::size_t(5 + step) << (bit - 2);
    }

private:
    char *newSlab(std::size_t need);

    std::array<void *, kClasses> m_free{};
    std::vector<void *> m_slabs;
    // Blocks over the largest class; with QUILLBOX_PARSE_POOL_MALLOC, every block.
    std::unordered_set<void *> m_big;
    // Slabs start small, for a web page's head, and double up to 4 MiB for
    // a large bookmark export.
    std::size_t m_nextSlabSize = std::size_t(128) << 10;
    char *m_next = nullptr;
    char *m_end = nullptr;
};
