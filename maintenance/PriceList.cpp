#include "maintenance/PriceList.h"

#include "catalogue/CodePage.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>

#include <csv.h>

#include <algorithm>
#include <tuple>

namespace vantora {

namespace {

constexpr char Bom[] = "\xEF\xBB\xBF";
// The rows read to detect the separator and the header.
constexpr int SampleRows = 200;

bool startsWithBom(QByteArrayView bytes)
{
    return bytes.startsWith(QByteArrayView(Bom, 3));
}

bool validUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

// The fields and rows that libcsv reports, decoded, with the line each row
// begins on.
struct Collector
{
    const CodePage* codePage = nullptr;
    bool utf8 = true;
    int maxRows = 0;
    QList<PriceListRow> rows;
    QStringList fields;
    int line = 0;        // the line being read
    int breaksInRow = 0; // line breaks inside the row's quoted fields
    bool full = false;   // maxRows are read
};

int lineBreaks(const char* bytes, std::size_t length)
{
    int breaks = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == length || bytes[i + 1] != '\n')))
            ++breaks;
    }
    return breaks;
}

void onField(void* bytes, std::size_t length, void* data)
{
    auto& c = *static_cast<Collector*>(data);
    const char* text = static_cast<const char*>(bytes);
    c.breaksInRow += lineBreaks(text, length);
    const QByteArrayView view(text, qsizetype(length));
    c.fields.append(c.utf8 ? QString::fromUtf8(view) : c.codePage->decode(view));
}

void onRow(int, void* data)
{
    auto& c = *static_cast<Collector*>(data);
    const bool empty = std::all_of(c.fields.cbegin(), c.fields.cend(),
                                   [](const QString& field) { return field.trimmed().isEmpty(); });
    if (!empty && !c.full) {
        c.rows.append({c.fields, c.line - c.breaksInRow});
        c.full = c.maxRows > 0 && c.rows.size() >= c.maxRows;
    }
    c.fields.clear();
    c.breaksInRow = 0;
}

// Only the blank counts as a space around an unquoted field: a tab may be the separator.
int isBlank(unsigned char c)
{
    return c == ' ';
}

int isLineEnd(unsigned char c)
{
    return c == '\n' || c == '\r';
}

// Where the line that begins at from ends, behind its CR LF, LF or CR.
qsizetype lineEnd(QByteArrayView bytes, qsizetype from)
{
    const qsizetype size = bytes.size();
    qsizetype i = from;
    while (i < size && bytes[i] != '\n' && bytes[i] != '\r')
        ++i;
    if (i < size && bytes[i] == '\r')
        ++i;
    if (i < size && bytes[i] == '\n')
        ++i;
    return i;
}

// The separator that splits the sample's rows into the same number of fields
// (two or more) most often; on a tie the one giving more fields, then the one
// that occurs most often, then tab, semicolon, comma in that order.
char detectSeparator(QByteArrayView bytes, PriceListFormat format)
{
    char best = ',';
    std::tuple<double, qsizetype, qsizetype> bestScore{-1, 0, 0};
    for (const char separator : {'\t', ';', ','}) {
        format.separator = separator;
        const PriceListTable table = readPriceList(bytes, format, CodePage::windows1252(), SampleRows);
        QHash<qsizetype, int> counts;
        for (const PriceListRow& row : table.rows)
            ++counts[row.fields.size()];
        qsizetype fields = 0;
        int rows = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.key() >= 2 && (it.value() > rows || (it.value() == rows && it.key() > fields))) {
                fields = it.key();
                rows = it.value();
            }
        }
        const double share = table.rows.isEmpty() ? 0 : double(rows) / double(table.rows.size());
        const std::tuple<double, qsizetype, qsizetype> score{share, fields, bytes.count(separator)};
        if (score > bestScore) {
            best = separator;
            bestScore = score;
        }
    }
    return best;
}

// The quote that begins fields: '"' when any field begins with it, '\'' when
// fields begin and end with it and none with '"', none otherwise.
char detectQuote(QByteArrayView bytes)
{
    int doubles = 0;
    int singles = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '"' && c != '\'')
            continue;
        const char before = i == 0 ? '\n' : bytes[i - 1];
        if (before == '\n' || before == '\r' || before == ',' || before == ';' || before == '\t')
            ++(c == '"' ? doubles : singles);
    }
    if (doubles > 0)
        return '"';
    return singles > 0 ? '\'' : 0;
}

bool isPriceLike(const QString& field)
{
    return readFilePrice(field, QLatin1Char('.')).status != FilePrice::Unreadable ||
           readFilePrice(field, QLatin1Char(',')).status != FilePrice::Unreadable;
}

