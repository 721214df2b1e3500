/*
 * Checks the table of terminal layouts and how SHOW_SUMMARY turns a history into the summary page.
 * It covers which history positions fill each line, along with the captions and headers. It also
 * covers the rule that drops the last line unless the line before it holds the optional-line
 * model. Finally it checks the second purchase option, with its kit, part and copied lines, and
 * the totals of both options. Each page test calls start() to load the summary catalogue, then
 * sets a history, then calls show(code), and only then reads page() and q(); a later show rewrites
 * the whole page.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/Numbers.h"
#include "summary/Layouts.h"
#include "summary/tests/PageFixture.h"

#include <algorithm>
#include <cstddef>
#include <functional>

using namespace vantora;
using namespace vantora::testing;

namespace {

// Every history position p has its own price, 10p + 1.25.
QString priceAt(int p, int width)
{
    // Formats the price 10p + 1.25 with two decimals, padded on the left to the given width;
    // position 3 at width 8 gives "   31.25", and width 9 is the extended-price form of the same
    // amount.
    return QStringLiteral("%1.25").arg(10 * p + 1).rightJustified(width);
}

} // namespace

// The table of layouts itself: a row for every terminal code from 19951 to
// 19965, lines and history positions within the page and the history, captions
// among the category prompts, and a second option whose copied lines are the
// last lines of the row, in order, so that the line the last-line rule drops is
// the last one copied and a copied line follows the quantity of its own line.
TEST(LayoutRows, EveryTerminalCodeHasAWellFormedRow)
{
    // Sorting the collected codes and comparing them with the full range catches a missing code, a
    // code outside the range and a duplicated row, since any of them changes the list.
    QList<int> codes;
    for (const LayoutRow& row : layoutRows())
        codes << row.code;
    std::sort(codes.begin(), codes.end());
    QList<int> terminal;
    for (int code = FirstTerminalCode; code <= 19965; ++code)
        terminal << code;
    EXPECT_EQ(codes, terminal);
    // A code with no row, such as the document code, must give a null row rather than some other
    // row.
    EXPECT_EQ(layoutRow(DocumentCode), nullptr);

    for (const LayoutRow& row : layoutRows()) {
        SCOPED_TRACE(row.code);
        // Lookup must return the address of the table entry itself, so the row found by code is
        // the very row being iterated.
        EXPECT_EQ(layoutRow(row.code), &row);
        // A row shows at least three lines and never more than the page holds.
        EXPECT_GE(row.lines, 3);
        EXPECT_LE(row.lines, SummaryPage::LineCount);
        EXPECT_GE(row.start, 1) << "position 0 is the start entry";
        // A caption entry of 0 means no caption; any other prompt must sit on one of the row's
        // lines and lie between 12 and 18.
        for (std::size_t k = 0; k < row.captions.size(); ++k) {
            const int prompt = row.captions[k];
            EXPECT_TRUE(prompt == 0 || (int(k) < row.lines && prompt >= 12 && prompt <= 18)) << k;
        }
        // -1 marks an unused header; otherwise a header names a history position after the start
        // entry and before the row's first line, one further when the row is shifted: a row
        // starting at 8 may use positions 1 to 7, or 1 to 8 when shifted.
        for (int header : row.headers)
            EXPECT_TRUE(header == -1 || (header >= 1 && header < row.start + int(row.shifted))) << header;
        // A row without a second option must leave its kit line and both copied-line slots at
        // zero.
        if (!row.offersSecondOption()) {
            EXPECT_EQ(row.kitLine, 0);
            EXPECT_EQ(row.copiedLines, (std::array<int, 2>{}));
            continue;
        }
        // Neither the kit line nor the model line may be the row's first line, and the two must
        // differ.
        EXPECT_GT(row.kitLine, 1);
        EXPECT_GT(row.modelLine, 1);
        EXPECT_NE(row.kitLine, row.modelLine);
        QList<int> copied;
        for (int line : row.copiedLines)
            if (line != 0)
                copied << line;
        ASSERT_FALSE(copied.isEmpty());
        EXPECT_EQ(copied.last(), row.lines) << "the last copied line is the one the rule may drop";
        for (qsizetype i = 1; i < copied.size(); ++i)
            EXPECT_EQ(copied[i], copied[i - 1] + 1);
        // The second option begins with its kit and part lines, so these two plus the copied lines
        // must fit in the second option's line count; for 19951 that is 2 + 2 = 4.
        EXPECT_LE(2 + copied.size(), SummaryPage::SecondLineCount);
    }
}

// Every code over a history of sixteen positions, with and without the
// optional-line model on the test line and with the auto-add flag of position
// 3 set or not: line k takes history position start + k - 1 (one further for a
// shifted row when the flag is set), the captions of its row's prompts, and
// the header lines its row names; the last line stays only after the optional
// model; the total is the sum of the lines the page shows.
TEST_F(PageTest, EveryCodeTakesItsRowsPositionsCaptionsAndHeaders)
{
    // start() loads the catalogue with the kit prices and part choices; a true result fails the
    // test here, before any history is set.
    start();
    for (const LayoutRow& row : layoutRows()) {
        // Two texts for the test line times two flag states gives four pages per row.
        for (const bool keepLast : {true, false}) {
            for (const bool flag3 : {false, true}) {
                SCOPED_TRACE(QStringLiteral("code %1, keep last %2, flag %3")
                                 .arg(row.code)
                                 .arg(keepLast)
                                 .arg(flag3)
                                 .toStdString());
                // When the row is shifted and position 3 carries the flag, every line moves one
                // position on: code 19957 starts at 5 and reads 6 to 11 instead.
                const int first = row.start + (row.shifted && flag3 ? 1 : 0);
                const int testPosition = first + row.lines - 2;
                // Only the test position gets a different text; the lowercase form is expected not
                // to count as the optional-line model, so in that pass the last line is dropped.
                auto textAt = [&](int p) {
                    if (p == testPosition)
                        return (keepLast ? QStringLiteral("KSM-5805 item %1")
                                         : QStringLiteral("ksm-5805 item %1"))
                            .arg(p);
                    return QStringLiteral("Item %1").arg(p);
                };
                // Each entry is description, price and flag text; only position 3 gets "1", and
                // only in the flagged pass.
                QList<HistoryEntry> history;
                for (int p = 0; p < 16; ++p)
                    history.append({textAt(p), priceAt(p, 8),
                                    p == 3 && flag3 ? QStringLiteral("1") : QStringLiteral("0")});
                setHistory(history);
                show(row.code);

                // A dropped last line keeps its description but has no price, quantity or extended
                // price.
                const int kept = keepLast ? row.lines : row.lines - 1;
                QStringList descriptions, eachPrices, extendedPrices, captions, labels;
                Currency total = 0;
                // Descriptions cover every line of the row, the dropped one too.
                for (int k = 0; k < row.lines; ++k)
                    descriptions << textAt(first + k);
                for (int k = 0; k < kept; ++k) {
                    eachPrices << priceAt(first + k, 8);
                    extendedPrices << priceAt(first + k, 9);
                    // The expected total adds the kept lines only: for 19951 with the last line
                    // kept, positions 8 to 13 give 10 × 63 + 6 × 1.25 = 637.50.
                    total += toCurrency(10 * (first + k) + 1.25);
                }
                // Captions and labels run over every slot of the page; captions stop at the kept
                // lines, while labels also show the dropped line's description and are empty past
                // the row, as value() gives an empty string there.
                for (int k = 0; k < SummaryPage::LineCount; ++k) {
                    const int prompt = k < kept ? row.captions[std::size_t(k)] : 0;
                    captions << (prompt == 0 ? QString() : trimBlanks(catalogue().prompt(prompt)));
                    labels << descriptions.value(k);
                }
                EXPECT_EQ(page().first.descriptions, descriptions);
                EXPECT_EQ(page().first.eachPrices, eachPrices);
                // Each kept line starts at quantity 1, shown as "  1".
                EXPECT_EQ(page().first.quantities, repeated(QStringLiteral("  1"), kept));
                EXPECT_EQ(page().first.extendedPrices, extendedPrices);
                EXPECT_EQ(QStringList(page().lineCaptions.begin(), page().lineCaptions.end()), captions);
                EXPECT_EQ(QStringList(page().descriptionLabels.begin(), page().descriptionLabels.end()),
                          labels);
                QList<bool> shown;
                for (int k = 0; k < SummaryPage::LineCount; ++k)
                    shown << (k < kept);
                // A quantity box is shown only for a kept line.
                EXPECT_EQ(boxesShown(), shown);
                // Header positions are absolute and do not move with the shift; -1 leaves the
                // header empty.
                for (std::size_t h = 0; h < 3; ++h)
                    EXPECT_EQ(page().headers[h], row.headers[h] < 0 ? QString() : textAt(row.headers[h]));
                EXPECT_EQ(q().firstTotal(), total) << "the total counts the lines on the page";
                // The page shows the total as a money text ten characters wide.
                EXPECT_EQ(page().firstTotal, sum().moneyText(total, 10));
                EXPECT_EQ(q().secondOptionState, 0) << "no line is of a family with a kit";
                EXPECT_EQ(q().secondTotal(), 0);
                EXPECT_FALSE(page().secondOptionVisible);
                EXPECT_EQ(page().terminalCode, QString::number(row.code));
                EXPECT_TRUE(page().terminalCodeVisible);
                EXPECT_TRUE(page().visible);
            }
        }
    }
}

// Positions past the end of the history give lines with no text and a price of .00; two codes are
// shown on one history, so the second show must also clear what the first left behind.
TEST_F(PageTest, ShortHistoryGivesEmptyLinesWithZeroPrices)
{
    start();
    QList<HistoryEntry> history;
    for (int p = 0; p < 8; ++p)
        history.append({QStringLiteral("Item %1").arg(p), priceAt(p, 8)});
    setHistory(history);

    show(19959); // lines at positions 6 to 11
    EXPECT_EQ(page().first.descriptions, (QStringList{QStringLiteral("Item 6"), QStringLiteral("Item 7"),
                                                      QString(), QString(), QString(), QString()}));
    EXPECT_EQ(page().first.eachPrices,
              (QStringList{QStringLiteral("   61.25"), QStringLiteral("   71.25"), QStringLiteral("     .00"),
                           QStringLiteral("     .00"), QStringLiteral("     .00")}))
        << "the empty test line drops line 6";
    EXPECT_EQ(page().firstTotal, QStringLiteral("    132.50"));
    EXPECT_EQ(page().headers[2], QStringLiteral("Item 4"));

    // Every line of 19952 lies past position 7, so all three descriptions are empty and the empty
    // test line still drops the last line, leaving two .00 extended prices; the headers come from
    // positions still inside the history.
    show(19952); // lines at 8 to 10, headers at 4, 7, 5
    EXPECT_EQ(page().first.descriptions, (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(page().first.extendedPrices,
              (QStringList{QStringLiteral("      .00"), QStringLiteral("      .00")}));
    EXPECT_EQ(page().firstTotal, QStringLiteral("       .00"));
    EXPECT_EQ(page().headers[0], QStringLiteral("Item 4"));
    EXPECT_EQ(page().headers[1], QStringLiteral("Item 7"));
    EXPECT_EQ(page().headers[2], QStringLiteral("Item 5"));
    EXPECT_EQ(page().descriptionLabels[0], QString()) << "descriptions of an earlier page() do not stay";
}

namespace {

// The lines of code 19951 (history positions 8 to 13): line 1 the controller,
// line 2 the kit line, line 3 the model line, line 5 the test line.
QList<HistoryEntry> lines19951(const QString& line1, const QString& kit, const QString& model,
                               const QString& testLine = QStringLiteral("KSM-5805 Cable"))
{
    return {{line1, QStringLiteral("  125.50")},
            {kit, QStringLiteral("   60.00")},
            {model, QStringLiteral("   30.25")},
            {QStringLiteral("KSM-444 Actuator"), QStringLiteral("   10.00")},
            {testLine, QStringLiteral("    5.00")},
            {QStringLiteral("ACC-1 Accessory"), QStringLiteral("    2.50")}};
}

} // namespace

// The state is read from the texts of the controller, kit and model lines. Only states 3 and 4
// make the second option visible and fill it. Swapping the kit and model texts gives 1 rather than
// 3. A different controller family, or a controller text without the part, gives 0.
TEST_F(PageTest, SecondOptionStateFollowsTheModelsOfTheLines)
{
    start();
    const struct
    {
        QString line1, kit, model;
        int op2;
    } cases[] = {
        {"KSM-318-2400AB Controller", "KSM-300QS Quick-set", "KSM-382 Valve", 3},
        {"KSM-600-2400AB Controller", "KSM-310QS Quick-set", "KSM-347 Valve", 4},
        {"KSM-318-2400AB Controller", "KSM-310QS Quick-set", "KSM-368 Valve", 4},
        {"KSM-600-2400AB Controller", "KSM-300QS Quick-set", "KSM-392 Valve", 3},
        {"KSM-318-2400AB Controller", "KSM-300QT Quick-set", "KSM-382 Valve", 2},
        {"KSM-318-2400AB Controller", "KSM-300QS Quick-set", "KSM-383 Valve", 1},
        {"KSM-318-2400AB Controller", "KSM-382 Valve", "KSM-300QS Quick-set", 1}, // model and kit swapped
        {"KSM-319-2400AB Controller", "KSM-300QS Quick-set", "KSM-382 Valve", 0},
        {"KSM-318", "KSM-300QS Quick-set", "KSM-382 Valve", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.line1 + QLatin1String(" / ") + c.kit + QLatin1String(" / ") + c.model).toStdString());
        // The test line is no optional-line model: line 6 goes whatever the option.
        setLines(8, lines19951(c.line1, c.kit, c.model, QStringLiteral("CBL-10 Cable")));
        show(19951);
        EXPECT_EQ(q().secondOptionState, c.op2);
        EXPECT_EQ(page().secondOptionVisible, c.op2 > 2);
        EXPECT_EQ(page().first.descriptions.size(), 6);
        EXPECT_EQ(page().first.eachPrices.size(), 5);
        EXPECT_FALSE(page().quantityBoxes[5].visible);
        EXPECT_EQ(page().second.descriptions.size(), c.op2 > 2 ? 4 : 0);
        EXPECT_EQ(page().second.extendedPrices.size(), c.op2 > 2 ? 3 : 0);
    }
}

TEST_F(PageTest, KitVariantsMakeTheWholeSecondOption)
{
    start();
    const struct
    {
        QString line1, kit;
        int op2;
        QStringList descriptions, eachPrices, extendedPrices;
        QString total;
        QStringList kitLabels;
    } cases[] = {
        {"KSM-318-2400AB Controller",
         "KSM-300QS Quick-set",
         3,
         {"KSM-3000 Duo-Kit Combo", "KSM-000-2400AB Mounting part", "KSM-5805 Cable", "ACC-1 Accessory"},
         {" 1500.00", "   45.50", "    5.00", "    2.50"},
         {"  1500.00", "    45.50", "     5.00", "     2.50"},
         "   1553.00",
         {"KSM-600", "Base controller", "KSM-300QS", "Quick-set module 300", "KSM-392", "Valve body",
          "RCD352", "Remote display"}},
        {"KSM-600-1200AB Controller",
         "KSM-310QS Quick-set",
         4,
         {"KSM-3010 Duo-Kit Combo", "KSM-000-1200AB Mounting part", "KSM-5805 Cable", "ACC-1 Accessory"},
         {" 1700.00", "   61.00", "    5.00", "    2.50"},
         {"  1700.00", "    61.00", "     5.00", "     2.50"},
         "   1768.50",
         {"KSM-600", "Base controller", "KSM-310QS", "Quick-set module 310", "KSM-392", "Valve body",
          "RCD352", "Remote display"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op2);
        setLines(8, lines19951(c.line1, c.kit, QStringLiteral("KSM-382 Valve")));
        show(19951);
        EXPECT_EQ(q().secondOptionState, c.op2);
        EXPECT_EQ(page().first.eachPrices.size(), 6) << "a KSM-5805 test line keeps line 6";
        // Filling the second option leaves the first untouched: its total is still 233.25.
        EXPECT_EQ(page().firstTotal, QStringLiteral("    233.25"));
        EXPECT_EQ(page().second.descriptions, c.descriptions);
        EXPECT_EQ(page().second.eachPrices, c.eachPrices);
        EXPECT_EQ(page().second.quantities, repeated(QStringLiteral("  1"), 4));
        EXPECT_EQ(page().second.extendedPrices, c.extendedPrices);
        EXPECT_EQ(page().secondTotal, c.total);
        // The quotation's total must equal the value read back from the second total's text.
        EXPECT_EQ(q().secondTotal(), toCurrency(textValue(c.total)));
        EXPECT_EQ(QStringList(page().secondDescriptionLabels.begin(), page().secondDescriptionLabels.end()),
                  c.descriptions);
        EXPECT_EQ(QStringList(page().kitLabels.begin(), page().kitLabels.end()), c.kitLabels);
        EXPECT_TRUE(page().secondOptionVisible);
        EXPECT_FALSE(page().secondDescriptionsVisible);
    }
}

// Each case needs its own catalogue, so run builds a fresh AppFixture per call instead of using
// the shared one.
TEST_F(PageTest, PartLineTakesThePriceOfTheLastMatchingChoice)
{
    const struct
    {
        const char* name;
        QString line1;
        std::function<void(CatalogueBuilder&)> change;
        QString price;
    } cases[] = {
        {"no match", "KSM-318-9999ZZ Controller", [](CatalogueBuilder&) {}, "     .00"},
        {"one match", "KSM-318-2400AB Controller", [](CatalogueBuilder&) {}, "   45.50"},
        {"two matches: the later wins", "KSM-318-2400AB Controller",
         [](CatalogueBuilder& b) {
             // A second question adds a later choice for the same part at 47.00.
             b.addQuestion(61, QStringLiteral("More parts"),
                           {{.part = QStringLiteral("KSM-000-2400AB"),
                             .text = QStringLiteral("Part"),
                             .price = QStringLiteral("47.00")}});
         },
         "   47.00"},
    };
    const struct
    {
        const char* name;
        QByteArray itemRecord;
    } invalid[] = {
        {"blank", "     "}, {"zero", "    0"}, {"the header", "    1"}, {"beyond the file", "30000"}};

    // The lambda's deduced return type drops the reference, so it returns a copy of the page that
    // outlives the fixture destroyed at the lambda's end. The damage hook runs after start and
    // before the history is set, so it can alter catalogue files and restart.
    auto run = [](const QString& line1, const std::function<void(CatalogueBuilder&)>& change,
                  const std::function<void(AppFixture&)>& damage = nullptr) {
        AppFixture fixture;
        CatalogueBuilder b = summaryCatalogue();
        change(b);
        EXPECT_FALSE(fixture.start(b));
        if (damage)
            damage(fixture);
        QList<HistoryEntry> history;
        // Positions 0 to 7 are headers, so the lines of 19951 land at positions 8 to 13.
        for (int p = 0; p < 8; ++p)
            history.append({QStringLiteral("Header %1").arg(p)});
        history.append(
            lines19951(line1, QStringLiteral("KSM-300QS Quick-set"), QStringLiteral("KSM-382 Valve")));
        vantora::testing::setHistory(fixture.guide(), history);
        fixture.summary().SHOW_SUMMARY(19951, fixture.history());
        // Every case, even one with no matching part, keeps state 3: the part match only sets the
        // part line's price.
        EXPECT_EQ(fixture.summary().quotation().secondOptionState, 3);
        return fixture.summary().page();
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SummaryPage page = run(c.line1, c.change);
        // The part line's description joins "KSM-000-" with the six characters from index 8 of the
        // controller text, "2400AB" for "KSM-318-2400AB Controller", and is built even when no
        // choice matches.
        EXPECT_EQ(page.second.descriptions.value(1),
                  QStringLiteral("KSM-000-") + c.line1.mid(8, 6) + QStringLiteral(" Mounting part"));
        EXPECT_EQ(page.second.eachPrices.value(1), c.price);
    }
    for (const auto& c : invalid) {
        SCOPED_TRACE(std::string("a later match whose item record is ") + c.name);
        const SummaryPage page = run(QStringLiteral("KSM-318-2400AB Controller"), [&](CatalogueBuilder& b) {
            const QList<int> records = b.addQuestion(61, QStringLiteral("More parts"),
                                                     {{.part = QStringLiteral("KSM-000-2400AB"),
                                                       .text = QStringLiteral("Part"),
                                                       .price = QStringLiteral("47.00")}});
            // Overwrites the item record field of the first added choice with the case's raw
            // bytes.
            b.choice(records[0]).itemRecord.set(c.itemRecord);
        });
        EXPECT_EQ(page.second.eachPrices.value(1), QStringLiteral("   45.50"))
            << "it does not count as a match";
    }
    {
        SCOPED_TRACE("a header that counts more choices than the file holds");
        const SummaryPage page = run(
            QStringLiteral("KSM-318-2400AB Controller"), [](CatalogueBuilder&) {},
            [](AppFixture& fixture) {
                // Writes "32767" over the nextChoice field at the start of the choices file, then
                // restarts so the catalogue reads the inflated count.
                const QString file = fixture.file(QString::fromLatin1(files::Choices));
                QByteArray bytes = readFile(file);
                bytes.replace(offsetof(ChoiceRecord, nextChoice), 5, "32767");
                writeFile(file, bytes);
                EXPECT_FALSE(fixture.restart());
                EXPECT_EQ(fixture.catalogue().counts().choices, 32767);
            });
        // Despite the count, the lookup must still find the real choice at 45.50.
        EXPECT_EQ(page.second.eachPrices.value(1), QStringLiteral("   45.50"));
    }
}

TEST_F(PageTest, ShiftedSecondOptionCodeLooksAtTheLinesOfThePage)
{
    start();
    for (const bool flag3 : {true, false}) {
        SCOPED_TRACE(flag3);
        QList<HistoryEntry> history;
        for (int p = 0; p < 5; ++p)
            history.append({QStringLiteral("Header %1").arg(p), QStringLiteral("     .00"),
                            p == 3 && flag3 ? QStringLiteral("1") : QStringLiteral("0")});
        history.append({{QStringLiteral("Position 5")},
                        {QStringLiteral("KSM-318-2400AB Controller"), QStringLiteral("  125.50")},
                        {QStringLiteral("Position 7")},
                        {QStringLiteral("KSM-300QS Quick-set"), QStringLiteral("   60.00")},
                        {QStringLiteral("KSM-382 Valve"), QStringLiteral("   30.25")},
                        {QStringLiteral("KSM-5805 Cable"), QStringLiteral("    5.00")},
                        {QStringLiteral("ACC-1 Accessory"), QStringLiteral("    2.50")}});
        setHistory(history);
        show(19957); // lines at 5 to 10, or 6 to 11 when shifted; model line 4, kit line 3
        if (flag3) {
            EXPECT_EQ(q().secondOptionState, 3);
            EXPECT_EQ(page().second.descriptions, (QStringList{QStringLiteral("KSM-3000 Duo-Kit Combo"),
                                                               QStringLiteral("KSM-000-2400AB Mounting part"),
                                                               QStringLiteral("ACC-1 Accessory")}));
            EXPECT_EQ(page().second.extendedPrices,
                      (QStringList{QStringLiteral("  1500.00"), QStringLiteral("    45.50"),
                                   QStringLiteral("     2.50")}));
            EXPECT_EQ(page().secondTotal, QStringLiteral("   1548.00"));
            // With three second-option lines, the fourth label stays empty.
            EXPECT_EQ(page().secondDescriptionLabels[3], QString());
        } else {
            EXPECT_EQ(q().secondOptionState, 0);
            EXPECT_EQ(page().first.descriptions.value(0), QStringLiteral("Position 5"));
        }
        // Header positions are the same in both passes.
        EXPECT_EQ(page().headers[0], QStringLiteral("Header 2"));
        EXPECT_EQ(page().headers[2], QStringLiteral("Header 4"));
    }
}

TEST_F(PageTest, DroppedLineLeavesBothOptionsAndTheirTotals)
{
    start();
    // Code 19955: lines at 5 to 11, kit line 3, model line 4, lines 6 and 7
    // copied; line 6 is no optional-line model, so line 7 goes.
    setLines(5, {{QStringLiteral("KSM-318-2400AB Controller"), QStringLiteral("  125.50")},
                 {QStringLiteral("PNL-2 Panel"), QStringLiteral("   20.00")},
                 {QStringLiteral("KSM-300QS Quick-set"), QStringLiteral("   60.00")},
                 {QStringLiteral("KSM-382 Valve"), QStringLiteral("   30.25")},
                 {QStringLiteral("KSM-444 Actuator"), QStringLiteral("   10.00")},
                 {QStringLiteral("CBL-10 Cable"), QStringLiteral("    5.00")},
                 {QStringLiteral("ACC-1 Accessory"), QStringLiteral("    2.50")}});
    show(19955);
    EXPECT_EQ(q().secondOptionState, 3);
    EXPECT_EQ(page().first.descriptions.size(), 7);
    EXPECT_EQ(page().first.eachPrices.size(), 6);
    EXPECT_EQ(page().lineCaptions[1], QString()) << "line 2 has no caption";
    EXPECT_EQ(page().lineCaptions[5], QStringLiteral("Cable"));
    EXPECT_EQ(page().lineCaptions[6], QString());
    // Eight boxes, of which only the six kept lines are shown.
    EXPECT_EQ(boxesShown(), (QList<bool>{true, true, true, true, true, true, false, false}));
    EXPECT_EQ(page().descriptionLabels[6], QStringLiteral("ACC-1 Accessory"));
    // The six kept prices: 125.50 + 20.00 + 60.00 + 30.25 + 10.00 + 5.00 = 250.75.
    EXPECT_EQ(page().firstTotal, QStringLiteral("    250.75"));

    EXPECT_EQ(page().second.descriptions.size(), 4);
    EXPECT_EQ(page().secondDescriptionLabels[3], QStringLiteral("ACC-1 Accessory"));
    EXPECT_EQ(page().second.eachPrices, (QStringList{QStringLiteral(" 1500.00"), QStringLiteral("   45.50"),
                                                     QStringLiteral("    5.00")}));
    EXPECT_EQ(page().second.quantities, repeated(QStringLiteral("  1"), 3));
    EXPECT_EQ(page().secondTotal, QStringLiteral("   1550.50"));
    EXPECT_EQ(q().secondTotal(), toCurrency(1550.50));

    // A new quantity on line 6 reaches the copied line 6, and nothing else.
    sum().setQuantityText(5, QStringLiteral("  2"));
    EXPECT_EQ(page().second.quantities,
              (QStringList{QStringLiteral("  1"), QStringLiteral("  1"), QStringLiteral("  2")}));
    EXPECT_EQ(
        page().second.extendedPrices,
        (QStringList{QStringLiteral("  1500.00"), QStringLiteral("    45.50"), QStringLiteral("    10.00")}));
    // Both totals rise by the extra 5.00, to 1555.50 and 255.75.
    EXPECT_EQ(page().secondTotal, QStringLiteral("   1555.50"));
    EXPECT_EQ(page().firstTotal, QStringLiteral("    255.75"));
}
