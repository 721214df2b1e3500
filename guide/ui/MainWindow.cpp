/*
 * Builds and drives the selection guide's main window. build() places every control at fixed twip
 * positions on a DesignArea canvas, adds the dealer panel, the notice panel, the File and Help
 * menus and a status-bar clock, and then lets connectControls() turn list clicks, keys and buttons
 * into Guide calls. Guide results other than None leave through the outcome signal. render()
 * copies Guide::view() and the guide's lists into the widgets; it runs on Guide::changed and at
 * the end of renderCaptions(). While it runs, m_rendering is set so that the selection changes it
 * causes do not call back into the guide. The window's place is read from SettingsStore in
 * applySavedPlacement() and written back in closeEvent().
 */
#include "guide/ui/MainWindow.h"

#include "guide/Guide.h"
#include "guide/Startup.h"
#include "help/HelpMenu.h"
#include "help/ProductDocuments.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesignArea.h"
#include "platform/ui/Logo.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowPlace.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QTimer>

namespace vantora {

namespace {

// The filled blue circle that marks the two hints.
class Shape : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::blue);
        p.setPen(Qt::NoPen);
        // The circle's diameter is the shorter side, and the circle is centred on the longer one.
        // For example, a widget of 25 by 17 pixels gives d = 17 and a circle at x = (25 - 17) / 2
        // = 4, y = 0.
        const int d = qMin(width(), height());
        p.drawEllipse(QRect((width() - d) / 2, (height() - d) / 2, d, d));
    }
};

} // namespace

MainWindow::MainWindow(Guide& guide, DealerPanel& dealerPanel, ProductDocuments& documents,
                       SettingsStore& settings, QWidget* parent)
    : QMainWindow(parent), m_guide(guide), m_dealerPanel(dealerPanel), m_documents(documents),
      m_settings(settings)
{
    setObjectName(QStringLiteral("frmSGDEM"));
    setWindowIcon(programIcon());
    build();
    // Changes to the captions and to the dealer panel go through renderCaptions(), which ends by
    // calling render(), so the guide state is shown again after the captions are rewritten.
    connect(&m_guide, &Guide::changed, this, &MainWindow::render);
    connect(&m_guide.captions(), &Captions::changed, this, &MainWindow::renderCaptions);
    connect(&m_dealerPanel, &DealerPanel::changed, this, &MainWindow::renderCaptions);
    connect(&m_documents, &ProductDocuments::noticeChanged, this, &MainWindow::renderNotice);
    renderCaptions();
    render();
}

void MainWindow::act(GuideOutcome result)
{
    // None means the step stayed inside the guide, so only the other results are passed on to the
    // program.
    if (result != GuideOutcome::None)
        emit outcome(result);
}

void MainWindow::build()
{
    // The controls reach 9375 twips across and 5895 down; the design keeps a
    // margin of 120 twips beyond them, as on their left and top.
    m_area = DesignArea::fill(*this, QSizeF(9495, 6015));
    QWidget* central = m_area->canvas();
    buildGuideControls(central);
    buildDealerPanel(central);
    buildNoticePanel(central);
    buildMenus();
    buildStatusBar();
    connectControls();
    retranslate();
}

