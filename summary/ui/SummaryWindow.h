#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vantora {

class DealerPanel;
class DesignArea;
class Dialogs;
class PagePrinter;
class SettingsStore;
class Summary;

// The summary window frmSGDE1: shows the summary page, follows every change
// the summary announces, and turns typed quantities and button clicks into
// calls of the summary procedures.
class SummaryWindow : public QWidget
{
    Q_OBJECT
public:
    // The dealer lines print at the foot of the page; a page that was not
    // printed is reported through the dialogs. The settings keep the folder of
    // the last PDF file.
    SummaryWindow(Summary& summary, const DealerPanel& dealerPanel, Dialogs& dialogs, SettingsStore& settings,
                  QWidget* parent = nullptr);

    // Shows what the page holds, and shows or hides the window with it.
    void render();
    // Shows the captions of the working language.
    void renderCaptions();
    // Shows or hides the banner "Printing... Please wait.".
    void showPrintingBanner(bool shown);
    // Where "Print" sends the page (the default printer in the program).
    void setPrinter(PagePrinter* printer) { m_printer = printer; }
    // "Print": the banner shows while the page goes to the printer; a page that
    // was not printed is reported, and the page stays as it was.
    void print();

signals:
    // "Print" was clicked.
    void printRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void buildHeader(QWidget* page);
    void buildFirstOption(QWidget* page);
    void buildLowerBlock(QWidget* page);
    void buildButtons(QWidget* page);
    // The window's own texts in the program's language (the captions come from
    // the catalogue).
    void retranslate();

    Summary& m_summary;
    const DealerPanel& m_dealerPanel;
    Dialogs& m_dialogs;
    PagePrinter* m_printer = nullptr;
    DesignArea* m_area = nullptr;

    QLabel* m_Label1 = nullptr;
    QLabel* m_Label40 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_Label4 = nullptr;
    QLabel* m_Label29 = nullptr;
    QLabel* m_Label6 = nullptr;
    QLabel* m_Label7 = nullptr;
    QLabel* m_Label28 = nullptr;
    std::array<QLabel*, 8> m_Label50{};
    QListWidget* m_List1 = nullptr;
    QListWidget* m_List2 = nullptr;
    std::array<QLineEdit*, 8> m_quantity{};
    QListWidget* m_List3 = nullptr;
    QListWidget* m_List4 = nullptr;
    QLabel* m_Label18 = nullptr;
    QLabel* m_Label26 = nullptr;
    std::array<QLabel*, 8> m_captions{};
    QLabel* m_Label8 = nullptr;
    std::array<QLabel*, 4> m_Label51{};
    QListWidget* m_List6 = nullptr;
    QListWidget* m_List7 = nullptr;
    QListWidget* m_List8 = nullptr;
    QListWidget* m_List9 = nullptr;
    QLabel* m_Label25 = nullptr;
    QLabel* m_Label27 = nullptr;
    QLabel* m_Label9 = nullptr;
    std::array<QLabel*, 8> m_kit{}; // Label10 to Label17
    QPushButton* m_Command2 = nullptr;
    QPushButton* m_Command3 = nullptr;
    QLineEdit* m_Text8 = nullptr;
    QLineEdit* m_txtReference = nullptr;
};

} // namespace vantora
