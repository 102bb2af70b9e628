// The tool bar's preset menu.

#include "gui/dialogs/ModalScope.h"
#include "gui/dialogs/PresetNameDialogs.h"
#include "gui/toolbar/HvPluginMenuBar.h"

namespace
{
using Browser = juce::FileBrowserComponent;

constexpr int PresetsBeforeFixedIds = HvPluginMenuBar::SaveAsId - 1;
constexpr int OverflowOffset = HvPluginMenuBar::FirstOverflowPresetId - PresetsBeforeFixedIds;

int idOfPreset(int index)
{
    return index + (index < PresetsBeforeFixedIds ? 1 : OverflowOffset);
}

std::optional<int> presetOfId(int id)
{
    if (id >= HvPluginMenuBar::FirstOverflowPresetId)
        return id - OverflowOffset;
    return id > 0 && id <= PresetsBeforeFixedIds ? std::optional(id - 1) : std::nullopt;
}

/// Built by hand, because `addSubMenu` would grey out an empty one.
juce::PopupMenu::Item subMenuOfPresets(const char* title, const juce::StringArray& names, int firstIndex, int ticked)
{
    juce::PopupMenu::Item item(title);
    item.itemID = 0;
    item.subMenu = std::make_unique<juce::PopupMenu>();
    for (int index = firstIndex; const juce::String& name : names)
    {
        item.subMenu->addItem(idOfPreset(index), name, true, index == ticked);
        ++index;
    }
    return item;
}

/// Nothing when the user cancels, or when `owner` is deleted meanwhile. A native chooser's own modal loop could not be
/// ended from outside, so this runs one of its own.
std::optional<juce::File> chooseFile(juce::Component& owner, const char* title, int flags)
{
    constexpr int SliceMs = 20;

    const ModalScope scope(owner);
    bool finished = false;
    juce::FileChooser chooser(title, {}, "*");
    chooser.launchAsync(flags, [&finished](const juce::FileChooser&) { finished = true; });
    while (!finished && scope.ownerIsAlive() && juce::MessageManager::getInstance()->runDispatchLoopUntil(SliceMs))
    {
    }

    if (!finished || !scope.ownerIsAlive() || chooser.getResults().isEmpty())
        return std::nullopt;
    return chooser.getResult();
}
} // namespace

juce::PopupMenu HvPluginMenuBar::buildPresetMenu() const
{
    const HvPresetMgr& group = *manager.getGroup(0);
    const int ticked = group.isModified() ? -1 : group.getCurrentIndex();

    juce::PopupMenu menu;
    menu.addItem(subMenuOfPresets("Factory", group.getFactoryPresetNames(), 0, ticked));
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
    manager.reloadUserPresetsIfChanged();

    const ModalScope scope(*this);
    const int id = buildPresetMenu().showAt(&presetButton);
    if (scope.ownerIsAlive())
        presetMenuCallback(id);
}

void HvPluginMenuBar::presetMenuCallback(int id)
{
    HV_LOG(Info, LogSource, "presetMenuCallback %d", id);
    const ModalScope scope(*this);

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
        manager.getGroup(0)->runUserPresetManager();

    if (scope.ownerIsAlive())
        light(presetButton, false);
}

bool HvPluginMenuBar::runSaveAsDialog(juce::String& name)
{
    const ModalScope scope(*this);
    SaveAsDialog dialog;
    if (!dialog.run() || !scope.ownerIsAlive())
        return false;

    name = dialog.content->getPresetName();
    return true;
}

void HvPluginMenuBar::doSaveAs()
{
    if (juce::String name; runSaveAsDialog(name))
        manager.saveAsUserPreset(name);
}

void HvPluginMenuBar::doImport()
{
    if (const auto file = chooseFile(*this, "Select file to open", Browser::openMode | Browser::canSelectFiles))
    {
        manager.reportFailure("Not all presets could be imported", *file, manager.readUserPresets(*file));
        manager.saveAndNotify();
    }
}

void HvPluginMenuBar::doExport()
{
    constexpr int Flags = Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting;
    if (const auto file = chooseFile(*this, "Save file as", Flags))
        manager.reportFailure("The presets could not be exported", *file, manager.writeUserPresets(*file));
}