// The question, its choices, the history, the picture, the price and the buttons.
void MainWindow::buildGuideControls(QWidget* central)
{
    m_Label1 = named(new QLabel(QStringLiteral("Please select Language"), central), "Label1");
    placeTwips(m_Label1, 120, 120, 6495, 255);
    setDesignFont(m_Label1, designFont(QStringLiteral("MS Sans Serif"), 8.25, true, true));
    setColours(m_Label1, QColor(0, 255, 0), Qt::red);

    // Label2, Label3 and Label4 are stacked 240 twips apart, at y = 720, 960 and 1200.
    QLabel** lines[] = {&m_Label2, &m_Label3, &m_Label4};
    const char* lineNames[] = {"Label2", "Label3", "Label4"};
    for (int i = 0; i < 3; ++i) {
        *lines[i] = named(new QLabel(central), lineNames[i]);
        placeTwips(*lines[i], 120, 720 + 240 * i, 9255, 255);
        setDesignFont(*lines[i], uiFont(9.75));
        setColours(*lines[i], Qt::yellow);
    }

    m_Text2 = named(new QLineEdit(central), "Text2");
    placeTwips(m_Text2, 360, 1680, 4935, 285);
    m_Text2->setReadOnly(true);

    m_List3 = named(new QListWidget(central), "List3");
    placeTwips(m_List3, 120, 2160, 5415, 3180);
    m_List3->setSelectionMode(QAbstractItemView::MultiSelection);
    // The filter lets eventFilter() see keys pressed in List3 before the list acts on them.
    m_List3->installEventFilter(this);
    fitEntriesAcross(m_List3);

    m_List4 = named(new QListWidget(central), "List4");
    placeTwips(m_List4, 5640, 1680, 3735, 2790);
    fitEntriesAcross(m_List4);

    m_Image1 = named(new QLabel(central), "Image1");
    placeTwips(m_Image1, 5880, 1560, 2880, 2880);
    m_Image1->setScaledContents(true);
    // Image1 covers part of List4's area. render() shows only one of the two at a time.
    m_Image1->hide();

    m_Label5 = named(new QLabel(central), "Label5");
    placeTwips(m_Label5, 5760, 4800, 1215, 255);
    m_Label5->setAlignment(Qt::AlignCenter);

    m_Label6 = named(new QLabel(central), "Label6");
    placeTwips(m_Label6, 6120, 5160, 855, 255);
    m_Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_Text1 = named(new QLineEdit(central), "Text1");
    placeTwips(m_Text1, 5760, 5160, 1215, 285);
    m_Text1->setReadOnly(true);
    m_Text1->setAlignment(Qt::AlignCenter);
    setColours(m_Text1, Qt::yellow);
    m_Text1->hide();

    m_Label7 = named(new QLabel(central), "Label7");
    placeTwips(m_Label7, 720, 5400, 4455, 255);
    m_Label8 = named(new QLabel(central), "Label8");
    placeTwips(m_Label8, 720, 5640, 4455, 255);
    auto* shape = named(new Shape(central), "Shape1");
    placeTwips(shape, 120, 5400, 375, 255);

    m_Command1 = named(new QPushButton(central), "Command1");
    placeTwips(m_Command1, 7200, 4800, 2175, 255);
    m_Command2 = named(new QPushButton(central), "Command2");
    placeTwips(m_Command2, 7200, 5160, 2175, 255);
    m_Command3 = named(new QPushButton(central), "Command3");
    placeTwips(m_Command3, 1200, 3960, 2535, 855);
    // Command3 stays hidden until the view asks for it. Its filter turns Enter into a summary
    // request.
    m_Command3->hide();
    m_Command3->installEventFilter(this);
    m_Command4 = named(new QPushButton(central), "Command4");
    placeTwips(m_Command4, 7200, 5520, 2175, 255);

    auto* logo = named(new LogoView(central), "Picture1");
    placeTwips(logo, 7200, 0, 2175, 615);

    // These lists are never shown. render() fills them from the guide on every pass.
    m_List2 = hiddenList(central, "List2");
    m_List5 = hiddenList(central, "List5");
    m_List6 = hiddenList(central, "List6");
    m_List7 = hiddenList(central, "List7");
    m_List8 = hiddenList(central, "List8");
}

// The dealer information panel.
void MainWindow::buildDealerPanel(QWidget* central)
{
    m_Frame1 = named(new QGroupBox(central), "Frame1");
    placeTwips(m_Frame1, 1800, 1200, 5295, 3975);
    m_Frame1->setAutoFillBackground(true);
    m_Label9 = named(new QLabel(m_Frame1), "Label9");
    placeTwips(m_Label9, 600, 360, 3855, 495);
    m_Label9->setAlignment(Qt::AlignCenter);
    setDesignFont(m_Label9, uiFont(13.5));
    // The six dealer fields are named Text3 to Text8 and placed 360 twips apart. i = 0 gives
    // "Text3" at y = 1080, and i = 5 gives "Text8" at y = 2880.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "Text" + QByteArray::number(3 + i);
        m_dealer[i] = named(new QLineEdit(m_Frame1), name.constData());
        placeTwips(m_dealer[i], 480, 1080 + 360 * i, 4335, 285);
        // textEdited fires only on user edits, not on setText(), so renderCaptions() can write the
        // lines back without feeding them into setLine().
        connect(m_dealer[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_dealerPanel.setLine(i, text); });
    }
    m_Command5 = named(new QPushButton(m_Frame1), "Command5");
    placeTwips(m_Command5, 2040, 3360, 1215, 375);
    m_Command6 = named(new QPushButton(m_Frame1), "Command6");
    placeTwips(m_Command6, 3600, 3360, 1215, 375);
    m_Frame1->hide();
}

