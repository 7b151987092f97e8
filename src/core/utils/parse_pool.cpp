#include "core/utils/parse_pool.h"

#include <algorithm>
#include <cstdlib>

#include <sys/mman.h>

namespace {

// 16 bytes keep every block aligned as malloc's are.
constexpr std::size_t kHeader = 16;
constexpr std::size_t kHugePageSize = std::size_t(2) << 20;
constexpr std::size_t kLargestSlabSize = std::size_t(4) << 20;
constexpr unsigned kBig = ~0u;

constexpr bool everySizeFitsItsClass()
{
    for (std::size_t n = 0; n <= ParsePool::kLargestClassSize; ++n) {
        const unsigned cls = ParsePool::classOf(n);
        const std::size_t size = ParsePool::classSize(cls);
        if (cls >= ParsePool::kClasses || size < n || size % 16 != 0)
            return false;
        if (n > 256 && 5 * (size - n) > size)
            return false;
    }
    return true;
}
static_assert(everySizeFitsItsClass());
static_assert(kHeader + ParsePool::kLargestClassSize <= (std::size_t(128) << 10));

void *allocateOrAbort(std::size_t size)
{
    void *p = std::malloc(size);
    if (!p)
        std::abort();
    return p;
}

} // namespace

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
    if (size % kHugePageSize == 0) {
        slab = static_cast<char *>(std::aligned_alloc(kHugePageSize, size));
        if (!slab)
            std::abort();
#if defined(MADV_HUGEPAGE)
        // A large tree fills its slabs page by page; in huge pages that is
        // one page fault per 2 MiB rather than one per 4 KiB.
        madvise(slab, size, MADV_HUGEPAGE);
#endif
    } else {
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
