#include "readme/ui/ReadMeWindow.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace vantora {

namespace {

// Places in twips, 15 twips a pixel.
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    return b;
}

} // namespace

ReadMeWindow::ReadMeWindow(Dialogs& dialogs, PagePrinter& printer, QWidget* parent)
    : QWidget(parent), m_dialogs(dialogs), m_printer(printer)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(readMeIcon());
    resize(twips(0, 0, 9030, 5145).size());

    m_label1 = new QLabel(QStringLiteral("VANTORA inc. - Read Me"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(twips(360, 120, 8295, 615));
    m_label1->setAlignment(Qt::AlignCenter);
    QFont title(QStringLiteral("MS Sans Serif"));
    title.setStyleHint(QFont::SansSerif);
    title.setPointSize(24);
    m_label1->setFont(title);
    m_label1->setAutoFillBackground(true);
    QPalette yellow = m_label1->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    m_label1->setPalette(yellow);

    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setGeometry(twips(2400, 1200, 6375, 2595));

    m_command3 = button(this, "Command3", QStringLiteral("Un-Install"), twips(120, 1200, 2055, 375));
    m_command4 =
        button(this, "Command4", QStringLiteral("Install Acrobat Reader"), twips(120, 1800, 2055, 375));
    m_command2 = button(this, "Command2", QStringLiteral("Print"), twips(7320, 4080, 1455, 375));
    m_command1 = button(this, "Command1", QStringLiteral("Quit"), twips(7320, 4680, 1455, 375));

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

    m_viewer.showStartText();
    showLines();
}

void ReadMeWindow::showLines()
{
    m_list1->clear();
    m_list1->addItems(m_viewer.lines());
}

void ReadMeWindow::print()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PrintResult result = m_viewer.print(m_printer);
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
    painter.scale(size / 32.0, size / 32.0); // drawn on a grid of 32 x 32
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(5.5, 2.5, 21, 27));
    painter.fillRect(QRectF(6, 3, 20, 7), Qt::yellow);
    painter.setPen(QPen(Qt::darkBlue, 1.5));
    for (int y = 14; y <= 26; y += 4)
        painter.drawLine(QPointF(9, y), QPointF(y == 26 ? 17 : 23, y));
    painter.end();
    return pixmap;
}

QIcon readMeIcon()
{
    return QIcon(readMeIconPixmap(32));
}

} // namespace vantora