// The notice panel shown while the document reader is looked for and started.
void MainWindow::buildNoticePanel(QWidget* central)
{
    m_Frame2 = named(new QFrame(central), "Frame2");
    placeTwips(m_Frame2, 720, 2880, 3735, 975);
    m_Frame2->setFrameShape(QFrame::NoFrame);
    m_Frame2->setAutoFillBackground(true);
    m_Text9 = named(new QTextEdit(m_Frame2), "Text9");
    placeTwips(m_Text9, 240, 120, 3255, 735);
    m_Text9->setReadOnly(true);
    m_List10 = hiddenList(m_Frame2, "List10");
    m_Frame2->hide();
}

// The File menu of quote files and the Help menu.
void MainWindow::buildMenus()
{
    // The File menu: quote files. Its texts are the program's own, not taken
    // from the prompt file.
    m_mnuFile = named(menuBar()->addMenu(QString()), "mnuFile");
    // Each File action starts with empty text, which retranslate() fills in. It gets its shortcut
    // and triggers the given signal of this window.
    const auto fileAction = [this](const char* name, const QKeySequence& keys,
                                   void (MainWindow::*requested)()) {
        QAction* action = named(m_mnuFile->addAction(QString()), name);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, requested);
        return action;
    };
    m_actNewQuote =
        fileAction("actNewQuote", QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::newQuoteRequested);
    m_actOpenQuote =
        fileAction("actOpenQuote", QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::openQuoteRequested);
    m_actSaveQuote =
        fileAction("actSaveQuote", QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::saveQuoteRequested);
    m_actSaveQuoteAs = fileAction("actSaveQuoteAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                  &MainWindow::saveQuoteAsRequested);
    m_mnuFile->addSeparator();
    m_mnuRecent = named(m_mnuFile->addMenu(QString()), "mnuRecent");
    // The Recent Quotes submenu starts empty and disabled until the program supplies paths.
    setRecentQuotes({});

    // The Help menu.
    m_mnuHelp = named(menuBar()->addMenu(QString()), "mnuHelp");
    // The Help items start with empty text, and retranslate() does not set it.
    m_mnuHelpAbout = named(m_mnuHelp->addAction(QString()), "mnuHelpAbout");
    m_mnuHelpLang = named(m_mnuHelp->addAction(QString()), "mnuHelpLang");
    m_mnuHelpprc = named(m_mnuHelp->addAction(QString()), "mnuHelpprc");
    m_mnuHelpDeal = named(m_mnuHelp->addAction(QString()), "mnuHelpDeal");
}

// The status bar keeps the date and the time current by itself.
void MainWindow::buildStatusBar()
{
    QStatusBar* bar = named(statusBar(), "sbStatusBar");
    m_statusText = named(new QLabel(bar), "sbStatusBar_1");
    bar->addWidget(m_statusText, 1);
    m_statusDate = named(new QLabel(bar), "sbStatusBar_2");
    m_statusTime = named(new QLabel(bar), "sbStatusBar_3");
    bar->addPermanentWidget(m_statusDate);
    bar->addPermanentWidget(m_statusTime);
    m_clock = new QTimer(this);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::updateClock);
    // The clock ticks every 1000 ms. retranslate() also updates it, so a language change shows at
    // once.
    m_clock->start(1000);
}

