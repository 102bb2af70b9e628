#include "tests/helpers/EditorRig.h"

#include <benchmark/benchmark.h>

namespace
{
/// From the host's request to the first painted picture, and closing again.
void OpenEditor(benchmark::State& state)
{
    EditorRig rig;
    for (auto _ : state)
    {
        rig.close();
        rig.open();
        benchmark::DoNotOptimize(rig.editor->createComponentSnapshot(rig.editor->getLocalBounds()));
    }
}
} // namespace

BENCHMARK(OpenEditor)->Unit(benchmark::kMillisecond);
