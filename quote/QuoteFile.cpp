#include "quote/QuoteFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The fields a quote file may hold, each with the format version that first
// had it. The writer writes the lowest version that has every field it writes,
// so that a quote without the fields of a later version still opens in a
// VANTORA that knows only the earlier ones; the reader refuses a field that its
// file's version does not have, since it would be lost at the next save. A new
// field comes with a new version here, is written only when the quote has it,
// and raises QuoteFile::FormatVersion.
struct VersionedField
{
    const QString& name;
    int version;
};
const VersionedField QuoteFields[] = {
    {Format, 1},     {Version, 1},    {DataVersion, 1}, {Language, 1},
    {Selections, 1}, {Quantities, 1}, {Reference, 1},   {Saved, 1},
};
const VersionedField SelectionFields[] = {{Record, 1}, {Part, 1}, {Text, 1}, {Start, 1}};

// The format version that first had the field; 0 for a field of no version.
template <std::size_t N> int fieldVersion(const VersionedField (&fields)[N], const QString& name)
{
    for (const VersionedField& f : fields)
        if (f.name == name)
            return f.version;
    return 0;
}

// The lowest format version that has every field of the object.
template <std::size_t N> int lowestVersion(const QJsonObject& object, const VersionedField (&fields)[N])
{
    int version = 1;
    for (auto it = object.begin(); it != object.end(); ++it)
        version = std::max(version, fieldVersion(fields, it.key()));
    return version;
}

QString translated(const char* text)
{
    return QCoreApplication::translate("QuoteFile", text);
}

QString field(const QString& name)
{
    return translated(QT_TRANSLATE_NOOP("QuoteFile", "the field \"%1\"")).arg(name);
}

// The time of saving as the file keeps it: UTC to the whole second.
QString savedText(const QDateTime& saved)
{
    return saved.toUTC().toString(Qt::ISODate);
}

// The bytes of a file as the JSON object of a VANTORA quote, or why they are not one.
struct QuoteObject
{
    QJsonObject root;
    QString problem;
};

QuoteObject quoteObject(QByteArrayView bytes)
{
    QuoteObject out;
    if (bytes.isEmpty()) {
        out.problem = translated(QT_TRANSLATE_NOOP("QuoteFile", "the file is empty"));
        return out;
    }
    if (bytes.size() > QuoteFile::MaxFileSize) {
        out.problem =
            translated(QT_TRANSLATE_NOOP("QuoteFile", "the file is larger than a quote can be (%1 bytes)"))
                .arg(bytes.size());
        return out;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) {
        out.problem = translated(QT_TRANSLATE_NOOP("QuoteFile",
                                                   "the file is not a quote, or it is damaged: its text is "
                                                   "not complete JSON (%1 at character %2)"))
                          .arg(error.errorString())
                          .arg(error.offset);
        return out;
    }
    if (!document.isObject()) {
        out.problem =
            translated(QT_TRANSLATE_NOOP("QuoteFile", "the file is not a quote: it holds no JSON object"));
        return out;
    }
    out.root = document.object();
    const QJsonValue format = out.root.value(Format);
    if (format.toString() != QLatin1String(QuoteFile::FormatName)) {
        out.problem =
            out.root.contains(Format)
                ? translated(
                      QT_TRANSLATE_NOOP("QuoteFile", "the file is not a VANTORA quote: its format is \"%1\""))
                      .arg(format.toVariant().toString().left(40))
                : translated(
                      QT_TRANSLATE_NOOP("QuoteFile", "the file is not a VANTORA quote: it names no format"));
    }
    return out;
}

// Reads the quote from the object of a VANTORA quote file. The first field that
// is missing, unknown to the file's version or does not fit gives the problem,
// and every later read is skipped.
class QuoteReader
{
public:
    explicit QuoteReader(const QJsonObject& root) : m_root(root) {}