// Clicks and keys become calls of the guide.
void MainWindow::connectControls()
{
    connect(m_List3, &QListWidget::currentRowChanged, this, [this](int row) {
        // Clearing or refilling the list reports row -1, which is not a choice.
        if (!m_rendering && row >= 0)
            m_guide.clickChoice(row);
    });
    // Clicking the row that is already current does not change currentRow, so itemClicked is what
    // reports a second click. A click that moves to a new row triggers both handlers, so
    // clickChoice() runs twice.
    connect(m_List3, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!m_rendering)
            m_guide.clickChoice(m_List3->row(item));
    });
    connect(m_List3, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (m_rendering)
            return;
        // The row is chosen before the double-click step, so the guide acts on the row under the
        // pointer.
        m_guide.clickChoice(m_List3->row(item));
        act(m_guide.doubleClickChoice());
    });
    connect(m_Command1, &QPushButton::clicked, this, [this] { act(m_guide.backOneSelection()); });
    connect(m_Command2, &QPushButton::clicked, this, [this] { act(m_guide.clearAllSelections()); });
    connect(m_Command3, &QPushButton::clicked, this, &MainWindow::summaryRequested);
    // Closing goes through closeEvent(), which signals closing and saves the window's place.
    connect(m_Command4, &QPushButton::clicked, this, &QWidget::close);
    connect(m_Command5, &QPushButton::clicked, this, &MainWindow::dealerCloseRequested);
    connect(m_Command6, &QPushButton::clicked, this, &MainWindow::dealerSaveRequested);
    connect(m_mnuHelpAbout, &QAction::triggered, this, &MainWindow::aboutRequested);
    connect(m_mnuHelpLang, &QAction::triggered, this, &MainWindow::languagesRequested);
    connect(m_mnuHelpprc, &QAction::triggered, this, &MainWindow::pricesRequested);
    connect(m_mnuHelpDeal, &QAction::triggered, this, &MainWindow::dealerRequested);
}

void MainWindow::retranslate()
{
    setWindowTitle(tr("VANTORA INC.   /   Selection Guide"));
    m_statusText->setText(tr("Status"));
    m_mnuFile->setTitle(tr("&File"));
    m_actNewQuote->setText(tr("&New Quote"));
    m_actOpenQuote->setText(tr("&Open Quote\u2026"));
    m_actSaveQuote->setText(tr("&Save Quote"));
    m_actSaveQuoteAs->setText(tr("Save Quote &As\u2026"));
    m_mnuRecent->setTitle(tr("Recent Quotes"));
    // Refreshing the clock here redoes the date and time strings in the new locale's format
    // without waiting for the next tick.
    updateClock();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::setRecentQuotes(const QStringList& paths)
{
    m_mnuRecent->clear();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QString text = QDir::toNativeSeparators(path);
        // Each & is doubled so a path shows it literally instead of taking it as a mnemonic. For
        // example, the second path a&b.q becomes "&2 a&&b.q", which shows as "2 a&b.q" with the
        // shortcut 2.
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = m_mnuRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(text));
        action->setObjectName(QStringLiteral("actRecent%1").arg(i + 1));
        // The lambda captures the unchanged path, so the signal carries the real file name, not
        // the escaped menu text.
        connect(action, &QAction::triggered, this, [this, path] { emit recentQuoteRequested(path); });
    }
    m_mnuRecent->setEnabled(!paths.isEmpty());
}

