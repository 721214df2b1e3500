/*
 * Names the catalogue files and gives their record lengths, and writes and reads the fixed-width
 * pieces of their records: five-character number fields, header values at fixed offsets, filler
 * and default header payloads, and prices. placesOf is the one table of header offsets, and both
 * overlayHeader and headerValues use it, so writing and reading a header agree on where each value
 * sits. numberText and appendRecordNumber both fill their five characters through writeNumber.
 * priceFromSource and priceForSource convert between a price's source form and its 8-character
 * field so that a dump read back gives the same bytes.
 */
#include "tools/sgdecat/RecordFormat.h"

#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "catalogue/Records.h"

#include <charconv>
#include <cstring>

namespace vantora::sgdecat {

namespace {

// Places of the header values within a header payload (record offset - 5).
struct HeaderPlaces
{
    // Offsets within the payload; -1 means the kind has no such value, and place and take then do
    // nothing.
    int count = -1;
    int workingLanguage = -1;
    int version = -1;
    int updateMarker = -1;
    int listSwitch = -1;
};

// Aggregate initialisation sets the fields in order and leaves the rest at -1: {5} places only the
// count, and the item file's {48, -1, -1, -1, 53} places the count at 48 and the list switch at
// 53.
HeaderPlaces placesOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Questions:
        return {5};
    case FileKind::Choices:
        return {24};
    case FileKind::Links:
        return {0};
    case FileKind::Prompts:
        return {28, 33, 34, 38};
    case FileKind::Items:
        return {48, -1, -1, -1, 53};
    case FileKind::Descriptions:
        return {28};
    }
    // Reached only for a value outside the enum; every place stays -1, so nothing is written or
    // read.
    return {};
}

void place(QByteArray& payload, int at, const QByteArray& value, int width)
{
    if (at < 0)
        return;
    // v is always exactly width bytes, cut or padded with blanks, so a field lying inside the
    // payload is swapped like for like and the payload keeps its length.
    QByteArray v = value.left(width);
    v.append(QByteArray(width - v.size(), ' '));
    payload.replace(at, width, v);
}

QByteArray take(const QByteArray& payload, int at, int width)
{
    if (at < 0)
        return QByteArray();
    // A field that runs past the payload's end is padded with blanks; for a 30-byte payload and
    // the count at 28, this gives the two bytes that are there plus three blanks.
    QByteArray v = payload.mid(at, width);
    v.append(QByteArray(width - v.size(), ' '));
    return v;
}

} // namespace

QString FileId::name() const
{
    // Each structure file and the language file in the same row share a digit: Items with letter B
    // gives "SGDEC2B.DAT", Questions gives "SGDEC1.DAT".
    char16_t digit = 0;
    switch (kind) {
    case FileKind::Questions:
    case FileKind::Prompts:
        digit = u'1';
        break;
    case FileKind::Choices:
    case FileKind::Items:
        digit = u'2';
        break;
    case FileKind::Links:
    case FileKind::Descriptions:
        digit = u'3';
        break;
    }
    // Only a kind outside the enum leaves the digit at 0.
    if (digit == 0)
        return QString();
    // Built in one piece: the compiler asks for names often.
    QString name;
    // Eleven characters fit the longest name, such as "SGDEC1B.DAT".
    name.reserve(11);
    name.append(QLatin1String("SGDEC")).append(QChar(digit));
    if (!letter.isNull())
        name.append(letter);
    return name.append(QLatin1String(".DAT"));
}

int FileId::recordLength() const
{
    switch (kind) {
    case FileKind::Questions:
        return vantora::recordLength<QuestionRecord>;
    case FileKind::Choices:
        return vantora::recordLength<ChoiceRecord>;
    case FileKind::Links:
        return vantora::recordLength<LinkRecord>;
    case FileKind::Prompts:
        return vantora::recordLength<PromptRecord>;
    case FileKind::Items:
        return vantora::recordLength<ItemRecord>;
    case FileKind::Descriptions:
        return vantora::recordLength<DescriptionRecord>;
    }
    // Zero only for a kind outside the enum.
    return 0;
}

