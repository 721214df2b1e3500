#pragma once

#include "catalogue/FileSlots.h"
#include "catalogue/Records.h"
#include "guide/AppState.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <set>
#include <vector>

namespace vantora {

// A scroll bar as the window has it: its range, steps, value and whether it is
// on show. Its change event also fires when the program sets the value.
struct ScrollBar
{
    int min = 0;
    int max = 32767;
    int smallChange = 1;
    int largeChange = 1;
    int value = 0;
    bool visible = false;
};

// What the controls of the maintenance window frmSGDE2 show. A control inside a
// frame is on show only when its frame is on show too.
struct MaintenanceView
{
    bool visible = false;      // the window is on show (modally)
    bool hourglass = false;    // the window's mouse pointer is the hourglass
    bool topRowEnabled = true; // Command1 to Command4

    // The language list.
    bool List1Visible = false;
    QStringList List1;

    // The kinds of text (Frame4 with Option1 to Option5).
    bool Frame4Visible = false;
    std::array<bool, 5> optionVisible{};
    std::array<bool, 5> optionValue{};

    // The text editor (Frame3).
    bool Frame3Visible = false;
    QString Label1;
    bool Label1Visible = false;
    QString Text1; // master text
    bool Text1Visible = false;
    QString Label2; // the working language's name
    bool Label2Visible = false;
    QString Text2; // the translation
    bool Text2Visible = false;
    bool Text2Enabled = true;
    QString Text3; // record number
    bool Text3Visible = false;
    bool Command5Visible = false;
    bool Command6Visible = false;
    ScrollBar HScroll1;
    QString Text6; // part code of a choice showing the item
    bool Text6Visible = false;
    bool Label3Visible = false;
    QString Text4; // master price
    bool Text4Visible = false;
    bool Label4Visible = false;
    QString Text5; // the working language's price
    bool Text5Visible = false;
    bool Text5Enabled = true;
    QStringList List2; // the sorted set of distinct price texts; never shown

    // The description editor (Frame2).
    bool Frame2Visible = false;
    QString Label8;                     // the working language's name
    std::array<QString, 3> masterLines; // Text9, Text10, Text11
    std::array<QString, 3> lines;       // Text13, Text14, Text15
    bool linesEnabled = true;
    QString Text17; // first record of the block
    ScrollBar HScroll2{2, 254, 3, 9, 2, false};

    // The price conversion (Frame1).
    bool Frame1Visible = false;
    bool Label5Visible = false;
    bool Label6Visible = false;
    std::array<QString, 5> Text7; // master prices of the five rows
    std::array<QString, 5> Text8; // converted prices; Text8(2) is edited
    std::array<bool, 5> Text7Visible{};
    std::array<bool, 5> Text8Visible{};
    ScrollBar VScroll1{0, 723, 1, 10, 0, false};
    QString Text12; // the exchange rate
    bool Text12Visible = false;
    bool Command7Visible = false;
    bool Command8Visible = false;
    bool Command9Visible = false;
    // Grows whenever the keyboard focus is to go to Text8(2).
    int middleRowFocus = 0;
};

// The fixed instructions beside the price conversion (Text16), not translated.
extern const char* const PriceInstructions;

// The maintenance window's behaviour: choosing the working language, translating
// the working language's texts beside the English master, creating a language
// and converting the working language's list prices by an exchange rate.
//
// The window's own state lives here; every click, keystroke and scroll of the
// window is one call, after which the window shows view(). Where the program
// sets a text or a scroll bar whose change event then runs (Text2, HScroll1,
// HScroll2, VScroll1), that event runs here, in the order the window would run it.
//
// Every write reads the record first, changes the one field and puts the whole
// record back; a record that would not change is not written. A file that
// cannot be opened, read or written is named in a message, and nothing is left
// half-written.
class Maintenance : public QObject
{
    Q_OBJECT
public:
    explicit Maintenance(AppState& state);

    const MaintenanceView& view() const { return m_view; }

    // File slots of the master files while the window edits.
    static constexpr int F_N7 = 7, F_N8 = 8, F_N9 = 9;

    // What the window is editing.
    enum Editing {
        Nothing = 0,
        Buttons = 1,
        Headings = 2,
        Items = 3,
        Prices = 4,
        Descriptions = 5,
        DescriptionBlock = 50,
    };

