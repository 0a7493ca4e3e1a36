/*
 * Times looking up one character by its key in the character table.
 */
#include <benchmark/benchmark.h>
#include "data/character_table.h"
static void BM_FindCharacter(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(korvath::findCharacter("wanderer"));
}
BENCHMARK(BM_FindCharacter);
