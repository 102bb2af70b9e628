#pragma once

#include "engine/framework/Fx.h"
#include "engine/framework/FxUIParam.h"
#include "engine/framework/HvfxContext.h"

#include <cstdint>
#include <memory>

/// Count, extremes and mean of a series of measurements.
struct ProcessStats
{
    void Record(double value);
    double Average() const { return count < 1 ? 0 : sum / static_cast<double>(count); }

    long long count = 0;
    double min = 0, max = 0, sum = 0;
};

/// The engine as a plug-in drives it: one effect, built for one context, behind parameter slots that outlive it.
///
/// `Process` runs on the audio thread. The caller keeps it apart from `CreateEffect`, `DeleteEffect` and `Reset`, and
/// keeps the first two apart from `Command` and from stores into the slots.
class HvfxC : public HookAllocated
{
public:
    using CommandWord = std::intptr_t; ///< Holds a number or an address.

    static constexpr int MaxContextChannels = 2;
    static constexpr float MaxSampleRate = 192000;

    virtual ~HvfxC();

    virtual std::unique_ptr<HvfxContext> NewContext() const;

    /// True unless the effect was built for an equal context.
    virtual bool ContextChanged(const HvfxContext& other) const;

    virtual bool IsContextSupported(const HvfxContext& candidate) const;

    /// Builds the effect, binds the slots and takes over `newContext`; or returns false and takes nothing.
    virtual bool CreateEffect(std::unique_ptr<HvfxContext>& newContext) = 0;

    /// Deletes effect and context. The slots keep their values.
    virtual void DeleteEffect();

    /// Processes a block without allocating. `in` and `out` may be the same. With no effect, nothing is touched.
    virtual void Process(Input in, Output out, std::uint32_t n);

    virtual void Reset();
    virtual int GetNumParams() const { return static_cast<int>(params.size()); }
    virtual int ReservedIndex() const { return -1; }

    /// A product's own requests. Unknown ids are ignored.
    virtual int Command(int id, CommandWord a1, CommandWord a2, CommandWord a3, CommandWord a4, CommandWord a5);

    /// In samples.
    virtual int GetLatency() const { return 0; }

    virtual bool ReservedFlag() const { return true; }
    virtual void SetNumSidechain(int n);

    /// A slot keeps its address for as long as the engine lives.
    FxUIParam& GetParam(int index) { return params[index]; }

    /// Null while there is no effect.
    const HvfxContext* GetContext() const { return context.get(); }

protected:
    explicit HvfxC(int numParams);

    std::unique_ptr<HvfxContext> context;
    std::unique_ptr<Fx> effect;
    HookArray<FxUIParam> params;

private:
    void RecordCall(std::uint32_t n, double seconds);

    ProcessStats times;     ///< Seconds for each call.
    ProcessStats lengths;   ///< Samples in each call.
    long long overruns = 0; ///< Calls that took longer than their audio lasts.
};
