/*
 * Tests the price conversion table of the maintenance window, opened with edit(4) on a catalogue
 * whose working language is the French translation 'B'. The table lists each distinct master price
 * once, in ascending order, with a converted price beside it. An exchange rate or a typed price
 * changes only the converted column. updatePrices then writes the converted prices into
 * SGDEC2B.DAT for each item whose master price is in the table. Cancel and the close box leave the
 * file untouched. Expected files are built from the unchanged file by patching single items' price
 * fields with withPrices.
 */
#include "catalogue/PriceCoding.h"
#include "maintenance/tests/MaintenanceSession.h"

using namespace vantora;
using namespace vantora::testing;

namespace {

// Master prices 10.00 twice, 25.50, "NO STOCK", 0.00 and 99.99 (items 5 to 10);
// the French translation "B" holds 11.00 for item 5, "NO STOCK" for item 7 and
// 4.00 for item 8, whose master has no price.
CatalogueBuilder priced()
{
    CatalogueBuilder b;
    b.addQuestion(2, QStringLiteral("Please select Language"),
                  {{.text = QStringLiteral("English"), .next = 3}});
    b.addQuestion(3, QStringLiteral("Select the model"),
                  {
                      {.part = QStringLiteral("M-10A"),
                       .text = QStringLiteral("Model 10 A"),
                       .price = QStringLiteral("10.00"),
                       .flag = QStringLiteral("L")},
                      {.part = QStringLiteral("M-10B"),
                       .text = QStringLiteral("Model 10 B"),
                       .price = QStringLiteral("10.00"),
                       .flag = QStringLiteral("L")},
                      {.part = QStringLiteral("M-25"),
                       .text = QStringLiteral("Model 25"),
                       .price = QStringLiteral("25.50"),
                       .flag = QStringLiteral("L")},
                      {.part = QStringLiteral("M-NS"),
                       .text = QStringLiteral("Not stocked"),
                       .price = QStringLiteral("NO STOCK"),
                       .flag = QStringLiteral("L")},
                      {.part = QStringLiteral("M-0"),
                       .text = QStringLiteral("Free sample"),
                       .price = QStringLiteral("0.00"),
                       .flag = QStringLiteral("L")},
                      {.part = QStringLiteral("M-99"),
                       .text = QStringLiteral("Model 99"),
                       .price = QStringLiteral("99.99"),
                       .flag = QStringLiteral("L")},
                  });
    // Only items 5, 7 and 8 get French prices of their own. Item 8's 4.00 is the case where a
    // master without a price must not overwrite the translation's price.
    LanguageTexts fr;
    fr.name = QStringLiteral("FRANCAIS");
    fr.prices[5] = QStringLiteral("11.00");
    fr.prices[7] = QStringLiteral("NO STOCK");
    fr.prices[8] = QStringLiteral("4.00");
    b.addLanguage(QLatin1Char('B'), fr);
    // Working in 'B' is why the tests compare SGDEC2B.DAT, the item file of that translation.
    b.setWorkingLanguage(QLatin1Char('B'));
    return b;
}

QByteArray coded(const char* price)
{
    // Gives the bytes a stored price field should hold for a price text, by way of FN_LISTL and
    // field(). The texts passed in are already right-aligned in eight characters, as the table
    // shows them.
    return field(FN_LISTL(QString::fromLatin1(price), true), 8);
}

QByteArray withPrices(QByteArray file, std::initializer_list<std::pair<int, const char*>> prices)
{
    // The file is taken by value, so each item's price field is patched into a copy and the
    // caller's original stays as it was.
    for (const auto& [item, price] : prices)
        file = withField(file, 68, item, 58, coded(price));
    return file;
}

// The master table as shown: each entry is right-aligned in eight characters. 10.00 appears once
// though two items carry it, and "NO STOCK" and 0.00 share the single entry ".00", which sorts
// first.
const QStringList MasterTable = {QStringLiteral("     .00"), QStringLiteral("   10.00"),
                                 QStringLiteral("   25.50"), QStringLiteral("   99.99")};

// Copies the vector into a QStringList so it can be compared with EXPECT_EQ and printed on
// failure.
QStringList table(const std::vector<QString>& entries)
{
    return QStringList(entries.begin(), entries.end());
}

} // namespace

