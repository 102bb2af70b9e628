/*
 * Builds every path by starting from one of JUCE's special locations and adding folder names, each
 * function resting on a more general one. Files of the user's go through maker and product;
 * machine-wide ones go through getCommonDataFolder, which looks at the disk again on each call and
 * keeps no answer.
 */
#include "plugin/FileLocations.h"

#include "plugin/PluginPresetInfo.h"

using juce::File;

namespace
{
bool holdsProductFolder(const File& folder)
{
    return folder.getChildFile(MakerFolderName).getChildFile(pluginPresetInfo.plugName).isDirectory();
}

File getCommonDataFolder()
{
    const File systemFolder = File::getSpecialLocation(File::commonApplicationDataDirectory);
    if (holdsProductFolder(systemFolder))
        return systemFolder;

    // Works on the binary's path, not its folder: /opt/x/plug.so gives /opt/x/Resources.
    const auto beside = [](auto binary) { return File::getSpecialLocation(binary).getSiblingFile("Resources"); };

    // JUCE takes a program's own path from its command line, which says nothing when it was found through PATH.
    const File ownResources = beside(File::currentExecutableFile), programResources = beside(File::hostApplicationPath);
    // The program's folder is taken only if it holds the product and the binary's own does not.
    // When neither does, the result is the binary's own, which may not exist.
    return !holdsProductFolder(ownResources) && holdsProductFolder(programResources) ? programResources : ownResources;
}
} // namespace

File getUserDataFile(const juce::String& name)
{
    return File::getSpecialLocation(File::userApplicationDataDirectory).getChildFile(name);
}

File getUserProductFolder(const juce::String& maker, const juce::String& product)
{
    return getUserDataFile(maker).getChildFile(product);
}

// The suffix is added as it stands, so it brings its own space or dot: " Presets.txt" gives
// "Glowmere Presets.txt" in Halvorn/Glowmere.
File getUserProductFile(const juce::String& product, const juce::String& suffix)
{
    return getUserProductFolder(MakerFolderName, product).getChildFile(product + suffix);
}

File getUserPresetFile(const juce::String& product)
{
    return getUserProductFile(product, " Presets.txt");
}

File getLocalMakerFolder()
{
#if JUCE_WINDOWS
    return File::getSpecialLocation(File::windowsLocalAppData).getChildFile(MakerFolderName);
#else
    return File::getSpecialLocation(File::userHomeDirectory).getChildFile(".local/share").getChildFile(MakerFolderName);
#endif
}

File getCommonMakerFolder(const juce::String& name)
{
    return getCommonDataFolder().getChildFile(name);
}

File getCommonDataFile(const juce::String& folder, const juce::String& name)
{
    return getCommonMakerFolder(folder).getChildFile(name);
}

File getGuiImageFile(const juce::String& name)
{
    return getCommonDataFile(MakerFolderName, pluginPresetInfo.plugName).getChildFile("gui").getChildFile(name);
}