    int OPT = Nothing;
    int REC4CHG = 0;  // record, block start or price row on show
    int OPN789SW = 0; // 1 while the master files are open in slots 7 to 9
    QString tstlang;  // letter under test while languages are listed or sought

    // The price tables: distinct master prices ascending, their converted texts.
    std::vector<QString> PRCUSA;
    std::vector<QString> PRCNEW;
    int PRCMAX = -1;

    // The menu entry "&Languages": BLNKALL, then the window is shown modally.
    void open();
    // The close box of the window: "Back"; during the price conversion, where
    // "Back" is disabled, "CANCEL" and then "Back".
    void closeBox();

    void BLNKALL();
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

    // The text editor.
    void typeTranslation(const QString& text); // Text2 typed
    void typePrice(const QString& text);       // Text5 typed
    void previous();                           // Command5 "Previous"
    void next();                               // Command6 "Next"
    void moveRecordScroll(int value);          // HScroll1 moved
    void FNDPART();

    // The description editor.
    void typeLine(int line, const QString& text); // Text13, Text14, Text15 typed (0 to 2)
    void moveBlockScroll(int value);              // HScroll2 moved
    void OPT50();

    // The price conversion.
    void LDL2();
    void STUFL2();
    void LDL3();
    void typeConvertedPrice(const QString& text); // Text8(2) typed
    void typeRate(const QString& text);           // Text12 typed
    void moveTableScroll(int value);              // VScroll1 moved
    void enterExchangeRate();                     // Command9 "Enter Exchange Rate"
    void updatePrices();                          // Command7 "UPDATE"
    void cancelPrices();                          // Command8 "CANCEL"

    // The first and last record of the text editor's kind of text.
    int firstRecord() const;
    int lastRecord() const;
    // The first record of the description block that a scroll position v shows.
    int blockStart(int v) const;

signals:
    // The hourglass goes on or off while a long step runs.
    void busyChanged(bool busy);

private:
    enum class Bar { HScroll1, HScroll2, VScroll1 };
    ScrollBar& bar(Bar which);
    void setScrollRange(Bar which, int min, int max, int smallChange, int largeChange);
    void setScrollValue(Bar which, int value);
    void scrollChanged(Bar which);

    void setText2(const QString& text);
    void Text2Changed();
    void HScroll1Changed();
    void HScroll2Changed();
    void VScroll1Changed();

    void setBusy(bool busy);
    void openTextEditor(int kind);
    void openDescriptionEditor();
    void openPrices();
    void showRecord(bool firstShowing);
    void saveItemPrice();
    bool priceBoxesShown() const;
    void step(int delta);
    // After a failed write the editor on show writes nothing more.
    void stopWriting();
    int lastBlockStart() const;
    void blockChange(int v);
    void showBlock(int r);
    void showRows(int p);
    QString middleRowPrice() const;
    void writeConvertedPrices();

    // Slot 4 holds the working language's prompt file again.
    void reopenWorkingPrompt();
    QString languageName(int slot);
    bool ensureWritable(int slot);
    void reportError(const FileError& error);
    void reportError(const QString& text);
    QString decode(QByteArrayView bytes) const;
    QByteArray encodeField(const QString& text, int width) const;

    // Reads record n of the slot into current, lets edit change it and writes
    // it back unless nothing changed. False (and a message) when it fails.
    template <class R, class Edit> bool rewrite(int slot, int n, R& current, Edit edit);
    template <class R> bool read(int slot, int n, R& current);

    AppState& m_state;
    MaintenanceView m_view;

    // The records last read from each file kind: the working language's prompt,
    // item and description files, the master files, and the choice file.
    PromptRecord m_prompt;
    ItemRecord m_item;
    DescriptionRecord m_description;
    PromptRecord m_masterPrompt;
    ItemRecord m_masterItem;
    DescriptionRecord m_masterDescription;
    ChoiceRecord m_choice;

    // The text editor's kind of text: its first and last record.
    int m_firstRecord = 2;
    int m_lastRecord = 2;
    // The editor on show writes nothing: its file cannot be written.
    bool m_readOnly = false;
    // A price row is on show that may be stored back into PRCNEW.
    bool m_rowShown = false;
    // Sorted set of distinct price texts while the tables are built.
    std::set<QString> m_priceSet;
    // The first choice record that shows each item record.
    QHash<int, int> m_choiceOfItem;
    bool m_partCodesRead = false;
};

} // namespace vantora
