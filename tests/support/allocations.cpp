/*
 * Replaces the program's operator new and delete with malloc and free, so that a thread can count
 * its allocations and have them fail from a chosen count on.
 */
#include "support/allocations.hpp"

#include <cstdlib>
#include <limits>
#include <new>

namespace wayword::test {

thread_local std::size_t allocations = 0;
thread_local std::size_t allocation_limit = std::numeric_limits<std::size_t>::max();

}  // namespace wayword::test

void* operator new(std::size_t size) {
  using wayword::test::allocations;
  // A refused call is not counted, so once the limit is reached each later call on this thread
  // fails too, until the limit is raised.
  void* memory = allocations < wayword::test::allocation_limit ? std::malloc(size) : nullptr;
  if (memory == nullptr) throw std::bad_alloc();
  ++allocations;
  return memory;
}

// Neither counted nor limited.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
