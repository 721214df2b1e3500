#pragma once

#include "platform/Dialogs.h"
#include "printing/PagePrinter.h"
#include "readme/ReadMeViewer.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace vantora {

// The read-me viewer's window Form1: the title, the text on show in List1, the
// buttons for the two texts, "Print" and "Quit". Loading it shows the start text.
class ReadMeWindow final : public QWidget
{
    Q_OBJECT

public:
    ReadMeWindow(Dialogs& dialogs, PagePrinter& printer, QWidget* parent = nullptr);

private:
    void showLines();
    void print();

    Dialogs& m_dialogs;
    PagePrinter& m_printer;
    ReadMeViewer m_viewer;

    QLabel* m_label1;
    QListWidget* m_list1;
    QPushButton* m_command3;
    QPushButton* m_command4;
    QPushButton* m_command2;
    QPushButton* m_command1;
};

// The read-me viewer's program icon: a sheet of text under a yellow band.
QIcon readMeIcon();
// The read-me icon drawn at size x size pixels (the installed icons are made from it).
QPixmap readMeIconPixmap(int size);

} // namespace vantora
