/*
 * Runs the maintenance window through a caption table keyed by control name and prompt number, and
 * a Maintenance object that owns the language files, the language list and the three editors. Each
 * window event is one call. Commands that change what the window shows first make the open editor
 * give up the window (leaveEditor), then hide every control (BLNKALL), before the chosen part
 * shows its own controls. The master files are opened on demand by editLanguage through OPN789 and
 * closed by back, with OPN789SW recording whether they are open. An option click closes the other
 * editors only when its own editor opens.
 */
#include "maintenance/Maintenance.h"

#include "catalogue/Catalogue.h"
#include "platform/Dialogs.h"

namespace vantora {

namespace {

// clang-format off
constexpr CaptionRow MaintenanceCaptionRows[] = {
    {"Command1", "Select Language",        29},
    {"Command2", "Edit Language",          30},
    {"Command3", "Create New Language",    31},
    {"Command4", "Back",                   27},
    {"Command5", "Previous",               36},
    {"Command6", "Next",                   37},
    {"Label4",   "",                       38},
    {"Label6",   "",                       38},
    {"Label12",  "",                       38},
    {"Option1",  "Buttons, Commands",      32},
    {"Option2",  "Headings",               33},
    {"Option3",  "Items",                  34},
    {"Option4",  "Item Prices",            35},
    {"Option5",  "Descriptions, Comments", 41},
};
// clang-format on

} // namespace

// Each caption row holds a control name, its default caption and a prompt number; the three labels
// have no default caption and share prompt 38.
std::span<const CaptionRow> maintenanceCaptionRows()
{
    return MaintenanceCaptionRows;
}

// Members are built in declaration order, so m_files exists before the list and the editors that
// keep a reference to it; the editors also get this object as their EditorFrame.
Maintenance::Maintenance(Catalogue& catalogue, Dialogs& dialogs, const SystemFormat& format,
                         MaintenanceHost& host)
    : m_files(catalogue, dialogs, format), m_host(host), m_captions(MaintenanceCaptionRows),
      m_languages(m_files, host), m_text(m_files, host, *this), m_descriptions(m_files, *this),
      m_prices(m_files, host, *this)
{
}

// The editors are asked in a fixed order. The text editor's kind is returned as is, since its
// values 1 to 3 are the option numbers Buttons, Headings and Items.
int Maintenance::OPT() const
{
    if (m_text.isOpen())
        return m_text.kind();
    if (m_prices.isOpen())
        return Prices;
    if (m_descriptions.isOpen())
        return m_descriptions.blockShown() ? DescriptionBlock : Descriptions;
    return Nothing;
}

// Editors reach this through EditorFrame; the view keeps the flag and the signal tells the window
// to change its pointer.
void Maintenance::setBusy(bool busy)
{
    m_view.hourglass = busy;
    emit busyChanged(busy);
}

void Maintenance::setTopRowEnabled(bool enabled)
{
    m_view.topRowEnabled = enabled;
}

// An editor that opens takes the window's whole area, so the kind-of-text frame and all five
// options disappear.
void Maintenance::editorOpened()
{
    m_view.Frame4Visible = false;
    m_view.optionVisible.fill(false);
}

// No option is left on, so a click on the same option is not ignored by clickOption and tries to
// open the editor again.
void Maintenance::editorRefused()
{
    m_view.optionValue.fill(false);
}

void Maintenance::leaveEditor()
{
    m_descriptions.leave();
    m_text.close();
    m_prices.close();
}

// The editors are matched only by address; a pointer that is none of the three closes them all.
void Maintenance::closeEditorsBut(const void* keep)
{
    if (keep != &m_text)
        m_text.close();
    if (keep != &m_descriptions)
        m_descriptions.close();
    if (keep != &m_prices)
        m_prices.close();
}

void Maintenance::open()
{
    BLNKALL();
    m_view.visible = true;
}

// This is ignored while the window is hidden. During the price conversion the top row is disabled,
// so the conversion is cancelled first, writing nothing, before back().
void Maintenance::closeBox()
{
    if (!m_view.visible)
        return;
    if (!m_view.topRowEnabled)
        cancelPrices();
    back();
}

// Options are also switched off, so the next option click acts instead of being ignored as already
// on.
void Maintenance::BLNKALL()
{
    m_view.optionVisible.fill(false);
    m_view.optionValue.fill(false);
    m_view.Frame4Visible = false;
    m_text.hideControls();
    m_descriptions.hideControls();
    m_prices.hideControls();
    m_languages.hideControls();
}

// Opens the three English masters (letter A), each with its record length. On the first failure
// the error is kept aside, then all three slots are closed whichever had opened, the switch is
// reset and the error is reported.
bool Maintenance::OPN789()
{
    FileSlots& f = m_files.files();
    const struct
    {
        int slot;
        QString name;
        int length;
    } masters[] = {
        {MasterPromptSlot, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>},
        {MasterItemSlot, files::itemFile(QLatin1Char('A')), recordLength<ItemRecord>},
        {MasterDescriptionSlot, files::descriptionFile(QLatin1Char('A')), recordLength<DescriptionRecord>},
    };
    for (const auto& master : masters) {
        if (!f.open(master.slot, master.name, master.length)) {
            const FileError error = *f.lastError();
            f.close(MasterPromptSlot);
            f.close(MasterItemSlot);
            f.close(MasterDescriptionSlot);
            OPN789SW = 0;
            m_files.reportError(error);
            return false;
        }
    }
    OPN789SW = 1;
    return true;
}

void Maintenance::selectLanguage()
{
    leaveEditor();
    BLNKALL();
    m_languages.selectLanguage();
}

void Maintenance::chooseLanguage(int row)
{
    m_languages.chooseLanguage(row);
}

// Closing the masters and resetting OPN789SW makes the next editLanguage open them again.
void Maintenance::back()
{
    leaveEditor();
    FileSlots& f = m_files.files();
    f.close(MasterPromptSlot);
    f.close(MasterItemSlot);
    f.close(MasterDescriptionSlot);
    OPN789SW = 0;
    BLNKALL();
    m_view.visible = false;
}

// The working prompt file is reopened before the language is checked, and language A cannot be
// edited. The masters are opened only when OPN789SW is not already 1; if they fail to open, the
// window is left blank. On success Frame4 shows with all five options, none of them on.
void Maintenance::editLanguage()
{
    m_files.reopenWorkingPrompt();
    if (m_files.catalogue().language() == QLatin1String("A")) {
        NOEDIT();
        return;
    }
    leaveEditor();
    if (OPN789SW != 1 && !OPN789()) {
        BLNKALL();
        return;
    }
    BLNKALL();
    m_view.Frame4Visible = true;
    m_view.optionVisible.fill(true);
}

void Maintenance::NOEDIT()
{
    m_files.dialogs().message(tr("Can not edit ENGLISH"), QStringLiteral("VANTORA"), MessageIcon::None);
    m_view.optionVisible[0] = m_view.optionVisible[1] = m_view.optionVisible[2] = false;
    m_languages.hideControls();
    m_text.hideNoEditControls();
}

// Numbers outside 1 to 5 are ignored. For example, option 4 turns off all values, sets
// optionValue[3] and opens the price conversion. If the conversion refuses, it calls
// editorRefused, which turns the values off again and leaves the other editors as they were.
void Maintenance::clickOption(int option)
{
    if (option < 1 || option > 5)
        return;
    const auto index = std::size_t(option - 1);
    if (m_view.optionValue[index]) // an option that is on does not act again
        return;
    m_view.optionValue.fill(false);
    m_view.optionValue[index] = true;
    switch (option) {
    case Buttons:
    case Headings:
    case Items:
        // The cast relies on options 1 to 3 having the same values as the TextEditor kinds.
        if (m_text.open(TextEditor::Kind(option)))
            closeEditorsBut(&m_text);
        break;
    case Prices:
        if (m_prices.open())
            closeEditorsBut(&m_prices);
        break;
    case Descriptions:
        if (m_descriptions.open())
            closeEditorsBut(&m_descriptions);
        break;
    }
}

void Maintenance::createNewLanguage()
{
    leaveEditor();
    BLNKALL();
    m_languages.createNewLanguage();
}

void Maintenance::updatePrices()
{
    m_prices.updatePrices();
}

void Maintenance::cancelPrices()
{
    m_prices.cancelPrices();
}

// Returns null unless the price conversion is open with its import button shown and the working
// language is not A.
std::unique_ptr<PriceImport> Maintenance::importPrices(SettingsStore& settings)
{
    // The English master's prices are never changed by an import.
    if (!m_prices.isOpen() || !m_prices.view().cmdImportPricesVisible ||
        m_files.catalogue().language() == QLatin1String("A"))
        return nullptr;
    // EditorFrame is a private base, so the conversion to it is made inside the class.
    EditorFrame& frame = *this;
    return std::make_unique<PriceImport>(m_files, m_host, frame, settings);
}

} // namespace vantora
