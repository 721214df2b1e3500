/*
 * Reads a maker's price list, matches its part codes to the items of the working language, and
 * writes the accepted prices into that language's item file. Opening a list runs the steps in a
 * fixed order: openFile reads the bytes, openBytes checks them and detects the format, readRows
 * splits the fields, chooseColumns picks the part and price columns, buildRows makes one review
 * row per coded item and per unknown code, and sortAndFilter lists the rows on show. buildIndex
 * maps part codes to items once, from the choice records, and both buildRows and undo rely on that
 * map. apply writes a backup and a report before it changes any price. undo uses that backup to
 * put back each price that still holds the imported value.
 */
#include "maintenance/PriceImport.h"

#include "catalogue/Catalogue.h"
#include "catalogue/MemoryFiles.h"
#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "catalogue/WriteFaults.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>

namespace vantora {

namespace {

// Settings group and key names. The columns are remembered by their heading, or as "#n" when the
// column has no heading.
const QString Title = QStringLiteral("VANTORA");
const QString Section = QStringLiteral("Prices");
const QString PartColumnKey = QStringLiteral("ImportPartColumn");
const QString PriceColumnKey = QStringLiteral("ImportPriceColumn");
const QString FolderKey = QStringLiteral("ImportFolder");
// A price list larger than this is not read: no maker's list comes near it.
constexpr qint64 LargestList = 64 * 1024 * 1024;
// A change beyond this many per cent, up or down, is flagged.
constexpr double LargeChangePercent = 30.0;
// The first line of every backup file. readBackup rejects any file whose first line differs.
const QByteArray BackupHeading = QByteArrayLiteral("VANTORA price import backup");

// The texts of the flags, in the order of their bits.
const char* const FlagNames[PriceImportRow::FlagCount] = {
    QT_TRANSLATE_NOOP("PriceImport", "Part code not in the catalogue"),
    QT_TRANSLATE_NOOP("PriceImport", "Not in the price list"),
    QT_TRANSLATE_NOOP("PriceImport", "Different prices for one item"),
    QT_TRANSLATE_NOOP("PriceImport", "Price cannot be read"),
    QT_TRANSLATE_NOOP("PriceImport", "Price does not fit the price field"),
    QT_TRANSLATE_NOOP("PriceImport", "No price in the English master"),
    // "\u00b1" ends a literal of its own: lupdate would read the digits that
    // follow as part of the character, and the text would not be found.
    QT_TRANSLATE_NOOP("PriceImport", "Change beyond \u00b1"
                                     "30 %"),
};

// The amount of a money text in hundredths ("," or "." as decimal point).
qint64 hundredths(const QString& money)
{
    // A comma is turned into a point before reading, and the result is rounded rather than cut
    // off, so "12,34" becomes 12.34 and then 1234, even when 12.34 × 100 comes out a little under
    // 1234 as a double.
    const double value = textValue(QString(money).replace(QLatin1Char(','), QLatin1Char('.')));
    return std::llround(value * 100.0);
}

// Writes a file of the data folder whole or not at all: on disk through a
// temporary file that replaces the old one when complete.
std::optional<QString> writeWhole(const DataFolder& folder, const QString& name, const QByteArray& bytes)
{
    // When WriteFaults says a failure is due, the write is refused with the system's no-space
    // text, and no file is touched.
    if (WriteFaults::failsNow())
        return qt_error_string(ENOSPC);
    // A data folder held in memory takes the bytes directly, with no temporary file.
    if (folder.memory()) {
        folder.memory()->set(name, bytes);
        return std::nullopt;
    }
    // Unbuffered, so that a write that stops short on a full disk is seen: a
    // buffered QSaveFile commits a cut file as complete. The rest is written
    // again, which then fails with the system's reason.
    QSaveFile file(folder.pathForNew(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // Each write continues from where the last one stopped. A count of zero or less cancels the
    // temporary file, so the existing file keeps its old contents.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        written += n;
    }
    // The commit puts the finished temporary file in place of the old one. If the commit fails,
    // the old file stays.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

// Removes the file from the memory folder, or from disk when the folder finds it there. A file
// that is not there is skipped.
void removeFile(const DataFolder& folder, const QString& name)
{
    if (folder.memory())
        folder.memory()->remove(name);
    else if (const QString path = folder.find(name); !path.isEmpty())
        QFile::remove(path);
}

// Returns nothing when the file does not exist, leaving why unchanged. It also returns nothing
// when the file cannot be opened for reading.
std::optional<QByteArray> readWhole(const DataFolder& folder, const QString& name, QString* why)
{
    if (!folder.exists(name))
        return std::nullopt;
    const std::unique_ptr<QIODevice> device = folder.openForReading(name, why);
    if (!device)
        return std::nullopt;
    return device->readAll();
}

// Any separator other than a semicolon or a tab is named "comma".
QString separatorName(char separator)
{
    switch (separator) {
    case ';':
        return PriceImport::tr("semicolon");
    case '\t':
        return PriceImport::tr("tab");
    default:
        return PriceImport::tr("comma");
    }
}

} // namespace

// The prices an import replaced, as its backup file keeps them.
struct PriceImport::Backup
{
    QChar language;
    QString when;
    struct Entry
    {
        // The item record number, 2 or more, as readBackup checks it.
        int record = 0;
        QByteArray before; // the stored list prices, eight bytes each
        // The price bytes the import wrote. undo restores before only where the record still holds
        // exactly these bytes.
        QByteArray after;
    };
    QList<Entry> entries;
};

// Only keeps the references. Nothing is read until a price list is opened.
PriceImport::PriceImport(LanguageFiles& files, MaintenanceHost& host, EditorFrame& frame,
                         SettingsStore& settings)
    : m_files(files), m_host(host), m_frame(frame), m_settings(settings)
{
}

// Drops the last four characters of the language's item file name and adds "-PRICES.BAK". Each
// language therefore has one backup, and the next import overwrites it.
QString PriceImport::backupName(QChar language)
{
    return files::itemFile(language).chopped(4) + QStringLiteral("-PRICES.BAK");
}

QString PriceImport::codePageName() const
{
    return m_files.catalogue().codePage().name();
}

// Shared guard of chooseFile, openFile, apply and undo. It refuses, with a message, while the
// language is "A" or while list prices are hidden.
bool PriceImport::refuseNow()
{
    const Catalogue& catalogue = m_files.catalogue();
    if (catalogue.language() == QLatin1String("A")) {
        m_files.inform(tr("The English master's prices are never changed by an import. Choose the "
                          "language whose prices the price list holds first."));
        return true;
    }
    if (!catalogue.listPricesShown()) {
        m_files.inform(tr("The list prices are hidden (Help, Prices). Show the list prices before importing "
                          "a price list."));
        return true;
    }
    return false;
}

// The dialog starts in the remembered folder. Without one it starts at the last file opened, or at
// the home folder.
bool PriceImport::chooseFile()
{
    if (refuseNow())
        return false;
    const QString folder =
        m_settings.value(Title, Section, FolderKey, m_path.isEmpty() ? QDir::homePath() : m_path);
    const std::optional<QString> path = m_files.dialogs().openFileName(
        tr("Import Price List"), folder, tr("Price lists (*.csv *.txt);;All files (*)"));
    if (!path)
        return false;
    return openFile(*path);
}

// Read failures and oversize files are reported with the file name and its native folder. Each
// such failure leaves the current import untouched.
bool PriceImport::openFile(const QString& path)
{
    if (refuseNow())
        return false;
    const QString name = QFileInfo(path).fileName();
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_files.reportError(FileError{
            name, folder, tr("The price list \"%1\" cannot be read: %2").arg(name, file.errorString())});
        return false;
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > LargestList) {
        m_files.reportError(FileError{
            name, folder,
            tr("The price list \"%1\" is too large (%2 MB) to be a price list; the largest read is %3 MB.")
                .arg(name)
                .arg(file.size() / (1024 * 1024))
                .arg(LargestList / (1024 * 1024))});
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll can stop early on an error, so the device's error is checked as well.
    if (file.error() != QFileDevice::NoError) {
        m_files.reportError(FileError{
            name, folder, tr("The price list \"%1\" cannot be read: %2").arg(name, file.errorString())});
        return false;
    }
    // The folder is remembered once the bytes are read, even if they later turn out not to be a
    // price list.
    m_settings.setValue(Title, Section, FolderKey, QFileInfo(path).absolutePath());
    return openBytes(bytes, path);
}

bool PriceImport::openBytes(const QByteArray& bytes, const QString& path)
{
    // The bytes are checked before any state changes. A rejected file leaves the earlier import
    // and its rows as they were.
    if (const std::optional<QString> why = unreadablePriceList(bytes)) {
        const QString name = QFileInfo(path).fileName();
        m_files.reportError(
            FileError{name, QDir::toNativeSeparators(QFileInfo(path).absolutePath()),
                      tr("The file \"%1\" is not a price list that can be read. %2").arg(name, *why)});
        return false;
    }
    // The index is built only on the first file, and it serves every later file.
    buildIndex();
    m_hasFile = true;
    // A new file clears the applied state and the last report, so accepting and apply work again.
    m_applied = false;
    m_report.clear();
    m_reportName.clear();
    m_path = path;
    m_bytes = bytes;
    // The detected format must be set before readRows. chooseColumns may then change its decimal
    // separator, which is why m_detected is copied only after the rows are built.
    m_format = detectPriceListFormat(bytes);
    readRows();
    chooseColumns();
    buildRows();
    m_detected = m_format;
    return true;
}

// Only a change of separator, quote, encoding or header requires the fields to be read again. A
// new decimal separator alone just rebuilds the rows.
void PriceImport::setFormat(const PriceListFormat& format)
{
    if (!m_hasFile || format == m_format)
        return;
    const bool reread = format.separator != m_format.separator || format.quote != m_format.quote ||
                        format.encoding != m_format.encoding || format.header != m_format.header;
    const bool decimalChosen = format.decimalSeparator != m_format.decimalSeparator;
    m_format = format;
    if (reread) {
        const int part = m_partColumn;
        const int price = m_priceColumn;
        readRows();
        // The chosen columns survive the re-read when both still exist and differ. Otherwise they
        // are chosen afresh.
        if (part < m_columns && price < m_columns && part >= 0 && price >= 0 && part != price) {
            m_partColumn = part;
            m_priceColumn = price;
        } else {
            chooseColumns(); // detects the decimal separator of the new price column
            // A decimal separator the user picked in the same call wins over the one chooseColumns
            // just detected.
            if (decimalChosen)
                m_format.decimalSeparator = format.decimalSeparator;
        }
    }
    buildRows();
}

// Runs only once per object. It fills m_itemsOfCode (code to items) and m_codesOfItem (item to
// codes) from the choice records.
void PriceImport::buildIndex()
{
    if (m_indexed)
        return;
    m_indexed = true;
    const Catalogue& catalogue = m_files.catalogue();
    FileSlots& f = m_files.files();
    const RecordCounts& counts = catalogue.counts();

    // The head records carry a list's heading, not an item of it.
    QSet<int> heads;
    // The counts hold the last record number, and data starts at record 2. For example, questions
    // = 10 means records 2 to 10, nine records, and record i+2 sits at position i.
    const int questions = std::max(0, counts.questions - 1);
    const QByteArray questionRecords = f.getRange(Catalogue::QuestionSlot, 2, questions);
    constexpr int questionLength = recordLength<QuestionRecord>;
    for (int i = 0; i < questions; ++i) {
        const auto q = recordFromBytes<QuestionRecord>(
            QByteArrayView(questionRecords).sliced(qsizetype(i) * questionLength, questionLength));
        // A choice record named as the head record of a question is a list heading. It is skipped
        // at the contains check below.
        heads.insert(fieldNumber(q.headRecord.view()));
    }

    const int choices = std::max(0, counts.choices - 1);
    const QByteArray choiceRecords = f.getRange(Catalogue::ChoiceSlot, 2, choices);
    constexpr int choiceLength = recordLength<ChoiceRecord>;
    for (int i = 0; i < choices; ++i) {
        if (heads.contains(i + 2))
            continue;
        const auto c = recordFromBytes<ChoiceRecord>(
            QByteArrayView(choiceRecords).sliced(qsizetype(i) * choiceLength, choiceLength));
        if (c.partCode.isBlank())
            continue;
        const int item = fieldNumber(c.itemRecord.view());
        // An item number outside 2 to counts.items is left out, so buildRows never indexes past
        // the records it reads.
        if (item < 2 || item > counts.items)
            continue;
        const QString code = m_files.decode(c.partCode.view()).trimmed();
        // One code can name several items, and one item can carry several codes. Each list holds
        // its entries once.
        QList<int>& items = m_itemsOfCode[code];
        if (!items.contains(item))
            items.append(item);
        QStringList& codes = m_codesOfItem[item];
        if (!codes.contains(code))
            codes.append(code);
    }
    // The coded items, ascending. buildRows makes their rows in this order before it sorts them by
    // list line.
    m_codedItems = m_codesOfItem.keys();
    std::sort(m_codedItems.begin(), m_codedItems.end());
}

void PriceImport::readRows()
{
    // A read error is kept in m_problem, and buildRows then makes no rows.
    const PriceListTable table = readPriceList(m_bytes, m_format, m_files.catalogue().codePage());
    m_problem = table.error;
    m_table = table.rows;
    m_columns = 0;
    // The column count is the widest row, counted before the heading row is taken off.
    for (const PriceListRow& row : m_table)
        m_columns = std::max(m_columns, int(row.fields.size()));
    m_headings.clear();
    // With a header, the first row becomes the column headings, with spaces simplified.
    if (m_format.header && !m_table.isEmpty()) {
        m_headings = m_table.takeFirst().fields;
        for (QString& heading : m_headings)
            heading = heading.simplified();
    }
}

// Gives names such as "2: Price" for a column with a heading, or "Column 2" for one without.
QStringList PriceImport::columnNames() const
{
    QStringList names;
    for (int c = 0; c < m_columns; ++c) {
        const QString heading = c < m_headings.size() ? m_headings[c] : QString();
        names << (heading.isEmpty() ? tr("Column %1").arg(c + 1) : tr("%1: %2").arg(c + 1).arg(heading));
    }
    return names;
}

// The key under which a column is remembered: its heading, or "#" and its 1-based number. For
// example, column index 2 with no heading gives "#3".
QString PriceImport::columnKey(int column) const
{
    const QString heading = column < m_headings.size() ? m_headings[column] : QString();
    return heading.isEmpty() ? QLatin1Char('#') + QString::number(column + 1) : heading;
}

void PriceImport::chooseColumns()
{
    // A remembered column by its heading, or by its number.
    auto remembered = [&](const QString& key) {
        const QString value = m_settings.value(Title, Section, key, QString());
        // A "#n" value counts only when n lies from 1 to m_columns. A non-number after "#" gives
        // -1 and is not matched against the headings.
        if (value.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const int n = value.mid(1).toInt(&ok);
            return ok && n >= 1 && n <= m_columns ? n - 1 : -1;
        }
        for (int c = 0; c < m_headings.size(); ++c) {
            // A heading matches without regard to case. An empty stored value matches no heading.
            if (!value.isEmpty() && m_headings[c].compare(value, Qt::CaseInsensitive) == 0)
                return c;
        }
        return -1;
    };
    m_partColumn = remembered(PartColumnKey);
    m_priceColumn = remembered(PriceColumnKey);
    // Two remembered columns that exist and differ are used as they are. Only the decimal
    // separator is detected, from the price column.
    if (m_partColumn >= 0 && m_priceColumn >= 0 && m_partColumn != m_priceColumn) {
        QStringList prices;
        for (const PriceListRow& row : m_table)
            prices << row.fields.value(m_priceColumn);
        m_format.decimalSeparator = detectDecimalSeparator(prices, m_format.separator);
        return;
    }

    // Otherwise the column holding the most of the catalogue's part codes, and
    // the one beside it with the most prices.
    std::vector<int> codes(std::size_t(m_columns), 0);
    std::vector<int> prices(std::size_t(m_columns), 0);
    for (const PriceListRow& row : m_table) {
        for (int c = 0; c < row.fields.size(); ++c) {
            const QString field = row.fields[c].trimmed();
            if (m_itemsOfCode.contains(field))
                ++codes[std::size_t(c)];
            if (readFilePrice(field, QLatin1Char('.')).status == FilePrice::Read ||
                readFilePrice(field, QLatin1Char(',')).status == FilePrice::Read)
                ++prices[std::size_t(c)];
        }
    }
    // The part column is the column with the most known codes. The strict comparison keeps the
    // leftmost on a tie, so a list with no known code uses column 0.
    m_partColumn = m_columns > 0 ? 0 : -1;
    for (int c = 0; c < m_columns; ++c) {
        if (codes[std::size_t(c)] > codes[std::size_t(m_partColumn)])
            m_partColumn = c;
    }
    m_priceColumn = -1;
    // Scanning from the right with a strict comparison keeps the rightmost column on a tie. For
    // example, prices [0, 5, 5] with part column 0 give column 2. A list of one column leaves no
    // price column, and buildRows then makes no rows.
    for (int c = m_columns - 1; c >= 0; --c) { // on a tie the rightmost
        if (c != m_partColumn &&
            (m_priceColumn < 0 || prices[std::size_t(c)] > prices[std::size_t(m_priceColumn)]))
            m_priceColumn = c;
    }
    QStringList texts;
    if (m_priceColumn >= 0) {
        for (const PriceListRow& row : m_table)
            texts << row.fields.value(m_priceColumn);
    }
    // With no price column, the detection runs on an empty list.
    m_format.decimalSeparator = detectDecimalSeparator(texts, m_format.separator);
}

void PriceImport::setColumns(int partColumn, int priceColumn)
{
    // Out-of-range or equal columns are ignored. So is a choice that changes nothing, which
    // therefore stores no setting.
    if (!m_hasFile || partColumn < 0 || priceColumn < 0 || partColumn >= m_columns ||
        priceColumn >= m_columns || partColumn == priceColumn)
        return;
    if (partColumn == m_partColumn && priceColumn == m_priceColumn)
        return;
    m_partColumn = partColumn;
    m_priceColumn = priceColumn;
    rememberColumns();
    buildRows();
}

void PriceImport::rememberColumns()
{
    m_settings.setValues(
        Title, Section,
        {{PartColumnKey, columnKey(m_partColumn)}, {PriceColumnKey, columnKey(m_priceColumn)}});
}

// Rebuilds m_lines and m_rows from the table, the chosen columns and the decimal separator. It
// always ends in sortAndFilter, so m_shown matches the rows.
void PriceImport::buildRows()
{
    m_rows.clear();
    m_lines.clear();
    m_linesWithoutCode = 0;
    // With a read error or without both columns, no rows are made, and sortAndFilter still empties
    // m_shown.
    if (!m_problem.isEmpty() || m_partColumn < 0 || m_priceColumn < 0) {
        sortAndFilter();
        return;
    }
    for (const PriceListRow& row : m_table) {
        ListLine line;
        line.line = row.line;
        line.code = row.fields.value(m_partColumn).trimmed();
        // A line too short for the price column has no price. It is read below as a default
        // FilePrice instead of parsing the empty text.
        line.hasPrice = m_priceColumn < row.fields.size();
        line.price = row.fields.value(m_priceColumn).trimmed();
        // Lines without a part code are only counted, for the report.
        if (line.code.isEmpty()) {
            ++m_linesWithoutCode;
            continue;
        }
        m_lines.append(line);
    }

    const Catalogue& catalogue = m_files.catalogue();
    FileSlots& f = m_files.files();
    const int lastItem = catalogue.counts().items;
    // Reads all master and language item records in one range each. Item n lies at offset (n − 2)
    // × length in both.
    const int count = std::max(0, lastItem - 1);
    // The number of records the language file holds. Items beyond it are marked NoPriceHere.
    const int languageCount = f.recordCount(Catalogue::ItemSlot);
    const QByteArray masters = f.getRange(MasterItemSlot, 2, count);
    const QByteArray languages = f.getRange(Catalogue::ItemSlot, 2, count);
    constexpr int length = recordLength<ItemRecord>;
    auto recordAt = [](const QByteArray& records, int item) {
        return recordFromBytes<ItemRecord>(
            QByteArrayView(records).sliced(qsizetype(item - 2) * length, length));
    };
    const bool listPricesShown = catalogue.listPricesShown();
    const QChar separator = m_files.decimalSeparator();

    // Every line that names an item, by item; the codes the catalogue lacks by code.
    QHash<int, QList<int>> linesOfItem;
    QHash<QString, QList<int>> linesOfUnknown;
    QStringList unknownCodes;
    // A code that names several items gives the line to each of them. Unknown codes keep the order
    // in which the list first names them.
    for (int i = 0; i < m_lines.size(); ++i) {
        const auto items = m_itemsOfCode.constFind(m_lines[i].code);
        if (items == m_itemsOfCode.constEnd()) {
            QList<int>& lines = linesOfUnknown[m_lines[i].code];
            if (lines.isEmpty())
                unknownCodes << m_lines[i].code;
            lines.append(i);
            continue;
        }
        for (int item : *items) {
            QList<int>& lines = linesOfItem[item];
            if (!lines.contains(i))
                lines.append(i);
        }
    }

    m_rows.reserve(std::size_t(m_codedItems.size() + unknownCodes.size()));
    for (int item : std::as_const(m_codedItems)) {
        PriceImportRow row;
        row.item = item;
        const ItemRecord language = recordAt(languages, item);
        const ItemRecord master = recordAt(masters, item);
        row.text = trimBlanks(m_files.decode(language.text.view()));
        row.storedNow = language.price.toByteArray();
        // The current price, formatted as the editor shows it, is the base of the percentage
        // change.
        row.priceNow = MONYFMT(FN_LIST_value(m_files.decode(language.price.view()), listPricesShown), 8,
                               catalogue.moneyMode(), separator);
        // An item whose master holds the NoStock value, or which lies beyond the language file,
        // gets NoPriceHere.
        if (master.price.view() == QByteArrayView(NoStock) || item > languageCount)
            row.flags |= PriceImportRow::NoPriceHere;

        const QList<int> lines = linesOfItem.value(item);
        QStringList named;
        QString plain;
        // The first line's price text is kept for display. The first readable price becomes plain,
        // and a later one marks TwoPrices only when its typed price differs from plain's.
        for (int i : lines) {
            const ListLine& line = m_lines[i];
            row.lines.append(line.line);
            if (!named.contains(line.code))
                named << line.code;
            if (row.filePrice.isEmpty())
                row.filePrice = line.price;
            const FilePrice price =
                line.hasPrice ? readFilePrice(line.price, m_format.decimalSeparator) : FilePrice{};
            if (price.status == FilePrice::Unreadable)
                row.flags |= PriceImportRow::Unreadable;
            else if (price.status != FilePrice::Read)
                row.flags |= PriceImportRow::DoesNotFit;
            else if (plain.isEmpty())
                plain = price.plain;
            else if (m_files.typedPrice(price.plain) != m_files.typedPrice(plain))
                row.flags |= PriceImportRow::TwoPrices;
        }
        // The codes the list named, or every catalogue code of the item when no line names it.
        row.partCode = (named.isEmpty() ? m_codesOfItem.value(item) : named).join(QStringLiteral(", "));
        if (lines.isEmpty())
            row.flags |= PriceImportRow::NotInList;
        // A new price is set only from a single readable price that fits the price field.
        if (!plain.isEmpty() && !(row.flags & (PriceImportRow::TwoPrices | PriceImportRow::Unreadable |
                                               PriceImportRow::DoesNotFit))) {
            row.newPrice = m_files.typedPrice(plain);
            row.storedNew = m_files.storedPrice(row.newPrice);
            // Both prices are read in hundredths. For example, 10.00 is 1000 and 12.50 is 1250, so
            // the change is 250 × 100 / 1000 = 25.0 %, which is not flagged.
            const qint64 now = hundredths(row.priceNow);
            const qint64 next = hundredths(row.newPrice);
            // From zero to a non-zero price the change stays empty. From zero to zero it is 0.
            if (now != 0)
                row.change = double(next - now) * 100.0 / double(now);
            else if (next == 0)
                row.change = 0.0;
            // An empty change (from zero) or one beyond ±30 % is flagged LargeChange.
            if (!row.change || std::abs(*row.change) > LargeChangePercent)
                row.flags |= PriceImportRow::LargeChange;
        }
        // A row starts accepted only when it is writable and not flagged LargeChange, so large
        // changes wait for the user to accept them.
        row.accepted = row.writable() && !(row.flags & PriceImportRow::LargeChange);
        m_rows.push_back(std::move(row));
    }
    // Rows for codes missing from the catalogue have item 0 and only the NotInCatalogue flag. They
    // show the price of the first line that names the code.
    for (const QString& code : std::as_const(unknownCodes)) {
        PriceImportRow row;
        row.partCode = code;
        row.flags = PriceImportRow::NotInCatalogue;
        for (int i : linesOfUnknown.value(code))
            row.lines.append(m_lines[i].line);
        row.filePrice = m_lines[linesOfUnknown.value(code).constFirst()].price;
        m_rows.push_back(std::move(row));
    }
    // The rows in the order the list names them; the items it leaves out last.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const PriceImportRow& a, const PriceImportRow& b) {
        // Rows with no list line (items the list leaves out) sort after all others. The stable
        // sort keeps their ascending item order.
        if (a.lines.isEmpty() || b.lines.isEmpty())
            return !a.lines.isEmpty() && b.lines.isEmpty();
        return a.lines.constFirst() < b.lines.constFirst();
    });
    sortAndFilter();
}

// ToWrite asks for an accepted row that changes its price. Every other view tests one flag bit.
bool PriceImport::matches(const PriceImportRow& row, Show show) const
{
    switch (show) {
    case Show::All:
        return true;
    case Show::ToWrite:
        return row.accepted && row.changes();
    case Show::NotInCatalogue:
        return row.flags & PriceImportRow::NotInCatalogue;
    case Show::NotInList:
        return row.flags & PriceImportRow::NotInList;
    case Show::TwoPrices:
        return row.flags & PriceImportRow::TwoPrices;
    case Show::Unreadable:
        return row.flags & PriceImportRow::Unreadable;
    case Show::DoesNotFit:
        return row.flags & PriceImportRow::DoesNotFit;
    case Show::NoPriceHere:
        return row.flags & PriceImportRow::NoPriceHere;
    case Show::LargeChange:
        return row.flags & PriceImportRow::LargeChange;
    }
    return false;
}

int PriceImport::count(Show show) const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(),
                             [&](const PriceImportRow& row) { return matches(row, show); }));
}

