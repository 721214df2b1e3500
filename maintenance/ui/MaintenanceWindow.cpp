/*
 * Builds the maintenance dialog's controls at fixed design coordinates, connects each control to
 * one call on the Maintenance core, and repaints every control from the core's view structures.
 * All input goes through act(), which runs the core call and then render(). render() holds
 * m_rendering while it writes to the controls, so act() drops any signal that writing raises, such
 * as a scroll bar's valueChanged from setValue, instead of calling the core back. Four panels
 * share one canvas: the top row with the language list and options, the text editor, the
 * description editor and the price conversion. The core's visibility flags decide which of them
 * show. The price import runs in its own dialog, and this window renders again when that dialog
 * finishes.
 */
#include "maintenance/ui/MaintenanceWindow.h"

#include "maintenance/ui/PriceImportDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesignArea.h"
#include "platform/ui/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>

namespace vantora {

namespace {

// Background for the read-only reference boxes made by box() and for the instructions panel
// Text16.
const QColor Grey(192, 192, 192);

// The language list: a click on an entry chooses it, and so does a deliberate
// key on an entry — Enter, Space, or an arrow or page key that moves to
// another entry. Getting the keyboard focus, which makes an entry current,
// chooses nothing.
class LanguageListBox : public QListWidget
{
    Q_OBJECT
public:
    // A click needs no key handling: itemClicked already carries the item, and row() turns it into
    // the index that chosen reports.
    explicit LanguageListBox(QWidget* parent) : QListWidget(parent)
    {
        connect(this, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { emit chosen(row(item)); });
    }

signals:
    void chosen(int row);

protected:
    // Keys outside the two groups below go to QListWidget unchanged, so typing a letter to jump to
    // an entry moves the current row without choosing it.
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (currentRow() >= 0)
                emit chosen(currentRow());
            // Accepted and not passed to QListWidget, so Enter or Space goes no further up to the
            // dialog.
            event->accept();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: {
            // The row is compared before and after the base class moves it, so Up on the first
            // entry or End on the last chooses nothing. Down from row 2 to row 3 emits chosen(3).
            const int before = currentRow();
            QListWidget::keyPressEvent(event);
            if (currentRow() != before && currentRow() >= 0)
                emit chosen(currentRow());
            return;
        }
        default:
            QListWidget::keyPressEvent(event);
        }
    }
};

// An option button that answers a click anywhere on it, not only on its text.
class OptionButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    // QRadioButton's own hit test covers only the indicator and its text. Here any point inside
    // the widget's rectangle counts as a hit.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Creates a named label at the given design position. The alignment defaults to centred, which
// most captions in the window use.
QLabel* label(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
              double height, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto* l = named(new QLabel(text, parent), name);
    placeTwips(l, left, top, width, height);
    l->setAlignment(alignment);
    return l;
}

// Creates a named line edit at a design position. When grey is false the box stays editable with
// default colours.
QLineEdit* box(QWidget* parent, const QString& name, double left, double top, double width, double height,
               bool grey)
{
    auto* b = named(new QLineEdit(parent), name);
    placeTwips(b, left, top, width, height);
    if (grey) {
        // The grey boxes show the master for reference; what they show is never read back.
        setColours(b, Grey);
        b->setReadOnly(true);
    }
    return b;
}

// A titled group box; the controls placed inside it use coordinates relative to the frame.
QGroupBox* frame(QWidget* parent, const char* name, const QString& title, double left, double top,
                 double width, double height)
{
    auto* f = named(new QGroupBox(title, parent), name);
    placeTwips(f, left, top, width, height);
    return f;
}

// render() passes every box its text on each pass, including the box being typed in, so an equal
// text must not be written back.
void setText(QLineEdit* box, const QString& text)
{
    if (box->text() != text) // keeps the caret where the dealer types
        box->setText(text);
}

