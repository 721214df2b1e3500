/*
 * Tests the reading of price list bytes into rows of text fields, the guessing of a file's
 * separator, quote, encoding and header, the choice of a decimal mark for a price column, and the
 * reading of one price text into a plain number with a status. The reading tests build their
 * PriceListFormat by hand through read(), so only the parser is exercised. The detection tests
 * give raw bytes to detectPriceListFormat and compare every field of the format it returns. On a
 * failure, fields are printed joined by bars, so empty and blank fields stay visible.
 */
#include "maintenance/PriceList.h"
#include "catalogue/CodePage.h"

#include <gtest/gtest.h>

using namespace vantora;

namespace {

// Joins the fields with '|' inside brackets for failure output, so an empty field shows as '||'
// and leading or trailing blanks stay visible. An empty list gives '[]'.
std::string show(const QStringList& fields)
{
    return ("[" + fields.join(QStringLiteral("|")) + "]").toStdString();
}

// Reads with a format set by hand rather than a detected one, so each test fixes the separator,
// quote and encoding itself. Code-page text is decoded through the Windows-1252 page passed in.
PriceListTable read(const QByteArray& bytes, char separator, char quote = '"',
                    PriceListFormat::Encoding encoding = PriceListFormat::Encoding::Utf8)
{
    PriceListFormat format;
    format.separator = separator;
    format.quote = quote;
    format.encoding = encoding;
    return readPriceList(bytes, format, CodePage::windows1252());
}

} // namespace

TEST(PriceListReading, QuotedFieldsLineEndsAndTheLinesRowsBeginOn)
{
    // Quoted fields with the separator, a doubled quote and line breaks (CR LF
    // and LF); CR LF, LF and CR line ends; empty lines and a row of empty
    // fields left out; blanks around unquoted fields dropped, inside quotes kept.
    const QByteArray bytes = "code;text;price\r\n"
                             "A-1;\"two; parts\";1,50\r\n"
                             "\r\n"
                             "A-2;\"a \"\"quoted\"\" word\r\nand a second line\";2,00\n"
                             " A-3 ; \" spaced \" ;3\r"
                             ";;\n"
                             "A-4;\"x\ny\nz\";4";
    const PriceListTable table = read(bytes, ';');
    // Checking the error first keeps a parse failure from showing up only as a row-count mismatch.
    ASSERT_TRUE(table.error.isEmpty()) << table.error.toStdString();
    const struct
    {
        QStringList fields;
        int line;
    } expected[] = {
        {{"code", "text", "price"}, 1},
        {{"A-1", "two; parts", "1,50"}, 2},
        {{"A-2", "a \"quoted\" word\r\nand a second line", "2,00"}, 4},
        {{"A-3", " spaced ", "3"}, 6},
        {{"A-4", "x\ny\nz", "4"}, 8},
    };
    // The count is asserted before the loop indexes into the rows, so the loop never reads past
    // the end.
    ASSERT_EQ(table.rows.size(), qsizetype(std::size(expected)));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(table.rows[qsizetype(i)].fields, expected[i].fields)
            << show(table.rows[qsizetype(i)].fields);
        // The row index is streamed so a wrong line number says which row it was.
        EXPECT_EQ(table.rows[qsizetype(i)].line, expected[i].line) << i;
    }
}

