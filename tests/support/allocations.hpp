// A program that is built with allocations.cpp gets an operator new that counts, and fails on
// demand.

#pragma once

#include <cstddef>

namespace wayword::test {

// How many allocations this thread has made.
extern thread_local std::size_t allocations;

// Every allocation fails once `allocations` has reached this.
extern thread_local std::size_t allocation_limit;

}  // namespace wayword::test
