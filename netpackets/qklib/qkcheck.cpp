/*
 * Reports a broken library requirement on standard error, then aborts the process.
 */
#include "netpackets/qklib/include/qkcheck.h"

#include <cstdio>
#include <cstdlib>

namespace qk {

void failRequirement(const char* condition) {
    std::fprintf(stderr, "qk: assertion \"%s\" failed\n", condition);
    std::abort();
}

}  // namespace qk
