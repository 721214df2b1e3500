/*
 * Runs a price import in a modal dialog. It offers the file and its format choices, a table of the
 * import's rows, a summary line, and buttons to accept, reject, apply or undo. The dialog owns the
 * PriceImport and takes all state from it. Each control makes one call through act(), which then
 * runs render() to copy the import's state back into every control, with m_rendering dropping the
 * signals that copying raises. PriceImportModel presents the rows the import currently shows and
 * passes check box changes to the import. Once prices are applied or a report exists, the report
 * text replaces the table and the format controls lock.
 */
#include "maintenance/ui/PriceImportDialog.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DesignArea.h"
#include "platform/ui/Twips.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace vantora {

// The rows on show of the import, one column for each of their parts; the
// first column's check box accepts a row.
class PriceImportModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // ColumnCount follows the seven columns and gives their number; the section indexes of the
    // header match these values.
    enum Column { Write, PartCode, Text, PriceNow, NewPrice, Change, Flags, ColumnCount };

    explicit PriceImportModel(PriceImport& import, QObject* parent)
        : QAbstractTableModel(parent), m_import(import)
    {
    }

    // Shows the rows on show now: afresh when other rows are on show or in
    // another order, in place otherwise, so that the table keeps its place.
    void refresh()
    {
        // Comparing the whole index list catches both a change of filter and a change of order.
        // When neither changed, every cell is refreshed in place: with 12 rows, from index(0, 0)
        // to index(11, 6).
        if (m_import.shownRows() != m_shown) {
            beginResetModel();
            m_shown = m_import.shownRows();
            endResetModel();
        } else if (!m_shown.empty()) {
            emit dataChanged(index(0, 0), index(int(m_shown.size()) - 1, ColumnCount - 1));
        }
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat table: only the invisible root has children.
        return parent.isValid() ? 0 : int(m_shown.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        switch (section) {
        case Write:
            return tr("Write");
        case PartCode:
            return tr("Part code");
        case Text:
            return tr("Item");
        case PriceNow:
            return tr("Price now");
        case NewPrice:
            return tr("New price");
        case Change:
            return tr("Change");
        case Flags:
            return tr("Flags");
        }
        return QVariant();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // A stale index, for example one from before a reset, yields no row and so no data in any
        // role.
        const PriceImportRow* row = rowAt(index);
        if (!row)
            return QVariant();
        // A row that cannot be written returns no check state, so the view draws no check box for
        // it.
        if (role == Qt::CheckStateRole && index.column() == Write)
            return row->writable() ? QVariant(row->accepted ? Qt::Checked : Qt::Unchecked) : QVariant();
        // Every column from PriceNow through Change is right-aligned.
        if (role == Qt::TextAlignmentRole && index.column() >= PriceNow && index.column() <= Change)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return QVariant();
        switch (index.column()) {
        case PartCode:
            return row->partCode;
        case Text:
            return row->text;
        case PriceNow:
            // A row whose item is 0 shows no current price.
            return row->item == 0 ? QString() : row->priceNow.trimmed();
        case NewPrice:
            // When no new price has been set, the price read from the file is shown instead.
            return row->newPrice.isEmpty() ? row->filePrice : row->newPrice.trimmed();
        case Change:
            return m_import.changeText(*row);
        case Flags:
            return PriceImport::flagTexts(row->flags);
        }
        return QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        const PriceImportRow* row = rowAt(index);
        // Once the import is applied, no box can be toggled any more, although the check marks
        // still show.
        if (row && index.column() == Write && row->writable() && !m_import.applied())
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::CheckStateRole || index.column() != Write || !rowAt(index))
            return false;
        // m_shown maps the table row to the import's row index, so toggling table row 0 may change
        // import row 7.
        m_import.setAccepted(m_shown[std::size_t(index.row())], value.value<Qt::CheckState>() == Qt::Checked);
        emit dataChanged(index, index);
        // The dialog repaints on this signal, which updates the summary counts and the Apply
        // button.
        emit acceptedChanged();
        return true;
    }

