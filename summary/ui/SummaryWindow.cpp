/*
 * Builds the summary window on a fixed design area measured in twips and keeps it in step with the
 * Summary. Each change of the page or of the captions calls render() or renderCaptions(), which
 * write the page's lists, labels, boxes and visibility into the widgets. Input goes the other way:
 * typed quantities and references pass to the Summary, which then signals a change. The window
 * does not change its own copy. The Print button prints to m_printer under a banner while the
 * window is disabled. Back and the close box both call the summary's back(), which hides the
 * window through render().
 */
#include "summary/ui/SummaryWindow.h"

#include "help/HelpMenu.h"
#include "platform/Dialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesignArea.h"
#include "platform/ui/Logo.h"
#include "platform/ui/Twips.h"
#include "summary/Summary.h"
#include "summary/SummaryPage.h"
#include "summary/ui/QuotePrintMenu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vantora {

namespace {

// Rows of the page are 200 twips apart.
constexpr int RowPitch = 200;

// Every fixed text on the page is made here: a named label placed in twips, left aligned and
// vertically centred unless told otherwise.
QLabel* label(QWidget* parent, const QString& name, double x, double y, double w, double h,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = named(new QLabel(parent), name);
    placeTwips(l, x, y, w, h);
    l->setAlignment(alignment);
    return l;
}

// A list box of the page: monospaced, one entry a row of the page, no border or
// scroll bars, so that its entries stand beside the row labels and boxes.
QListWidget* pageList(QWidget* parent, const char* name, double x, double y, double w, double h)
{
    auto* list = named(new QListWidget(parent), QString::fromLatin1(name));
    placeTwips(list, x, y, w, h);
    setDesignFont(list, courierFont());
    setRowHeightTwips(list, RowPitch);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    return list;
}

} // namespace

SummaryWindow::SummaryWindow(Summary& summary, const DealerPanel& dealerPanel, Dialogs& dialogs,
                             SettingsStore& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), m_summary(summary), m_dealerPanel(dealerPanel), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmSGDE1"));
    setWindowIcon(programIcon());
    // The design area is 9720 × 6600 twips, and every placeTwips() below is measured inside it.
    m_area = DesignArea::fill(*this, QSizeF(9720, 6600));
    build();
    // QuotePrintMenu passes the window to QObject as its parent, so the window owns this object
    // and the pointer need not be kept.
    new QuotePrintMenu(*this, m_summary, m_dealerPanel, m_dialogs,
                       settings); // File: print preview, print dialog, PDF
    retranslate();
    resize(sizeHint());
    setWindowState(Qt::WindowMaximized);
    // Captions and page content have separate signals, so a caption change redraws only the
    // captions.
    connect(&m_summary.captions(), &Captions::changed, this, &SummaryWindow::renderCaptions);
    connect(&m_summary, &Summary::changed, this, &SummaryWindow::render);
    // The first drawing happens here because neither signal has fired yet. render() also shows the
    // window if the page is already marked visible.
    renderCaptions();
    render();
}

void SummaryWindow::retranslate()
{
    setWindowTitle(tr("VANTORA INC.   /    Summary Page"));
    m_txtReference->setPlaceholderText(tr("Customer reference"));
}

void SummaryWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SummaryWindow::build()
{
    QWidget* page = m_area->canvas();
    buildHeader(page);
    buildFirstOption(page);
    buildLowerBlock(page);
    buildButtons(page);
}