// m_shown holds indices into m_rows. Order::List keeps m_rows in list order.
void PriceImport::sortAndFilter()
{
    m_shown.clear();
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (matches(m_rows[std::size_t(i)], m_showing))
            m_shown.push_back(i);
    }
    if (m_order == Order::List)
        return;
    // Rows without a change last, whichever way; a change from zero counts as the largest.
    const bool ascending = m_order == Order::ChangeAscending;
    // The sort key is the change. A row with no change but a new price (from zero) gets HUGE_VAL,
    // which puts it first when descending and after every number when ascending. A row with no new
    // price gets NaN.
    auto key = [&](int i) {
        const PriceImportRow& row = m_rows[std::size_t(i)];
        if (row.change)
            return *row.change;
        return row.newPrice.isEmpty() ? std::nan("") : HUGE_VAL;
    };
    std::stable_sort(m_shown.begin(), m_shown.end(), [&](int a, int b) {
        const double x = key(a);
        const double y = key(b);
        // NaN rows go last in either direction.
        if (std::isnan(x) || std::isnan(y))
            return !std::isnan(x) && std::isnan(y);
        return ascending ? x < y : x > y;
    });
}

void PriceImport::setShow(Show show)
{
    m_showing = show;
    sortAndFilter();
}

void PriceImport::setOrder(Order order)
{
    m_order = order;
    sortAndFilter();
}