TEST(PriceTable, DistinctMasterPricesInAscendingOrder)
{
    MaintenanceSession s(priced());
    const QByteArray original = s.file(QStringLiteral("SGDEC2B.DAT"));
    // Records each busyChanged signal together with the top row's state at that moment. The table
    // is filled while busy, and the top row stays disabled on both edges.
    QList<std::pair<bool, bool>> busy; // hourglass, top row enabled
    QObject::connect(s.core, &Maintenance::busyChanged, [&](bool on) {
        busy.append({on, s.view().topRowEnabled});
    });

    s.edit(4);
    EXPECT_EQ(busy, (QList<std::pair<bool, bool>>{{true, false}, {false, false}}));
    // lastPrice is the index of the last entry: 3 for four distinct prices, which is also the
    // scroll bar's maximum below.
    EXPECT_EQ(s.core->priceConversion().lastPrice, 3);
    EXPECT_EQ(table(s.core->priceConversion().masterPrices), MasterTable)
        << "duplicates once, \"NO STOCK\" and 0.00 as .00";
    EXPECT_EQ(table(s.core->priceConversion().convertedPrices), MasterTable);
    EXPECT_EQ(s.prices().List2, MasterTable);
    EXPECT_EQ(s.core->OPT(), 4);
    EXPECT_FALSE(s.view().topRowEnabled);
    EXPECT_TRUE(s.prices().Frame1Visible);
    EXPECT_FALSE(s.view().Frame4Visible);
    EXPECT_EQ(s.prices().VScroll1.max, 3);
    EXPECT_EQ(s.prices().VScroll1.largeChange, 10);
    EXPECT_GT(s.prices().middleRowFocus, 0);

    // Five text rows show the table around the scroll position, which sits in the middle row,
    // index 2. At position 0 the two rows above are hidden. At 1 only the top row is hidden. At 3,
    // the last entry, the two rows below are hidden.
    const struct
    {
        int position;
        std::array<bool, 5> shown;
    } rows[] = {{0, {false, false, true, true, true}},
                {1, {false, true, true, true, true}},
                {3, {true, true, true, false, false}}};
    for (const auto& r : rows) {
        s.core->priceConversion().moveTableScroll(r.position);
        EXPECT_EQ(s.prices().Text7Visible, r.shown) << r.position;
        EXPECT_EQ(s.prices().Text8Visible, r.shown) << r.position;
        EXPECT_EQ(s.prices().Text7[2], MasterTable[r.position]);
    }
    // Opening and scrolling the table writes nothing.
    EXPECT_EQ(s.file(QStringLiteral("SGDEC2B.DAT")), original);
}