signals:
    void acceptedChanged();

private:
    const PriceImportRow* rowAt(const QModelIndex& index) const
    {
        // The first check keeps the table row within the shown list. The second keeps the import
        // row within the import's rows in case the two have drifted apart.
        if (!index.isValid() || index.row() < 0 || std::size_t(index.row()) >= m_shown.size())
            return nullptr;
        const auto row = std::size_t(m_shown[std::size_t(index.row())]);
        return row < m_import.rows().size() ? &m_import.rows()[row] : nullptr;
    }

    PriceImport& m_import;
    std::vector<int> m_shown;
};

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
              double height)
{
    auto* l = named(new QLabel(text, parent), name);
    placeTwips(l, left, top, width, height);
    return l;
}

QComboBox* comboBox(QWidget* parent, const char* name, double left, double top, double width)
{
    auto* c = named(new QComboBox(parent), name);
    placeTwips(c, left, top, width, 315);
    return c;
}

// Auto-default is off, so Enter pressed in a box does not click a button.
QPushButton* button(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width)
{
    auto* b = named(new QPushButton(text, parent), name);
    placeTwips(b, left, top, width, 375);
    b->setAutoDefault(false);
    return b;
}

// Puts the entries into a combo box, the one that was detected marked so, and
// selects the current one.
template <class T>
void setChoices(QComboBox* box, const QList<std::pair<QString, T>>& entries, const T& current,
                const T& detected)
{
    QStringList texts;
    for (const auto& [text, value] : entries)
        texts << (value == detected ? PriceImportDialog::tr("%1 (detected)").arg(text) : text);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    // The box is refilled only when its texts differ, so an open list keeps its entries across
    // repaints.
    if (shown != texts) {
        box->clear();
        box->addItems(texts);
    }
    // The index of the entry equal to current is selected. If none matches, the box keeps the
    // index it already had.
    for (int i = 0; i < int(entries.size()); ++i) {
        if (entries[i].second == current)
            box->setCurrentIndex(i);
    }
}

// chooseFormat reads these lists by index, so the order here must be the same as the order shown
// in the boxes.
QList<std::pair<QString, char>> separators()
{
    return {{PriceImportDialog::tr("Comma ,"), ','},
            {PriceImportDialog::tr("Semicolon ;"), ';'},
            {PriceImportDialog::tr("Tab"), '\t'}};
}

QList<std::pair<QString, char>> quotes()
{
    return {{PriceImportDialog::tr("Double quotes \""), '"'},
            {PriceImportDialog::tr("Single quotes '"), '\''},
            {PriceImportDialog::tr("None"), char(0)}};
}

// Only the last entry's text depends on codePage; the values, and the order chooseFormat reads,
// never change.
QList<std::pair<QString, PriceListFormat::Encoding>> encodings(const QString& codePage)
{
    using E = PriceListFormat::Encoding;
    return {{PriceImportDialog::tr("UTF-8 with byte order mark"), E::Utf8WithBom},
            {PriceImportDialog::tr("UTF-8"), E::Utf8},
            {PriceImportDialog::tr("%1 (the catalogue's)").arg(codePage), E::CodePage}};
}

QList<std::pair<QString, QChar>> decimals()
{
    return {{PriceImportDialog::tr("Point ."), QLatin1Char('.')},
            {PriceImportDialog::tr("Comma ,"), QLatin1Char(',')}};
}