TEST(PriceListReading, EncodingsAndTheByteOrderMark)
{
    // The same two fields as UTF-8 and as code-page bytes; every case must decode to identical
    // strings, whatever encoding the format names.
    const QByteArray utf8 = "Teil,Größe\n";
    // The literal is split because "\xDFe" would be read as a single hex escape, since 'e' is a
    // hex digit.
    const QByteArray cp1252 = "Teil,Gr\xF6\xDF"
                              "e\n";
    const struct
    {
        QByteArray bytes;
        PriceListFormat::Encoding encoding;
        QString first;
        QString second;
    } cases[] = {
        {utf8, PriceListFormat::Encoding::Utf8, "Teil", "Größe"},
        {"\xEF\xBB\xBF" + utf8, PriceListFormat::Encoding::Utf8WithBom, "Teil", "Größe"},
        {"\xEF\xBB\xBF" + utf8, PriceListFormat::Encoding::Utf8, "Teil", "Größe"},
        // A mark read as the code page would be "ï»¿" in front of the first part code.
        {"\xEF\xBB\xBF" + cp1252, PriceListFormat::Encoding::CodePage, "Teil", "Größe"},
        {cp1252, PriceListFormat::Encoding::CodePage, "Teil", "Größe"},
    };
    // The third case shows that a leading mark is dropped even when the format names plain UTF-8
    // without a mark.
    for (const auto& c : cases) {
        const PriceListTable table = read(c.bytes, ',', '"', c.encoding);
        ASSERT_EQ(table.rows.size(), 1) << c.bytes.toStdString();
        EXPECT_EQ(table.rows[0].fields, (QStringList{c.first, c.second})) << show(table.rows[0].fields);
    }
}

TEST(PriceListReading, AnUnclosedQuoteIsRefusedNotSwallowingTheRest)
{
    const PriceListTable table = read("A-1,1.00\nA-2,\"open\nA-3,3.00\nA-4,4.00\n", ',');
    EXPECT_EQ(table.error,
              QStringLiteral("A quoted field is not closed: its quote has no partner up to the end "
                             "of the file (the field begins on line 2)."));
    EXPECT_TRUE(read("A-1,1.00\nA-2,\"open", ',').error.contains(QStringLiteral("line 2")));
}

TEST(PriceListReading, ZeroBytesAreNoPriceList)
{
    // The length 8 is given explicitly because the literal holds zero bytes, and a QByteArray
    // built from a bare char pointer stops at the first one. Bytes with zeros between the
    // characters must count as unreadable, while a plain semicolon list must not.
    EXPECT_TRUE(unreadablePriceList(QByteArray("\xFF\xFE"
                                               "A\0-\0"
                                               "1\0",
                                               8)));
    EXPECT_FALSE(unreadablePriceList("A-1;1,00\r\n"));
}

