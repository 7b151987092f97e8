#include "core/utils/parse_pool.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace {

// 16 bytes keep every block aligned as malloc's are.
constexpr std::size_t kHeader = 16;
[[maybe_unused]] constexpr std::size_t kHugePageSize = std::size_t(2) << 20;
[[maybe_unused]] constexpr std::size_t kLargestSlabSize = std::size_t(4) << 20;
[[maybe_unused]] constexpr unsigned kBig = ~0u;

// Every size up to the largest class gets a class whose blocks hold it, keep
// malloc's alignment, and (past 256 bytes) waste at most a fifth. Checked for
// each size, in chunks: each chunk is its own constant evaluation, so no one
// evaluation runs into the compiler's step limit.
constexpr bool everySizeFitsItsClass(std::size_t from, std::size_t to)
{
    for (std::size_t n = from; n <= to; ++n) {
        const unsigned cls = ParsePool::classOf(n);
        const std::size_t size = ParsePool::classSize(cls);
        if (cls >= ParsePool::kClasses || size < n || size % 16 != 0)
            return false;
        if (n > 256 && 5 * (size - n) > size)
            return false;
    }
    return true;
}
constexpr std::size_t kSizesPerCheck = 2048;
template <std::size_t... Chunk>
constexpr bool everySizeFitsItsClass(std::index_sequence<Chunk...>)
{
    return (std::bool_constant<everySizeFitsItsClass(
                Chunk * kSizesPerCheck,
                std::min((Chunk + 1) * kSizesPerCheck - 1, ParsePool::kLargestClassSize))>::value
            && ...);
}
static_assert(everySizeFitsItsClass(std::make_index_sequence<ParsePool::kLargestClassSize / kSizesPerCheck + 1>()));
static_assert(kHeader + ParsePool::kLargestClassSize <= (std::size_t(128) << 10));

void *allocateOrAbort(std::size_t size)
{
    void *p = std::malloc(size);
    if (!p)
        std::abort();
    return p;
}

} // namespace

#if defined(QUILLBOX_PARSE_POOL_MALLOC)

// Sanitizer and fuzzing builds: every block is a malloc block of its own, so
// AddressSanitizer sees its bounds and its release, which it cannot inside a
// slab. The pool still frees what is left when it goes.

ParsePool::~ParsePool()
{
    for (void *block : m_big)
        std::free(block);
}

void *ParsePool::allocate(std::size_t size)
{
    void *block = allocateOrAbort(size == 0 ? 1 : size);
    m_big.insert(block);
    return block;
}

void ParsePool::release(void *pointer)
{
    if (!pointer)
        return;
    // A block released twice, or never handed out, goes to free all the
    // same: AddressSanitizer then reports it with both stacks.
    m_big.erase(pointer);
    std::free(pointer);
}

#else

ParsePool::~ParsePool()
{
    for (void *slab : m_slabs)
        std::free(slab);
    for (void *block : m_big)
        std::free(block);
}

void *ParsePool::allocate(std::size_t size)
{
    if (size > kLargestClassSize) {
        auto *block = static_cast<char *>(allocateOrAbort(kHeader + size));
        *reinterpret_cast<unsigned *>(block) = kBig;
        m_big.insert(block);
        return block + kHeader;
    }
    const unsigned cls = classOf(size);
    if (void *reused = m_free[cls]) {
        m_free[cls] = *static_cast<void **>(reused);
        return reused;
    }
    const std::size_t need = kHeader + classSize(cls);
    if (std::size_t(m_end - m_next) < need)
        m_next = newSlab(need);
    char *block = m_next;
    m_next += need;
    *reinterpret_cast<unsigned *>(block) = cls;
    return block + kHeader;
}

char *ParsePool::newSlab(std::size_t need)
{
    const std::size_t size = std::max(need, m_nextSlabSize);
    m_nextSlabSize = std::min(m_nextSlabSize * 2, kLargestSlabSize);
    char *slab;
#if defined(MADV_HUGEPAGE)
    if (size % kHugePageSize == 0) {
        slab = static_cast<char *>(std::aligned_alloc(kHugePageSize, size));
        if (!slab)
            std::abort();
        // A large tree fills its slabs page by page; in huge pages that is
        // one page fault per 2 MiB rather than one per 4 KiB.
        madvise(slab, size, MADV_HUGEPAGE);
    } else
#endif
    {
        // Without huge pages (Windows) alignment buys nothing, and a slab
        // from malloc is the one std::free in the destructor expects.
        slab = static_cast<char *>(allocateOrAbort(size));
    }
    m_slabs.push_back(slab);
    m_end = slab + size;
    return slab;
}

void ParsePool::release(void *pointer)
{
    if (!pointer)
        return;
    char *block = static_cast<char *>(pointer) - kHeader;
    const unsigned cls = *reinterpret_cast<unsigned *>(block);
    if (cls == kBig) {
        m_big.erase(block);
        std::free(block);
        return;
    }
    *static_cast<void **>(pointer) = m_free[cls];
    m_free[cls] = pointer;
}

#endif
