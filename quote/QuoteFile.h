#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace vantora {

// One selection of a quote: the choice record the dealer selected and the part
// code and item text the choice list showed for it. The start entry is the
// start question's first choice that the guide records by itself.
struct QuoteSelection
{
    int record = 0;
    QString part; // without blanks; empty when the choice has none
    QString text; // the item text, without blanks at either end
    bool start = false;

    bool operator==(const QuoteSelection&) const = default;
};

// A quote as a file keeps it: the catalogue it was made on (data version and
// working language), the selections in order, the quantities of the summary
// page's boxes when the page was laid out, the customer reference and when it
// was saved.
struct QuoteFile
{
    static constexpr const char* FormatName = "VANTORA quote";
    // The newest format version this VANTORA reads. A file is written in the
    // lowest version that holds what the quote has (see QuoteFile.cpp).
    static constexpr int FormatVersion = 1;
    static constexpr const char* Suffix = "vqt";
    // Limits of what a quote may hold.
    static constexpr int MaxSelections = 2500; // the history's room
    static constexpr int MaxQuantities = 8;    // the quantity boxes of the page
    static constexpr int MinQuantity = -99;    // what a quantity box can show
    static constexpr int MaxQuantity = 999;
    static constexpr int MaxReferenceLength = 60;
    static constexpr qint64 MaxFileSize = 1 << 20; // far more than the longest quote needs

    QString dataVersion; // DVER of the catalogue
    QString language;    // working-language letter
    QList<QuoteSelection> selections;
    // The quantities of the page's priced lines, when the page was laid out for
    // these selections.
    std::optional<QList<int>> quantities;
    QString reference;
    QDateTime saved; // UTC

    bool operator==(const QuoteFile&) const = default;
};

// Whether a text may stand as the customer reference: one line of at most
// MaxReferenceLength characters without control characters.
bool acceptableReference(QStringView text);

// The quote as UTF-8 JSON, in the lowest format version that holds its content.
QByteArray quoteJson(const QuoteFile& quote);

// A quote read back, or why the bytes are not one.
struct QuoteReading
{
    std::optional<QuoteFile> quote;
    QString problem; // set when quote is not
};
// Reads a quote from the bytes of a file. Anything but a complete quote of a
// known format version, whose every field is one of that version, has its type,
// lies in its range and would be written back as it stands, is refused with the
// reason.
QuoteReading readQuote(QByteArrayView bytes);

// Reads the quote file at path; a file that cannot be read is refused with the
// system's reason, and anything but a regular file (a FIFO, a device) without
// waiting for it.
QuoteReading readQuoteFile(const QString& path);

// Writes the quote to path through a temporary file with a short name in the
// same folder that replaces the file only once it is complete. Returns the
// reason when the file could not be written, or when its name is longer than
// the file system allows; a file that was there stays as it was then.
std::optional<QString> writeQuoteFile(const QString& path, const QuoteFile& quote);

} // namespace vantora