void PriceImport::setAccepted(int row, bool accepted)
{
    // Acceptance is fixed once the prices are applied. A row that is not writable can never be
    // accepted.
    if (row < 0 || row >= int(m_rows.size()) || m_applied)
        return;
    PriceImportRow& r = m_rows[std::size_t(row)];
    r.accepted = accepted && r.writable();
}

// Affects only the rows on show. Under ToWrite, rows just unaccepted must drop out, so the view is
// filtered again.
void PriceImport::acceptShown(bool accepted)
{
    for (int i : m_shown)
        setAccepted(i, accepted);
    if (m_showing == Show::ToWrite)
        sortAndFilter();
}

// Bit n of the flags picks FlagNames[n], translated, and the texts are joined with "; ".
QString PriceImport::flagTexts(unsigned flags)
{
    QStringList texts;
    for (int bit = 0; bit < PriceImportRow::FlagCount; ++bit) {
        if (flags & (1u << bit))
            texts << tr(FlagNames[bit]);
    }
    return texts.join(QStringLiteral("; "));
}

// Empty when there is no new price, and "from zero" when the change is empty. For example, a
// change of -12.34 gives "-12.3 %" with the editor's decimal separator.
QString PriceImport::changeText(const PriceImportRow& row) const
{
    if (row.newPrice.isEmpty())
        return QString();
    if (!row.change)
        return tr("from zero");
    QString number = QString::number(std::abs(*row.change), 'f', 1);
    number.replace(QLatin1Char('.'), m_files.decimalSeparator());
    const QString sign = *row.change > 0   ? QStringLiteral("+")
                         : *row.change < 0 ? QStringLiteral("-")
                                           : QString();
    return tr("%1%2 %").arg(sign, number);
}

