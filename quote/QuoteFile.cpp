#include "quote/QuoteFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>

#include <cmath>

namespace vantora {

namespace {

// Field names of the file.
const QString Format = QStringLiteral("format");
const QString Version = QStringLiteral("version");
const QString DataVersion = QStringLiteral("dataVersion");
const QString Language = QStringLiteral("language");
const QString Selections = QStringLiteral("selections");
const QString Record = QStringLiteral("record");
const QString Part = QStringLiteral("part");
const QString Text = QStringLiteral("text");
const QString Start = QStringLiteral("start");
const QString Quantities = QStringLiteral("quantities");
const QString Reference = QStringLiteral("reference");
const QString Saved = QStringLiteral("saved");

// Widths of the catalogue fields a selection repeats.
constexpr int PartWidth = 15;
constexpr int ItemWidth = 53;
constexpr int DataVersionWidth = 4;
constexpr int MaxRecord = 32767;

bool breaksTheLine(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Reads the fields of the quote's object; the first field that is missing or
// does not fit gives the problem, and every later read is skipped.
class FieldReader
{
public:
    QString problem;

    bool failed() const { return !problem.isEmpty(); }

    void fail(const QString& where, const QString& what)
    {
        if (!failed())
            problem =
                QCoreApplication::translate("QuoteFile", "%1 %2", "where in the file, what is wrong there")
                    .arg(where, what);
    }

    std::optional<int> integer(const QJsonValue& v, const QString& where, int min, int max)
    {
        if (failed())
            return std::nullopt;
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || std::trunc(d) != d || d < min || d > max) {
            fail(where, QCoreApplication::translate("QuoteFile", "is not a whole number from %1 to %2")
                            .arg(min)
                            .arg(max));
            return std::nullopt;
        }
        return int(d);
    }

    QString text(const QJsonValue& v, const QString& where, int maxLength)
    {
        if (failed())
            return {};
        if (!v.isString()) {
            fail(where, QCoreApplication::translate("QuoteFile", "is not a text"));
            return {};
        }
        const QString s = v.toString();
        if (!s.isValidUtf16())
            fail(where, QCoreApplication::translate("QuoteFile", "holds a broken character"));
        else if (s.size() > maxLength)
            fail(where,
                 QCoreApplication::translate("QuoteFile", "is longer than %1 characters").arg(maxLength));
        return s;
    }
};

QString field(const QString& name)
{
    return QCoreApplication::translate("QuoteFile", "the field \"%1\"").arg(name);
}

} // namespace

bool acceptableReference(QStringView text)
{
    if (text.size() > QuoteFile::MaxReferenceLength)
        return false;
    for (QChar c : text)
        if (breaksTheLine(c))
            return false;
    return true;
}

QByteArray quoteJson(const QuoteFile& quote)
{
    QJsonArray selections;
    for (const QuoteSelection& s : quote.selections) {
        QJsonObject o{{Record, s.record}, {Part, s.part}, {Text, s.text}};
        if (s.start)
            o.insert(Start, true);
        selections.append(o);
    }
    QJsonObject root{
        {Format, QString::fromLatin1(QuoteFile::FormatName)},
        {Version, QuoteFile::FormatVersion},
        {DataVersion, quote.dataVersion},
        {Language, quote.language},
        {Selections, selections},
        {Reference, quote.reference},
        {Saved, quote.saved.toUTC().toString(Qt::ISODate)},
    };
    if (quote.quantities) {
        QJsonArray quantities;
        for (int q : *quote.quantities)
            quantities.append(q);
        root.insert(Quantities, quantities);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QuoteReading readQuote(QByteArrayView bytes)
{
    QuoteReading out;
    if (bytes.isEmpty()) {
        out.problem = QCoreApplication::translate("QuoteFile", "the file is empty");
        return out;
    }
    if (bytes.size() > QuoteFile::MaxFileSize) {
        out.problem =
            QCoreApplication::translate("QuoteFile", "the file is larger than a quote can be (%1 bytes)")
                .arg(bytes.size());
        return out;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) {
        out.problem =
            QCoreApplication::translate("QuoteFile", "the file is not a quote, or it is damaged: its text "
                                                     "is not complete JSON (%1 at character %2)")
                .arg(error.errorString())
                .arg(error.offset);
        return out;
    }
    if (!document.isObject()) {
        out.problem =
            QCoreApplication::translate("QuoteFile", "the file is not a quote: it holds no JSON object");
        return out;
    }
    const QJsonObject root = document.object();
    if (root.value(Format).toString() != QLatin1String(QuoteFile::FormatName)) {
        out.problem = root.contains(Format)
                          ? QCoreApplication::translate(
                                "QuoteFile", "the file is not a VANTORA quote: its format is \"%1\"")
                                .arg(root.value(Format).toVariant().toString().left(40))
                          : QCoreApplication::translate(
                                "QuoteFile", "the file is not a VANTORA quote: it names no format");
        return out;
    }

    FieldReader r;
    QuoteFile quote;
    const std::optional<int> version = r.integer(root.value(Version), field(Version), 1, 1 << 30);
    if (version && *version > QuoteFile::FormatVersion) {
        out.problem =
            QCoreApplication::translate("QuoteFile", "the quote was saved by a newer VANTORA in format "
                                                     "version %1; this VANTORA reads version %2")
                .arg(*version)
                .arg(QuoteFile::FormatVersion);
        return out;
    }
    quote.dataVersion = r.text(root.value(DataVersion), field(DataVersion), DataVersionWidth);
    quote.language = r.text(root.value(Language), field(Language), 1);
    if (!r.failed() && (quote.language.size() != 1 || quote.language[0] < QLatin1Char('A') ||
                        quote.language[0] > QLatin1Char('Z')))
        r.fail(field(Language),
               QCoreApplication::translate("QuoteFile", "is not a language letter from A to Z"));

    const QJsonValue selections = root.value(Selections);
    if (!r.failed() && !selections.isArray())
        r.fail(field(Selections), QCoreApplication::translate("QuoteFile", "is not a list"));
    const QJsonArray list = selections.toArray();
    if (!r.failed() && list.size() > QuoteFile::MaxSelections)
        r.fail(field(Selections), QCoreApplication::translate("QuoteFile", "holds more than %1 entries")
                                      .arg(QuoteFile::MaxSelections));
    for (qsizetype i = 0; i < list.size() && !r.failed(); ++i) {
        const QString where = QCoreApplication::translate("QuoteFile", "selection %1:").arg(i + 1);
        if (!list[i].isObject()) {
            r.fail(where, QCoreApplication::translate("QuoteFile", "is not a JSON object"));
            break;
        }
        const QJsonObject o = list[i].toObject();
        QuoteSelection s;
        s.record =
            r.integer(o.value(Record),
                      QCoreApplication::translate("QuoteFile", "selection %1: its choice record").arg(i + 1),
                      1, MaxRecord)
                .value_or(0);
        s.part = r.text(o.value(Part),
                        QCoreApplication::translate("QuoteFile", "selection %1: its part code").arg(i + 1),
                        PartWidth);
        s.text = r.text(o.value(Text),
                        QCoreApplication::translate("QuoteFile", "selection %1: its item text").arg(i + 1),
                        ItemWidth);
        if (o.contains(Start)) {
            if (!o.value(Start).isBool())
                r.fail(where,
                       QCoreApplication::translate("QuoteFile", "its start mark is not true or false"));
            else if (o.value(Start).toBool() && i != 0)
                r.fail(where, QCoreApplication::translate("QuoteFile",
                                                          "only the first selection can be the start entry"));
            s.start = o.value(Start).toBool();
        }
        quote.selections.append(s);
    }

    if (root.contains(Quantities) && !root.value(Quantities).isNull() && !r.failed()) {
        const QJsonValue value = root.value(Quantities);
        const QJsonArray quantities = value.toArray();
        if (!value.isArray() || quantities.size() > QuoteFile::MaxQuantities)
            r.fail(field(Quantities),
                   QCoreApplication::translate("QuoteFile", "is not a list of at most %1 quantities")
                       .arg(QuoteFile::MaxQuantities));
        QList<int> values;
        for (qsizetype i = 0; i < quantities.size() && !r.failed(); ++i)
            values.append(r.integer(quantities[i],
                                    QCoreApplication::translate("QuoteFile", "quantity %1").arg(i + 1),
                                    QuoteFile::MinQuantity, QuoteFile::MaxQuantity)
                              .value_or(0));
        quote.quantities = values;
    }

    quote.reference = r.text(root.value(Reference), field(Reference), QuoteFile::MaxReferenceLength);
    if (!r.failed() && !acceptableReference(quote.reference))
        r.fail(field(Reference),
               QCoreApplication::translate("QuoteFile", "holds a control character or a line break"));

    const QString saved = r.text(root.value(Saved), field(Saved), 64);
    if (!r.failed()) {
        quote.saved = QDateTime::fromString(saved, Qt::ISODate);
        if (!quote.saved.isValid())
            r.fail(field(Saved), QCoreApplication::translate("QuoteFile", "is not a date and time"));
        // The file keeps whole seconds.
        quote.saved = quote.saved.toUTC();
        quote.saved = quote.saved.addMSecs(-quote.saved.time().msec());
    }

    if (r.failed()) {
        out.problem = QCoreApplication::translate("QuoteFile", "the quote is damaged: %1").arg(r.problem);
        return out;
    }
    out.quote = quote;
    return out;
}

QuoteReading readQuoteFile(const QString& path)
{
    QuoteReading out;
    const QFileInfo info(path);
    if (info.isDir()) {
        out.problem = QCoreApplication::translate("QuoteFile", "it is a folder");
        return out;
    }
    if (!info.exists()) {
        out.problem = QCoreApplication::translate("QuoteFile", "the file does not exist");
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.problem =
            QCoreApplication::translate("QuoteFile", "the file cannot be read (%1)").arg(file.errorString());
        return out;
    }
    // One byte beyond the limit tells a file that is too large.
    const QByteArray bytes = file.read(QuoteFile::MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        out.problem =
            QCoreApplication::translate("QuoteFile", "the file cannot be read (%1)").arg(file.errorString());
        return out;
    }
    return readQuote(bytes);
}

std::optional<QString> writeQuoteFile(const QString& path, const QuoteFile& quote)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = quoteJson(quote);
    // The bytes are flushed before the commit: a commit that has to flush them
    // itself does not notice a write that stopped half-way (a full disk) and
    // would put the half file in place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace vantora
