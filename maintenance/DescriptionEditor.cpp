/*
 * Edits the working language's description records three at a time beside the master's, reading,
 * coding and reporting through LanguageFiles. open() checks that a whole block exists and shows
 * the block at record 2. Moving the bar or leaving first runs OPT50, which writes the shown
 * block's changed lines. A failed write undoes the block's earlier writes and leaves the editor
 * read-only.
 */
#include "maintenance/DescriptionEditor.h"

#include "catalogue/Catalogue.h"

#include <QCoreApplication>
#include <QList>

#include <utility>

namespace vantora {

DescriptionEditor::DescriptionEditor(LanguageFiles& files, EditorFrame& frame)
    : m_files(files), m_frame(frame)
{
}

int DescriptionEditor::lastBlockStart() const
{
    // Every block that lies whole within the description files is offered, the
    // one that ends on their last record too.
    const RecordCounts& counts = m_files.catalogue().counts();
    // The smaller count bounds the blocks; with 253 records r starts at 251, already a block
    // start, whose block 251 to 253 ends on the last record.
    const int limit = std::min(counts.descriptionLinks, counts.descriptionLines);
    // Fewer than four records hold no block from 2, and 0 makes open() refuse.
    if (limit < 4)
        return 0;
    int r = limit - 2;
    while (r % 3 != 2)
        --r;
    return r;
}

int DescriptionEditor::blockStart(int v) const
{
    // Blocks start at 2, 5, 8 and so on: 4 rounds up to 5 and 6 to 8, then the result is held to
    // the last block.
    int r = std::max(v, 2);
    if (r % 3 == 1)
        r += 1;
    else if (r % 3 == 0)
        r += 2;
    return std::min(r, lastBlockStart());
}

bool DescriptionEditor::open()
{
    if (lastBlockStart() < 2) {
        m_files.inform(QCoreApplication::translate("DescriptionEditor",
                                                   "This catalogue has no descriptions to translate."));
        m_frame.editorRefused();
        return false;
    }
    DescriptionEditorView& v = m_view;
    m_open = true;
    // Cleared so that the first blockChange writes no block of an earlier session.
    m_blockShown = false;
    m_frame.editorOpened();
    v.Label8 = trimBlanks(m_files.languageName(Catalogue::PromptSlot)).left(20);
    m_readOnly = !m_files.ensureWritable(Catalogue::DescriptionSlot);
    v.linesEnabled = !m_readOnly;
    v.Frame2Visible = true;
    v.HScroll2.visible = true;
    // When the new range moved the bar's value, its change event runs as a set value would fire
    // it; block 2 is then shown regardless.
    if (v.HScroll2.setRange(2, m_files.catalogue().counts().descriptionLines - 2, 3, 9))
        blockChange(v.HScroll2.value);
    blockChange(2);
    return true;
}

void DescriptionEditor::leave()
{
    if (blockShown())
        OPT50();
    close();
}

void DescriptionEditor::moveBlockScroll(int value)
{
    if (m_view.HScroll2.set(value))
        blockChange(m_view.HScroll2.value);
}

void DescriptionEditor::blockChange(int v)
{
    if (blockShown())
        OPT50();
    const int r = blockStart(v);
    m_blockShown = true;
    firstShownRecord = r;
    showBlock(r);
    // A moved bar fires its change event again; that pass runs OPT50 on the block just shown,
    // finds the bar at a block start and stops.
    if (m_view.HScroll2.set(r))
        blockChange(m_view.HScroll2.value);
}

void DescriptionEditor::showBlock(int r)
{
    for (int i = 0; i < 3; ++i) {
        m_files.read(Catalogue::DescriptionSlot, r + i, m_description);
        m_view.lines[std::size_t(i)] = m_files.decode(m_description.text.view());
        m_files.read(MasterDescriptionSlot, r + i, m_masterDescription);
        m_view.masterLines[std::size_t(i)] = m_files.decode(m_masterDescription.text.view());
    }
    m_view.Text17 = numberText(r);
}

void DescriptionEditor::typeLine(int line, const QString& text)
{
    if (line >= 0 && line < 3)
        m_view.lines[std::size_t(line)] = text;
}

void DescriptionEditor::stopWriting()
{
    // Nothing more is written until open() runs again.
    m_readOnly = true;
    m_view.linesEnabled = false;
}

void DescriptionEditor::OPT50()
{
    if (m_readOnly)
        return;
    // The three lines go back together: when one cannot be written, those
    // already written are put back as they were.
    FileSlots& f = m_files.files();
    QList<std::pair<int, QByteArray>> written;
    for (int i = 0; i < 3; ++i) {
        const int n = firstShownRecord + i;
        // Records past the file's end are not written.
        if (n > f.recordCount(Catalogue::DescriptionSlot))
            break;
        if (!m_files.read(Catalogue::DescriptionSlot, n, m_description))
            break;
        const QByteArray before = recordToBytes(m_description);
        m_description.text.set(m_files.encodeField(m_view.lines[std::size_t(i)], 80));
        const QByteArray after = recordToBytes(m_description);
        // Unchanged records are neither written nor kept for undoing.
        if (after == before)
            continue;
        f.clearError();
        if (!f.put(Catalogue::DescriptionSlot, n, after)) {
            // Copied because the undo puts can replace the error.
            const FileError error = *f.lastError();
            // Newest first, each written record gets back the bytes it had before.
            for (auto it = written.crbegin(); it != written.crend(); ++it)
                f.put(Catalogue::DescriptionSlot, it->first, it->second);
            m_description = recordFromBytes<DescriptionRecord>(before);
            stopWriting();
            m_files.reportError(QCoreApplication::translate("DescriptionEditor",
                                                            "%1\n\nThe lines of this block were not saved.")
                                    .arg(error.text()));
            return;
        }
        written.append({n, before});
    }
}

} // namespace vantora