// The "Read as" line of the report: separator, quoting, encoding, decimal separator and both
// columns.
QString PriceImport::formatText() const
{
    const QString quote = m_format.quote == '"'    ? tr("double quotes")
                          : m_format.quote == '\'' ? tr("single quotes")
                                                   : tr("none");
    const QString encoding = m_format.encoding == PriceListFormat::Encoding::Utf8WithBom
                                 ? tr("UTF-8 with byte order mark")
                             : m_format.encoding == PriceListFormat::Encoding::Utf8 ? tr("UTF-8")
                                                                                    : codePageName();
    const QStringList columns = columnNames();
    return tr("separator %1, quoting %2, encoding %3, decimal separator \"%4\"; part codes from %5, prices "
              "from %6")
        .arg(separatorName(m_format.separator), quote, encoding, QString(m_format.decimalSeparator),
             columns.value(m_partColumn), columns.value(m_priceColumn));
}

// Builds the report text: a header, changed prices, unchanged count, rows not written with their
// reasons, unknown codes, items the list leaves out, and lines without a code. The lines end in
// "\n", and apply turns them into "\r\n".
QString PriceImport::composeReport(const QString& when, const QString& backup, int changed) const
{
    const Catalogue& catalogue = m_files.catalogue();
    const QString lang = catalogue.language();
    QStringList out;
    out << tr("VANTORA price import");
    out << tr("Price list: %1").arg(QDir::toNativeSeparators(m_path));
    out << tr("Language: %1, item file %2").arg(lang, files::itemFile(lang.at(0)));
    out << tr("Imported: %1").arg(when);
    out << tr("Read as: %1").arg(formatText());
    out << QString();

    auto lineList = [](const QList<int>& lines) {
        QStringList numbers;
        for (int line : lines)
            numbers << QString::number(line);
        return numbers.join(QStringLiteral(", "));
    };
    auto itemLine = [&](const PriceImportRow& row, const QString& what) {
        return QStringLiteral("  %1  %2  %3").arg(row.partCode.leftJustified(15), what, row.text);
    };

    out << tr("Prices changed: %n", nullptr, changed);
    for (const PriceImportRow& row : m_rows) {
        if (row.accepted && row.changes())
            out << itemLine(
                row,
                tr("%1 -> %2 (%3)").arg(row.priceNow.trimmed(), row.newPrice.trimmed(), changeText(row)));
    }
    // Counted as the same: writable rows whose new price equals the current one.
    const int same = int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const PriceImportRow& row) {
        return row.writable() && !row.changes();
    }));
    out << tr("Prices the same as before: %n", nullptr, same);

    QStringList notWritten;
    for (const PriceImportRow& row : m_rows) {
        // Skips unknown codes (item 0), items the list leaves out, rows being written and
        // unchanged rows. What remains is either writable but not accepted, or blocked by a flag.
        if (row.item == 0 || (row.flags & PriceImportRow::NotInList) || (row.accepted && row.writable()) ||
            (row.writable() && !row.changes()))
            continue;
        const QString why =
            row.writable() ? tr("not accepted") : flagTexts(row.flags & PriceImportRow::Blocking);
        notWritten << itemLine(row, tr("line %1: \"%2\": %3").arg(lineList(row.lines), row.filePrice, why));
    }
    out << tr("Prices not written: %n", nullptr, int(notWritten.size()));
    out << notWritten;

    QStringList unknown;
    QStringList missing;
    for (const PriceImportRow& row : m_rows) {
        if (row.flags & PriceImportRow::NotInCatalogue)
            unknown << QStringLiteral("  %1  %2")
                           .arg(row.partCode.leftJustified(15),
                                tr("line %1: \"%2\"").arg(lineList(row.lines), row.filePrice));
        else if (row.flags & PriceImportRow::NotInList)
            missing << itemLine(row, row.priceNow.trimmed());
    }
    out << tr("Part codes not in the catalogue: %n", nullptr, int(unknown.size()));
    out << unknown;
    out << tr("Items not in the price list, whose prices stay: %n", nullptr, int(missing.size()));
    out << missing;
    if (m_linesWithoutCode > 0)
        out << tr("Lines without a part code: %n", nullptr, m_linesWithoutCode);
    out << QString();
    out << tr("The prices before this import are kept in \"%1\"; Undo Last Import puts them back.")
               .arg(backup);
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Refuses when no file is open, the prices are already applied, or refuseNow objects. A read-only
// language file is reported before any file is written.
bool PriceImport::apply()
{
    if (!m_hasFile || m_applied || refuseNow())
        return false;
    const Catalogue& catalogue = m_files.catalogue();
    FileSlots& f = m_files.files();
    const DataFolder& folder = catalogue.folder();
    const QChar lang = catalogue.language().at(0);
    const QString itemFile = f.name(Catalogue::ItemSlot);
    if (!f.isWritable(Catalogue::ItemSlot)) {
        m_files.reportError(FileError{itemFile, folder.path(),
                                      tr("The language file \"%1\" cannot be written: it is read-only. No "
                                         "price was changed.")
                                          .arg(itemFile)});
        return false;
    }

    // The records as they are now, with the accepted prices in them.
    const int count = std::max(0, catalogue.counts().items - 1);
    // All item records are read at once, and their prices are patched in memory. A read error
    // stops the import before anything is written.
    f.clearError();
    QByteArray records = f.getRange(Catalogue::ItemSlot, 2, count);
    if (f.lastError()) {
        m_files.reportError(f.lastError()->text() + QStringLiteral("\n\n") + tr("No price was changed."));
        return false;
    }
    constexpr int length = recordLength<ItemRecord>;
    constexpr int priceOffset = offsetof(ItemRecord, price);
    Backup backup;
    int first = 0;
    int last = 0;
    for (const PriceImportRow& row : m_rows) {
        if (!row.accepted || !row.writable())
            continue;
        // Item n's price lies at (n − 2) × length + the price offset. For example, item 5 is at 3
        // × length + priceOffset.
        char* price = records.data() + qsizetype(row.item - 2) * length + priceOffset;
        const QByteArray before(price, 8);
        // A row whose bytes already hold the new price is left out of both the backup and the
        // changed count.
        if (before == row.storedNew)
            continue;
        std::copy(row.storedNew.cbegin(), row.storedNew.cend(), price);
        backup.entries.append({row.item, before, row.storedNew});
        // first and last bound the changed items, so one contiguous run is written later.
        first = first == 0 ? row.item : std::min(first, row.item);
        last = std::max(last, row.item);
    }
    // When no accepted price differs from the item's price, the user is told and no file is
    // written.
    if (backup.entries.isEmpty()) {
        m_files.inform(tr("No accepted price differs from the price the item holds: nothing was written."));
        return false;
    }

    const QDateTime now = m_files.now();
    const QString when = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The file name stamp uses dots instead of colons, which Windows file names cannot hold.
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    const QString backupFile = backupName(lang);
    QString reportFile = tr("Price import %1 %2.txt").arg(lang).arg(stamp);
    // An existing report name gets " (2)", " (3)" and so on until the name is free.
    for (int n = 2; folder.exists(reportFile); ++n)
        reportFile = tr("Price import %1 %2 (%3).txt").arg(lang).arg(stamp).arg(n);
    const QString report = composeReport(when, backupFile, int(backup.entries.size()));

    QByteArray backupBytes = BackupHeading + "\r\n";
    backupBytes += "Language: " + QString(lang).toLatin1() + "\r\n";
    backupBytes += "Item file: " + itemFile.toLatin1() + "\r\n";
    backupBytes += "Imported: " + when.toLatin1() + "\r\n";
    backupBytes += "Report: " + reportFile.toUtf8() + "\r\n";
    backupBytes += "Records: " + QByteArray::number(backup.entries.size()) + "\r\n";
    for (const Backup::Entry& entry : std::as_const(backup.entries))
        backupBytes += QByteArray::number(entry.record) + ' ' + entry.before.toHex() + ' ' +
                       entry.after.toHex() + "\r\n";

    // The backup and the report first, the prices last: a failure on the way
    // leaves every file as it was.
    QString why;
    // The earlier backup is read before it is overwritten. restoreBackup writes it back, or
    // removes the new backup when there was none.
    const std::optional<QByteArray> earlierBackup = readWhole(folder, backupFile, &why);
    auto failed = [&](const QString& file, const QString& reason) {
        m_files.reportError(FileError{file, folder.path(), reason}.text() + QStringLiteral("\n\n") +
                            tr("No price was changed."));
        return false;
    };
    if (const std::optional<QString> error = writeWhole(folder, backupFile, backupBytes))
        return failed(backupFile, tr("The backup \"%1\" cannot be written: %2").arg(backupFile, *error));
    auto restoreBackup = [&] {
        if (earlierBackup)
            writeWhole(folder, backupFile, *earlierBackup);
        else
            removeFile(folder, backupFile);
    };
    QByteArray reportBytes = report.toUtf8();
    reportBytes.replace("\n", "\r\n");
    if (const std::optional<QString> error = writeWhole(folder, reportFile, reportBytes)) {
        restoreBackup();
        return failed(reportFile, tr("The report \"%1\" cannot be written: %2").arg(reportFile, *error));
    }

    m_frame.setBusy(true);
    f.clearError();
    // The run covers first to last inclusive, so unchanged records in between are written back
    // with their current bytes. For example, first = 4 and last = 9 give six records starting at
    // offset 2 × length.
    const QByteArray run =
        records.sliced(qsizetype(first - 2) * length, qsizetype(last - first + 1) * length);
    if (!f.putRun(Catalogue::ItemSlot, first, run)) {
        // On failure the report is removed and the backup restored. error.damaged tells whether
        // some records reached the file before it failed.
        const FileError error = *f.lastError();
        removeFile(folder, reportFile);
        restoreBackup();
        m_frame.setBusy(false);
        m_files.reportError(error.text() + QStringLiteral("\n\n") +
                            (error.damaged ? tr("Some prices were changed before the failure.")
                                           : tr("No price was changed.")));
        return false;
    }
    // m_applied blocks further acceptance and a second apply until another list is opened or an
    // undo runs.
    m_applied = true;
    m_report = report;
    m_reportName = reportFile;
    leaveConversion();
    m_frame.setBusy(false);
    return true;
}

