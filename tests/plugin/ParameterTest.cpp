/*
 * Checks how parameters present themselves to a host, and how the host's bypass mirrors Enable, on
 * processors made by PluginRig. Values come in two scales: plain ones in a parameter's own units,
 * and normalised ones from 0 to 1, which the host sees. A change of Enable must also be announced
 * as a change of bypass, and setting bypass must change Enable.
 */
#include "tests/helpers/PluginRig.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(HvParameter, DescribesItselfToTheHost)
{
    const PluginRig rig;
    std::vector<juce::String> descriptions;
    for (int i = 0; i < NumParams; ++i)
        descriptions.push_back(rig.processor->getParamName(i) + "|" + rig.processor->getParamText(i) + "|" +
                               rig.param(i).getLabel() + (rig.param(i).isAutomatable() ? "" : "|manual"));

    EXPECT_THAT(descriptions, ElementsAre("Enable|On||manual", "Drive|5.0|", "Out Gain|0.0|dB", "Bass|0.0|dB",
                                          "Mid|0.0|dB", "Treble|0.0|dB", "EQ Enable|On|", "Fat|Off|"));
    EXPECT_EQ(rig.param(OutGain).getName(4), "Out ");
    // The second argument limits the length, and 0 means no limit.
    EXPECT_EQ(rig.param(Bass).getText(0, 3), "-12");
    EXPECT_EQ(rig.param(Bass).getText(0, 0), "-12.0");
    // -12 + 0.75 * 24 = 6.
    EXPECT_EQ(rig.param(Bass).getTextWithUnits(0.75f), "6.0 dB");
}

TEST(HvParameter, ReadsTypedText)
{
    struct Case
    {
        ParamIndex index;
        const char* text;
        float plain;
    };
    const PluginRig rig;
    const CommaLocale locale;

    // 99 is clamped to 10, a number is found among words, and "loud" and "yes" give 0. The point
    // in -3.5 must count whatever the locale.
    for (auto [index, text, plain] :
         { Case{ Drive, "99", 10 }, Case{ Bass, "+6", 6 }, Case{ Bass, "about -3.5 dB", -3.5f },
           Case{ OutGain, "loud", 0 }, Case{ Fat, "oN", 1 }, Case{ Enable, "yes", 0 } })
        EXPECT_FLOAT_EQ(rig.param(index).getValueForText(text), rig.param(index).valueToNormalised(plain)) << text;
}

TEST(HvBypassParameter, IsTheInverseOfEnable)
{
    const PluginRig rig;
    HvBypassParameter& bypass = *rig.processor->getBypassParameter();
    EXPECT_EQ(bypass.getDefaultValue(), 0);
    EXPECT_TRUE(bypass.isAutomatable());

    // Exactly 0.5 already counts as bypassed.
    for (auto [value, enable] : { std::pair{ 0.5f, 0.0f }, { 0.0f, 1.0f }, { 1.0f, 0.0f } })
    {
        bypass.setValue(value);
        EXPECT_EQ(rig.param(Enable).getValue(), enable);
        EXPECT_EQ(bypass.getCurrentValueAsText(), enable == 0 ? "On" : "Off");
    }
}

TEST(HvBypassParameter, IsAnnouncedWheneverEnableIs)
{
    const PluginRig rig;
    HostLog host(*rig.processor);

    rig.param(Enable).setPlainValueNotifyingHost(0);
    EXPECT_THAT(host.take(), UnorderedElementsAre("0=0", "bypass=1"));
    rig.processor->setParamValue(Enable, 1);
    EXPECT_THAT(host.take(), UnorderedElementsAre("0=1", "bypass=0"));
    // 20 is clamped to the top of the range, 12, which is 1 normalised.
    rig.param(Bass).setPlainValueNotifyingHost(20);
    EXPECT_THAT(host.take(), ElementsAre("3=1"));
}

TEST(HvBypassParameter, IsIgnoredByAnAudioSuiteInstance)
{
    // The type applies to the next processor made, so it is set before the rig and put back
    // straight after.
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_AAX);
    const PluginRig rig;
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);
    EXPECT_EQ(rig.param(Drive).getNumSteps(), 2048);

    // Offline comes first, while Enable is still 1; after the realtime pass it would be 0 whether
    // or not the offline bypass was ignored.
    for (const bool offline : { true, false })
    {
        rig.processor->setNonRealtime(offline);
        rig.processor->getBypassParameter()->setValue(1);
        EXPECT_EQ(rig.param(Enable).getValue(), offline ? 1 : 0);
    }
}