    QuoteReading read()
    {
        QuoteFile quote;
        readVersion();
        refuseUnknownFields(m_root, QuoteFields, translated(QT_TRANSLATE_NOOP("QuoteFile", "the quote")));
        readCatalogue(quote);
        readSelections(quote);
        readQuantities(quote);
        readReference(quote);
        readSaved(quote);
        if (failed())
            return {std::nullopt, m_problem};
        return {quote, QString()};
    }

private:
    bool failed() const { return !m_problem.isEmpty(); }

    // A field that is missing or does not fit: the quote is damaged.
    void fail(const QString& where, const QString& what)
    {
        if (!failed())
            m_problem =
                translated(QT_TRANSLATE_NOOP("QuoteFile", "the quote is damaged: %1 %2")).arg(where, what);
    }

    // The format version: one this VANTORA knows. A newer one is refused as such.
    void readVersion()
    {
        const std::optional<int> version = integer(m_root.value(Version), field(Version), 1, 1 << 30);
        if (!version)
            return;
        if (*version > QuoteFile::FormatVersion)
            m_problem =
                translated(QT_TRANSLATE_NOOP("QuoteFile",
                                             "the quote was saved by a newer VANTORA in format version "
                                             "%1; this VANTORA reads version %2"))
                    .arg(*version)
                    .arg(QuoteFile::FormatVersion);
        m_version = *version;
    }

    // A field the file's version does not have would be lost at the next save.
    template <std::size_t N>
    void refuseUnknownFields(const QJsonObject& object, const VersionedField (&fields)[N],
                             const QString& where)
    {
        for (auto it = object.begin(); it != object.end() && !failed(); ++it) {
            const int since = fieldVersion(fields, it.key());
            if (since == 0 || since > m_version)
                m_problem =
                    translated(QT_TRANSLATE_NOOP("QuoteFile",
                                                 "%1 holds the field \"%2\", which quotes of format "
                                                 "version %3 do not have; this VANTORA would lose it at "
                                                 "the next save"))
                        .arg(where, it.key().left(40))
                        .arg(m_version);
        }
    }

    // The catalogue the quote was made on: its data version and working language.
    void readCatalogue(QuoteFile& quote)
    {
        quote.dataVersion = text(m_root.value(DataVersion), field(DataVersion), DataVersionWidth);
        quote.language = text(m_root.value(Language), field(Language), 1);
        if (!failed() && (quote.language.size() != 1 || quote.language[0] < QLatin1Char('A') ||
                          quote.language[0] > QLatin1Char('Z')))
            fail(field(Language),
                 translated(QT_TRANSLATE_NOOP("QuoteFile", "is not a language letter from A to Z")));
    }

    void readSelections(QuoteFile& quote)
    {
        if (failed())
            return;
        const QJsonValue selections = m_root.value(Selections);
        if (!selections.isArray()) {
            fail(field(Selections), translated(QT_TRANSLATE_NOOP("QuoteFile", "is not a list")));
            return;
        }
        const QJsonArray list = selections.toArray();
        if (list.size() > QuoteFile::MaxSelections) {
            fail(field(Selections), translated(QT_TRANSLATE_NOOP("QuoteFile", "holds more than %1 entries"))
                                        .arg(QuoteFile::MaxSelections));
            return;
        }
        for (qsizetype i = 0; i < list.size() && !failed(); ++i)
            quote.selections.append(readSelection(list[i], i));
    }

