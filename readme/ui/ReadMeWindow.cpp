/*
 * Builds the read-me window: a centred title, a list that shows the viewer's current text one line
 * per row, and four buttons placed at fixed design positions on a canvas that DesignArea fills
 * into the window. The two text buttons switch m_viewer to another text and then refresh the list
 * through showLines. Print hands m_viewer's output to the injected PagePrinter and reports failure
 * through the injected Dialogs. The window icon is painted in code at several sizes rather than
 * loaded from a file.
 */
#include "readme/ui/ReadMeWindow.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DesignArea.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace vantora {

namespace {

// Creates a named push button on the canvas and places it with the same placeTwips units the
// constructor uses for the label and list.
QPushButton* button(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width, double height)
{
    auto* b = named(new QPushButton(text, parent), name);
    placeTwips(b, left, top, width, height);
    return b;
}

} // namespace

ReadMeWindow::ReadMeWindow(Dialogs& dialogs, PagePrinter& printer, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_printer(printer)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(readMeIcon());
    // Every control below is parented to this canvas, not to the window itself, so their design
    // positions are measured within the design area.
    QWidget* canvas = DesignArea::fill(*this, QSizeF(9030, 5145))->canvas();
    resize(sizeHint());

    m_label1 = named(new QLabel(QStringLiteral("VANTORA inc. - Read Me"), canvas), "Label1");
    placeTwips(m_label1, 360, 120, 8295, 615);
    m_label1->setAlignment(Qt::AlignCenter);
    setDesignFont(m_label1, uiFont(24));
    setColours(m_label1, Qt::yellow);

    m_list1 = named(new QListWidget(canvas), "List1");
    placeTwips(m_list1, 2400, 1200, 6375, 2595);
    fitEntriesAcross(m_list1);

    m_command3 = button(canvas, "Command3", QStringLiteral("Un-Install"), 120, 1200, 2055, 375);
    m_command4 = button(canvas, "Command4", QStringLiteral("Install Acrobat Reader"), 120, 1800, 2055, 375);
    m_command2 = button(canvas, "Command2", QStringLiteral("Print"), 7320, 4080, 1455, 375);
    m_command1 = button(canvas, "Command1", QStringLiteral("Quit"), 7320, 4680, 1455, 375);

    // Each text button first changes the viewer's text and only then calls showLines, because
    // showLines reads m_viewer.lines().
    connect(m_command3, &QPushButton::clicked, this, [this] {
        m_viewer.showRemovalText();
        showLines();
    });
    connect(m_command4, &QPushButton::clicked, this, [this] {
        m_viewer.showReaderInstallationText();
        showLines();
    });
    connect(m_command2, &QPushButton::clicked, this, &ReadMeWindow::print);
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);

    // The start text is loaded before the window is shown, so the list is never empty on first
    // display.
    m_viewer.showStartText();
    showLines();
}

void ReadMeWindow::showLines()
{
    // The list is cleared first so that switching texts replaces the rows instead of appending to
    // them.
    m_list1->clear();
    m_list1->addItems(m_viewer.lines());
}

void ReadMeWindow::print()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PrintResult result = m_viewer.print(m_printer);
    // The cursor is restored before any warning is shown, so the message box does not appear under
    // a wait cursor.
    QApplication::restoreOverrideCursor();
    if (!result.printed)
        m_dialogs.message(result.error, QStringLiteral("Print"), MessageIcon::Warning);
}

QPixmap readMeIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling lets every coordinate below stay on the 32 grid; at size 16 the factor is 0.5, so
    // the 21 by 27 sheet is drawn as 10.5 by 13.5 pixels.
    painter.scale(size / 32.0, size / 32.0); // drawn on a grid of 32 x 32
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5.5, 2.5, 21, 27));
    painter.fillRect(QRectF(6, 3, 20, 7), Qt::yellow);
    painter.setPen(QPen(Qt::darkBlue, 1.5));
    // This draws lines at y 14, 18, 22 and 26; the last one ends at x 17 instead of 23, so it
    // reads as the short final line of a paragraph.
    for (int y = 14; y <= 26; y += 4)
        painter.drawLine(QPointF(9, y), QPointF(y == 26 ? 17 : 23, y));
    painter.end();
    return pixmap;
}

QIcon readMeIcon()
{
    // Drawn at each size a desktop asks for, so that no size is scaled from another.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(readMeIconPixmap(size));
    return icon;
}

} // namespace vantora
