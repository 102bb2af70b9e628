// What the sound costs. Compare the "per_sample" figures of one run with each other: see docs/performance.md.

#include "engine/tubepre/Netlists.h"
#include "tests/helpers/Circuits.h"
#include "tests/helpers/EngineRig.h"

#include <benchmark/benchmark.h>

#include <cmath>

#include <malloc.h>

namespace
{
constexpr int Channels = 2;
// 48128 samples per channel. Play steps by whole blocks and doesn't shorten the last one, so a
// block size must divide this: 256 gives 188 blocks and 64 gives 752.
constexpr int Length = 256 * 188; // About a second.
const double NoisePeak = FromDb(-12);

/// A second of stereo noise, and a copy to process in place.
template <class Sample>
class Material
{
public:
    explicit Material(double peak)
    {
        for (int c = 0; c < Channels; ++c)
        {
            const Signal noise = Noise(peak, Length, c + 1);
            source[c].assign(noise.begin(), noise.end());
        }
    }

    template <class Process>
    void Play(int blockSize, Process process)
    {
        // Processing in place overwrites `work`, so every pass starts again from the untouched
        // source. Measure times this copy along with the processing.
        work = source;
        for (int start = 0; start < Length; start += blockSize)
        {
            Sample* const buffers[] = { &work[0][start], &work[1][start] };
            process(buffers, blockSize);
        }
    }

    template <class Process>
    void Measure(benchmark::State& state, int blockSize, Process process)
    {
        for (auto _ : state)
            Play(blockSize, process);

        using benchmark::Counter;
        // Inverting the rate gives time per sample of one channel. A pass covers 2 × 48128 = 96256
        // samples, so a pass of 96.256 ms reads as 1 µs.
        state.counters["per_sample"] =
            Counter(Channels * Length, Counter::kIsIterationInvariantRate | Counter::kInvert);
    }

private:
    std::array<std::vector<Sample>, Channels> source, work;
};

auto Through(EngineRig& rig)
{
    return [&rig](Output buffers, int n) { rig.engine.Process(buffers, buffers, n); };
}

/// The amplifier circuit alone, as the default settings have it: Fat off, and driven at -20 dB.
void Amplifier(benchmark::State& state, decltype(CSimProcess) form)
{
    const CSimPtr amp = BuildSolver(AmpNetlist, AmpOutputNode, Channels);
    CSimFindElement(amp->elements, "Ck1")->value = CathodeCapacitorLean;
    // The operating point and the reduction are computed from the element values, so the new
    // capacitor counts fully only after this.
    CSimInit(*amp);

    Material<double>(NoisePeak * FromDb(-20)).Measure(state, 256, [&](OutputD buffers, int n) {
        form(*amp, buffers, buffers, n);
    });
    // Averaged over all passes and both channels. Samples that failed to converge add to the
    // divisor but not to the iterations.
    state.counters["iterations"] = static_cast<double>(amp->stats.iterations) / static_cast<double>(amp->stats.samples);
}

void EngineSteady(benchmark::State& state)
{
    // Read before the rig exists, so that the difference is what its construction leaves
    // allocated.
    const std::size_t heapBefore = mallinfo2().uordblks;
    EngineRig rig({}, Channels);
    state.counters["heap_KiB"] = static_cast<double>(mallinfo2().uordblks - heapBefore) / 1024;

    Material<float>(NoisePeak).Measure(state, 256, Through(rig));
}

void EngineBassMoving(benchmark::State& state)
{
    EngineRig rig({}, Channels);
    float phase = 0;
    Material<float>(NoisePeak).Measure(state, 64, [&](Output buffers, int n) {
        // A new bass setting before every block of 64. One swing between -12 and 12 takes about
        // 628 blocks, and the phase runs on from pass to pass.
        rig.Set(Bass, 12 * std::sin(phase += 0.01f));
        Through(rig)(buffers, n);
    });
}

void EngineLoud(benchmark::State& state)
{
    EngineRig rig({}, Channels);
    Material<float>(1).Measure(state, 256, Through(rig));
}

void EngineSilenceAfterLoud(benchmark::State& state)
{
    EngineRig rig({}, Channels);
    // This loud pass is outside the timed loop. The silent passes then all run on the same rig, so
    // later ones are further from the loud signal.
    Material<float>(1).Play(256, Through(rig));
    Material<float>(0).Measure(state, 256, Through(rig));
}

void EngineFullDrive(benchmark::State& state)
{
    EngineRig rig({ { Drive, 10 }, { Fat, 1 } }, Channels);
    Material<float>(NoisePeak).Measure(state, 256, Through(rig));
}
} // namespace

BENCHMARK_CAPTURE(Amplifier, GeneralForm, CSimProcessNewton);
BENCHMARK_CAPTURE(Amplifier, Reduced, CSimProcessNewtonFast);
BENCHMARK(EngineSteady);
BENCHMARK(EngineBassMoving);
BENCHMARK(EngineLoud);
BENCHMARK(EngineSilenceAfterLoud);
BENCHMARK(EngineFullDrive);
