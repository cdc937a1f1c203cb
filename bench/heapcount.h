#pragma once

#include <cstddef>

// Counts the heap this process uses, every library's allocations included: this program
// replaces malloc and its kin with glibc's own, counted. Linked into a benchmark of its own, never
// into the program or a sanitized build.
namespace heapcount {

// Starts a new peak from what is in use now.
void Restart();
// The most in use at once since Restart(), beyond what was in use then.
std::size_t PeakSinceRestart();

} // namespace heapcount
