#pragma once

#include "engine/framework/MeterLevels.h"
#include "plugin/HvBypassParameter.h"
#include "plugin/HvProcessorConfig.h"
#include "plugin/ParamEditIFace.h"
#include "plugin/PluginPresetInfo.h"
#include "plugin/Preferences.h"

class ModalSlot;

/// What a host talks to, for every product of the maker: an engine, its parameters, and the user's preferences.
///
/// `processBlock` takes no lock. `processorLock` keeps the re-creation of the effect apart from parameter stores, state
/// saves and meter reads; the host itself keeps it apart from `processBlock`.
/// A change message follows each preparation.
class HvProcessor : public juce::AudioProcessor, public juce::ChangeBroadcaster
{
public:
    using CommandWord = HvfxC::CommandWord;

    static constexpr auto LogSource = "HvProcessor";

    HvProcessor(const BusesProperties& buses, std::unique_ptr<HvProcessorConfig> productConfig);
    ~HvProcessor() override;

    /// The second half of construction; call it once. If it cannot make an effect, there are no parameters and audio
    /// passes through.
    void initialise();

    // Audio

    bool isBusesLayoutSupported(const BusesLayout& layout) const override;

    /// Re-creates the effect, with the same parameter values, if the rate or the channels have changed.
    void prepareToPlay(double sampleRate, int samplesPerBlock) override;

    void releaseResources() override;
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessor::processBlock, AudioProcessor::processBlockBypassed;

    virtual void initContextFromLayout(const BusesLayout& layout, HvfxContext& context) const;
    virtual void logContext(const HvfxContext& context) const;
    virtual void UpdateLatency();

    // What the host asks

    const juce::String getName() const override { return pluginPresetInfo.plugName; }
    double getTailLengthSeconds() const override { return 0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    HvBypassParameter* getBypassParameter() const override { return bypassParameter.get(); }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram(int) override {}
    const juce::String getProgramName(int) override { return "Default"; }
    void changeProgramName(int, const juce::String&) override {}

    // Parameters by index, on the message thread. Only the first two accept an index that is out of range.

    HvParameter* getParam(int index) const;
    virtual FxUIParam* getFxUIParam(int index) const;
    virtual int getNumParams() const { return numParams; }
    virtual float getParamValue(int index) const { return getParam(index)->getPlainValue(); }
    virtual float getParamNormalised(int index) const { return getParam(index)->getValue(); }
    virtual juce::String getParamName(int index) const;
    virtual juce::String getParamText(int index) const;

    /// Tells the host, but takes no lock.
    virtual void setParamValue(int index, float plain);

    /// Tells nobody.
    virtual void setParamNormalised(int index, float normalised);

    // These two tell the host, and make an undo step in the preset manager.
    virtual void setParamValueNotifying(int index, float plain);
    virtual void setParamNormalisedNotifying(int index, float normalised);

    virtual void onParameterChanged(HvParameter& parameter);
    virtual void onParameterEdited(HvParameter& parameter);

    /// All are but the one that the bypass parameter stands for.
    bool isParamAutomatable(const HvParameter& parameter) const;

    // Preferences

    int getInterfaceScale() const;
    int getKnobDragMode() const { return prefs::KnobDrag.read(*prefsFile); }
    int getMeterUpdateMsec() const { return prefs::MeterUpdate.read(*prefsFile); }
    int getLogLevel() const { return prefs::Logging.read(*prefsFile); }
    bool getShowValuePopups() const { return prefsFile->getBoolValue(prefs::ShowValuePopupsKey, true); }

    void setInterfaceScale(int percent) { prefsFile->setValue(prefs::InterfaceScaleKey, percent); }
    void setKnobDragMode(int mode) { prefsFile->setValue(prefs::KnobDrag.key, mode); }
    void setMeterUpdateMsec(int milliseconds) { prefsFile->setValue(prefs::MeterUpdate.key, milliseconds); }
    void setLogLevel(int level) { prefsFile->setValue(prefs::Logging.key, level); }
    void setShowValuePopups(bool show) { prefsFile->setValue(prefs::ShowValuePopupsKey, show); }

    /// In percent.
    virtual juce::Array<int> getInterfaceScales() const;
    juce::Array<juce::var> getInterfaceScaleChoiceValues() const;
    juce::StringArray getInterfaceScaleChoiceNames() const;

    /// Opens the dialog in a slot of the editor's. If the user confirms it, the values are stored and `onStored` runs.
    virtual void showPreferences(ModalSlot& slot, bool showLogging, std::function<void()> onStored)
    {
        runPreferencesDialog(slot, false, showLogging, std::move(onStored));
    }

    // The processor's parts

    HvfxC* getEngine() const { return engine.get(); }
    HvProcessorConfig& getConfig() const { return *config; }
    const juce::CriticalSection& getLock() const { return processorLock; }
    HvPresetChangeMgr& getPresetChangeMgr() const { return *presetChangeMgr; }
    void setParamEditIFace(ParamEditIFace* editInterface) { paramEditIFace = editInterface; }

    /// Sends MeterLevelsCommand, whatever the id, to fill the MeterLevels at `a3`. Never waits: while the effect is
    /// being re-created, the record stays as it was.
    int getMeterLevels(int id, CommandWord a1, CommandWord a2, CommandWord a3, CommandWord a4, CommandWord a5);

protected:
    virtual void onInitDone() {}
    virtual void createParameters();
    virtual void onEffectCreated() {}

    // From the first factory preset.
    void setValuesFromFactory();
    void setDefaultsFromFactory();

    void runPreferencesDialog(ModalSlot& slot, bool showValuePopupsRow, bool showLoggingRow,
                              std::function<void()> onStored);

private:
    void openPreferences();
    void logProduct() const;
    bool createEngineAndEffect();
    bool recreateEffect(std::unique_ptr<HvfxContext> context);
    std::span<const float> getFactoryValues() const;

    const std::unique_ptr<HvProcessorConfig> config;
    std::unique_ptr<HvfxC> engine;
    juce::CriticalSection processorLock;
    std::unique_ptr<juce::InterProcessLock> prefsLock;
    std::unique_ptr<juce::PropertiesFile> prefsFile;
    std::unique_ptr<HvBypassParameter> bypassParameter; ///< Not in the list of parameters.
    HvLogger* logger = nullptr;                         ///< Shared by the process.
    HvPresetChangeMgr* presetChangeMgr = nullptr;       ///< Shared by the process.
    ParamEditIFace* paramEditIFace = nullptr;           ///< The open editor's.
    int numParams = 0;
};
