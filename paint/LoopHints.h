#pragma once

// Tells the compiler that the iterations of the loop that follows do not depend on one another, so it may
// vectorise it without run-time overlap checks.
#if defined(__clang__)
#define PAINT_INDEPENDENT_ITERATIONS _Pragma("clang loop vectorize(enable)")
#else
#define PAINT_INDEPENDENT_ITERATIONS _Pragma("GCC ivdep")
#endif

// Asks the compiler to unroll the loop that follows (of at most eight iterations) completely.
#define PAINT_UNROLL_EIGHT _Pragma("GCC unroll 8")
