#pragma once

#include "catalogue/PriceCoding.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantora::sgdecat {

// The catalogue as a maker writes it in a source file: questions with their
// choices in order, and the texts of every language beside each other. Record
// numbers that the source leaves out are 0 here and are given out when the
// catalogue is built; everything a dump finds is written with its numbers.

// How the numeric fields of a file are filled: "   12" or "00012".
enum class Padding { Blanks, Zeros };
// How the leading number field of each record is filled: the record number
// padded with blanks or zeros, or five blanks.
enum class Numbering { Blanks, Zeros, Empty };

// A text in every language of the catalogue. A translation that is not given
// has the master's text.
struct Texts
{
    QString master;
    QMap<QChar, QString> translations;

    QString in(QChar letter) const
    {
        return letter == QLatin1Char('A') ? master : translations.value(letter, master);
    }
    bool operator==(const Texts&) const = default;
};

// An item record: its text and stored list price in every language. Prices are
// "NO STOCK" or an 8-character price text ("  125.50"), coded when written.
struct ItemSpec
{
    int record = 0;     // 0 = given out when built
    bool given = false; // text and price given here; otherwise a reference to record
    Texts text;
    Texts price;
    int line = 0;
};

// The description of a choice: a chain of description lines.
struct DescriptionSpec
{
    // Empty = given out when built, as a block of three lines; one = the first of
    // consecutive records; more = the record of every line.
    QList<int> records;
    bool given = false; // lines given here; otherwise a reference to the chain at records[0]
    QList<Texts> lines;
    int line = 0;
};

// A record of the choice file: a question's heading or one of its choices.
struct ChoiceFields
{
    int record = 0;               // 0 = given out when built
    QString part;                 // part code; empty = none
    std::optional<ItemSpec> item; // none = item record 0
    QString flag = QStringLiteral(" ");
    QString add = QStringLiteral("0");
    QString picture = QStringLiteral("00");
    std::optional<int> next;                    // none = the question's next, or 0
    std::optional<DescriptionSpec> description; // none = 0
    int line = 0;
};

struct QuestionSpec
{
    int number = 0;
    int prompt = 0;            // 0 = given out when built
    std::optional<Texts> text; // none = a reference to prompt
    ChoiceFields heading;
    QList<ChoiceFields> choices;
    std::optional<int> next; // the next question of choices that name none
    int line = 0;
};

// A record of the prompt file or a description line that no question or choice names.
struct TextRecordSpec
{
    Texts text;
    int line = 0;
};

// What a source says about one file beyond its records.
struct FileSpec
{
    std::optional<int> records;    // the file's length; by default the highest record used
    std::optional<int> count;      // the count in the header when it differs from the length
    std::optional<QString> header; // text of record 1 after its number field
    std::optional<Padding> padding;
    std::optional<Numbering> numbering;
    QString tail;           // bytes after the last whole record
    QMap<int, QString> raw; // records written exactly as given, line end added
    QMap<int, int> rawLines;
    bool missing = false; // the file is not part of the catalogue
    int line = 0;
};

// A further page of an item's product sheet, after the page drawn from the
// item itself: a heading and its lines. The data files do not hold it: the
// sample's art generator draws it into the sheet.
struct SheetPageSpec
{
    QString heading;
    QStringList lines;
    int line = 0;
};

struct CatalogueSource
{
    QString codePage = QStringLiteral("WINDOWS-1252");
    QList<QChar> languages{QLatin1Char('A')};
    QChar workingLanguage = QLatin1Char('A');
    QString version = QStringLiteral("0204");
    QString updateMarker = QStringLiteral(" ");
    QString listSwitch = QString::fromLatin1(ListPricesShownSwitch);
    Padding padding = Padding::Blanks;
    std::optional<Numbering> numbering; // none = as padding

    QMap<QString, FileSpec> files; // by file name in capitals
    QMap<int, TextRecordSpec> prompts;
    QList<QuestionSpec> questions;
    QMap<int, ItemSpec> items;
    QMap<int, TextRecordSpec> descriptions;
    // The further pages of product sheets, by the picture number that names
    // the sheet.
    QMap<QString, QList<SheetPageSpec>> sheets;
};

// A fault in a source or a data folder, with the source line it concerns (0 = none).
struct Problem
{
    int line = 0;
    QString message;
};

} // namespace vantora::sgdecat
