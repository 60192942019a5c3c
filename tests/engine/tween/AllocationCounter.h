#pragma once
#include <cstddef>

namespace mirel::testing {

// Counts the program's operator new calls (this file replaces the global operator new/delete of
// the test program). Read the count before and after the code under watch.
size_t AllocationCount();

}  // namespace mirel::testing
