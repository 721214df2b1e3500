#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vantora {

class CodePage;

// How the text of a maker's price list (a CSV file) is read: the field
// separator, the quote that encloses fields holding separators or line breaks,
// the encoding of its characters, the decimal separator of its prices and
// whether its first row names the columns.
struct PriceListFormat
{
    enum class Encoding {
        Utf8WithBom, // UTF-8 that begins with a byte order mark
        Utf8,
        CodePage, // the catalogue's single-byte code page
    };

    char separator = ','; // ',', ';' or '\t'
    char quote = '"';     // '"', '\'' or 0 for none
    Encoding encoding = Encoding::Utf8;
    QChar decimalSeparator = QLatin1Char('.'); // '.' or ','
    bool header = false;                       // the first row names the columns

    bool operator==(const PriceListFormat&) const = default;
};

// One row of a price list: its fields and the line of the file it begins on.
struct PriceListRow
{
    QStringList fields;
    int line = 0;
};

// The rows of a price list, and why it cannot be read whole.
struct PriceListTable
{
    QList<PriceListRow> rows; // up to a failure
    QString error;            // empty when the whole file was read
};

// Why the bytes cannot be a price list at all (zero bytes, as in a UTF-16 text
// or a spreadsheet's own file); none when they may be one.
std::optional<QString> unreadablePriceList(QByteArrayView bytes);

// The format the bytes seem to be written in: encoding, separator, quoting and
// whether the first row names the columns. The decimal separator is detected
// once the price column is known (detectDecimalSeparator).
PriceListFormat detectPriceListFormat(QByteArrayView bytes);

// The rows of the price list in the given format. Quoted fields may hold
// separators, quotes written twice and line breaks; lines end in CR LF, LF or
// CR; empty lines and rows of empty fields are left out. A byte order mark is
// never part of the first field. maxRows limits the rows read (0: all).
PriceListTable readPriceList(QByteArrayView bytes, const PriceListFormat& format, const CodePage& codePage,
                             int maxRows = 0);

// The decimal separator that the price texts of a column use: "," or ".". A
// text with both marks, or with the same mark twice, shows which one separates
// the thousands; a single mark followed by other than three digits is the
// decimal one. Where the texts do not tell, "," for a list separated by
// semicolons and "." otherwise.
QChar detectDecimalSeparator(const QStringList& texts, char fieldSeparator);

// A price as a price list writes it, read with the given decimal separator.
struct FilePrice
{
    enum Status {
        Read,       // a price
        Unreadable, // not a price: empty, letters, a mark in the wrong place
        Negative,   // below zero: no price field holds it
        TooLarge,   // more than five digits before the decimal separator
    };
    Status status = Unreadable;
    // The amount in plain digits with "." as decimal point and nothing cut
    // ("1234.5"); empty unless the status is Read.
    QString plain;
};

// Reads a price text: blanks around it, a currency sign or a three-letter
// currency code before or after it, thousands grouped by the other mark of "."
// and "," or by blanks or apostrophes (groups of three digits only), and one
// decimal separator. Anything else is unreadable: "1,234.50" with "." reads
// 1234.50, never 1; "12.50" with "," is unreadable, not 1250.
FilePrice readFilePrice(QStringView text, QChar decimalSeparator);

} // namespace vantora