// The range is set before the value so the value is clamped to the new range. With an old max of 5
// and a new range 0..10, value 8 stays 8; set first, it would have been cut to 5.
void setBar(QScrollBar* bar, const ScrollBar& model)
{
    bar->setRange(model.min, model.max);
    bar->setSingleStep(model.smallChange);
    bar->setPageStep(model.largeChange);
    bar->setValue(model.value);
    bar->setVisible(model.visible);
}

QScrollBar* scrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, double left, double top,
                      double width, double height)
{
    auto* bar = named(new QScrollBar(orientation, parent), name);
    placeTwips(bar, left, top, width, height);
    // The change event comes when the thumb is let go, not while it is dragged.
    bar->setTracking(false);
    return bar;
}

// The instructions as the box shows them: the box wraps its lines at its own
// width, so a line that ends in a blank goes on in the next line (those breaks
// only fitted the sentences to the box's width in one font), while the lines
// that end a paragraph keep their breaks. The blank lines at the end are left out.
QString flowedInstructions(const QString& text)
{
    // CRLF is turned into LF first, so text with Windows line ends splits into the same lines as
    // text with bare LF.
    const QStringList lines =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    QStringList shown;
    bool goesOn = false;
    for (const QString& line : lines) {
        // The next line is appended with no separator, because the blank that ended the previous
        // line is kept. "Press the " followed by "button." becomes "Press the button.".
        if (goesOn && !line.trimmed().isEmpty())
            shown.last() += line;
        else
            shown << line;
        // A line made only of blanks does not carry on, so an empty line between paragraphs stays
        // a break.
        goesOn = line.endsWith(QLatin1Char(' ')) && !line.trimmed().isEmpty();
    }
    // Trailing empty or blank-only lines are dropped, so no empty space follows the last
    // paragraph.
    while (!shown.isEmpty() && shown.last().trimmed().isEmpty())
        shown.removeLast();
    return shown.join(QLatin1Char('\n'));
}

} // namespace

// Order matters here. build() creates m_cmdImportPrices before retranslate() sets its text. The
// connections come before the first renderCaptions() and render(), so the window opens showing the
// core's current state.
MaintenanceWindow::MaintenanceWindow(Maintenance& core, SettingsStore& settings, QWidget* parent)
    : QDialog(parent), m_core(core), m_settings(settings)
{
    setObjectName(QStringLiteral("frmSGDE2"));
    setWindowTitle(QStringLiteral("Vantora inc. "));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The window may be enlarged (the design grows with it) but opens at its design size.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The canvas is laid out in this design size; every placeTwips coordinate below is relative to
    // it.
    m_area = DesignArea::fill(*this, QSizeF(9165, 5865));
    build();
    retranslate();
    resize(sizeHint());
    move(twips(60), twips(345));
    connect(&m_core.captions(), &Captions::changed, this, &MaintenanceWindow::renderCaptions);
    // The core can report busy outside act(). render() also sets the cursor from view.hourglass,
    // so whichever of the two runs last decides the cursor.
    connect(&m_core, &Maintenance::busyChanged, this, [this](bool busy) {
        if (busy)
            setCursor(Qt::WaitCursor);
        else
            unsetCursor();
    });
    renderCaptions();
    render();
}

// Returns at once while render() is running. When render() sets HScroll1's value and valueChanged
// fires, moveRecordScroll is not called with the value the core just supplied.
template <class Call> void MaintenanceWindow::act(Call call)
{
    if (m_rendering)
        return;
    call();
    render();
}

// connectControls() runs last because it uses every control pointer the build steps fill in. The
// auto-default pass finds every push button already created, including cmdImportPrices.
void MaintenanceWindow::build()
{
    QWidget* canvas = m_area->canvas();
    buildTopRow(canvas);
    buildTextEditor(canvas);
    buildDescriptionEditor(canvas);
    buildPriceConversion(canvas);
    // Enter in a text box presses no button.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    connectControls();
}

