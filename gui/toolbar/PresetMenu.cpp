// The tool bar's preset menu.

#include "gui/dialogs/FileDialog.h"
#include "gui/dialogs/PresetNameDialogs.h"
#include "gui/toolbar/HvPluginMenuBar.h"

namespace
{
using Browser = juce::FileBrowserComponent;

// Presets take the ids from 1 up to just below SaveAsId, because 0 is what a dismissed menu
// returns.
constexpr int PresetsBeforeFixedIds = HvPluginMenuBar::SaveAsId - 1;
// Added to an index, it makes the first preset that no longer fits below the fixed ids land
// exactly on FirstOverflowPresetId.
constexpr int OverflowOffset = HvPluginMenuBar::FirstOverflowPresetId - PresetsBeforeFixedIds;

// If SaveAsId were 101 and FirstOverflowPresetId 1000, index 0 would get id 1, index 99 id 100 and
// index 100 id 1000. `presetOfId` must stay the exact inverse.
int idOfPreset(int index)
{
    return index + (index < PresetsBeforeFixedIds ? 1 : OverflowOffset);
}

std::optional<int> presetOfId(int id)
{
    if (id >= HvPluginMenuBar::FirstOverflowPresetId)
        return id - OverflowOffset;
    // Id 0 and the ids of the fixed commands belong to no preset.
    return id > 0 && id <= PresetsBeforeFixedIds ? std::optional(id - 1) : std::nullopt;
}

/// Built by hand, because `addSubMenu` would grey out an empty one.
juce::PopupMenu::Item subMenuOfPresets(const char* title, const juce::StringArray& names, int firstIndex, int ticked)
{
    juce::PopupMenu::Item item(title);
    // An item with id 0 cannot be chosen itself; it just opens its submenu.
    item.itemID = 0;
    item.subMenu = std::make_unique<juce::PopupMenu>();
    for (int index = firstIndex; const juce::String& name : names)
    {
        item.subMenu->addItem(idOfPreset(index), name, true, index == ticked);
        ++index;
    }
    return item;
}
} // namespace

juce::PopupMenu HvPluginMenuBar::buildPresetMenu() const
{
    const HvPresetMgr& group = *manager.getGroup(0);
    // -1 matches no index, so a modified preset leaves every item unticked.
    const int ticked = group.isModified() ? -1 : group.getCurrentIndex();

    juce::PopupMenu menu;
    menu.addItem(subMenuOfPresets("Factory", group.getFactoryPresetNames(), 0, ticked));
    // User presets are numbered on from the factory ones: after 20 factory presets, the first user
    // preset has index 20.
    menu.addItem(subMenuOfPresets("User", group.getUserPresetNames(), group.getNumFactoryPresets(), ticked));
    menu.addItem(SaveAsId, "Save As...");
    menu.addItem(SaveId, "Save", group.isModified() && group.canSaveOverCurrent());
    menu.addItem(ImportId, "Import...");
    menu.addItem(ExportId, "Export...");
    menu.addItem(UserPresetManagerId, "User Preset Manager", group.getNumUserPresets() > 0);
    return menu;
}

void HvPluginMenuBar::doPresetButton()
{
    // Reloading comes before the menu is built, so that its names and indices come from the
    // current list.
    manager.reloadUserPresetsIfChanged();
    if (manager.warnOfNewTrouble())
        return light(presetButton, false); // The menu would cover the alert.

    presetSlot.showMenu(buildPresetMenu(), juce::PopupMenu::Options().withTargetComponent(presetButton),
                        [this](int id) { presetMenuCallback(id); });
}

void HvPluginMenuBar::presetMenuCallback(int id)
{
    HV_LOG(Info, LogSource, "presetMenuCallback %d", id);

    // This tests the optional, not the number in it, so index 0 counts as a choice. A dismissed
    // menu's 0 gives no preset.
    if (const std::optional<int> index = presetOfId(id))
        manager.selectPreset(*index);
    else if (id == SaveAsId)
        doSaveAs();
    else if (id == SaveId)
        doSave();
    else if (id == ImportId)
        doImport();
    else if (id == ExportId)
        doExport();
    else if (id == UserPresetManagerId)
        manager.getGroup(0)->runUserPresetManager(presetSlot);
}

void HvPluginMenuBar::runSaveAsDialog(std::function<void(const juce::String& name)> onConfirmed)
{
    // The callback is copied into the lambda, so it can still be called after this method has
    // returned.
    presetSlot.showDialog(std::make_unique<SaveAsDialog>(),
                          [onConfirmed](SaveAsDialog& dialog) { onConfirmed(dialog.content->getPresetName()); });
}

void HvPluginMenuBar::doSaveAs()
{
    runSaveAsDialog([this](const juce::String& name) { manager.saveAsUserPreset(name); });
}

void HvPluginMenuBar::doImport()
{
    constexpr int Flags = Browser::openMode | Browser::canSelectFiles;
    presetSlot.showDialog(std::make_unique<FileDialog>("Select file to open", Flags),
                          [this](FileDialog& dialog) { manager.importPresets(dialog.getFile()); });
}

void HvPluginMenuBar::doExport()
{
    constexpr int Flags = Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting;
    presetSlot.showDialog(std::make_unique<FileDialog>("Save file as", Flags),
                          [this](FileDialog& dialog) { manager.exportPresets(dialog.getFile()); });
}