// The first row names the columns when none of its fields reads as a number
// while a field of the second row does.
bool detectHeader(const QList<PriceListRow>& rows)
{
    if (rows.size() < 2)
        return false;
    const auto& first = rows[0].fields;
    const auto& second = rows[1].fields;
    return std::none_of(first.cbegin(), first.cend(), isPriceLike) &&
           std::any_of(second.cbegin(), second.cend(), isPriceLike);
}

bool isGroupingSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009) ||
           c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A currency sign, or a code of three capital letters, at one end of the text.
QStringView withoutCurrency(QStringView text)
{
    text = text.trimmed();
    if (!text.isEmpty() && text.front().category() == QChar::Symbol_Currency)
        return text.sliced(1).trimmed();
    if (!text.isEmpty() && text.back().category() == QChar::Symbol_Currency)
        return text.chopped(1).trimmed();
    auto isCode = [](QStringView code) {
        return std::all_of(code.begin(), code.end(),
                           [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
    };
    if (text.size() > 3 && isCode(text.first(3)))
        return text.sliced(3).trimmed();
    if (text.size() > 3 && isCode(text.last(3)))
        return text.chopped(3).trimmed();
    return text;
}

// The digits of a whole amount with its thousands grouped by one mark: the
// first group one to three digits, every further group three. None when the
// grouping is broken.
std::optional<QString> groupedDigits(QStringView text, QChar decimalSeparator)
{
    const QChar otherMark = decimalSeparator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    QChar mark;
    for (QChar c : text) {
        if (c == otherMark || isGroupingSpace(c)) {
            if (!mark.isNull() && c != mark)
                return std::nullopt; // two kinds of grouping
            mark = c;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    if (mark.isNull())
        return text.toString();
    const QList<QStringView> groups = text.split(mark);
    QString digits;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype n = groups[i].size();
        if (i == 0 ? (n < 1 || n > 3) : n != 3)
            return std::nullopt;
        digits += groups[i];
    }
    return digits;
}

} // namespace

std::optional<QString> unreadablePriceList(QByteArrayView bytes)
{
    if (bytes.contains('\0'))
        return QCoreApplication::translate(
            "PriceList",
            "It holds zero bytes, as a spreadsheet's own file or a text in UTF-16 does. Save the price "
            "list as CSV (comma or semicolon separated values) and import that file.");
    return std::nullopt;
}

PriceListFormat detectPriceListFormat(QByteArrayView bytes)
{
    PriceListFormat format;
    if (startsWithBom(bytes))
        format.encoding = PriceListFormat::Encoding::Utf8WithBom;
    else
        format.encoding =
            validUtf8(bytes) ? PriceListFormat::Encoding::Utf8 : PriceListFormat::Encoding::CodePage;
    // The first lines are enough for the marks; a quoted field may hold line breaks.
    qsizetype sampleEnd = 0;
    for (int lines = 0; lines < 4 * SampleRows && sampleEnd < bytes.size(); ++lines)
        sampleEnd = lineEnd(bytes, sampleEnd);
    const QByteArrayView sample = bytes.first(sampleEnd);
    format.quote = detectQuote(sample);
    format.separator = detectSeparator(sample, format);
    format.header = detectHeader(readPriceList(sample, format, CodePage::windows1252(), SampleRows).rows);
    return format;
}

PriceListTable readPriceList(QByteArrayView bytes, const PriceListFormat& format, const CodePage& codePage,
                             int maxRows)
{
    PriceListTable table;
    if (startsWithBom(bytes))
        bytes = bytes.sliced(3);

    csv_parser parser;
    // Lenient while reading: a quote inside an unquoted field (an inch mark) is
    // taken as it stands.
    if (csv_init(&parser, 0) != 0) {
        table.error = QCoreApplication::translate("PriceList", "There is not enough memory to read it.");
        return table;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(format.separator));
    csv_set_quote(&parser, static_cast<unsigned char>(format.quote));
    csv_set_space_func(&parser, isBlank);
    csv_set_term_func(&parser, isLineEnd);

    Collector collector;
    collector.codePage = &codePage;
    collector.utf8 = format.encoding != PriceListFormat::Encoding::CodePage;
    collector.maxRows = maxRows;
    // Line by line, so that every row knows the line it begins on.
    qsizetype at = 0;
    bool failed = false;
    while (at < bytes.size() && !collector.full) {
        const qsizetype end = lineEnd(bytes, at);
        ++collector.line;
        const auto length = std::size_t(end - at);
        if (csv_parse(&parser, bytes.data() + at, length, onField, onRow, &collector) != length) {
            failed = true;
            break;
        }
        at = end;
    }
    if (failed) {
        table.error = QCoreApplication::translate("PriceList", "It cannot be read at line %1: %2")
                          .arg(collector.line)
                          .arg(QString::fromLatin1(csv_strerror(csv_error(&parser))));
    } else if (!collector.full) {
        // Strict at the end only: without its closing quote a field would take
        // in every line after it.
        csv_set_opts(&parser, CSV_STRICT | CSV_STRICT_FINI);
        if (csv_fini(&parser, onField, onRow, &collector) != 0) {
            // The field read so far holds the line breaks since the line it began on.
            const int breaks = collector.breaksInRow +
                               lineBreaks(reinterpret_cast<const char*>(parser.entry_buf), parser.entry_pos);
            const bool lastLineEnded =
                !bytes.isEmpty() && isLineEnd(static_cast<unsigned char>(bytes.back()));
            table.error = QCoreApplication::translate(
                              "PriceList", "A quoted field is not closed: its quote has no partner up "
                                           "to the end of the file (the field begins on line %1).")
                              .arg(collector.line - breaks + (lastLineEnded ? 1 : 0));
        }
    }
    csv_free(&parser);
    table.rows = std::move(collector.rows); // those before a failure, for detection
    return table;
}

QChar detectDecimalSeparator(const QStringList& texts, char fieldSeparator)
{
    int points = 0;
    int commas = 0;
    for (const QString& text : texts) {
        const qsizetype lastPoint = text.lastIndexOf(QLatin1Char('.'));
        const qsizetype lastComma = text.lastIndexOf(QLatin1Char(','));
        if (lastPoint >= 0 && lastComma >= 0) {
            ++(lastPoint > lastComma ? points : commas);
            continue;
        }
        const qsizetype at = std::max(lastPoint, lastComma);
        if (at < 0)
            continue;
        const QChar mark = text.at(at);
        if (text.count(mark) > 1) { // the same mark twice groups thousands
            ++(mark == QLatin1Char('.') ? commas : points);
            continue;
        }
        qsizetype digits = 0;
        while (at + 1 + digits < text.size() && text.at(at + 1 + digits).isDigit())
            ++digits;
        if (digits != 3) // three digits may be a group of thousands
            ++(mark == QLatin1Char('.') ? points : commas);
    }
    if (points != commas)
        return points > commas ? QLatin1Char('.') : QLatin1Char(',');
    return fieldSeparator == ';' ? QLatin1Char(',') : QLatin1Char('.');
}

FilePrice readFilePrice(QStringView text, QChar decimalSeparator)
{
    FilePrice price;
    QStringView t = withoutCurrency(text);
    bool negative = false;
    if (t.size() >= 2 && t.front() == QLatin1Char('(') && t.back() == QLatin1Char(')')) {
        negative = true;
        t = withoutCurrency(t.sliced(1).chopped(1));
    }
    if (!t.isEmpty() && (t.front() == QLatin1Char('-') || t.front() == QChar(0x2212))) {
        negative = true;
        t = t.sliced(1).trimmed();
    } else if (!t.isEmpty() && t.front() == QLatin1Char('+')) {
        t = t.sliced(1).trimmed();
    } else if (!t.isEmpty() && t.back() == QLatin1Char('-')) {
        negative = true;
        t = t.chopped(1).trimmed();
    }
    t = withoutCurrency(t);
    if (t.isEmpty())
        return price;

    const qsizetype point = t.indexOf(decimalSeparator);
    if (point >= 0 && t.indexOf(decimalSeparator, point + 1) >= 0)
        return price;
    const QStringView whole = point >= 0 ? t.first(point) : t;
    const QStringView fraction = point >= 0 ? t.sliced(point + 1) : QStringView();
    if (!allDigits(fraction) || (whole.isEmpty() && fraction.isEmpty()))
        return price;
    std::optional<QString> digits = whole.isEmpty() ? QString() : groupedDigits(whole, decimalSeparator);
    if (!digits)
        return price;
    qsizetype zeros = 0;
    while (zeros < digits->size() && digits->at(zeros) == QLatin1Char('0'))
        ++zeros;
    digits->remove(0, zeros);

    const bool zero = digits->isEmpty() && std::all_of(fraction.begin(), fraction.end(),
                                                       [](QChar c) { return c == QLatin1Char('0'); });
    if (negative && !zero) {
        price.status = FilePrice::Negative;
        return price;
    }
    if (digits->size() > 5) {
        price.status = FilePrice::TooLarge;
        return price;
    }
    price.status = FilePrice::Read;
    price.plain = (digits->isEmpty() ? QStringLiteral("0") : *digits) +
                  (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction.toString());
    return price;
}

} // namespace vantora
