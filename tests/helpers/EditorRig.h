#pragma once

#include "gui/GmrEditor.h"
#include "tests/helpers/Interaction.h"
#include "tests/helpers/PluginRig.h"

/// The tool bar's buttons, by their places among its children.
enum class Key
{
    Bypass,
    Undo,
    Copy,
    A,
    B,
    Previous,
    Next = 7,
    Preset,
    Tools
};

/// In the Save As or the Rename dialog.
inline void enterName(juce::Component& dialog, const juce::String& name)
{
    findChild<juce::TextEditor>(dialog)->insertTextAtCaret(name);
    pressButton(dialog, "OK");
}

/// A processor with its editor open.
struct EditorRig : PluginRig
{
    enum Unopened
    {
        Closed
    };

    explicit EditorRig(Unopened) {}

    explicit EditorRig(const Settings& settings = {})
    {
        set(settings);
        open();
        tick();
    }

    ~EditorRig() { close(); }

    // As a host does it.

    void open() { editor.reset(static_cast<GmrEditor*>(processor->createEditorIfNeeded())); }

    void close()
    {
        if (editor)
            processor->editorBeingDeleted(editor.get());
        editor.reset();
    }

    /// If this is the last instance, JUCE shuts down with it.
    void remove()
    {
        close();
        processor.reset();
        framework.reset();
    }

    template <class Type>
    Type& child(const juce::String& name = {}) const
    {
        return *findChild<Type>(*editor, name);
    }

    HvPluginMenuBar& toolBar() const { return child<HvPluginMenuBar>(); }

    juce::Button& key(Key which) const
    {
        return dynamic_cast<juce::Button&>(*toolBar().getChildComponent(static_cast<int>(which)));
    }

    /// What 100 ms would do.
    void tick() const
    {
        editor->timerCallback();
        toolBar().timerCallback();
    }

    void press(Key which) const { click(key(which)); }

    /// Moves parameters as a knob or automation would.
    void turn(const Settings& settings) const
    {
        set(settings);
        tick();
    }

    std::string label() const
    {
        tick();
        return child<HvStaticText>().getText();
    }

    void choose(Key menu, int id) const
    {
        press(menu);
        chooseFromMenu(id);
    }

    /// Chooses an item that opens a window, and returns that.
    juce::Component& choose(Key menu, int id, const juce::String& window) const
    {
        choose(menu, id);
        return openWindow(window);
    }

    void saveAs(const juce::String& name) const
    {
        enterName(choose(Key::Preset, HvPluginMenuBar::SaveAsId, "Save As"), name);
    }

    juce::Component& openPresetManager(int selectedRow) const
    {
        juce::Component& window = choose(Key::Preset, HvPluginMenuBar::UserPresetManagerId, "Preset Manager");
        findChild<juce::ListBox>(window)->selectRow(selectedRow);
        return window;
    }

    std::string subMenu(int position) const
    {
        const juce::PopupMenu menu = toolBar().buildPresetMenu();
        juce::PopupMenu::MenuItemIterator iterator(menu);
        for (int i = 0; i <= position; ++i)
            iterator.next();
        return describe(*iterator.getItem().subMenu);
    }

    std::string userMenu() const { return subMenu(1); }
    bool canSave() const { return describe(toolBar().buildPresetMenu()).find("(Save)") == std::string::npos; }

    std::unique_ptr<GmrEditor> editor;
};

constexpr int FirstUserPresetId = 11;

inline std::filesystem::path presetFile()
{
    return userFile(" Presets.txt");
}

/// The file's text for a preset that differs from the defaults in Drive alone.
inline std::string presetWithDrive(const std::string& name, const std::string& drive)
{
    return "preset name = \"" + name + "\", plug = Glowmere, version = 107, numparam = 8\n1 " + drive +
           " 0 0 0 0\n1 0\n";
}

/// Dismisses the alert that is showing, and returns its text; empty when there is none.
inline std::string takeAlert()
{
    auto* alert = dynamic_cast<juce::AlertWindow*>(juce::Component::getCurrentlyModalComponent());
    if (!alert)
        return {};

    const std::string text = alert->getDescription().toStdString();
    alert->exitModalState(0);
    runMessages();
    return text;
}
