#pragma once

#include "tools/sgdecat/SourceModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vantora::sgdecat {

// The six kinds of catalogue files.
enum class FileKind { Questions, Choices, Links, Prompts, Items, Descriptions };

// One file of a catalogue: a structure file, or a language file with its letter.
struct FileId
{
    FileKind kind = FileKind::Questions;
    QChar letter; // null for the structure files

    bool isLanguageFile() const { return !letter.isNull(); }
    bool isTranslation() const { return isLanguageFile() && letter != QLatin1Char('A'); }
    QString name() const;     // "SGDEC2.DAT", "SGDEC1B.DAT"
    int recordLength() const; // 17, 46, 12, 52, 68, 87
    bool operator==(const FileId&) const = default;
};

// The files of a catalogue with these languages: the structure files, then
// every language's prompt, item and description file, the master first.
QList<FileId> catalogueFiles(const QList<QChar>& languages);
// The file a name stands for, in any letter case.
std::optional<FileId> fileFromName(const QString& name);
// The structure file or master file that holds the records of a kind.
FileId fileOfKind(FileKind kind, QChar letter = QChar());

inline constexpr int NumberWidth = 5;
inline constexpr int EndWidth = 2;
inline const QByteArray LineEnd("\r\n", 2);

// A numeric field: the value right-aligned in five characters.
QByteArray numberText(int value, Padding padding);
// The leading number field of record n.
QByteArray recordNumberText(int n, Numbering numbering);
// The same, put at the end of a file being built.
void appendRecordNumber(QByteArray& into, int n, Numbering numbering);
Numbering numberingOf(Padding padding);

// A record between its number field and its line end: what an unused record of
// the kind holds (blank texts, zero numbers, "NO STOCK" as price).
QByteArray fillerPayload(FileKind kind, Padding padding);

// The values that start-up reads from the header records.
struct HeaderValues
{
    QByteArray count;           // five characters
    QByteArray workingLanguage; // one character
    QByteArray version;         // four characters
    QByteArray updateMarker;    // one character
    QByteArray listSwitch;      // eight characters
};

// The header payload a built file gets when the source gives no header text.
QByteArray defaultHeaderPayload(FileKind kind, Padding padding);
// Writes the counts and switches at their places in a header payload of a
// structure file or master file.
void overlayHeader(FileKind kind, QByteArray& payload, const HeaderValues& values);
// Reads them back from a header payload.
HeaderValues headerValues(FileKind kind, const QByteArray& payload);

// Terminal codes: a next question that ends the chain.
bool isTerminalCode(int value);
inline constexpr int HighestQuestion = 19950;
inline constexpr int HighestRecord = 32767;

// "  125.50" from a price a maker writes ("125.50", "125,5", "0.5"), or the
// reason it is not one. An 8-character text is taken as it stands.
std::optional<QString> priceFromSource(const QString& text, QString* error);
// The form a dump writes for a price text: the plain amount when it gives back
// the same text, else the text itself.
QString priceForSource(const QString& priceText);

// A text without the blanks that pad its field on the right.
QString withoutPadding(const QString& text);

} // namespace vantora::sgdecat