void MainWindow::updateClock()
{
    // The time comes from the guide's format object, while its display follows the default
    // QLocale.
    const QDateTime now = m_guide.format().now();
    // In the program's language: the default locale follows it.
    m_statusDate->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    m_statusTime->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

void MainWindow::renderCaptions()
{
    showCaptions(this, m_guide.captions().entries());
    // setText() does not emit textEdited, so copying the panel's lines in here does not call
    // setLine().
    for (int i = 0; i < 6; ++i)
        m_dealer[i]->setText(m_dealerPanel.lines()[std::size_t(i)]);
    render();
}

void MainWindow::renderNotice()
{
    m_Frame2->setVisible(m_documents.noticeVisible());
    if (m_documents.noticeVisible())
        m_Frame2->raise();
    // The text is set only when it differs, so an unchanged notice keeps its scroll position.
    // setPlainText() drops paragraph formatting, so the centring is applied again after every set.
    if (m_Text9->toPlainText() != m_documents.noticeText()) {
        m_Text9->setPlainText(m_documents.noticeText());
        m_Text9->setAlignment(Qt::AlignCenter);
    }
}

void MainWindow::render()
{
    // setEntries() and setCurrentRow() can emit List3's signals. With the flag set, the handlers
    // in connectControls() ignore them until the flag is cleared at the end.
    m_rendering = true;
    const MainView& v = m_guide.view();

    // The font and the height are reapplied only when the view asks for a different value. The
    // label's x, y and width stay as built.
    if (designFontOf(m_Label1).pointSizeF() != v.label1FontSize)
        setDesignFont(m_Label1, designFont(QStringLiteral("MS Sans Serif"), v.label1FontSize, true, true));
    if (designPlace(m_Label1).height() != v.label1Height)
        placeTwips(m_Label1, 120, 120, 6495, v.label1Height);
    m_Label1->setText(v.Label1); // as the prompt file holds it, leading blanks too
    m_Label2->setText(v.Label2);
    m_Label3->setText(v.Label3);
    m_Label4->setText(v.Label4);
    m_Text2->setText(v.Text2);

    setEntries(m_List3, m_guide.choiceTexts());
    // List3 is in MultiSelection mode, so each row whose index is in v.highlighted stays selected,
    // however many there are.
    for (int i = 0; i < m_List3->count(); ++i)
        m_List3->item(i)->setSelected(v.highlighted.contains(i));
    // NoUpdate moves the current row without touching the selection just applied. A negative or
    // too-large index leaves the current row as it is.
    if (v.currentChoice >= 0 && v.currentChoice < m_List3->count())
        m_List3->setCurrentRow(v.currentChoice, QItemSelectionModel::NoUpdate);
    setEntries(m_List2, m_guide.nextQuestions());
    setEntries(m_List7, m_guide.choiceRecords());
    setEntries(m_List8, m_guide.pictureNumbers());
    const History& history = m_guide.history();
    setEntries(m_List4, history.texts());
    setEntries(m_List5, history.prices());
    setEntries(m_List6, history.flags());

    m_Label5->setVisible(v.Label5Visible);
    m_Label6->setText(v.Label6);
    m_Label6->setVisible(v.Label6Visible);
    m_Text1->setVisible(v.Text1Visible);

    // The picture replaces the history list; one that cannot be read leaves the list on show.
    QPixmap picture;
    // For example, if Image1Visible is true but the file cannot be read, the pixmap stays null, so
    // Image1 is cleared and hidden and List4 is shown.
    if (v.Image1Visible && !v.Image1File.isEmpty())
        picture.load(v.Image1File);
    const bool showPicture = !picture.isNull();
    if (showPicture)
        m_Image1->setPixmap(picture);
    else
        m_Image1->clear();
    m_Image1->setVisible(showPicture);
    m_List4->setVisible(!showPicture);

    m_Command3->setVisible(v.Command3Visible);
    m_Frame1->setVisible(m_dealerPanel.visible());
    // raise() puts the dealer panel above the guide controls it overlaps.
    if (m_dealerPanel.visible())
        m_Frame1->raise();
    renderNotice();
    m_rendering = false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_List3) {
            int code = 0;
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Return, Enter, Escape and the arrow keys are mapped to the guide's own key
                // codes.
                code = KeyEnter;
                break;
            case Qt::Key_Escape:
                code = KeyEscape;
                break;
            case Qt::Key_Up:
                code = KeyUp;
                break;
            case Qt::Key_Down:
                code = KeyDown;
                break;
            default:
                // Any other key below 256 is passed on as its Qt code; for example, Qt::Key_A is
                // 65. Keys at 256 or above, such as function keys, become 0 and are left to the
                // list.
                code = key->key() < 256 ? key->key() : 0;
                break;
            }
            if (code == 0)
                return false;
            const Guide::KeyResult result = m_guide.keyDownChoice(code);
            act(result.outcome);
            // When the guide reports the key as handled, the event is consumed and the list does
            // not act on it.
            return result.handled;
        }
        // Enter on Command3 asks for the summary, and returning true stops the press from reaching
        // the button.
        if (watched == m_Command3 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            emit summaryRequested();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::applySavedPlacement()
{
    // Without a stored size the window opens at the size that shows all its
    // controls; a stored place off every screen comes back onto one.
    const WindowPlacement p = loadPlacement(m_settings);
    // When no size is stored, size stays empty and placeWindow() chooses it. The stored position
    // is always passed.
    std::optional<QSize> size;
    if (p.sizeStored)
        size = QSize(twips(p.width), twips(p.height));
    placeWindow(*this, QPoint(twips(p.left), twips(p.top)), size);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    emit closing();
    // The geometry of a minimized window is not its normal place, so the place saved before is
    // kept.
    if (!isMinimized()) {
        const QRect frame = frameGeometry();
        WindowPlacement p;
        // Pixels are stored multiplied by 15, the number of twips per pixel at 96 dots per inch;
        // for example, x = 100 px is stored as 1500. The position is that of the outer frame, but
        // the size is that of the window without its frame.
        p.left = frame.x() * 15.0;
        p.top = frame.y() * 15.0;
        p.width = width() * 15.0;
        p.height = height() * 15.0;
        savePlacement(m_settings, p, false);
    }
    // The close is always accepted, so no window can stop it here.
    event->accept();
}

} // namespace vantora
