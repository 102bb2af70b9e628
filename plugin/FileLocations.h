#pragma once

// Where the product's files are. Nothing here creates anything on disk.
//
// The machine-wide data folder is the system's when the product is installed there. Otherwise it is the folder
// "Resources" beside the binary, so that a copied bundle finds its skin with no installer.

#include <juce_core/juce_core.h>

constexpr auto MakerFolderName = "Halvorn";

// For this user

juce::File getUserDataFile(const juce::String& name);
juce::File getUserProductFolder(const juce::String& maker, const juce::String& product);

/// The file in the user's product folder whose name is the product's with `suffix` behind it.
juce::File getUserProductFile(const juce::String& product, const juce::String& suffix);

juce::File getUserPresetFile(const juce::String& product);

/// For what should not follow the user to other machines.
juce::File getLocalMakerFolder();

// For the whole machine

juce::File getCommonMakerFolder(const juce::String& name);
juce::File getCommonDataFile(const juce::String& folder, const juce::String& name);
juce::File getGuiImageFile(const juce::String& name);