void SummaryWindow::buildHeader(QWidget* page)
{
    m_Label29 = label(page, QStringLiteral("Label29"), 120, 120, 1035, 255);
    m_Label1 = label(page, QStringLiteral("Label1"), 1200, 120, 4455, 255, Qt::AlignCenter);
    m_Label40 = label(page, QStringLiteral("Label40"), 1200, 420, 4455, 255, Qt::AlignCenter);
    for (QLabel* title : {m_Label1, m_Label40})
        setColours(title, Qt::cyan, Qt::red);
    // Label2 to Label4 are the three header rows at y 720, 960 and 1200, filled from headers[0..2]
    // in render().
    QLabel** headers[] = {&m_Label2, &m_Label3, &m_Label4};
    for (int i = 0; i < 3; ++i)
        *headers[i] = label(page, QStringLiteral("Label%1").arg(2 + i), 1200, 720 + 240 * i, 4455, 240);
    placeTwips(named(new LogoView(page), QStringLiteral("Picture1")), 7200, 0, 2175, 615);
    // The customer reference, below the logo and above "Tab - to change".
    m_txtReference = named(new QLineEdit(page), QStringLiteral("txtReference"));
    placeTwips(m_txtReference, 6660, 660, 2715, 285);
    m_txtReference->setMaxLength(60);
    // textEdited fires for the user's typing only, not for setText(), so the text render() writes
    // back does not come round again as an edit.
    connect(m_txtReference, &QLineEdit::textEdited, this, [this](const QString& text) {
        // A text the summary refuses (a control character) is taken back.
        if (!m_summary.setReference(text))
            render();
    });
    m_Label28 = label(page, QStringLiteral("Label28"), 6660, 960, 2790, 240);
    label(page, QStringLiteral("Label5"), 6720, 1200, 840, 240)->setText(QStringLiteral("Each"));
    m_Label6 = label(page, QStringLiteral("Label6"), 7560, 1200, 735, 240);
    m_Label7 = label(page, QStringLiteral("Label7"), 8400, 1200, 975, 240);
}

void SummaryWindow::buildFirstOption(QWidget* page)
{
    // Row k sits at y = 1560 + 200k, so row 8 (k = 7) starts at 2960 and the eight rows end at
    // 3160, just above the totals at 3240.
    for (int k = 0; k < 8; ++k) {
        const double y = 1560 + RowPitch * k;
        label(page, QStringLiteral("LineNumber_%1").arg(k + 1), 0, y, 360, RowPitch)
            ->setText(QStringLiteral("%1>").arg(k + 1));
        m_Label50[std::size_t(k)] = label(page, QStringLiteral("Label50_%1").arg(k), 360, y, 6135, RowPitch);
        auto* box = named(new QLineEdit(page), QString::fromLatin1(quantityBoxName(k)));
        placeTwips(box, 7800, y, 435, RowPitch);
        box->setFrame(false);
        setDesignFont(box, courierFont());
        box->setTextMargins(0, 0, 0, 0);
        m_quantity[std::size_t(k)] = box;
        // Each box reports its own row index. The box's text is then set from the page model in
        // render(), not left as typed.
        connect(box, &QLineEdit::textEdited, this,
                [this, k](const QString& text) { m_summary.setQuantityText(k, text); });
    }
    // List1 and List3 hold the first option's descriptions and quantities. Unlike the price lists,
    // they are not made through pageList().
    m_List1 = hiddenList(page, "List1");
    m_List2 = pageList(page, "List2", 6660, 1560, 1095, 8 * RowPitch);
    m_List3 = hiddenList(page, "List3");
    m_List4 = pageList(page, "List4", 8250, 1560, 1215, 8 * RowPitch);
    m_Label18 =
        label(page, QStringLiteral("Label18"), 6360, 3240, 1680, 240, Qt::AlignRight | Qt::AlignVCenter);
    m_Label26 =
        label(page, QStringLiteral("Label26"), 8070, 3240, 1290, 240, Qt::AlignRight | Qt::AlignVCenter);
    setDesignFont(m_Label26, courierFont());
}