// The four buttons of the top row, the list of languages and the kinds of text.
void MaintenanceWindow::buildTopRow(QWidget* canvas)
{
    // The three arrays are index-aligned: Command2 is placed at left 2640 with width 2055.
    const char* topNames[] = {"Command1", "Command2", "Command3", "Command4"};
    const double topLeft[] = {240, 2640, 5040, 7440};
    const double topWidth[] = {2055, 2055, 2055, 1455};
    for (int i = 0; i < 4; ++i) {
        m_top[std::size_t(i)] = named(new QPushButton(canvas), topNames[i]);
        placeTwips(m_top[std::size_t(i)], topLeft[i], 240, topWidth[i], 375);
    }

    m_List1 = named(new LanguageListBox(canvas), "List1");
    placeTwips(m_List1, 240, 840, 2055, 2790);
    fitEntriesAcross(m_List1);

    m_Frame4 = frame(canvas, "Frame4", QString(), 2280, 840, 3375, 2295);
    // The options are children of Frame4 and stack 360 apart from top 360, so Option3 sits at 1080
    // inside the frame.
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("Option%1").arg(i + 1);
        m_options[std::size_t(i)] = named(new OptionButton(m_Frame4), name);
        placeTwips(m_options[std::size_t(i)], 360, 360 + 360 * i, 2775, 255);
    }
}

// The text editor.
void MaintenanceWindow::buildTextEditor(QWidget* canvas)
{
    // Frame3 covers much of the same canvas as the other panels; only the view's visibility flags
    // keep them from showing together.
    m_Frame3 = frame(canvas, "Frame3", QString(), 0, 840, 8895, 4695);
    m_Label1 = label(m_Frame3, "Label1", QString(), 3360, 720, 1815, 375);
    setDesignFont(m_Label1, uiFont(12));
    m_Text1 = box(m_Frame3, QStringLiteral("Text1"), 1920, 1440, 5415, 285, true);
    m_Label2 = label(m_Frame3, "Label2", QString(), 3360, 2040, 1815, 375);
    setDesignFont(m_Label2, uiFont(12));
    m_Text2 = box(m_Frame3, QStringLiteral("Text2"), 1920, 2640, 5415, 285, false);
    // Right-aligned, so a number in this narrow box lines up on its right edge.
    m_Text3 = box(m_Frame3, QStringLiteral("Text3"), 1800, 3480, 495, 285, true);
    m_Text3->setAlignment(Qt::AlignRight);
    m_Command5 = named(new QPushButton(m_Frame3), "Command5");
    placeTwips(m_Command5, 3120, 3120, 1095, 375);
    m_Command6 = named(new QPushButton(m_Frame3), "Command6");
    placeTwips(m_Command6, 5160, 3120, 1095, 375);
    m_HScroll1 = scrollBar(m_Frame3, "HScroll1", Qt::Horizontal, 1800, 3840, 5415, 255);
    m_Text6 = box(m_Frame3, QStringLiteral("Text6"), 240, 1440, 1455, 285, true);
    m_Label3 = label(m_Frame3, "Label3", QStringLiteral("USA Dollars $"), 7680, 1200, 1095, 255);
    m_Text4 = box(m_Frame3, QStringLiteral("Text4"), 7680, 1440, 1095, 285, true);
    setDesignFont(m_Text4, courierFont());
    m_Label4 = label(m_Frame3, "Label4", QString(), 7680, 2400, 1095, 255);
    m_Text5 = box(m_Frame3, QStringLiteral("Text5"), 7680, 2640, 1095, 285, false);
    setDesignFont(m_Text5, courierFont());
    // List2 is never shown, but render() still fills its entries from the price conversion view.
    m_List2 = named(new QListWidget(m_Frame3), "List2");
    placeTwips(m_List2, 7440, 240, 1335, 840);
    setDesignFont(m_List2, courierFont());
    m_List2->hide();
}

