#pragma once
// What a piece of work costs the test process: the CPU time of the calling thread (which a busy
// machine hardly changes) and the heap it leaves in use (what the work keeps), each read before
// and after the work. Under AddressSanitizer the heap is read from the sanitizer's allocator.
//
//   const WorkCost cost = costOf([&] { widget = buildIt(); });
//   EXPECT_LT(cost.cpuMs, 1000);
//   EXPECT_LT(cost.keptMb, 8);
#include <malloc.h>
#include <time.h>

#if defined(__SANITIZE_ADDRESS__)
#define KORVATH_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVATH_HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef KORVATH_HEAP_FROM_SANITIZER
#include <cstddef>
// The sanitizer runtime's count of the bytes its allocator has handed out and not taken back
// (declared here: GCC's packages ship the runtime without this header).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace korvath::testing_support {

struct WorkCost {
    double cpuMs = 0;
    double keptMb = 0;
};

inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double heapInUseMb() {
#ifdef KORVATH_HEAP_FROM_SANITIZER
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
#endif
}

template <class Work>
WorkCost costOf(Work&& work) {
    const double heap = heapInUseMb();
    const double cpu = threadCpuMs();
    work();
    return {threadCpuMs() - cpu, heapInUseMb() - heap};
}

}  // namespace korvath::testing_support