    QuoteSelection readSelection(const QJsonValue& value, qsizetype index)
    {
        QuoteSelection s;
        const QString where = translated(QT_TRANSLATE_NOOP("QuoteFile", "selection %1:")).arg(index + 1);
        if (!value.isObject()) {
            fail(where, translated(QT_TRANSLATE_NOOP("QuoteFile", "is not a JSON object")));
            return s;
        }
        const QJsonObject o = value.toObject();
        refuseUnknownFields(o, SelectionFields,
                            translated(QT_TRANSLATE_NOOP("QuoteFile", "selection %1")).arg(index + 1));
        s.record =
            integer(
                o.value(Record),
                translated(QT_TRANSLATE_NOOP("QuoteFile", "selection %1: its choice record")).arg(index + 1),
                1, MaxRecord)
                .value_or(0);
        s.part =
            text(o.value(Part),
                 translated(QT_TRANSLATE_NOOP("QuoteFile", "selection %1: its part code")).arg(index + 1),
                 PartWidth);
        s.text =
            text(o.value(Text),
                 translated(QT_TRANSLATE_NOOP("QuoteFile", "selection %1: its item text")).arg(index + 1),
                 ItemWidth);
        if (o.contains(Start) && !failed()) {
            if (!o.value(Start).isBool())
                fail(where,
                     translated(QT_TRANSLATE_NOOP("QuoteFile", "its start mark is not true or false")));
            else if (o.value(Start).toBool() && index != 0)
                fail(where, translated(QT_TRANSLATE_NOOP("QuoteFile",
                                                         "only the first selection can be the start entry")));
            s.start = o.value(Start).toBool();
        }
        return s;
    }

    // The quantities of the page's boxes; none when the page was not laid out.
    void readQuantities(QuoteFile& quote)
    {
        const QJsonValue value = m_root.value(Quantities);
        if (failed() || value.isUndefined() || value.isNull())
            return;
        const QJsonArray quantities = value.toArray();
        if (!value.isArray() || quantities.size() > QuoteFile::MaxQuantities) {
            fail(field(Quantities),
                 translated(QT_TRANSLATE_NOOP("QuoteFile", "is not a list of at most %1 quantities"))
                     .arg(QuoteFile::MaxQuantities));
            return;
        }
        QList<int> values;
        for (qsizetype i = 0; i < quantities.size() && !failed(); ++i)
            values.append(integer(quantities[i],
                                  translated(QT_TRANSLATE_NOOP("QuoteFile", "quantity %1")).arg(i + 1),
                                  QuoteFile::MinQuantity, QuoteFile::MaxQuantity)
                              .value_or(0));
        quote.quantities = values;
    }

    void readReference(QuoteFile& quote)
    {
        quote.reference = text(m_root.value(Reference), field(Reference), QuoteFile::MaxReferenceLength);
        if (!failed() && !acceptableReference(quote.reference))
            fail(field(Reference),
                 translated(QT_TRANSLATE_NOOP("QuoteFile", "holds a control character or a line break")));
    }

    // The time of saving, exactly as the writer writes one: a time the writer
    // would write otherwise (another zone, fractions of a second, a year it
    // cannot write) would not come back the same after the next save.
    void readSaved(QuoteFile& quote)
    {
        const QString saved = text(m_root.value(Saved), field(Saved), 64);
        if (failed())
            return;
        quote.saved = QDateTime::fromString(saved, Qt::ISODate);
        if (!quote.saved.isValid() || savedText(quote.saved) != saved)
            fail(field(Saved),
                 translated(QT_TRANSLATE_NOOP("QuoteFile", "is not a date and time in UTC to the second "
                                                           "(such as \"2026-03-04T05:06:07Z\")")));
        quote.saved = quote.saved.toUTC();
    }

    std::optional<int> integer(const QJsonValue& v, const QString& where, int min, int max)
    {
        if (failed())
            return std::nullopt;
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || std::trunc(d) != d || d < min || d > max) {
            fail(where, translated(QT_TRANSLATE_NOOP("QuoteFile", "is not a whole number from %1 to %2"))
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
            fail(where, translated(QT_TRANSLATE_NOOP("QuoteFile", "is not a text")));
            return {};
        }
        const QString s = v.toString();
        if (!s.isValidUtf16())
            fail(where, translated(QT_TRANSLATE_NOOP("QuoteFile", "holds a broken character")));
        else if (s.size() > maxLength)
            fail(where,
                 translated(QT_TRANSLATE_NOOP("QuoteFile", "is longer than %1 characters")).arg(maxLength));
        return s;
    }

