#pragma once

#include "maintenance/EditorSupport.h"

#include <QHash>
#include <QString>

namespace vantora {

// What the text editor (Frame3) of the maintenance window shows.
struct TextEditorView
{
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
};

// The text editor: the captions ("Buttons, Commands"), the headings or the
// items of the working language, one record at a time beside the English
// master. Every keystroke in the translation is written straight into the
// record; an item's price is written when the editor leaves the item.
class TextEditor
{
public:
    // The kinds of text, as the option buttons number them.
    enum Kind { Buttons = 1, Headings = 2, Items = 3 };

    TextEditor(LanguageFiles& files, MaintenanceHost& host, EditorFrame& frame);

    const TextEditorView& view() const { return m_view; }
    // The kind of text on show; 0 while the editor is closed.
    int kind() const { return m_kind; }
    bool isOpen() const { return m_kind != 0; }
    int shownRecord = 0; // REC4CHG: the record on show

    // Option1 to Option3: opens the editor on the kind of text. False (and a
    // message) when the catalogue has no such texts.
    bool open(Kind kind);
    // The editor gives up the window (its controls stay as they are).
    void close() { m_kind = 0; }
    void hideControls();
    // NOEDIT hides the master and translation boxes with their headings.
    void hideNoEditControls();

    void typeTranslation(const QString& text); // Text2 typed
    void typePrice(const QString& text);       // Text5 typed
    void previous();                           // Command5 "Previous"
    void next();                               // Command6 "Next"
    void moveRecordScroll(int value);          // HScroll1 moved
    // FNDPART: the part code of the first choice that shows the item on show.
    void FNDPART();

    // The first and last record of the kind of text.
    int firstRecord() const { return m_firstRecord; }
    int lastRecord() const { return m_lastRecord; }

private:
    void setText2(const QString& text);
    void Text2Changed();
    void HScroll1Changed();
    void showRecord(bool firstShowing);
    void saveItemPrice();
    bool priceBoxesShown() const;
    void step(int delta);
    void stopWriting();

    LanguageFiles& m_files;
    MaintenanceHost& m_host;
    EditorFrame& m_frame;
    TextEditorView m_view;
    int m_kind = 0;

    // The records last read from each file.
    PromptRecord m_prompt;
    ItemRecord m_item;
    PromptRecord m_masterPrompt;
    ItemRecord m_masterItem;
    ChoiceRecord m_choice;

    int m_firstRecord = 2;
    int m_lastRecord = 2;
    // The editor on show writes nothing: its file cannot be written.
    bool m_readOnly = false;
    // The first choice record that shows each item record.
    QHash<int, int> m_choiceOfItem;
    bool m_partCodesRead = false;
};

} // namespace vantora