QList<FileId> catalogueFiles(const QList<QChar>& languages)
{
    // The structure files carry a null letter; an empty language list gives just these three.
    QList<FileId> files{
        {FileKind::Questions, QChar()}, {FileKind::Choices, QChar()}, {FileKind::Links, QChar()}};
    for (QChar letter : languages) {
        files.append({FileKind::Prompts, letter});
        files.append({FileKind::Items, letter});
        files.append({FileKind::Descriptions, letter});
    }
    return files;
}

std::optional<FileId> fileFromName(const QString& name)
{
    // The name is trimmed and put in capitals first, so "sgdec2b.dat " becomes "SGDEC2B.DAT".
    const QString n = name.trimmed().toUpper();
    if (!n.startsWith(QLatin1String("SGDEC")) || !n.endsWith(QLatin1String(".DAT")))
        return std::nullopt;
    // The part between the five-character prefix and the four-character ".DAT"; "SGDEC.DAT" leaves
    // it empty and is refused.
    const QString middle = n.mid(5, n.size() - 9); // "1", "1A", ...
    if (middle.isEmpty() || middle.size() > 2)
        return std::nullopt;
    const QChar digit = middle[0];
    QChar letter;
    if (middle.size() == 2) {
        letter = middle[1];
        if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
            return std::nullopt;
    }
    // A letter turns the digit's structure file into the matching language file; 'A' gives a
    // master file.
    const bool language = !letter.isNull();
    if (digit == QLatin1Char('1'))
        return FileId{language ? FileKind::Prompts : FileKind::Questions, letter};
    if (digit == QLatin1Char('2'))
        return FileId{language ? FileKind::Items : FileKind::Choices, letter};
    if (digit == QLatin1Char('3'))
        return FileId{language ? FileKind::Descriptions : FileKind::Links, letter};
    return std::nullopt;
}

FileId fileOfKind(FileKind kind, QChar letter)
{
    const bool language =
        kind == FileKind::Prompts || kind == FileKind::Items || kind == FileKind::Descriptions;
    // Language kinds without a letter get the master 'A'; structure kinds always drop the letter.
    return FileId{kind, language ? (letter.isNull() ? QLatin1Char('A') : letter) : QChar()};
}

namespace {

// The five characters of a numeric field: the last five of the digits, or the
// digits behind blanks or zeros.
void writeNumber(char* field, int value, Padding padding)
{
    // Sixteen bytes hold any int's decimal form.
    char digits[16];
    const qsizetype size = std::to_chars(digits, digits + sizeof digits, value).ptr - digits;
    // A value too long for the field keeps its last five digits: 123456 becomes "23456"; 42
    // becomes "   42" with blanks or "00042" with zeros.
    if (size >= NumberWidth) {
        std::memcpy(field, digits + size - NumberWidth, NumberWidth);
        return;
    }
    std::memset(field, padding == Padding::Zeros ? '0' : ' ', std::size_t(NumberWidth - size));
    std::memcpy(field + NumberWidth - size, digits, std::size_t(size));
}

} // namespace

QByteArray numberText(int value, Padding padding)
{
    // Left uninitialised because writeNumber fills all five bytes.
    QByteArray text(NumberWidth, Qt::Uninitialized);
    writeNumber(text.data(), value, padding);
    return text;
}

QByteArray recordNumberText(int n, Numbering numbering)
{
    QByteArray text;
    appendRecordNumber(text, n, numbering);
    return text;
}

