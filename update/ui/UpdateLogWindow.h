#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace vantora {

class Dialogs;
class PagePrinter;
class SystemFormat;

// The update-log window frmSGDEU: the lines of the start-up update check, with
// "Print" and "Continue". Its texts are fixed and not translated (a message
// about a print that failed is in the program's language). It lives only
// during start-up, which shows it modally when there is something to report.
class UpdateLogWindow : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateLogWindow(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QStringList lines() const;

    // Shows the window maximised and returns once "Continue" has hidden it.
    void showModal();

    // Where "Print" sends the log, the date it carries, and where a failed print is reported.
    void setPrinter(PagePrinter* printer, const SystemFormat* format, Dialogs* dialogs);
    // "Print": the log on the printer; a log that was not printed is reported.
    void print();

signals:
    // "Print": the log is to be printed.
    void printRequested();

private:
    QLabel* m_Label1 = nullptr;
    QListWidget* m_List1 = nullptr;
    QPushButton* m_Command1 = nullptr;
    QPushButton* m_Command2 = nullptr;
    PagePrinter* m_printer = nullptr;
    const SystemFormat* m_format = nullptr;
    Dialogs* m_dialogs = nullptr;
};

} // namespace vantora
