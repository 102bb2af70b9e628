# Debian's JUCE, used under its GPLv3 option. Its package is found only without a version.
find_package(JUCE CONFIG REQUIRED)

set(GLOWMERE_JUCE_OPTIONS
    JUCE_MODAL_LOOPS_PERMITTED=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_DISABLE_JUCE_VERSION_PRINTING=1
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0)

# Warnings are for our own code.
get_target_property(juce_modules juce::juce_core INTERFACE_JUCE_MODULE_PATH)
include_directories(SYSTEM ${juce_modules})