TEST(PriceTable, ExchangeRatesCutTheConvertedPrices)
{
    // Converted prices are the master price times the rate, cut after two decimals and never
    // rounded. 99.99 × 1.5 = 149.985 gives 149.98, 10 × 0.3337 = 3.337 gives 3.33, 25.50 × 0.3337
    // = 8.50935 gives 8.50, and 25.50 × 0.85 = 21.675 gives 21.67. In a comma table, a rate typed
    // with '.' is still accepted and is shown back with ','.
    const struct
    {
        QChar separator;
        QString rate;
        QString shown; // Text12 afterwards
        QStringList converted;
    } cases[] = {
        {QLatin1Char('.'),
         QStringLiteral("1.5"),
         QStringLiteral("1.5"),
         {QStringLiteral("     .00"), QStringLiteral("   15.00"), QStringLiteral("   38.25"),
          QStringLiteral("  149.98")}},
        {QLatin1Char('.'),
         QStringLiteral("0.3337"),
         QStringLiteral("0.3337"),
         {QStringLiteral("     .00"), QStringLiteral("    3.33"), QStringLiteral("    8.50"),
          QStringLiteral("   33.36")}},
        {QLatin1Char(','),
         QStringLiteral("0,85"),
         QStringLiteral("0,85"),
         {QStringLiteral("     ,00"), QStringLiteral("    8,50"), QStringLiteral("   21,67"),
          QStringLiteral("   84,99")}},
        {QLatin1Char(','),
         QStringLiteral("0.85"),
         QStringLiteral("0,85"),
         {QStringLiteral("     ,00"), QStringLiteral("    8,50"), QStringLiteral("   21,67"),
          QStringLiteral("   84,99")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate.toStdString());
        MaintenanceSession s(priced(), c.separator);
        s.edit(4);
        // Position 1 puts 10.00 in the middle row, so text rows 2 and 3 hold converted entries 1
        // and 2.
        s.core->priceConversion().moveTableScroll(1);
        s.core->priceConversion().typeRate(c.rate);
        s.core->priceConversion().enterExchangeRate();
        EXPECT_EQ(s.prices().Text12, c.shown);
        EXPECT_EQ(table(s.core->priceConversion().convertedPrices), c.converted);
        EXPECT_EQ(s.prices().Text8[2], c.converted[1]);
        EXPECT_EQ(s.prices().Text8[3], c.converted[2]);
        // Entering again starts from the master prices, not from the converted ones. Otherwise 1.5
        // would turn 15.00 into 22.50.
        s.core->priceConversion().enterExchangeRate();
        EXPECT_EQ(table(s.core->priceConversion().convertedPrices), c.converted)
            << "the rate as shown gives the same again";
    }

    MaintenanceSession s(priced());
    s.edit(4);
    // A rate that is too small, not a number, empty or negative is left shown as typed. The
    // converted column stays at the master prices, and no message appears.
    for (const QString& ignored :
         {QStringLiteral("0.001"), QStringLiteral("abc"), QString(), QStringLiteral("-2")}) {
        s.core->priceConversion().typeRate(ignored);
        s.core->priceConversion().enterExchangeRate();
        EXPECT_EQ(s.prices().Text12, ignored);
        EXPECT_EQ(table(s.core->priceConversion().convertedPrices), MasterTable) << ignored.toStdString();
    }
    EXPECT_TRUE(s.app.dialogs.messages.isEmpty());
}

TEST(PriceTable, UpdateWithoutARateWritesTheMasterPrices)
{
    MaintenanceSession s(priced());
    const QByteArray original = s.file(QStringLiteral("SGDEC2B.DAT"));
    // The guide's Label6 starts at 11.00, item 5's own French price, and must change once the
    // update writes.
    EXPECT_EQ(s.app.guide().view().Label6, QStringLiteral("   11.00"));
    s.edit(4);
    // With no rate entered, the converted column equals the masters, so each matching item
    // receives its master price.
    s.core->updatePrices();
    // Item 8 has no master price and keeps its own; 0.00 is stored as .00.
    EXPECT_EQ(s.file(QStringLiteral("SGDEC2B.DAT")),
              withPrices(original, {{5, "   10.00"}, {7, "   25.50"}, {9, "     .00"}}));
    EXPECT_EQ(s.app.guide().view().Label6, QStringLiteral("   10.00")) << "the guide shows the new prices";
    EXPECT_TRUE(s.view().topRowEnabled);
    EXPECT_FALSE(s.prices().Frame1Visible);
    EXPECT_FALSE(s.view().hourglass);
    EXPECT_EQ(s.core->OPT(), 4);
    EXPECT_TRUE(s.app.dialogs.messages.isEmpty());
}

TEST(PriceTable, TypedPricesReachEveryItemWithThatMasterPrice)
{
    // In a comma table, 12.34 typed with a point replaces only entry 1 (10.00). It reaches both
    // items 5 and 6, while the rate of 1,5 still gives the other entries. Item 8's "NO STOCK"
    // shares the ".00" entry with item 9's 0.00, yet only item 9 gets the 1.50 typed at position
    // 0. The file stores '.' whatever mark the table shows.
    MaintenanceSession s(priced(), QLatin1Char(','));
    const QByteArray original = s.file(QStringLiteral("SGDEC2B.DAT"));
    s.edit(4);
    s.core->priceConversion().typeRate(QStringLiteral("1,5"));
    s.core->priceConversion().enterExchangeRate();
    s.core->priceConversion().moveTableScroll(1);
    s.core->priceConversion().typeConvertedPrice(QStringLiteral("12.34"));
    s.core->priceConversion().moveTableScroll(2);
    // Moving on from position 1 is what turns the typed text into the table's form, "   12,34".
    EXPECT_EQ(s.core->priceConversion().convertedPrices[1], QStringLiteral("   12,34"));
    // Position 0 takes a typed price too.
    s.core->priceConversion().moveTableScroll(0);
    s.core->priceConversion().typeConvertedPrice(QStringLiteral("1,5"));
    // updatePrices takes the price typed at the current position without a move first; entry 0
    // reads "    1,50" afterwards.
    s.core->updatePrices();
    EXPECT_EQ(s.core->priceConversion().convertedPrices[0], QStringLiteral("    1,50"));
    EXPECT_EQ(
        s.file(QStringLiteral("SGDEC2B.DAT")),
        withPrices(original,
                   {{5, "   12.34"}, {6, "   12.34"}, {7, "   38.25"}, {9, "    1.50"}, {10, "  149.98"}}));
}

// A price typed into the middle row is read as typed and cut after two
// decimals when the table moves on: UPDATE stores it cut, never rounded.
TEST(PriceTable, ATypedPriceIsStoredCut)
{
    // The last two cases show that a comma is accepted though this table uses '.', and that an
    // unreadable "x" becomes .00.
    const struct
    {
        const char* typed;
        const char* stored;
    } cases[] = {{"1.99999", "    1.99"},
                 {"12.34995", "   12.34"},
                 {"9.99999", "    9.99"},
                 {"99,5", "   99.50"},
                 {"x", "     .00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        MaintenanceSession s(priced());
        const QByteArray original = s.file(QStringLiteral("SGDEC2B.DAT"));
        s.edit(4);
        PriceConversion& prices = s.core->priceConversion();
        prices.moveTableScroll(2); // 25.50
        prices.typeConvertedPrice(QString::fromLatin1(c.typed));
        // Moving on is what cuts and formats the typed text for entry 2, the 25.50 of item 7.
        prices.moveTableScroll(3);
        EXPECT_EQ(prices.convertedPrices[2], QString::fromLatin1(c.stored));
        s.core->updatePrices();
        EXPECT_EQ(s.file(QStringLiteral("SGDEC2B.DAT")),
                  withPrices(original, {{5, "   10.00"}, {7, c.stored}, {9, "     .00"}}));
    }
}

TEST(PriceTable, CancelAndTheCloseBoxWriteNothing)
{
    MaintenanceSession s(priced());
    const QByteArray original = s.file(QStringLiteral("SGDEC2B.DAT"));
    s.edit(4);
    s.core->priceConversion().typeRate(QStringLiteral("2"));
    s.core->priceConversion().enterExchangeRate();
    s.core->cancelPrices();
    EXPECT_TRUE(s.view().topRowEnabled);
    EXPECT_FALSE(s.prices().Frame1Visible);
    EXPECT_TRUE(s.view().visible);

    s.edit(4);
    // The rate of 2 entered before cancel does not survive into the next edit(4).
    EXPECT_EQ(table(s.core->priceConversion().convertedPrices), MasterTable)
        << "the conversion of the last visit is dropped";
    s.core->priceConversion().typeRate(QStringLiteral("2"));
    s.core->priceConversion().enterExchangeRate();
    // The close box hides the whole window as well, and afterwards catalogue file 8 is no longer
    // open.
    s.core->closeBox();
    EXPECT_FALSE(s.view().visible);
    EXPECT_TRUE(s.view().topRowEnabled);
    EXPECT_FALSE(s.app.catalogue().files().isOpen(8));
    EXPECT_EQ(s.file(QStringLiteral("SGDEC2B.DAT")), original);
}