TEST(PriceListDetection, SeparatorQuotingEncodingAndHeader)
{
    using E = PriceListFormat::Encoding;
    // Each case names the clue the detector must find. A quote of 0 is expected where no field is
    // quoted. In the tab case, the commas inside a text must not win over the tabs, and in the
    // last case a single decimal comma per row must not be taken for the separator.
    const struct
    {
        const char* name;
        QByteArray bytes;
        char separator;
        char quote;
        E encoding;
        bool header;
    } cases[] = {
        {"semicolons, decimal commas, Windows-1252",
         "Artikel;Bezeichnung;Preis\r\nA-1;Ger\xE4t;12,50\r\n"
         "A-2;Ventil;3,00\r\n",
         ';', 0, E::CodePage, true},
        {"commas, quoted, UTF-8 with mark", "\xEF\xBB\xBF\"Part\",\"Price\"\n\"A-1\",\"1,234.50\"\n", ',',
         '"', E::Utf8WithBom, true},
        {"tabs, no heading", "A-1\tController, 12 stations\t12.50\nA-2\tValve\t3\n", '\t', 0, E::Utf8, false},
        {"single quotes", "'A-1';'12,50'\n'A-2';'3,00'\n", ';', '\'', E::Utf8, false},
        {"one decimal comma a row is no separator", "A-1;Valve;12,50\nA-2;Pump;3,00\n", ';', 0, E::Utf8,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the raw bytes are given, so the encoding must come from them too: the first case's
        // bytes are not valid UTF-8 and must give CodePage.
        const PriceListFormat format = detectPriceListFormat(c.bytes);
        EXPECT_EQ(format.separator, c.separator);
        EXPECT_EQ(format.quote, c.quote);
        EXPECT_EQ(format.encoding, c.encoding);
        EXPECT_EQ(format.header, c.header);
    }
}

TEST(PriceListDetection, DecimalSeparatorOfAPriceColumn)
{
    // A mark followed by one or two digits is the decimal mark, as in "12,5". The same mark twice
    // groups thousands. For {"1,250", "3,000"}, where three digits follow the mark, the field
    // separator decides: a comma file gives '.', a semicolon file gives ','. With no mark at all,
    // as in {"12", "7"}, the answer is '.'.
    const struct
    {
        QStringList texts;
        char fieldSeparator;
        char expected;
    } cases[] = {
        {{"1,234.50", "12.00"}, ',', '.'},  {{"1.234,50", "12,00"}, ',', ','}, {{"12,5", "7"}, ',', ','},
        {{"1.234.567", "1.250"}, ';', ','}, // the same mark twice groups thousands
        {{"1,250", "3,000"}, ',', '.'},     // three digits after the mark do not tell
        {{"1,250", "3,000"}, ';', ','},     {{"12", "7"}, ',', '.'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectDecimalSeparator(c.texts, c.fieldSeparator), QLatin1Char(c.expected))
            << show(c.texts);
}

TEST(PriceListPrices, ThousandsCurrencyAndWhatCannotBeRead)
{
    // Each text is read with a known decimal mark. The result is either a plain string with '.'
    // and no grouping, or a status with an empty plain. Groups split by comma, point, space,
    // no-break space or apostrophe are accepted, as in "12.500" with ',' giving 12500. Currency
    // signs, currency codes and blanks are dropped, leading zeros go, and ".99" gains a 0. A
    // leading or trailing minus or parentheses give Negative, yet "-0.00" reads as 0.00. 99999.999
    // is still read, while 100000 is TooLarge.
    const struct
    {
        const char* text;
        char decimal;
        FilePrice::Status status;
        const char* plain;
    } cases[] = {
        {"1,234.50", '.', FilePrice::Read, "1234.50"},
        {"1.234,50", ',', FilePrice::Read, "1234.50"},
        {"1 234,50", ',', FilePrice::Read, "1234.50"},
        {"1\u00a0234,50", ',', FilePrice::Read, "1234.50"},
        {"1'234.50", '.', FilePrice::Read, "1234.50"},
        {"12.500", ',', FilePrice::Read, "12500"},
        {" \u20ac 12,50 ", ',', FilePrice::Read, "12.50"},
        {"12.50 EUR", '.', FilePrice::Read, "12.50"},
        {"$0.5", '.', FilePrice::Read, "0.5"},
        {".99", '.', FilePrice::Read, "0.99"},
        {"007", '.', FilePrice::Read, "7"},
        {"99999.999", '.', FilePrice::Read, "99999.999"},
        {"+5", '.', FilePrice::Read, "5"},
        {"-0.00", '.', FilePrice::Read, "0.00"},
        // A decimal mark mix-up is unreadable, never a price a hundred times too large or small.
        {"12.50", ',', FilePrice::Unreadable, ""},
        {"1,23.50", '.', FilePrice::Unreadable, ""},
        {"1.234.50", '.', FilePrice::Unreadable, ""},
        {"1,234 567.00", '.', FilePrice::Unreadable, ""},
        {"", '.', FilePrice::Unreadable, ""},
        {"  ", '.', FilePrice::Unreadable, ""},
        {"n/a", '.', FilePrice::Unreadable, ""},
        {"1.2E+3", '.', FilePrice::Unreadable, ""},
        {"12.5.", '.', FilePrice::Unreadable, ""},
        {"-12.50", '.', FilePrice::Negative, ""},
        {"(12.50)", '.', FilePrice::Negative, ""},
        {"12.50-", '.', FilePrice::Negative, ""},
        {"100000", '.', FilePrice::TooLarge, ""},
        {"123,456.00", '.', FilePrice::TooLarge, ""},
    };
    for (const auto& c : cases) {
        const FilePrice price = readFilePrice(QString::fromUtf8(c.text), QLatin1Char(c.decimal));
        EXPECT_EQ(price.status, c.status) << c.text;
        // Every status other than Read must leave plain empty, so no partial number comes back.
        EXPECT_EQ(price.plain, QString::fromLatin1(c.plain)) << c.text;
    }
}