    const QJsonObject& m_root;
    int m_version = 0;
    QString m_problem;
};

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
    int version = 1;
    QJsonArray selections;
    for (const QuoteSelection& s : quote.selections) {
        QJsonObject o{{Record, s.record}, {Part, s.part}, {Text, s.text}};
        if (s.start)
            o.insert(Start, true);
        version = std::max(version, lowestVersion(o, SelectionFields));
        selections.append(o);
    }
    QJsonObject root{
        {Format, QString::fromLatin1(QuoteFile::FormatName)},
        {DataVersion, quote.dataVersion},
        {Language, quote.language},
        {Selections, selections},
        {Reference, quote.reference},
        {Saved, savedText(quote.saved)},
    };
    if (quote.quantities) {
        QJsonArray quantities;
        for (int q : *quote.quantities)
            quantities.append(q);
        root.insert(Quantities, quantities);
    }
    root.insert(Version, std::max(version, lowestVersion(root, QuoteFields)));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QuoteReading readQuote(QByteArrayView bytes)
{
    const QuoteObject object = quoteObject(bytes);
    if (!object.problem.isEmpty())
        return {std::nullopt, object.problem};
    return QuoteReader(object.root).read();
}

QuoteReading readQuoteFile(const QString& path)
{
    QuoteReading out;
    const QFileInfo info(path);
    if (info.isDir()) {
        out.problem = translated(QT_TRANSLATE_NOOP("QuoteFile", "it is a folder"));
        return out;
    }
    if (!info.exists()) {
        out.problem = translated(QT_TRANSLATE_NOOP("QuoteFile", "the file does not exist"));
        return out;
    }
    // Opened without waiting, so that a FIFO or a device never holds the
    // program up; only a regular file is read.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        out.problem = translated(QT_TRANSLATE_NOOP("QuoteFile", "the file cannot be read (%1)"))
                          .arg(qt_error_string(errno));
        return out;
    }
    struct stat status;
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        out.problem = translated(QT_TRANSLATE_NOOP("QuoteFile", "it is not a regular file"));
        return out;
    }
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        out.problem = translated(QT_TRANSLATE_NOOP("QuoteFile", "the file cannot be read (%1)"))
                          .arg(file.errorString());
        return out;
    }
    // One byte beyond the limit tells a file that is too large.
    const QByteArray bytes = file.read(QuoteFile::MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        out.problem = translated(QT_TRANSLATE_NOOP("QuoteFile", "the file cannot be read (%1)"))
                          .arg(file.errorString());
        return out;
    }
    return readQuote(bytes);
}

std::optional<QString> writeQuoteFile(const QString& path, const QuoteFile& quote)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    // A name longer than the file system allows is refused before anything is written.
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (longest > 0 && name.size() > longest)
        return translated(QT_TRANSLATE_NOOP("QuoteFile", "the name is longer than the file system allows "
                                                         "(%1 bytes; at most %2)"))
            .arg(name.size())
            .arg(longest);

    // The quote is written to a temporary file with a short name in the same
    // folder, whatever the length of the quote's own name, and renamed over it
    // only once it is complete: a save that fails leaves the file as it was.
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.vqt-XXXXXX"));
    if (!file.open())
        return file.errorString();
    // The file gets the permissions of the one it replaces, or those of a new file.
    struct stat existing;
    mode_t mode = 0;
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const QByteArray bytes = quoteJson(quote);
    // The bytes are on the disk before the rename: a write that stopped
    // half-way (a full disk) is noticed and never put in place.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    if (::fchmod(file.handle(), mode) != 0 || ::fsync(file.handle()) != 0)
        return qt_error_string(errno);
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return qt_error_string(errno);
    file.setAutoRemove(false);
    return std::nullopt;
}

} // namespace vantora
