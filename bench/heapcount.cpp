/*
 * Lays a counting layer over glibc's allocator. Each allocating call goes to a __libc_ function
 * and then through Counted, which adds the block's usable size to inUse and raises peak; free and
 * realloc take that size off again. Restart copies inUse into base and peak, and PeakSinceRestart
 * gives their difference.
 */
#include "heapcount.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>

// glibc's allocator under its own names, which a program's malloc can hand on to.
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void *block);
}

namespace {

std::atomic<std::size_t> inUse {0};
std::atomic<std::size_t> peak {0};
std::atomic<std::size_t> base {0};

void *Counted(void *block)
{
    if (block) {
        const std::size_t now = inUse += malloc_usable_size(block);
        std::size_t seen = peak.load();
        // A failed exchange reloads seen, so the loop ends once this total is stored or another
        // thread has stored one at least as high.
        while (now > seen && !peak.compare_exchange_weak(seen, now)) { }
    }
    return block;
}

void Uncount(void *block)
{
    if (block)
        inUse -= malloc_usable_size(block);
}

} // namespace

namespace heapcount {

void Restart()
{
    base = inUse.load();
    peak = base.load();
}

std::size_t PeakSinceRestart()
{
    return peak - base;
}

} // namespace heapcount

extern "C" {

void *malloc(std::size_t size)
{
    return Counted(__libc_malloc(size));
}

void *calloc(std::size_t count, std::size_t size)
{
    return Counted(__libc_calloc(count, size));
}

void *realloc(void *block, std::size_t size)
{
    // Read before the call, since a successful realloc may release the old block.
    const std::size_t had = block ? malloc_usable_size(block) : 0;
    void *moved = __libc_realloc(block, size);
    if (!moved) {
        if (size == 0)
            inUse -= had; // glibc freed it; otherwise a failed realloc keeps the block
        return nullptr;
    }
    // Taken off before Counted adds the new size, so peak sees a resized block once, not twice.
    inUse -= had;
    return Counted(moved);
}

void free(void *block)
{
    // Must come before the release, because malloc_usable_size needs a live block.
    Uncount(block);
    __libc_free(block);
}

void *aligned_alloc(std::size_t alignment, std::size_t size)
{
    return Counted(__libc_memalign(alignment, size));
}

void *memalign(std::size_t alignment, std::size_t size)
{
    return Counted(__libc_memalign(alignment, size));
}

int posix_memalign(void **block, std::size_t alignment, std::size_t size)
{
    void *got = Counted(__libc_memalign(alignment, size));
    if (!got)
        return ENOMEM;
    *block = got;
    return 0;
}

} // extern "C"