// Runs after apply and after undo, so the prices on show cannot overwrite the ones just written.
void PriceImport::leaveConversion()
{
    // As after UPDATE: the converted prices of the conversion on show would
    // replace the imported ones, so it ends.
    m_frame.BLNKALL();
    m_host.LOAD_NEW_TABLE();
    m_frame.setTopRowEnabled(true);
}

// Needs a non-"A" language and an existing backup file. Whether the backup can be read is checked
// only by undo.
bool PriceImport::canUndo() const
{
    const Catalogue& catalogue = m_files.catalogue();
    return catalogue.language() != QLatin1String("A") &&
           catalogue.folder().exists(backupName(catalogue.language().at(0)));
}

// Lines may end in "\r\n" or "\n". value(i, key) gives the text after "Key: " on line i, or
// nothing when line i is missing or has another key.
std::optional<PriceImport::Backup> PriceImport::readBackup(QString* why) const
{
    const Catalogue& catalogue = m_files.catalogue();
    const std::optional<QByteArray> bytes =
        readWhole(catalogue.folder(), backupName(catalogue.language().at(0)), why);
    if (!bytes)
        return std::nullopt;
    QList<QByteArray> lines = bytes->split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    auto value = [&](int i, const char* key) -> std::optional<QByteArray> {
        const QByteArray prefix = QByteArray(key) + ": ";
        if (i >= lines.size() || !lines[i].startsWith(prefix))
            return std::nullopt;
        return lines[i].mid(prefix.size());
    };
    *why = tr("It is not a backup of a price import, or it is damaged.");
    Backup backup;
    const std::optional<QByteArray> language = value(1, "Language");
    const std::optional<QByteArray> when = value(3, "Imported");
    const std::optional<QByteArray> records = value(5, "Records");
    // Only the heading, a one-character language, Imported and Records are checked. The Item file
    // and Report lines are not read.
    if (lines.value(0) != BackupHeading || !language || language->size() != 1 || !when || !records)
        return std::nullopt;
    backup.language = QLatin1Char(language->at(0));
    backup.when = QString::fromLatin1(*when);
    bool ok = false;
    const int count = records->toInt(&ok);
    // The count must lie from 0 to 32767, and the file must hold at least 6 + count lines.
    if (!ok || count < 0 || count > 32767 || lines.size() < 6 + count)
        return std::nullopt;
    const int lastItem = catalogue.counts().items;
    for (int i = 0; i < count; ++i) {
        const QList<QByteArray> parts = lines[6 + i].split(' ');
        Backup::Entry entry;
        // Each entry needs three space-separated parts, with two 16-character hex fields that give
        // 8 bytes each and a record from 2 to the last item.
        if (parts.size() != 3 || parts[1].size() != 16 || parts[2].size() != 16)
            return std::nullopt;
        entry.record = parts[0].toInt(&ok);
        entry.before = QByteArray::fromHex(parts[1]);
        entry.after = QByteArray::fromHex(parts[2]);
        if (!ok || entry.record < 2 || entry.record > lastItem || entry.before.size() != 8 ||
            entry.after.size() != 8)
            return std::nullopt;
        backup.entries.append(entry);
    }
    why->clear();
    return backup;
}