void SummaryWindow::buildLowerBlock(QWidget* page)
{
    // Lower block: the captions of the lines and the second purchase option.
    for (int k = 0; k < 8; ++k) {
        // The captions start at 3360, so the second option's rows at 3600 + 200i sit beside
        // captions 2 to 5. The second option's totals sit at 4440.
        const double y = 3360 + RowPitch * k;
        label(page, QStringLiteral("CaptionNumber_%1").arg(k + 1), 0, y, 240, RowPitch)
            ->setText(QStringLiteral("%1>").arg(k + 1));
        m_captions[std::size_t(k)] =
            label(page, QString::fromLatin1(lineCaptionName(k)), 240, y, 1680, RowPitch, Qt::AlignCenter);
    }
    m_Label8 = label(page, QStringLiteral("Label8"), 1920, 3360, 4455, 240);
    for (int i = 0; i < 4; ++i)
        m_Label51[std::size_t(i)] =
            label(page, QStringLiteral("Label51_%1").arg(i), 2040, 3600 + RowPitch * i, 4455, RowPitch);
    m_List6 = hiddenList(page, "List6");
    m_List7 = pageList(page, "List7", 6660, 3600, 1095, 4 * RowPitch);
    m_List8 = pageList(page, "List8", 7800, 3600, 480, 4 * RowPitch);
    m_List9 = pageList(page, "List9", 8280, 3600, 1215, 4 * RowPitch);
    m_Label25 =
        label(page, QStringLiteral("Label25"), 6360, 4440, 1680, 240, Qt::AlignRight | Qt::AlignVCenter);
    m_Label27 =
        label(page, QStringLiteral("Label27"), 8100, 4440, 1290, 240, Qt::AlignRight | Qt::AlignVCenter);
    setDesignFont(m_Label27, courierFont());
    m_Label9 = label(page, QStringLiteral("Label9"), 1920, 4680, 4935, 255);
    setColours(m_Label9, QColor(), Qt::red);
    for (int row = 0; row < 4; ++row) {
        const double y = 5040 + 240 * row;
        // Row r fills m_kit[2r] and m_kit[2r + 1] from Label(10 + 2r) and Label(11 + 2r). For
        // example, row 3 at y = 5760 uses Label16 and Label17.
        m_kit[std::size_t(2 * row)] =
            label(page, QStringLiteral("Label%1").arg(10 + 2 * row), 1920, y, 1095, 240);
        m_kit[std::size_t(2 * row + 1)] =
            label(page, QStringLiteral("Label%1").arg(11 + 2 * row), 3120, y, 3375, 240);
    }
}

// The buttons, the banner shown while the page prints, the order Tab walks
// and what clicks do.
void SummaryWindow::buildButtons(QWidget* page)
{
    m_Command2 = named(new QPushButton(page), QStringLiteral("Command2"));
    placeTwips(m_Command2, 7800, 5160, 1215, 375);
    m_Command3 = named(new QPushButton(page), QStringLiteral("Command3"));
    placeTwips(m_Command3, 7800, 5760, 1215, 375);

    // The banner lies over the first option's rows from y 2160, and showPrintingBanner() raises it
    // above them.
    m_Text8 = named(new QLineEdit(page), QStringLiteral("Text8"));
    placeTwips(m_Text8, 2040, 2160, 4455, 495);
    m_Text8->setReadOnly(true);
    m_Text8->setAlignment(Qt::AlignCenter);
    m_Text8->setFocusPolicy(Qt::NoFocus);
    setColours(m_Text8, Qt::yellow);
    m_Text8->hide();

    // "Tab - to change": Tab walks the quantity boxes, then the buttons.
    for (int k = 0; k + 1 < 8; ++k)
        setTabOrder(m_quantity[std::size_t(k)], m_quantity[std::size_t(k + 1)]);
    setTabOrder(m_quantity[7], m_Command2);
    setTabOrder(m_Command2, m_Command3);
    setTabOrder(m_Command3, m_txtReference);

    // printRequested is emitted before print() runs and whether or not a printer is set.
    connect(m_Command2, &QPushButton::clicked, this, [this] {
        emit printRequested();
        print();
    });
    connect(m_Command3, &QPushButton::clicked, this, [this] { m_summary.back(); });
}

void SummaryWindow::renderCaptions()
{
    showCaptions(this, m_summary.captions().entries());
}