void appendRecordNumber(QByteArray& into, int n, Numbering numbering)
{
    const qsizetype at = into.size();
    // The buffer grows by the field's width first, and the digits are then written straight into
    // the new bytes.
    into.resize(at + NumberWidth);
    switch (numbering) {
    case Numbering::Blanks:
        writeNumber(into.data() + at, n, Padding::Blanks);
        return;
    case Numbering::Zeros:
        writeNumber(into.data() + at, n, Padding::Zeros);
        return;
    case Numbering::Empty:
        break;
    }
    // Empty numbering, and any value outside the enum, gives five blanks whatever n is.
    std::memset(into.data() + at, ' ', NumberWidth);
}

Numbering numberingOf(Padding padding)
{
    // Empty numbering never comes from a padding; it has to be asked for on its own.
    return padding == Padding::Zeros ? Numbering::Zeros : Numbering::Blanks;
}

QByteArray fillerPayload(FileKind kind, Padding padding)
{
    // Each payload's length is the record length less the 5-character number field and the 2-byte
    // line end: questions 10 (17), choices 15+5+1+1+2+15 = 39 (46), links 5 (12), prompts 45 (52),
    // items 53 + 8 = 61 (68), descriptions 80 (87).
    const QByteArray zero = numberText(0, padding);
    switch (kind) {
    case FileKind::Questions:
        return zero + zero;
    case FileKind::Choices:
        // The blank, "0" and "00" fields match the ChoiceFields defaults for flag, add and
        // picture.
        return QByteArray(15, ' ') + zero + " " + "0" + "00" + zero + zero + zero;
    case FileKind::Links:
        return zero;
    case FileKind::Prompts:
        return QByteArray(45, ' ');
    case FileKind::Items:
        return QByteArray(53, ' ') + NoStock;
    case FileKind::Descriptions:
        return QByteArray(80, ' ');
    }
    return QByteArray();
}

QByteArray defaultHeaderPayload(FileKind kind, Padding padding)
{
    // The title is padded with blanks to the field width; this relies on the title being shorter
    // than the width.
    auto titled = [](const char* title, int width) {
        QByteArray t(title);
        return t + QByteArray(width - t.size(), ' ');
    };
    switch (kind) {
    case FileKind::Prompts:
        return titled("VANTORA PROMPTS", 45);
    case FileKind::Items:
        // Eight blanks stand where the price goes, so the header payload has the item filler's 61
        // bytes.
        return titled("VANTORA ITEMS", 53) + QByteArray(8, ' ');
    case FileKind::Descriptions:
        return titled("VANTORA DESCRIPTIONS", 80);
    default:
        // Structure files get their filler payload as header.
        return fillerPayload(kind, padding);
    }
}

void overlayHeader(FileKind kind, QByteArray& payload, const HeaderValues& values)
{
    // Each value is cut or blank-padded to its width by place; values for places the kind lacks
    // are dropped.
    const HeaderPlaces at = placesOf(kind);
    place(payload, at.count, values.count, NumberWidth);
    place(payload, at.workingLanguage, values.workingLanguage, 1);
    place(payload, at.version, values.version, 4);
    place(payload, at.updateMarker, values.updateMarker, 1);
    place(payload, at.listSwitch, values.listSwitch, 8);
}

HeaderValues headerValues(FileKind kind, const QByteArray& payload)
{
    // Values for places the kind lacks come back as empty arrays, not as blanks.
    const HeaderPlaces at = placesOf(kind);
    HeaderValues v;
    v.count = take(payload, at.count, NumberWidth);
    v.workingLanguage = take(payload, at.workingLanguage, 1);
    v.version = take(payload, at.version, 4);
    v.updateMarker = take(payload, at.updateMarker, 1);
    v.listSwitch = take(payload, at.listSwitch, 8);
    return v;
}

bool isTerminalCode(int value)
{
    // A code is terminal if it lies in the inclusive range from FirstTerminalCode to 19965 or
    // equals DocumentCode.
    return (value >= FirstTerminalCode && value <= 19965) || value == DocumentCode;
}

