// The tool bar's tools menu.

#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/ModalScope.h"
#include "gui/toolbar/HvPluginMenuBar.h"

namespace
{
void openInViewer(const juce::File& file)
{
#if JUCE_LINUX
    // JUCE would paste the path into a shell command. Here it stays an argument; the shell only detaches the viewer.
    constexpr int NoOutput = 0, PatienceMs = 1000;
    juce::ChildProcess shell;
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

    const ModalScope scope(*this);
    const int id = menu.showAt(&toolsButton);
    if (scope.ownerIsAlive())
        toolsMenuCallback(id);
}

void HvPluginMenuBar::toolsMenuCallback(int id)
{
    const ModalScope scope(*this);

    if (id == AboutId)
        doAbout();
    else if (id == ManualId)
        doOpenManual();
    else if (id == PreferencesId)
        doPrefs();

    if (scope.ownerIsAlive())
        light(toolsButton, false);
}

void HvPluginMenuBar::doAbout()
{
    HV_LOG(Info, LogSource, "doAbout");
    AboutDialog(processor).run();
}

void HvPluginMenuBar::doOpenManual()
{
    HV_LOG(Info, LogSource, "doOpenManual");
    if (const juce::File manual = processor.getConfig().getManualFile(); manual.existsAsFile())
        openInViewer(manual);
}

void HvPluginMenuBar::doPrefs()
{
    HV_LOG(Info, LogSource, "doPrefs");
    const bool showLogging = juce::ModifierKeys::currentModifiers.isAltDown();

    const ModalScope scope(*this);
    if (processor.showPreferences(showLogging) && scope.ownerIsAlive())
        editor.loadPreferences();
}