void SummaryWindow::print()
{
    // With no printer set, clicking Print shows no banner and no message.
    if (!m_printer)
        return;
    showPrintingBanner(true);
    setEnabled(false); // the window takes no input while it prints
    // Pending events are handled once, so that the banner and the disabled window can be drawn
    // before the print call blocks.
    QCoreApplication::processEvents();
    const PrintResult result = m_summary.print(m_dealerPanel.lines(), *m_printer);
    setEnabled(true);
    showPrintingBanner(false);
    if (!result.printed)
        m_dialogs.message(tr("The summary page was not printed.\n\n%1").arg(result.error), tr("Print"),
                          MessageIcon::Warning);
}

void SummaryWindow::showPrintingBanner(bool shown)
{
    m_Text8->setVisible(shown);
    if (shown)
        m_Text8->raise();
}

// Every widget is rewritten from the Summary's page on each change, so the page model is the only
// state the window shows.
void SummaryWindow::render()
{
    const SummaryPage& p = m_summary.page();
    setEntries(m_List1, p.first.descriptions);
    setEntries(m_List2, p.first.eachPrices);
    setEntries(m_List3, p.first.quantities);
    setEntries(m_List4, p.first.extendedPrices);
    setEntries(m_List6, p.second.descriptions);
    setEntries(m_List7, p.second.eachPrices);
    setEntries(m_List8, p.second.quantities);
    setEntries(m_List9, p.second.extendedPrices);

    for (std::size_t k = 0; k < m_quantity.size(); ++k) {
        QLineEdit* box = m_quantity[k];
        const QuantityBox& model = p.quantityBoxes[k];
        // The blocker keeps the box's signals quiet while the model's text and caret are written
        // in. Comparing the text first leaves the box untouched when it already shows the model's
        // text, and the caret is then placed at the model's position.
        const QSignalBlocker blocker(box);
        if (box->text() != model.text)
            box->setText(model.text);
        box->setCursorPosition(model.caret);
        box->setVisible(model.visible);
        m_captions[k]->setText(p.lineCaptions[k]);
        m_Label50[k]->setText(p.descriptionLabels[k]);
    }
    if (m_txtReference->text() != p.reference) {
        const QSignalBlocker blocker(m_txtReference);
        m_txtReference->setText(p.reference);
    }
    m_Label2->setText(p.headers[0]);
    m_Label3->setText(p.headers[1]);
    m_Label4->setText(p.headers[2]);
    m_Label26->setText(p.firstTotal);
    m_Label27->setText(p.secondTotal);
    m_Label29->setText(p.terminalCode);
    m_Label29->setVisible(p.terminalCodeVisible);
    for (std::size_t i = 0; i < m_Label51.size(); ++i)
        m_Label51[i]->setText(p.secondDescriptionLabels[i]);
    for (std::size_t i = 0; i < m_kit.size(); ++i)
        m_kit[i]->setText(p.kitLabels[i]);

    // The second-option lists, totals, kit labels and description labels all follow
    // secondOptionVisible. List6 has its own flag.
    QWidget* secondOption[] = {m_List7, m_List8, m_List9, m_Label8, m_Label9, m_Label25, m_Label27};
    for (QWidget* w : secondOption)
        w->setVisible(p.secondOptionVisible);
    for (QLabel* l : m_kit)
        l->setVisible(p.secondOptionVisible);
    for (QLabel* l : m_Label51)
        l->setVisible(p.secondOptionVisible);
    m_List6->setVisible(p.secondDescriptionsVisible);

    // The window is shown, raised and activated only when it goes from hidden to visible, so later
    // changes on an open page do not take focus back.
    if (p.visible && !isVisible()) {
        show();
        raise();
        activateWindow();
    } else if (!p.visible && isVisible()) {
        hide();
    }
}

// Summary's back() changes the page, and render() hides the window in answer. Accepting the event
// is consistent with that.
void SummaryWindow::closeEvent(QCloseEvent* event)
{
    // The close box does what "Back" does: the window is hidden, not destroyed,
    // and keeps its captions for the next page.
    m_summary.back();
    event->accept();
}

} // namespace vantora