// The description editor.
void MaintenanceWindow::buildDescriptionEditor(QWidget* canvas)
{
    m_Frame2 = frame(canvas, "Frame2", QString(), 0, 720, 9015, 4695);
    m_Label7 = label(m_Frame2, "Label7", QStringLiteral("English"), 3960, 480, 1455, 375);
    setDesignFont(m_Label7, uiFont(12));
    m_Label8 = label(m_Frame2, "Label8", QString(), 3960, 2280, 1455, 375);
    setDesignFont(m_Label8, uiFont(12));
    // The two columns are paired by index: i = 1 gives the grey reference box Text10 at top 1440
    // and the editable box Text14 at top 3000.
    for (int i = 0; i < 3; ++i) {
        m_masterLines[std::size_t(i)] =
            box(m_Frame2, QStringLiteral("Text%1").arg(9 + i), 120, 1200 + 240 * i, 8775, 285, true);
        setDesignFont(m_masterLines[std::size_t(i)], uiFont(9.75));
        m_lines[std::size_t(i)] =
            box(m_Frame2, QStringLiteral("Text%1").arg(13 + i), 120, 2760 + 240 * i, 8775, 285, false);
        setDesignFont(m_lines[std::size_t(i)], uiFont(9.75));
    }
    m_Text17 = box(m_Frame2, QStringLiteral("Text17"), 1680, 4320, 615, 285, true);
    m_Text17->setAlignment(Qt::AlignRight);
    m_HScroll2 = scrollBar(m_Frame2, "HScroll2", Qt::Horizontal, 2520, 4320, 4455, 255);
}

