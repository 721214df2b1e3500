#pragma once

#include <QMainWindow>
#include <QStringList>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;

namespace vantora {

class DealerPanel;
class DesignArea;
class Guide;
class ProductDocuments;
class SettingsStore;
enum class GuideOutcome;

// The main window frmSGDEM: the selection guide. It shows the guide's state,
// the dealer panel and the notice of the product documents, and turns clicks
// and keys into calls of the guide; the other windows and the Help menu's
// actions are wired by the program through its signals.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(Guide& guide, DealerPanel& dealerPanel, ProductDocuments& documents, SettingsStore& settings,
               QWidget* parent = nullptr);

    // Applies the saved place and size (before the window is first shown).
    void applySavedPlacement();
    // Shows the guide's state in the controls.
    void render();
    // Shows the captions of the working language.
    void renderCaptions();

    QListWidget* choices() const { return m_List3; }

    // The entries of "Recent Quotes": the quote files, most recent first.
    void setRecentQuotes(const QStringList& paths);

signals:
    // A step of the guide leads on beyond the guide.
    void outcome(GuideOutcome outcome);
    // "Summary Page" (Command3).
    void summaryRequested();
    void aboutRequested();
    void languagesRequested();
    void pricesRequested();
    void dealerRequested();
    void dealerSaveRequested();  // Command6 of the dealer panel
    void dealerCloseRequested(); // Command5 of the dealer panel
    // The File menu.
    void newQuoteRequested();
    void openQuoteRequested();
    void saveQuoteRequested();
    void saveQuoteAsRequested();
    void recentQuoteRequested(const QString& path);
    // The window is being closed: the other windows go first.
    void closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void buildGuideControls(QWidget* central);
    void buildDealerPanel(QWidget* central);
    void buildNoticePanel(QWidget* central);
    void buildMenus();
    void buildStatusBar();
    void connectControls();
    // The window's own texts in the program's language (the captions come from
    // the catalogue).
    void retranslate();
    void updateClock();
    void renderNotice();
    void act(GuideOutcome result);

    Guide& m_guide;
    DealerPanel& m_dealerPanel;
    ProductDocuments& m_documents;
    SettingsStore& m_settings;
    bool m_rendering = false;

    DesignArea* m_area = nullptr;

    QLabel* m_Label1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_Label4 = nullptr;
    QLineEdit* m_Text2 = nullptr;
    QListWidget* m_List3 = nullptr;
    QListWidget* m_List4 = nullptr;
    QLabel* m_Image1 = nullptr;
    QLabel* m_Label5 = nullptr;
    QLabel* m_Label6 = nullptr;
    QLineEdit* m_Text1 = nullptr;
    QLabel* m_Label7 = nullptr;
    QLabel* m_Label8 = nullptr;
    QPushButton* m_Command1 = nullptr;
    QPushButton* m_Command2 = nullptr;
    QPushButton* m_Command3 = nullptr;
    QPushButton* m_Command4 = nullptr;
    QListWidget* m_List2 = nullptr;
    QListWidget* m_List5 = nullptr;
    QListWidget* m_List6 = nullptr;
    QListWidget* m_List7 = nullptr;
    QListWidget* m_List8 = nullptr;
    QGroupBox* m_Frame1 = nullptr;
    QLabel* m_Label9 = nullptr;
    QLineEdit* m_dealer[6] = {};
    QPushButton* m_Command5 = nullptr;
    QPushButton* m_Command6 = nullptr;
    QFrame* m_Frame2 = nullptr;
    QTextEdit* m_Text9 = nullptr;
    QListWidget* m_List10 = nullptr;
    QMenu* m_mnuFile = nullptr;
    QAction* m_actNewQuote = nullptr;
    QAction* m_actOpenQuote = nullptr;
    QAction* m_actSaveQuote = nullptr;
    QAction* m_actSaveQuoteAs = nullptr;
    QMenu* m_mnuRecent = nullptr;
    QMenu* m_mnuHelp = nullptr;
    QAction* m_mnuHelpAbout = nullptr;
    QAction* m_mnuHelpLang = nullptr;
    QAction* m_mnuHelpprc = nullptr;
    QAction* m_mnuHelpDeal = nullptr;
    QLabel* m_statusText = nullptr;
    QLabel* m_statusDate = nullptr;
    QLabel* m_statusTime = nullptr;
    QTimer* m_clock = nullptr;
};

} // namespace vantora
