#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace vantora {

// The update-log window frmSGDEU: the lines of the start-up update check, with
// "Print" and "Continue". Its texts are fixed and not translated. It lives only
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

signals:
    // "Print": the log is to be printed.
    void printRequested();

private:
    QLabel* m_Label1 = nullptr;
    QListWidget* m_List1 = nullptr;
    QPushButton* m_Command1 = nullptr;
    QPushButton* m_Command2 = nullptr;
};

} // namespace vantora
