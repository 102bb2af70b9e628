// The tool bar's tools menu.

#include "gui/dialogs/AboutDialog.h"
#include "gui/toolbar/HvPluginMenuBar.h"

namespace
{
void openInViewer(const juce::File& file)
{
#if JUCE_LINUX
    // JUCE would paste the path into a shell command. Here it stays an argument; the shell only detaches the viewer.
    constexpr int NoOutput = 0, PatienceMs = 1000;
    // The shell ends once it has put the viewer in the background, so the wait is normally short,
    // and it is limited to a second.
    juce::ChildProcess shell;
    // The `sh` after the script fills $0, so the path arrives as $1, and the quotes keep a path
    // with spaces in one piece. With NoOutput, no output is captured.
    if (shell.start(juce::StringArray{ "/bin/sh", "-c", R"(xdg-open "$1" &)", "sh", file.getFullPathName() }, NoOutput))
        shell.waitForProcessToFinish(PatienceMs);
#else
    file.startAsProcess();
#endif
}
} // namespace

void HvPluginMenuBar::doToolsButton()
{
    juce::PopupMenu menu;
    menu.addItem(AboutId, "About");
    menu.addItem(ManualId, "Open User Manual");
    menu.addItem(PreferencesId, "Preferences");

    toolsSlot.showMenu(menu, juce::PopupMenu::Options().withTargetComponent(toolsButton),
                       [this](int id) { toolsMenuCallback(id); });
}

void HvPluginMenuBar::toolsMenuCallback(int id)
{
    if (id == AboutId)
        doAbout();
    else if (id == ManualId)
        doOpenManual();
    else if (id == PreferencesId)
        doPrefs();
}

void HvPluginMenuBar::doAbout()
{
    HV_LOG(Info, LogSource, "doAbout");
    toolsSlot.showDialog(std::make_unique<AboutDialog>(processor), [](AboutDialog&) {});
}

void HvPluginMenuBar::doOpenManual()
{
    HV_LOG(Info, LogSource, "doOpenManual");
    // A missing manual, or a folder in its place, opens nothing.
    if (const juce::File manual = processor.getConfig().getManualFile(); manual.existsAsFile())
        openInViewer(manual);
}

void HvPluginMenuBar::doPrefs()
{
    HV_LOG(Info, LogSource, "doPrefs");
    // Alt counts if it is down when the item is chosen, not when the menu was opened.
    const bool showLogging = juce::ModifierKeys::currentModifiers.isAltDown();
    processor.showPreferences(toolsSlot, showLogging, [this] { editor.loadPreferences(); });
}