bool PriceImport::undo()
{
    if (refuseNow())
        return false;
    const Catalogue& catalogue = m_files.catalogue();
    FileSlots& f = m_files.files();
    const DataFolder& folder = catalogue.folder();
    const QChar lang = catalogue.language().at(0);
    const QString backupFile = backupName(lang);
    // The index gives part codes for the kept-items message. undo can run without a price list
    // ever opened.
    buildIndex();
    QString why;
    const std::optional<Backup> backup = readBackup(&why);
    // A backup of another language is refused. An empty reason then stands for that mismatch.
    if (!backup || backup->language != lang) {
        m_files.reportError(
            FileError{backupFile, folder.path(),
                      tr("The backup \"%1\" cannot be used: %2")
                          .arg(backupFile, why.isEmpty() ? tr("it belongs to another language.") : why)}
                .text() +
            QStringLiteral("\n\n") + tr("No price was changed."));
        return false;
    }
    const QString itemFile = f.name(Catalogue::ItemSlot);
    if (!f.isWritable(Catalogue::ItemSlot)) {
        m_files.reportError(FileError{itemFile, folder.path(),
                                      tr("The language file \"%1\" cannot be written: it is read-only. No "
                                         "price was changed.")
                                          .arg(itemFile)});
        return false;
    }

    const int count = std::max(0, catalogue.counts().items - 1);
    f.clearError();
    QByteArray records = f.getRange(Catalogue::ItemSlot, 2, count);
    if (f.lastError()) {
        m_files.reportError(f.lastError()->text() + QStringLiteral("\n\n") + tr("No price was changed."));
        return false;
    }
    constexpr int length = recordLength<ItemRecord>;
    constexpr int priceOffset = offsetof(ItemRecord, price);
    const int languageCount = f.recordCount(Catalogue::ItemSlot);
    int first = 0;
    int last = 0;
    int restored = 0;
    QStringList kept;
    for (const Backup::Entry& entry : backup->entries) {
        // Entries beyond the language file's records are skipped, and they are neither restored
        // nor counted as kept.
        if (entry.record > languageCount)
            continue;
        char* price = records.data() + qsizetype(entry.record - 2) * length + priceOffset;
        // A record whose price no longer equals the imported bytes keeps its current price. It is
        // named by its part codes, or by its item number when it has none.
        if (QByteArrayView(price, 8) != entry.after) { // changed since the import
            const QStringList codes = m_codesOfItem.value(entry.record);
            kept << (codes.isEmpty() ? tr("item %1").arg(entry.record) : codes.join(QLatin1Char('/')));
            continue;
        }
        std::copy(entry.before.cbegin(), entry.before.cend(), price);
        ++restored;
        first = first == 0 ? entry.record : std::min(first, entry.record);
        last = std::max(last, entry.record);
    }
    if (restored > 0) {
        m_frame.setBusy(true);
        f.clearError();
        // As in apply, one run from the lowest to the highest restored record is written.
        const QByteArray run =
            records.sliced(qsizetype(first - 2) * length, qsizetype(last - first + 1) * length);
        const bool written = f.putRun(Catalogue::ItemSlot, first, run);
        m_frame.setBusy(false);
        if (!written) {
            const FileError error = *f.lastError();
            m_files.reportError(error.text() + QStringLiteral("\n\n") +
                                (error.damaged ? tr("Some prices were put back before the failure.")
                                               : tr("No price was changed; the backup is kept.")));
            return false;
        }
    }
    // Once: the backup is spent.
    removeFile(folder, backupFile);
    // The summary becomes the report. No report file is written, so the name is cleared and a
    // later apply is allowed again.
    m_report =
        tr("The prices of the import of %1 are put back: %n item(s).", nullptr, restored).arg(backup->when);
    if (!kept.isEmpty())
        m_report += QLatin1Char('\n') +
                    tr("%n item(s) changed since the import keep their price: %1.", nullptr, int(kept.size()))
                        .arg(kept.join(QStringLiteral(", ")));
    m_report += QLatin1Char('\n');
    m_reportName.clear();
    m_applied = false;
    leaveConversion();
    return true;
}

} // namespace vantora
