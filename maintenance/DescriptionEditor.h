#pragma once

#include "maintenance/EditorSupport.h"

#include <QString>

#include <array>

namespace vantora {

// What the description editor (Frame2) of the maintenance window shows.
struct DescriptionEditorView
{
    bool Frame2Visible = false;
    QString Label8;                     // the working language's name
    std::array<QString, 3> masterLines; // Text9, Text10, Text11
    std::array<QString, 3> lines;       // Text13, Text14, Text15
    bool linesEnabled = true;
    QString Text17; // first record of the block
    ScrollBar HScroll2{2, 254, 3, 9, 2, false};
};

// The description editor: the description lines of the working language in
// blocks of three beside the English master. A block's lines are written
// together when the editor leaves the block (OPT50).
class DescriptionEditor
{
public:
    DescriptionEditor(LanguageFiles& files, EditorFrame& frame);

    const DescriptionEditorView& view() const { return m_view; }
    bool isOpen() const { return m_open; }
    // A block is on show whose lines are written when the editor leaves it.
    bool blockShown() const { return m_open && m_blockShown; }
    int firstShownRecord = 0; // REC4CHG: the first record of the block on show

    // Option5: opens the editor on the first block. False (and a message) when
    // the catalogue has no descriptions.
    bool open();
    // The editor gives up the window without writing the block.
    void close() { m_open = m_blockShown = false; }
    // Writes the block on show, then gives up the window.
    void leave();
    void hideControls()
    {
        m_view.HScroll2.visible = false;
        m_view.Frame2Visible = false;
    }

    void typeLine(int line, const QString& text); // Text13, Text14, Text15 typed (0 to 2)
    void moveBlockScroll(int value);              // HScroll2 moved
    // OPT50: writes the three lines of the block on show.
    void OPT50();

    // The first record of the description block that a scroll position v shows.
    int blockStart(int v) const;

private:
    int lastBlockStart() const;
    void blockChange(int v);
    void showBlock(int r);
    void stopWriting();

    LanguageFiles& m_files;
    EditorFrame& m_frame;
    DescriptionEditorView m_view;
    bool m_open = false;
    bool m_blockShown = false;
    bool m_readOnly = false;
    DescriptionRecord m_description;
    DescriptionRecord m_masterDescription;
};

} // namespace vantora