// The activated handler casts the index to PriceImport::Show, and render() casts back, so this
// order must follow that enum.
QStringList showChoices()
{
    return {PriceImportDialog::tr("All rows"),
            PriceImportDialog::tr("Prices to write"),
            PriceImportDialog::tr("Part codes not in the catalogue"),
            PriceImportDialog::tr("Items not in the price list"),
            PriceImportDialog::tr("Different prices for one item"),
            PriceImportDialog::tr("Prices that cannot be read"),
            PriceImportDialog::tr("Prices that do not fit the price field"),
            PriceImportDialog::tr("Items without a price in the English master"),
            PriceImportDialog::tr("Changes beyond \u00b1"
                                  "30 %")};
}

} // namespace

// render() runs after build() so the first display already reflects the import's file and format.
PriceImportDialog::PriceImportDialog(std::unique_ptr<PriceImport> import, QWidget* parent)
    : QDialog(parent), m_import(std::move(import))
{
    setObjectName(QStringLiteral("frmImportPrices"));
    setWindowTitle(tr("Import Price List"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    m_area = DesignArea::fill(*this, QSizeF(10800, 7020));
    build();
    resize(sizeHint());
    render();
}

PriceImportDialog::~PriceImportDialog() = default;

template <class Call> void PriceImportDialog::act(Call call)
{
    if (m_rendering)
        return;
    call();
    render();
}

void PriceImportDialog::build()
{
    QWidget* canvas = m_area->canvas();
    label(canvas, "lblFile", tr("Price list:"), 120, 165, 1095, 255);
    m_file = named(new QLineEdit(canvas), "txtFile");
    placeTwips(m_file, 1260, 120, 7320, 285);
    m_file->setReadOnly(true);
    m_chooseFile = button(canvas, "cmdChooseFile", tr("Choose File…"), 8700, 75, 1935);

    label(canvas, "lblSeparator", tr("Separator:"), 120, 645, 975, 255);
    m_separator = comboBox(canvas, "cboSeparator", 1140, 600, 2055);
    label(canvas, "lblQuote", tr("Quoting:"), 3360, 645, 855, 255);
    m_quote = comboBox(canvas, "cboQuote", 4260, 600, 2655);
    label(canvas, "lblDecimal", tr("Decimal separator:"), 7080, 645, 1455, 255);
    m_decimal = comboBox(canvas, "cboDecimal", 8580, 600, 2055);

    label(canvas, "lblEncoding", tr("Encoding:"), 120, 1065, 975, 255);
    m_encoding = comboBox(canvas, "cboEncoding", 1140, 1020, 4155);
    m_header = named(new QCheckBox(tr("The first line holds the column names"), canvas), "chkHeader");
    placeTwips(m_header, 5460, 1050, 5175, 255);

    label(canvas, "lblPartColumn", tr("Part code column:"), 120, 1485, 1455, 255);
    m_partColumn = comboBox(canvas, "cboPartColumn", 1620, 1440, 2535);
    label(canvas, "lblPriceColumn", tr("Price column:"), 4320, 1485, 1215, 255);
    m_priceColumn = comboBox(canvas, "cboPriceColumn", 5580, 1440, 2535);

    label(canvas, "lblShow", tr("Show:"), 120, 1905, 615, 255);
    m_show = comboBox(canvas, "cboShow", 780, 1860, 3375);
    m_show->addItems(showChoices());
    m_summary = label(canvas, "lblSummary", QString(), 4320, 1905, 6315, 255);

    // The table and the report share one rectangle; render() shows exactly one of the two.
    m_preview = named(new QTableView(canvas), "grdPreview");
    placeTwips(m_preview, 120, 2280, 10515, 4095);
    m_model = new PriceImportModel(*m_import, this);
    m_preview->setModel(m_model);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_preview->verticalHeader()->hide();
    m_preview->horizontalHeader()->setSectionsClickable(true);
    m_preview->horizontalHeader()->setStretchLastSection(true);
    // Widths for the first six columns; the last column, Flags, stretches to fill the rest.
    const int widths[] = {45, 110, 230, 70, 70, 70};
    for (int c = 0; c < int(std::size(widths)); ++c)
        m_preview->setColumnWidth(c, widths[c]);
    m_report = named(new QPlainTextEdit(canvas), "txtReport");
    placeTwips(m_report, 120, 2280, 10515, 4095);
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    setDesignFont(m_report, courierFont());

    m_acceptShown = button(canvas, "cmdAcceptShown", tr("Accept Shown"), 120, 6480, 1695);
    m_rejectShown = button(canvas, "cmdRejectShown", tr("Reject Shown"), 1920, 6480, 1695);
    m_undo = button(canvas, "cmdUndoImport", tr("Undo Last Import"), 3720, 6480, 2055);
    m_apply = button(canvas, "cmdApply", tr("Apply"), 6960, 6480, 1695);
    m_close = button(canvas, "cmdClose", tr("Close"), 8760, 6480, 1815);

    connect(m_chooseFile, &QPushButton::clicked, this, [this] { act([this] { m_import->chooseFile(); }); });
    // All four boxes, and the header check box below, lead to one chooseFormat call that reads
    // every format control together.
    for (QComboBox* box : {m_separator, m_quote, m_encoding, m_decimal})
        connect(box, &QComboBox::activated, this, [this] { act([this] { chooseFormat(); }); });
    connect(m_header, &QCheckBox::clicked, this, [this] { act([this] { chooseFormat(); }); });
    // Both column boxes send both indexes, so changing one never loses the other.
    auto chooseColumns = [this] {
        act([this] { m_import->setColumns(m_partColumn->currentIndex(), m_priceColumn->currentIndex()); });
    };
    connect(m_partColumn, &QComboBox::activated, this, chooseColumns);
    connect(m_priceColumn, &QComboBox::activated, this, chooseColumns);
    connect(m_show, &QComboBox::activated, this,
            [this](int index) { act([this, index] { m_import->setShow(PriceImport::Show(index)); }); });
    // A click on Change first sorts descending, and each further click flips the direction. A
    // click on any other header returns to list order.
    connect(m_preview->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        act([this, section] {
            using Order = PriceImport::Order;
            if (section != PriceImportModel::Change)
                m_import->setOrder(Order::List);
            else
                m_import->setOrder(m_import->order() == Order::ChangeDescending ? Order::ChangeAscending
                                                                                : Order::ChangeDescending);
        });
    });
    // The import already holds the new check state, so the empty call exists only for the repaint
    // act() performs.
    connect(m_model, &PriceImportModel::acceptedChanged, this, [this] { act([] {}); });
    connect(m_acceptShown, &QPushButton::clicked, this,
            [this] { act([this] { m_import->acceptShown(true); }); });
    connect(m_rejectShown, &QPushButton::clicked, this,
            [this] { act([this] { m_import->acceptShown(false); }); });
    connect(m_apply, &QPushButton::clicked, this, [this] { act([this] { m_import->apply(); }); });
    connect(m_undo, &QPushButton::clicked, this, [this] { act([this] { m_import->undo(); }); });
    // accept() ends the dialog, and its finished signal reaches the window that opened it.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

void PriceImportDialog::chooseFormat()
{
    // Starts from the current format so fields not set here are kept. QList::value returns a
    // default pair for index -1, such as an empty box, which gives a char of 0.
    PriceListFormat format = m_import->format();
    format.separator = separators().value(m_separator->currentIndex()).second;
    format.quote = quotes().value(m_quote->currentIndex()).second;
    // The code page name is not needed here because only the Encoding value is read.
    format.encoding = encodings(QString()).value(m_encoding->currentIndex()).second;
    format.decimalSeparator = decimals().value(m_decimal->currentIndex()).second;
    format.header = m_header->isChecked();
    m_import->setFormat(format);
}

void PriceImportDialog::render()
{
    m_rendering = true;
    PriceImport& import = *m_import;
    // done is true once prices are applied or a report exists; from then on the dialog only shows
    // the result.
    const bool file = import.hasFile();
    const bool done = import.applied() || !import.report().isEmpty();
    m_file->setText(QDir::toNativeSeparators(import.filePath()));

    const PriceListFormat& format = import.format();
    const PriceListFormat& detected = import.detectedFormat();
    const QString codePage = import.codePageName();
    setChoices(m_separator, separators(), format.separator, detected.separator);
    setChoices(m_quote, quotes(), format.quote, detected.quote);
    setChoices(m_encoding, encodings(codePage), format.encoding, detected.encoding);
    setChoices(m_decimal, decimals(), format.decimalSeparator, detected.decimalSeparator);
    m_header->setChecked(format.header);
    // The detected value is mentioned only when a file is loaded and the user's choice differs
    // from it.
    m_header->setText(format.header == detected.header || !file
                          ? tr("The first line holds the column names")
                          : tr("The first line holds the column names (detected: %1)")
                                .arg(detected.header ? tr("yes") : tr("no")));
    const QStringList columns = import.columnNames();
    // Same refill-only-on-change rule as setChoices. The column boxes carry no detected marks.
    for (QComboBox* box : {m_partColumn, m_priceColumn}) {
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        if (shown != columns) {
            box->clear();
            box->addItems(columns);
        }
    }
    // An index of -1 from the import leaves the box with no selection.
    m_partColumn->setCurrentIndex(import.partColumn());
    m_priceColumn->setCurrentIndex(import.priceColumn());
    // Format, column and show choices are usable only with a file and before anything is applied.
    for (QWidget* w : std::initializer_list<QWidget*>{m_separator, m_quote, m_encoding, m_decimal, m_header,
                                                      m_partColumn, m_priceColumn, m_show})
        w->setEnabled(file && !done);
    // Choosing another file stays possible until the import is done, even when no file is loaded
    // yet.
    m_chooseFile->setEnabled(!done);
    m_show->setCurrentIndex(int(import.show()));

    // The first matching case wins: no file, then a problem reported by the import, then applied,
    // then the counts.
    if (!file)
        m_summary->setText(tr("Choose the price list to import."));
    else if (!import.problem().isEmpty())
        m_summary->setText(import.problem());
    else if (import.applied())
        m_summary->setText(tr("The prices are written; the report is beside the catalogue."));
    else
        m_summary->setText(tr("%n price(s) to write", nullptr, import.count(PriceImport::Show::ToWrite)) +
                           QStringLiteral(", ") +
                           tr("%n part code(s) not in the catalogue", nullptr,
                              import.count(PriceImport::Show::NotInCatalogue)) +
                           QStringLiteral(", ") +
                           tr("%n change(s) beyond \u00b1"
                              "30 %",
                              nullptr, import.count(PriceImport::Show::LargeChange)));
    // The tooltip repeats the summary in full, whatever the label has room for.
    m_summary->setToolTip(m_summary->text());

    m_model->refresh();
    const auto order = import.order();
    // The indicator appears only for the two Change orders and always sits on the Change column.
    m_preview->horizontalHeader()->setSortIndicatorShown(order != PriceImport::Order::List);
    m_preview->horizontalHeader()->setSortIndicator(
        PriceImportModel::Change,
        order == PriceImport::Order::ChangeAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_preview->setVisible(!done);
    m_report->setVisible(done);
    // Writing only a changed report keeps the reader's scroll position across repaints.
    if (m_report->toPlainText() != import.report())
        m_report->setPlainText(import.report());

    m_acceptShown->setEnabled(file && !done);
    m_rejectShown->setEnabled(file && !done);
    // Apply also needs at least one row to write. With every row rejected, it stays off.
    m_apply->setEnabled(file && !done && import.count(PriceImport::Show::ToWrite) > 0);
    // Undo follows only the import's own rule, regardless of file or done.
    m_undo->setEnabled(import.canUndo());
    m_rendering = false;
}

} // namespace vantora

#include "PriceImportDialog.moc"