// The price conversion.
void MaintenanceWindow::buildPriceConversion(QWidget* canvas)
{
    m_Frame1 = frame(canvas, "Frame1", QStringLiteral("Items, Prices"), 720, 840, 8175, 4935);
    m_Label5 = label(m_Frame1, "Label5", QStringLiteral("USA Dollars $"), 840, 360, 1095, 255);
    m_Label6 = label(m_Frame1, "Label6", QString(), 2160, 360, 1095, 255);
    // Five table rows 360 apart. Text7 is always grey. Text8 is grey except at k = 2, so only the
    // middle row, Text8_2, can be typed into.
    for (int k = 0; k < 5; ++k) {
        const double top = 720 + 360 * k;
        m_Text7[std::size_t(k)] = box(m_Frame1, QStringLiteral("Text7_%1").arg(k), 840, top, 1095, 285, true);
        m_Text8[std::size_t(k)] =
            box(m_Frame1, QStringLiteral("Text8_%1").arg(k), 2160, top, 1095, 285, k != 2);
        setDesignFont(m_Text7[std::size_t(k)], courierFont());
        setDesignFont(m_Text8[std::size_t(k)], courierFont());
    }
    m_VScroll1 = scrollBar(m_Frame1, "VScroll1", Qt::Vertical, 3600, 720, 255, 1695);
    // These labels keep no pointer; the frame owns them and render() never changes them.
    label(m_Frame1, "Label9", QStringLiteral("USA Dollars $"), 840, 2640, 1095, 255);
    label(m_Frame1, "Label10", QStringLiteral("Multiply By"), 600, 2880, 1455, 255);
    m_Text12 = box(m_Frame1, QStringLiteral("Text12"), 840, 3120, 975, 285, false);
    label(m_Frame1, "Label11", QStringLiteral("to give"), 720, 3480, 1095, 255);
    m_Label12 = label(m_Frame1, "Label12", QString(), 840, 3720, 975, 255);
    m_Command9 = named(new QPushButton(QStringLiteral("Enter Exchange Rate"), m_Frame1), "Command9");
    placeTwips(m_Command9, 2400, 3120, 1815, 375);
    m_Command7 = named(new QPushButton(QStringLiteral("UPDATE"), m_Frame1), "Command7");
    placeTwips(m_Command7, 240, 4080, 1815, 375);
    m_Command8 = named(new QPushButton(QStringLiteral("CANCEL"), m_Frame1), "Command8");
    placeTwips(m_Command8, 2400, 4080, 1815, 375);

    m_Text16 = named(new QPlainTextEdit(m_Frame1), "Text16");
    placeTwips(m_Text16, 5160, 240, 2535, 4215);
    m_Text16->setReadOnly(true);
    m_Text16->setFrameShape(QFrame::NoFrame);
    m_Text16->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_Text16->document()->setDocumentMargin(0);
    // PriceInstructions is read as Latin-1 bytes and flowed, so the read-only box wraps the
    // paragraphs at its own width.
    m_Text16->setPlainText(flowedInstructions(QString::fromLatin1(PriceInstructions)));
    setColours(m_Text16, Grey);

    // Below the instructions, in the price conversion only.
    m_cmdImportPrices = named(new QPushButton(m_Frame1), "cmdImportPrices");
    placeTwips(m_cmdImportPrices, 5160, 4545, 2535, 330);

    auto* line = named(new QFrame(m_Frame1), "Line1");
    placeTwips(line, 4680 - 30, 240, 75, 4560 - 240); // five pixels wide, about x 4680
    setColours(line, Qt::yellow);

    // The step numbers, each beside its control and beside its paragraph.
    const struct
    {
        int index;
        const char* text;
        double left, top;
    } steps[] = {
        {0, "1", 3360, 1455}, {1, "1", 4920, 600},   {2, "2", 600, 3120}, {3, "2", 4920, 1200},
        {4, "3", 2400, 2880}, {5, "3", 4920, 1800},  {6, "4", 240, 3840}, {7, "4", 4920, 2400},
        {8, "5", 2400, 3840}, {10, "5", 4920, 4080},
    };
    for (const auto& s : steps) {
        const QByteArray name = "Label13_" + QByteArray::number(s.index);
        auto* l = label(m_Frame1, name.constData(), QString::fromLatin1(s.text), s.left, s.top, 135, 255);
        setDesignFont(l, designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        setColours(l, Qt::yellow);
    }
}

// Every click, keystroke and scroll is one call of the core.
void MaintenanceWindow::connectControls()
{
    // Each top-row button maps to one core call, wrapped in act() so the window repaints
    // afterwards.
    connect(m_top[0], &QPushButton::clicked, this, [this] { act([this] { m_core.selectLanguage(); }); });
    connect(m_top[1], &QPushButton::clicked, this, [this] { act([this] { m_core.editLanguage(); }); });
    connect(m_top[2], &QPushButton::clicked, this, [this] { act([this] { m_core.createNewLanguage(); }); });
    connect(m_top[3], &QPushButton::clicked, this, [this] { act([this] { m_core.back(); }); });
    // The cast holds because buildTopRow created m_List1 as a LanguageListBox.
    connect(static_cast<LanguageListBox*>(m_List1), &LanguageListBox::chosen, this,
            [this](int row) { act([this, row] { m_core.chooseLanguage(row); }); });
    // The core numbers the options from 1, so Option1 (i = 0) calls clickOption(1).
    for (int i = 0; i < 5; ++i)
        connect(m_options[std::size_t(i)], &QRadioButton::clicked, this,
                [this, i] { act([this, i] { m_core.clickOption(i + 1); }); });

    // textEdited fires only on user edits and not on render()'s setText, so typing reaches the
    // core and repainting does not echo back.
    connect(m_Text2, &QLineEdit::textEdited, this, [this](const QString& text) {
        act([this, text] { m_core.textEditor().typeTranslation(text); });
    });
    connect(m_Text5, &QLineEdit::textEdited, this,
            [this](const QString& text) { act([this, text] { m_core.textEditor().typePrice(text); }); });
    connect(m_Command5, &QPushButton::clicked, this,
            [this] { act([this] { m_core.textEditor().previous(); }); });
    connect(m_Command6, &QPushButton::clicked, this, [this] { act([this] { m_core.textEditor().next(); }); });
    connect(m_HScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { act([this, value] { m_core.textEditor().moveRecordScroll(value); }); });

    for (int i = 0; i < 3; ++i)
        connect(m_lines[std::size_t(i)], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            act([this, i, text] { m_core.descriptionEditor().typeLine(i, text); });
        });
    connect(m_HScroll2, &QScrollBar::valueChanged, this,
            [this](int value) { act([this, value] { m_core.descriptionEditor().moveBlockScroll(value); }); });

    // Only the middle row is connected, since it is the only editable Text8 box.
    connect(m_Text8[2], &QLineEdit::textEdited, this, [this](const QString& text) {
        act([this, text] { m_core.priceConversion().typeConvertedPrice(text); });
    });
    connect(m_Text12, &QLineEdit::textEdited, this,
            [this](const QString& text) { act([this, text] { m_core.priceConversion().typeRate(text); }); });
    connect(m_VScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { act([this, value] { m_core.priceConversion().moveTableScroll(value); }); });
    connect(m_Command9, &QPushButton::clicked, this,
            [this] { act([this] { m_core.priceConversion().enterExchangeRate(); }); });
    connect(m_Command7, &QPushButton::clicked, this, [this] { act([this] { m_core.updatePrices(); }); });
    connect(m_Command8, &QPushButton::clicked, this, [this] { act([this] { m_core.cancelPrices(); }); });
    // This bypasses act(). The import dialog runs on its own, and this window repaints when that
    // dialog finishes.
    connect(m_cmdImportPrices, &QPushButton::clicked, this, [this] { importPrices(); });
}

