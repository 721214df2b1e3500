/*
 * Holds the read-me viewer's three built-in texts, each a list of lines where an entry of one
 * blank stands for an empty line, and prints the text the viewer has on show by turning its lines
 * into a printout page.
 */
#include "readme/ReadMeViewer.h"

#include "printing/ReadMePrintout.h"

namespace vantora {

// Shown when the viewer starts, before any button is pressed.
QStringList readMeStartText()
{
    return {QStringLiteral("Read-Me File"), QStringLiteral(" "), QStringLiteral("Windows 95/98:"),
            QStringLiteral(" "), QStringLiteral("Select buttons on LEFT.")};
}

QStringList readMeRemovalText()
{
    return {QStringLiteral("UN-INSTALL:"),
            QStringLiteral(" "),
            QStringLiteral("Windows 95/98:"),
            QStringLiteral(" "),
            QStringLiteral("Use START on taskbar, then SETTINGS, select Control panel."),
            QStringLiteral(" "),
            QStringLiteral("Select ADD/REMOVE PROGRAMS."),
            QStringLiteral(" "),
            QStringLiteral("Select VANTORA in the list, click on ADD/REMOVE box."),
            QStringLiteral(" "),
            QStringLiteral("Please follow instructions in Windows from that point.")};
}

QStringList readMeReaderInstallationText()
{
    return {QStringLiteral("INSTALL Acrobat Reader:"),
            QStringLiteral(" "),
            QStringLiteral("Windows 95/98:"),
            QStringLiteral(" "),
            QStringLiteral("Use START on taskbar, then RUN, select BROWSE."),
            QStringLiteral(" "),
            QStringLiteral("Look on your CD DRIVE for file : AR302(1).EXE"),
            QStringLiteral(" "),
            QStringLiteral("Select the file, click OK."),
            QStringLiteral(" "),
            QStringLiteral("Please follow instructions in Windows from that point.")};
}

// Builds the printout from exactly the lines on show and passes its page to the printer, returning
// the printer's result unchanged so that the caller can report a failure.
PrintResult ReadMeViewer::print(PagePrinter& printer) const
{
    return printer.print(readMePrintout(m_lines).page());
}

} // namespace vantora
