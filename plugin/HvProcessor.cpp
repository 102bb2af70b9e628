// The processor's life cycle.

#include "plugin/HvProcessor.h"

#include "plugin/FileLocations.h"
#include "plugin/ProductInfo.h"

namespace
{
// Each change restarts the wait, so a burst of changes, as from a dragged control, is written
// once.
constexpr int PreferencesSaveDelayMs = 3000;
}

// Construction stops short here because initialise() relies on virtual methods, which would not
// reach a derived class yet.
HvProcessor::HvProcessor(const BusesProperties& buses, std::unique_ptr<HvProcessorConfig> productConfig)
    : AudioProcessor(buses), config(std::move(productConfig))
{
}

HvProcessor::~HvProcessor()
{
    HV_LOG(Info, LogSource, "~HvProcessor");

    // All that logs as it ends must end before the logger does.
    if (engine)
        engine->DeleteEffect();
    engine.reset();
    // The file goes before the lock: it saves pending changes as it is destroyed, and uses the
    // lock to do so.
    prefsFile.reset();
    prefsLock.reset();
    // Its destructor unregisters from the Enable parameter, which the base class still owns at
    // this point and deletes later.
    bypassParameter.reset();

    // Null if initialise() never ran. Releasing what was not acquired would upset the count that
    // other instances depend on.
    if (presetChangeMgr)
        config->releasePresetChangeMgr();
    if (logger)
        config->releaseLogger();
}

// The order matters: the logger reads the preferences, and the steps after it write to the log. An
// early return leaves the logger and the preset manager acquired, and the destructor gives them
// back.
void HvProcessor::initialise()
{
    openPreferences();
    logger = config->acquireLogger(*prefsFile);
    logProduct();
    presetChangeMgr = config->acquirePresetChangeMgr();

    if (!createEngineAndEffect())
        return;

    createParameters();
    // getParam returns null for an index out of range, so a product without such a slot simply has
    // no bypass parameter.
    if (HvParameter* enable = getParam(pluginPresetInfo.bypassParamIndex))
        bypassParameter = std::make_unique<HvBypassParameter>(*enable, *this);

    onEffectCreated();
    // The qualified name calls this class's version even where a derived class overrides it.
    HvProcessor::UpdateLatency();
    setValuesFromFactory();
    setDefaultsFromFactory();
    onInitDone();
}

void HvProcessor::openPreferences()
{
    const juce::File file = getUserProductFile(pluginPresetInfo.plugName, " Prefs.xml");
    file.create(); // If that fails, the preferences simply stay unsaved.
    // Named after the file's path, so that processes sharing the preferences file also share the
    // lock.
    prefsLock = std::make_unique<juce::InterProcessLock>(file.getFullPathName());

    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.millisecondsBeforeSaving = PreferencesSaveDelayMs;
    options.processLock = prefsLock.get();
    prefsFile = std::make_unique<juce::PropertiesFile>(file, options);
}

void HvProcessor::logProduct() const
{
    HV_LOG(Info, LogSource, "product: %s, platform %s, host %s", getProductInfoString(*this).toRawUTF8(),
           getPlatformName(), juce::PluginHostType().getHostDescription());
    HV_LOG(Info, LogSource, "build date: %s, config: %s", getBuildDateString(), getBuildConfigString().toRawUTF8());
}

bool HvProcessor::createEngineAndEffect()
{
    engine = config->createEngine();
    if (!engine)
    {
        HV_LOG(Critical, LogSource, "error creating hvfx!");
        return false;
    }

    // The failure message below reads the context again, which relies on CreateEffect leaving it
    // with the caller when it fails.
    std::unique_ptr<HvfxContext> context = engine->NewContext();
    logContext(*context);
    if (engine->CreateEffect(context))
        return true;

    HV_LOG(Critical, LogSource, "CreateEffect failed: numIn %d numOut %d, sampRate %f", context->numIn, context->numOut,
           context->sampRate);
    return false;
}

void HvProcessor::logContext(const HvfxContext& context) const
{
    HV_LOG(Info, LogSource, "HvfxContext: numIn %d numSc %d numOut %d sampRate %f", context.numIn, context.numSc,
           context.numOut, context.sampRate);
}

void HvProcessor::createParameters()
{
    numParams = engine->GetNumParams();
    // addParameter takes ownership. The index equals the position in the host's list, which is
    // also the order in which GmrProcessor saves the values.
    for (int i = 0; i < numParams; ++i)
        addParameter(new HvParameter(i, *getFxUIParam(i), *this));
}

std::span<const float> HvProcessor::getFactoryValues() const
{
    const PluginPresetInfo& info = pluginPresetInfo;
    if (!info.factoryPresets || info.numFactoryPresets <= 0)
        return {};
    // A table longer than the engine's list is cut: 8 values for 6 slots give 6. With a shorter
    // one, the slots beyond it keep what the engine gave them.
    return { info.factoryPresets->values,
             static_cast<std::size_t>(std::clamp(info.numPresetValues, 0, engine->GetNumParams())) };
}

void HvProcessor::setValuesFromFactory()
{
    // Goes straight to the slots with plain values, and tells no host or listener.
    for (int i = 0; const float value : getFactoryValues())
        FxUIParamSetValue(*getFxUIParam(i++), value);
}

void HvProcessor::setDefaultsFromFactory()
{
    // Changes only what a reset returns to; the current value is set separately above.
    for (int i = 0; const float value : getFactoryValues())
        getFxUIParam(i++)->defaultValue = value;
}