void MaintenanceWindow::importPrices()
{
    // When the core returns no import, no dialog opens and nothing is repainted.
    std::unique_ptr<PriceImport> import = m_core.importPrices(m_settings);
    if (!import)
        return;
    // The dialog takes ownership of the import and is deleted when it closes. show() returns at
    // once; the dialog's own setModal(true) blocks input to this window.
    auto* dialog = new PriceImportDialog(std::move(import), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // What Apply and Undo changed shows once the import's window is closed.
    connect(dialog, &QDialog::finished, this, [this] { render(); });
    dialog->show();
}

void MaintenanceWindow::openModal()
{
    // The window appears through render(), which applies the view's visible flag after the core
    // has opened.
    act([this] { m_core.open(); });
}

void MaintenanceWindow::retranslate()
{
    // The text goes through tr(), so changeEvent can refresh it when the program's language
    // changes.
    m_cmdImportPrices->setText(tr("Import Price List…"));
}

void MaintenanceWindow::changeEvent(QEvent* event)
{
    // LanguageChange arrives after a translator is installed or removed. The base class still
    // handles every event type.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void MaintenanceWindow::reject()
{
    // QDialog::reject is not called. The core decides what closing means, and render() hides the
    // window only if the view's visible flag turns false.
    act([this] { m_core.closeBox(); });
}

void MaintenanceWindow::renderCaptions()
{
    showCaptions(this, m_core.captions().entries());
}

void MaintenanceWindow::render()
{
    // Held true for the whole pass so act() ignores signals the updates below trigger.
    m_rendering = true;
    const MaintenanceView& v = m_core.view();

    for (QPushButton* button : m_top)
        button->setEnabled(v.topRowEnabled);

    const LanguageListView& list = m_core.languages().view();
    // The core's fill counter, not a change in the entries, decides when the list is cleared. A
    // refill with the same entries therefore still drops the current entry.
    if (list.fills != m_listFills) {
        // "Select Language" empties the list and fills it again: no entry is current.
        m_listFills = list.fills;
        m_List1->clear();
    }
    setEntries(m_List1, list.List1);
    m_List1->setVisible(list.List1Visible);

    m_Frame4->setVisible(v.Frame4Visible);
    for (int i = 0; i < 5; ++i) {
        QRadioButton* option = m_options[std::size_t(i)];
        option->setVisible(v.optionVisible[std::size_t(i)]);
        // Exclusive option buttons cannot all be turned off while exclusive.
        option->setAutoExclusive(false);
        option->setChecked(v.optionValue[std::size_t(i)]);
        option->setAutoExclusive(true);
    }

    const TextEditorView& t = m_core.textEditor().view();
    m_Frame3->setVisible(t.Frame3Visible);
    m_Label1->setText(t.Label1);
    m_Label1->setVisible(t.Label1Visible);
    setText(m_Text1, t.Text1);
    m_Text1->setVisible(t.Text1Visible);
    m_Label2->setText(t.Label2);
    m_Label2->setVisible(t.Label2Visible);
    setText(m_Text2, t.Text2);
    m_Text2->setVisible(t.Text2Visible);
    m_Text2->setEnabled(t.Text2Enabled);
    setText(m_Text3, t.Text3);
    m_Text3->setVisible(t.Text3Visible);
    m_Command5->setVisible(t.Command5Visible);
    m_Command6->setVisible(t.Command6Visible);
    setBar(m_HScroll1, t.HScroll1);
    setText(m_Text6, t.Text6);
    m_Text6->setVisible(t.Text6Visible);
    m_Label3->setVisible(t.Label3Visible);
    setText(m_Text4, t.Text4);
    m_Text4->setVisible(t.Text4Visible);
    m_Label4->setVisible(t.Label4Visible);
    setText(m_Text5, t.Text5);
    m_Text5->setVisible(t.Text5Visible);
    m_Text5->setEnabled(t.Text5Enabled);
    // The price conversion view is read here because List2 lives in the text editor's frame.
    const PriceConversionView& p = m_core.priceConversion().view();
    setEntries(m_List2, p.List2);

    const DescriptionEditorView& d = m_core.descriptionEditor().view();
    m_Frame2->setVisible(d.Frame2Visible);
    m_Label8->setText(d.Label8);
    for (int i = 0; i < 3; ++i) {
        setText(m_masterLines[std::size_t(i)], d.masterLines[std::size_t(i)]);
        setText(m_lines[std::size_t(i)], d.lines[std::size_t(i)]);
        m_lines[std::size_t(i)]->setEnabled(d.linesEnabled);
    }
    setText(m_Text17, d.Text17);
    setBar(m_HScroll2, d.HScroll2);

    m_Frame1->setVisible(p.Frame1Visible);
    m_Label5->setVisible(p.Label5Visible);
    m_Label6->setVisible(p.Label6Visible);
    for (int k = 0; k < 5; ++k) {
        const auto row = std::size_t(k);
        setText(m_Text7[row], p.Text7[row]);
        m_Text7[row]->setVisible(p.Text7Visible[row]);
        setText(m_Text8[row], p.Text8[row]);
        m_Text8[row]->setVisible(p.Text8Visible[row]);
    }
    setBar(m_VScroll1, p.VScroll1);
    setText(m_Text12, p.Text12);
    m_Text12->setVisible(p.Text12Visible);
    m_Command7->setVisible(p.Command7Visible);
    m_Command8->setVisible(p.Command8Visible);
    m_Command9->setVisible(p.Command9Visible);
    m_cmdImportPrices->setVisible(p.cmdImportPricesVisible);

    if (v.hourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();

    // A false visible flag hides the dialog, which also ends the modal display.
    setVisible(v.visible);
    // Focus moves to the middle price box only when the core's focus value has changed and the box
    // is on screen. If the box is hidden, m_focusShown stays the same, so a later render applies
    // the focus once the box shows.
    if (p.middleRowFocus != m_focusShown && v.visible && m_Text8[2]->isVisible()) {
        m_focusShown = p.middleRowFocus;
        m_Text8[2]->setFocus();
    }
    m_rendering = false;
}

} // namespace vantora

#include "MaintenanceWindow.moc"
