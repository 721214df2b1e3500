#pragma once

#include "printing/PagePrinter.h"

#include <QStringList>

namespace vantora {

// The read-me viewer's texts, one entry a line of List1 (a line " " holds one blank).
QStringList readMeStartText();
QStringList readMeRemovalText();
QStringList readMeReaderInstallationText();

// What the read-me viewer shows and prints. It reads no file: the texts are its own.
class ReadMeViewer
{
public:
    // The text on show, one entry a line.
    const QStringList& lines() const { return m_lines; }

    // Each clears the text on show and puts the named text in its place.
    void showStartText() { m_lines = readMeStartText(); }
    void showRemovalText() { m_lines = readMeRemovalText(); }
    void showReaderInstallationText() { m_lines = readMeReaderInstallationText(); }

    // Prints the text on show: every line after 10 blanks, in the printer's own font.
    PrintResult print(PagePrinter& printer) const;

private:
    QStringList m_lines;
};

} // namespace vantora