// error must point to a string; it is written whenever nullopt is returned.
std::optional<QString> priceFromSource(const QString& text, QString* error)
{
    const QString t = text.trimmed();
    // Only the trimmed text is compared, without regard to case, and the canonical NoStock text is
    // returned.
    if (t.compare(QLatin1String(NoStock), Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(NoStock);
    const QString usage =
        QStringLiteral("a price is an amount with at most two decimals (125.50) or NO STOCK");
    // The length is taken before trimming, so an 8-character field from a dump, such as "
    // 125.50", comes back unchanged.
    if (text.size() == 8) {
        // As it stands: blanks, digits and one decimal point, as the item file
        // keeps it, with at most two digits after the point.
        int points = 0;
        int decimals = 0;
        for (QChar c : text) {
            if (c == QLatin1Char('.') || c == QLatin1Char(','))
                ++points;
            else if (c != QLatin1Char(' ') && !c.isDigit())
                points = 99;
            else if (c.isDigit() && points == 1)
                ++decimals;
        }
        if (points > 1) {
            *error = QStringLiteral("\"%1\" is not a price: %2").arg(text, usage);
            return std::nullopt;
        }
        if (decimals > 2) {
            *error = QStringLiteral("the price \"%1\" has more than two decimals").arg(text);
            return std::nullopt;
        }
        return text;
    }
    QString number = t;
    // A comma works as a decimal point; a second point makes digitsOnly false because only the
    // first point's index is exempt.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    bool digitsOnly = !number.isEmpty() && number != QLatin1String(".");
    for (qsizetype i = 0; i < number.size(); ++i)
        if (!number[i].isDigit() && i != point)
            digitsOnly = false;
    if (!digitsOnly) {
        *error = QStringLiteral("\"%1\" is not a price: %2").arg(text, usage);
        return std::nullopt;
    }
    if (point >= 0 && number.size() - point - 1 > 2) {
        *error = QStringLiteral("the price \"%1\" has more than two decimals").arg(text);
        return std::nullopt;
    }
    const QString whole = point >= 0 ? number.left(point) : number;
    QString cents = point >= 0 ? number.mid(point + 1) : QString();
    // Missing decimals are filled with zeros: "125,5" gives whole "125" and cents "50", and the
    // result is "  125.50".
    cents = cents.leftJustified(2, QLatin1Char('0'));
    QString digits = whole;
    // Leading zeros are dropped, so "0.5" gives the digits "" and the result "     .50".
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // Five digits, the point and two decimals fill the 8 characters exactly, so rightJustified
    // never has to cut.
    if (digits.size() > 5) {
        *error = QStringLiteral(
                     "the price \"%1\" does not fit the 8 characters of the price field (at most 99999.99)")
                     .arg(text);
        return std::nullopt;
    }
    // Right-aligned with exactly two decimals and no "0" before the point.
    return (digits + QLatin1Char('.') + cents).rightJustified(8, QLatin1Char(' '));
}

// Gives the amount back only when priceFromSource turns it into the same bytes, so a dumped price
// always builds back byte for byte.
QString priceForSource(const QString& priceText)
{
    if (priceText == QLatin1String(NoStock))
        return priceText;
    const QString t = priceText.trimmed();
    QString ignored;
    if (!t.isEmpty()) {
        QString plain = t;
        // A stored "     .50" trims to ".50" and becomes "0.50", which priceFromSource turns back
        // into "     .50", so "0.50" is written.
        if (plain.startsWith(QLatin1Char('.')))
            plain.prepend(QLatin1Char('0'));
        const auto back = priceFromSource(plain, &ignored);
        if (back && *back == priceText)
            return plain;
    }
    // A text that does not come back the same, such as " 125.5  ", is written as it stands; being
    // 8 characters long, it is then taken as it stands when read.
    return priceText;
}

QString withoutPadding(const QString& text)
{
    qsizetype n = text.size();
    // Only trailing U+0020 blanks are removed; a text of blanks alone becomes empty.
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

} // namespace vantora::sgdecat
