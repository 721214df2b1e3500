/*
 * The start-up update log dialog: a title label, a list holding the log lines, and Print and
 * Continue buttons placed in twips on a fixed design area. Print emits printRequested and then
 * prints the current list contents, provided setPrinter has supplied a printer and a format.
 * showModal maximises the window and blocks until Continue accepts it.
 */
#include "update/ui/UpdateLogWindow.h"

#include "platform/Dialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesignArea.h"
#include "platform/ui/Logo.h"
#include "platform/ui/Twips.h"

#include "update/Print.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vantora {

UpdateLogWindow::UpdateLogWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSGDEU"));
    setWindowTitle(QStringLiteral("Vantora inc. "));
    setWindowIcon(programIcon());
    setSizeGripEnabled(false);
    // The design area is 8325 by 5670 twips. The dialog then takes the size the area reports.
    QWidget* canvas = DesignArea::fill(*this, QSizeF(8325, 5670))->canvas();
    resize(sizeHint());

    m_Label1 = named(new QLabel(QStringLiteral("Update"), canvas), "Label1");
    placeTwips(m_Label1, 2880, 600, 3015, 495);
    m_Label1->setAlignment(Qt::AlignCenter);
    setDesignFont(m_Label1, uiFont(18));

    m_List1 = named(new QListWidget(canvas), "List1");
    placeTwips(m_List1, 1920, 1320, 5175, 3180);
    fitEntriesAcross(m_List1);

    m_Command1 = named(new QPushButton(QStringLiteral("Print"), canvas), "Command1");
    placeTwips(m_Command1, 2280, 4920, 2055, 375);
    // Print is not the default button, so Enter triggers Continue rather than printing.
    m_Command1->setAutoDefault(false);
    m_Command2 = named(new QPushButton(QStringLiteral("Continue"), canvas), "Command2");
    placeTwips(m_Command2, 4920, 4920, 1815, 375);
    m_Command2->setDefault(true);

    // The signal goes out even when no printer is set, in which case print() returns at once.
    connect(m_Command1, &QPushButton::clicked, this, [this] {
        emit printRequested();
        print();
    });
    // Hiding the window ends its modal display; start-up goes on.
    connect(m_Command2, &QPushButton::clicked, this, &QDialog::accept);
}

void UpdateLogWindow::setLines(const QStringList& lines)
{
    m_List1->clear();
    m_List1->addItems(lines);
}

QStringList UpdateLogWindow::lines() const
{
    QStringList texts;
    for (int i = 0; i < m_List1->count(); ++i)
        texts << m_List1->item(i)->text();
    return texts;
}

void UpdateLogWindow::setPrinter(PagePrinter* printer, const SystemFormat* format, Dialogs* dialogs)
{
    m_printer = printer;
    m_format = format;
    m_dialogs = dialogs;
}

void UpdateLogWindow::print()
{
    // Without a printer or a format nothing is printed, and no message is shown either.
    if (!m_printer || !m_format)
        return;
    // Lets pending events be handled before the print job takes over.
    QCoreApplication::processEvents();
    const PrintResult result = printUpdateLog(lines(), *m_format, *m_printer);
    // A failed print is reported only if setPrinter supplied dialogs; otherwise the failure passes
    // silently.
    if (!result.printed && m_dialogs)
        m_dialogs->message(tr("The update log was not printed.\n\n%1").arg(result.error), tr("Print"),
                           MessageIcon::Warning);
}

void UpdateLogWindow::showModal()
{
    // exec() blocks until Continue calls accept(), which hides the window.
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

} // namespace vantora
