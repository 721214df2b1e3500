#pragma once

#include "catalogue/Captions.h"
#include "maintenance/DescriptionEditor.h"
#include "maintenance/EditorSupport.h"
#include "maintenance/LanguageList.h"
#include "maintenance/PriceConversion.h"
#include "maintenance/PriceImport.h"
#include "maintenance/TextEditor.h"

#include <QObject>

#include <array>
#include <memory>
#include <span>

namespace vantora {

class Catalogue;
class Dialogs;
class SettingsStore;
class SystemFormat;

// What the maintenance window frmSGDE2 shows around its editors. A control
// inside a frame is on show only when its frame is on show too.
struct MaintenanceView
{
    bool visible = false;      // the window is on show (modally)
    bool hourglass = false;    // the window's mouse pointer is the hourglass
    bool topRowEnabled = true; // Command1 to Command4

    // The kinds of text (Frame4 with Option1 to Option5).
    bool Frame4Visible = false;
    std::array<bool, 5> optionVisible{};
    std::array<bool, 5> optionValue{};
};

// The captions of the maintenance window by prompt number.
std::span<const CaptionRow> maintenanceCaptionRows();

// The maintenance window's behaviour: choosing the working language,
// translating the working language's texts beside the English master, creating
// a language and converting the working language's list prices by an exchange
// rate. It owns the language list and the three editors and knows which one
// has the window (OPT); every click, keystroke and scroll of the window is one
// call, after which the window shows view() and the views of the editors.
//
// Where the program sets a text or a scroll bar whose change event then runs
// (Text2, HScroll1, HScroll2, VScroll1), that event runs in the editor, in the
// order the window would run it.
class Maintenance : public QObject, private EditorFrame
{
    Q_OBJECT
public:
    Maintenance(Catalogue& catalogue, Dialogs& dialogs, const SystemFormat& format, MaintenanceHost& host);

    const MaintenanceView& view() const { return m_view; }
    Captions& captions() { return m_captions; }

    LanguageList& languages() { return m_languages; }
    TextEditor& textEditor() { return m_text; }
    DescriptionEditor& descriptionEditor() { return m_descriptions; }
    PriceConversion& priceConversion() { return m_prices; }
    const LanguageList& languages() const { return m_languages; }
    const TextEditor& textEditor() const { return m_text; }
    const DescriptionEditor& descriptionEditor() const { return m_descriptions; }
    const PriceConversion& priceConversion() const { return m_prices; }

    // What has the window: 0 nothing, 1 to 3 the text editor on captions,
    // headings or items, 4 the price conversion, 5 the description editor, 50
    // the description editor with a block on show.
    enum Editing {
        Nothing = 0,
        Buttons = 1,
        Headings = 2,
        Items = 3,
        Prices = 4,
        Descriptions = 5,
        DescriptionBlock = 50,
    };
    int OPT() const;
    int OPN789SW = 0; // 1 while the master files are open in slots 7 to 9

    // The menu entry "&Languages": BLNKALL, then the window is shown modally.
    void open();
    // The close box of the window: "Back"; during the price conversion, where
    // "Back" is disabled, "CANCEL" and then "Back".
    void closeBox();

    void BLNKALL() override;
    // Opens the master files in slots 7, 8, 9. False (and a message) when one
    // cannot be opened.
    bool OPN789();

    void selectLanguage();        // Command1 "Select Language"
    void chooseLanguage(int row); // List1 click
    void back();                  // Command4 "Back"
    void editLanguage();          // Command2 "Edit Language"
    void NOEDIT();
    void clickOption(int option); // Option1 to Option5 (1 to 5)
    void createNewLanguage();     // Command3 "Create New Language"
    void updatePrices();          // Command7 "UPDATE"
    void cancelPrices();          // Command8 "CANCEL"
    // cmdImportPrices "Import Price List...": an import of a price list into
    // the working language's prices, its columns remembered in the settings.
    // None unless the price conversion is on show.
    std::unique_ptr<PriceImport> importPrices(SettingsStore& settings);

signals:
    // The hourglass goes on or off while a long step runs.
    void busyChanged(bool busy);

private:
    // The editor on show gives up the window; a description block is written first.
    void leaveEditor();
    void closeEditorsBut(const void* keep);

    // EditorFrame
    void setBusy(bool busy) override;
    void setTopRowEnabled(bool enabled) override;
    void editorOpened() override;
    void editorRefused() override;

    LanguageFiles m_files;
    MaintenanceHost& m_host;
    MaintenanceView m_view;
    Captions m_captions;
    LanguageList m_languages;
    TextEditor m_text;
    DescriptionEditor m_descriptions;
    PriceConversion m_prices;
};

} // namespace vantora
