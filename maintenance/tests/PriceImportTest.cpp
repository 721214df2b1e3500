/*
 * Tests the price import of the price conversion screen on a catalogue of six models with a German
 * translation "B". ImportSession opens the conversion, creates an import whose settings live in
 * one temporary folder, and writes the price lists into another. Each test opens a list, checks
 * the detected format, the chosen columns and one row per part code with its flags, then applies,
 * undoes or fails. Results are compared byte for byte with the untouched item file, either as it
 * was or with prices put in by withPrices. Opening a list comes before apply, and reopen gives a
 * fresh import before an undo or a second list.
 */
#include "catalogue/PriceCoding.h"
#include "maintenance/tests/MaintenanceSession.h"
#include "platform/SettingsStore.h"
#include "testing/WriteFailures.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vantora;
using namespace vantora::testing;

namespace {

using Show = PriceImport::Show;
using Row = PriceImportRow;

// Six models under a heading with a part code of its own; the German
// translation "B" holds prices of its own. Items 5 to 10.
CatalogueBuilder models()
{
    CatalogueBuilder b;
    // Question 2 offers only English and leads on to question 3, whose six models become the items
    // in the order given: KSM-100 is item 5 and KSM-ACC item 10, as the expected rows below rely
    // on.
    b.addQuestion(2, QStringLiteral("Please select Language"),
                  {{.text = QStringLiteral("English"), .next = 3}});
    // The part code is read as UTF-8 so that "VENTIL-Ø25" keeps its Ø, while the price stays plain
    // text such as "NO STOCK" for KSM-NS.
    auto model = [](const char* part, const char* text, const char* price) {
        return ChoiceFields{.part = QString::fromUtf8(part),
                            .text = QString::fromUtf8(text),
                            .price = QString::fromLatin1(price),
                            .flag = QStringLiteral("L")};
    };
    // The heading carries its own part code "PART NO." and the title "Models"; the first test
    // expects no row for it.
    b.addQuestion(3, QStringLiteral("Select the model"),
                  {
                      model("KSM-100", "Controller 100", "100.00"),
                      model("KSM-200", "Controller 200", "200.00"),
                      model("VENTIL-Ø25", "Valve Ø 25", "25.50"),
                      model("KSM-NS", "Not stocked", "NO STOCK"),
                      model("KSM-1000", "Pump panel", "1234.50"),
                      model("KSM-ACC", "Accessory kit", "10.00"),
                  },
                  QStringLiteral("PART NO."), QStringLiteral("Models"));
    // Only item 5 gets a German text, which row("KSM-100").text reads back, while every item from
    // 5 to 10 gets a German price; item 8's 4.00 against 9,00 in WindowsList gives its +125.0 %.
    LanguageTexts de;
    de.name = QStringLiteral("DEUTSCH");
    de.items[5] = QStringLiteral("Steuergerät 100");
    de.prices[5] = QStringLiteral("110.00");
    de.prices[6] = QStringLiteral("220.00");
    de.prices[7] = QStringLiteral("27.00");
    de.prices[8] = QStringLiteral("4.00");
    de.prices[9] = QStringLiteral("1300.00");
    de.prices[10] = QStringLiteral("11.00");
    b.addLanguage(QLatin1Char('B'), de);
    // With B as working language, items() reads SGDEC2B.DAT, which is where the import writes,
    // while SGDEC2A.DAT stays the master.
    b.setWorkingLanguage(QLatin1Char('B'));
    return b;
}

QByteArray coded(const char* price)
{
    // Right-justifies the price to eight characters, so "121.00" becomes "  121.00", and stores it
    // through FN_LISTL and field in the form the import is expected to write.
    return field(FN_LISTL(QString::fromLatin1(price).rightJustified(8), 1), 8);
}

QByteArray withPrices(QByteArray file, std::initializer_list<std::pair<int, const char*>> prices)
{
    // Each pair replaces one item's field in a copy of the file; the pairs are applied in order,
    // so a later pair for the same item wins.
    for (const auto& [item, price] : prices)
        file = withField(file, 68, item, 58, coded(price));
    return file;
}

// The price conversion on show with an import of it, its settings in a
// folder of their own and the price lists in another.
struct ImportSession : MaintenanceSession
{
    explicit ImportSession(const CatalogueBuilder& catalogue = models()) : MaintenanceSession(catalogue)
    {
        // The conversion is open as soon as the session exists, so a test can open a list at once.
        reopen();
    }
    // The price conversion again, and a new import of it.
    void reopen()
    {
        edit(4);
        import = core->importPrices(settings);
        EXPECT_NE(import, nullptr);
    }
    QString list(const char* name, const QByteArray& bytes)
    {
        // The same name overwrites the earlier list, which lets open() reuse "list.csv".
        const QString path = lists.filePath(QString::fromLatin1(name));
        writeFile(path, bytes);
        return path;
    }
    bool open(const QByteArray& bytes) { return import->openFile(list("list.csv", bytes)); }
    const Row& row(const char* partCode) const
    {
        // A linear search that returns the first row with this part code; on a miss it records a
        // failure and returns a static empty Row, so the caller can still read its fields.
        for (const Row& r : import->rows())
            if (r.partCode == QString::fromUtf8(partCode))
                return r;
        static const Row none;
        ADD_FAILURE() << "no row " << partCode;
        return none;
    }
    QStringList shownCodes() const
    {
        QStringList codes;
        // shownRows gives indices into rows() in the order on show, after the filter and the sort
        // have been applied.
        for (int i : import->shownRows())
            codes << import->rows()[std::size_t(i)].partCode;
        return codes;
    }
    QByteArray items() const { return file(QStringLiteral("SGDEC2B.DAT")); }

    QTemporaryDir settingsFolder;
    QTemporaryDir lists;
    // Members are built in declaration order, so settingsFolder exists before settings takes a
    // path inside it.
    SettingsStore settings{settingsFolder.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<PriceImport> import;
};

// A maker's list as a spreadsheet saves it on Windows: Windows-1252, CR LF,
// semicolons, decimal commas, a quoted description holding the separator and
// a line break, thousands grouped by points.
const QByteArray WindowsList = "Artikel;Bezeichnung;Preis\r\n"
                               "KSM-100;\"Steuerger\xE4t; 12 Stationen\r\nmit Anzeige\";121,00\r\n"
                               "VENTIL-\xD8"
                               "25;Ventil;28,50\r\n"
                               "KSM-200;Steuerger\xE4t 200;\"1.234,50\"\r\n"
                               "XYZ-999;Unbekannt;5,00\r\n"
                               "KSM-NS;Nicht lieferbar;9,00\r\n";

} // namespace

TEST(PriceImport, AWindowsListIsDetectedPreviewedFlaggedAndWrittenInTheTypedForm)
{
    ImportSession s;
    // Kept to prove that the English master is never written.
    const QByteArray master = s.file(QStringLiteral("SGDEC2A.DAT"));
    const QByteArray original = s.items();
    ASSERT_TRUE(s.open(WindowsList));
    PriceListFormat expected;
    expected.separator = ';';
    expected.quote = '"';
    expected.encoding = PriceListFormat::Encoding::CodePage;
    expected.decimalSeparator = QLatin1Char(',');
    expected.header = true;
    // format() is what the import reads with and detectedFormat() what it guessed; they match
    // because nothing has been set by hand.
    EXPECT_EQ(s.import->format(), expected);
    EXPECT_EQ(s.import->detectedFormat(), expected);
    // Column names count from 1 while partColumn and priceColumn count from 0, so "3: Preis" is
    // column 2.
    EXPECT_EQ(s.import->columnNames(), (QStringList{"1: Artikel", "2: Bezeichnung", "3: Preis"}));
    EXPECT_EQ(s.import->partColumn(), 0);
    EXPECT_EQ(s.import->priceColumn(), 2);
    EXPECT_EQ(s.items(), original) << "nothing is written before Apply";

    // One row per item the list names, in its order, then the items it leaves
    // out; the heading's part code "PART NO." is no item.
    const struct
    {
        // now and next are eight characters, right-justified. change is the percentage from now to
        // next: KSM-200 goes from 220.00 to 1234.50, (1234.50-220)/220 = +461.1 %, which is
        // flagged LargeChange and not accepted; VENTIL-Ø25 goes from 27.00 to 28.50, which is +5.6
        // %.
        const char* part;
        int item;
        const char* now;
        const char* next;
        const char* change;
        unsigned flags;
        bool accepted;
        QList<int> lines;
    } rows[] = {
        {"KSM-100", 5, "  110.00", "  121.00", "+10.0 %", 0, true, {2}},
        {"VENTIL-Ø25", 7, "   27.00", "   28.50", "+5.6 %", 0, true, {4}},
        {"KSM-200", 6, "  220.00", " 1234.50", "+461.1 %", Row::LargeChange, false, {5}},
        {"XYZ-999", 0, "", "", "", Row::NotInCatalogue, false, {6}},
        {"KSM-NS", 8, "    4.00", "    9.00", "+125.0 %", Row::NoPriceHere | Row::LargeChange, false, {7}},
        {"KSM-1000", 9, " 1300.00", "", "", Row::NotInList, false, {}},
        {"KSM-ACC", 10, "   11.00", "", "", Row::NotInList, false, {}},
    };
    // Seven rows: the five part codes in the list plus the two items it leaves out.
    ASSERT_EQ(s.import->rows().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = s.import->rows()[i];
        SCOPED_TRACE(rows[i].part);
        EXPECT_EQ(r.partCode, QString::fromUtf8(rows[i].part));
        EXPECT_EQ(r.item, rows[i].item);
        EXPECT_EQ(r.priceNow, QString::fromLatin1(rows[i].now));
        EXPECT_EQ(r.newPrice, QString::fromLatin1(rows[i].next));
        EXPECT_EQ(s.import->changeText(r), QString::fromLatin1(rows[i].change));
        EXPECT_EQ(r.flags, rows[i].flags) << PriceImport::flagTexts(r.flags).toStdString();
        EXPECT_EQ(r.accepted, rows[i].accepted);
        EXPECT_EQ(r.lines, rows[i].lines);
    }
    EXPECT_EQ(s.row("KSM-100").text, QStringLiteral("Steuergerät 100"));

    // A large change is written once the dealer accepts it; an item without a
    // master price cannot be accepted.
    s.import->setShow(Show::LargeChange);
    EXPECT_EQ(s.shownCodes(), (QStringList{"KSM-200", "KSM-NS"}));
    // Accepting everything on show takes in KSM-200, but KSM-NS stays refused because it has no
    // master price.
    s.import->acceptShown(true);
    EXPECT_TRUE(s.row("KSM-200").accepted);
    EXPECT_FALSE(s.row("KSM-NS").accepted);
    s.import->setShow(Show::ToWrite);
    // ToWrite shows exactly the accepted rows, in list order.
    EXPECT_EQ(s.shownCodes(), (QStringList{"KSM-100", "VENTIL-Ø25", "KSM-200"}));

    ASSERT_TRUE(s.import->apply());
    EXPECT_TRUE(s.app.dialogs.messages.isEmpty());
    // Only items 5, 6 and 7 change; the other three items keep their bytes.
    EXPECT_EQ(s.items(), withPrices(original, {{5, "121.00"}, {6, "1234.50"}, {7, "28.50"}}));
    EXPECT_EQ(s.file(QStringLiteral("SGDEC2A.DAT")), master) << "the English master never changes";
    EXPECT_TRUE(s.view().topRowEnabled) << "the conversion is left as after UPDATE";
    EXPECT_FALSE(s.prices().Frame1Visible);

    // The report beside the catalogue is the one on show.
    EXPECT_EQ(s.import->reportName(), QStringLiteral("Price import B 2026-12-13 10.15.00.txt"));
    // The file on disk uses CR LF, so the report on show equals the file once line endings are
    // made LF.
    QByteArray report = s.file(s.import->reportName());
    EXPECT_EQ(QString::fromUtf8(report.replace("\r\n", "\n")), s.import->report());
    for (const char* line :
         {"Prices changed: 3\n", "  KSM-100          110.00 -> 121.00 (+10.0 %)  Steuergerät 100\n",
          "  KSM-NS           line 7: \"9,00\": No price in the English master  Not stocked\n",
          "Part codes not in the catalogue: 1\n  XYZ-999          line 6: \"5,00\"\n",
          "Items not in the price list, whose prices stay: 2\n"})
        EXPECT_TRUE(s.import->report().contains(QString::fromUtf8(line)))
            << line << s.import->report().toStdString();

    // Undo Last Import, once: every price as it was, byte for byte.
    s.reopen();
    // Undo works only on a new import after reopen, and only once.
    ASSERT_TRUE(s.import->canUndo());
    ASSERT_TRUE(s.import->undo());
    EXPECT_EQ(s.items(), original);
    EXPECT_EQ(s.import->report(),
              QStringLiteral("The prices of the import of 2026-12-13 10:15:00 are put back: 3 item(s).\n"));
    EXPECT_FALSE(s.import->canUndo());
    // The backup that undo restores from is removed after it is used.
    EXPECT_FALSE(s.folderEntries().contains(QStringLiteral("SGDEC2B-PRICES.BAK")));
    EXPECT_TRUE(s.app.dialogs.messages.isEmpty());
}

TEST(PriceImport, TheRowsFilterAndSortByChange)
{
    ImportSession s;
    ASSERT_TRUE(s.open(WindowsList));
    const struct
    {
        PriceImport::Order order;
        QStringList codes;
    } orders[] = {
        {PriceImport::Order::ChangeDescending,
         {"KSM-200", "KSM-NS", "KSM-100", "VENTIL-Ø25", "XYZ-999", "KSM-1000", "KSM-ACC"}},
        {PriceImport::Order::ChangeAscending,
         {"VENTIL-Ø25", "KSM-100", "KSM-NS", "KSM-200", "XYZ-999", "KSM-1000", "KSM-ACC"}},
        {PriceImport::Order::List,
         {"KSM-100", "VENTIL-Ø25", "KSM-200", "XYZ-999", "KSM-NS", "KSM-1000", "KSM-ACC"}},
    };
    // Rows with a change are sorted by its size: +461.1, +125.0, +10.0, +5.6 descending, reversed
    // for ascending. Rows without a change keep list order at the end in both sorts.
    for (const auto& o : orders) {
        s.import->setOrder(o.order);
        EXPECT_EQ(s.shownCodes(), o.codes);
    }
    const struct
    {
        Show show;
        QStringList codes;
    } filters[] = {
        {Show::ToWrite, {"KSM-100", "VENTIL-Ø25"}},
        {Show::NotInCatalogue, {"XYZ-999"}},
        {Show::NotInList, {"KSM-1000", "KSM-ACC"}},
        {Show::NoPriceHere, {"KSM-NS"}},
        {Show::Unreadable, {}},
    };
    // Nothing has been accepted here, so ToWrite leaves out KSM-200; count() equals the number of
    // rows each filter shows.
    for (const auto& f : filters) {
        s.import->setShow(f.show);
        EXPECT_EQ(s.shownCodes(), f.codes);
        EXPECT_EQ(s.import->count(f.show), f.codes.size());
    }
}

TEST(PriceImport, AUtf8ListWithAMarkThousandsTwiceNamedCodesAndPricesThatCannotBeRead)
{
    ImportSession s;
    const QByteArray original = s.items();
    // Comma-separated and UTF-8 with a byte-order mark; "1,299.00" is quoted because its grouping
    // comma is the separator.
    ASSERT_TRUE(s.open("\xEF\xBB\xBFPart code,Description,Price\n"
                       "KSM-1000,Pump panel,\"1,299.00\"\n"
                       "KSM-100,Controller,115.00\n"
                       "KSM-100,Controller,116.00\n"
                       "KSM-200,Controller 200,n/a\n"
                       "KSM-ACC,Kit,\n"
                       "VENTIL-Ø25,Valve,27.00\n"
                       "KSM-200,Controller 200,220.00\n"
                       ",Pumps and panels,\n"));
    EXPECT_EQ(s.import->format().encoding, PriceListFormat::Encoding::Utf8WithBom);
    EXPECT_EQ(s.import->format().separator, ',');
    EXPECT_EQ(s.import->format().decimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(s.import->columnNames().value(0), QStringLiteral("1: Part code")) << "no mark in the heading";

    const Row& panel = s.row("KSM-1000");
    EXPECT_EQ(panel.newPrice, QStringLiteral(" 1299.00")) << "the thousands separator is no decimal point";
    EXPECT_EQ(panel.flags, 0u);
    // KSM-100 is named twice with different prices, 115.00 and 116.00, so it takes neither and
    // lists both lines, 3 and 4.
    EXPECT_EQ(s.row("KSM-100").flags, unsigned(Row::TwoPrices));
    EXPECT_EQ(s.row("KSM-100").lines, (QList<int>{3, 4}));
    EXPECT_EQ(s.row("KSM-200").flags, unsigned(Row::Unreadable)) << "one line of two cannot be read";
    EXPECT_EQ(s.row("KSM-ACC").flags, unsigned(Row::Unreadable)) << "an empty price is never zero";
    // A price equal to the current one gives no change to write, which is why the ToWrite count
    // below is 1.
    EXPECT_EQ(s.row("VENTIL-Ø25").newPrice, s.row("VENTIL-Ø25").priceNow);
    // The last line has no part code: it is counted but makes no row.
    EXPECT_EQ(s.import->linesWithoutCode(), 1);
    for (const char* part : {"KSM-100", "KSM-200", "KSM-ACC"})
        EXPECT_TRUE(s.row(part).newPrice.isEmpty()) << part;
    s.import->setShow(Show::All);
    s.import->acceptShown(true); // blocked rows stay out
    EXPECT_EQ(s.import->count(Show::ToWrite), 1);

    ASSERT_TRUE(s.import->apply());
    // Only KSM-1000 (item 9) is written, as 1299.00.
    EXPECT_EQ(s.items(), withPrices(original, {{9, "1299.00"}}));
}

TEST(PriceImport, TheDealerCorrectsTheFormatAndTheColumnsAreRemembered)
{
    ImportSession s;
    // Prices with a decimal comma in a list separated by commas: only quoting tells.
    ASSERT_TRUE(s.open("Nr,Artikel,Listenpreis,Aktionspreis\n"
                       "1,KSM-100,\"112,50\",\"99,00\"\n"
                       "2,KSM-200,\"230,00\",\"199,00\"\n"));
    // The leading "Nr" column is passed over for the part column.
    EXPECT_EQ(s.import->partColumn(), 1);
    EXPECT_EQ(s.import->priceColumn(), 3) << "the rightmost column of prices";
    EXPECT_EQ(s.import->format().decimalSeparator, QLatin1Char(','));
    // Changing the columns reads the rows again at once: "112,50" from Listenpreis becomes "
    // 112.50".
    s.import->setColumns(1, 2);
    EXPECT_EQ(s.row("KSM-100").newPrice, QStringLiteral("  112.50"));

    // Read with the wrong decimal separator every price is unreadable, none a hundred times too large.
    PriceListFormat format = s.import->format();
    format.decimalSeparator = QLatin1Char('.');
    // setFormat also reads the rows again immediately.
    s.import->setFormat(format);
    EXPECT_EQ(s.row("KSM-100").flags, unsigned(Row::Unreadable));
    EXPECT_EQ(s.row("KSM-200").flags, unsigned(Row::Unreadable));
    format.decimalSeparator = QLatin1Char(',');
    s.import->setFormat(format);
    EXPECT_EQ(s.row("KSM-200").newPrice, QStringLiteral("  230.00"));

    // The next import takes the columns by their headings, wherever they stand.
    s.reopen();
    // A semicolon list with its columns in another order: the price column is found by the heading
    // saved in settings, not by its position.
    ASSERT_TRUE(s.open("Artikel;Aktionspreis;Listenpreis\nKSM-100;99,00;113,00\n"));
    EXPECT_EQ(s.import->partColumn(), 0);
    EXPECT_EQ(s.import->priceColumn(), 2);
    EXPECT_EQ(s.row("KSM-100").newPrice, QStringLiteral("  113.00"));
    EXPECT_EQ(s.settings.value(QStringLiteral("VANTORA"), QStringLiteral("Prices"),
                               QStringLiteral("ImportPriceColumn"), QString()),
              QStringLiteral("Listenpreis"));
}

TEST(PriceImport, ListsThatCannotBeImported)
{
    ImportSession s;
    const QByteArray original = s.items();
    // Not found, a spreadsheet's own file, an unclosed quote.
    EXPECT_FALSE(s.import->openFile(s.lists.filePath(QStringLiteral("missing.csv"))));
    ASSERT_EQ(s.app.dialogs.messages.size(), 1);
    EXPECT_TRUE(s.app.dialogs.messages[0].text.startsWith(
        QStringLiteral("The price list \"missing.csv\" cannot be read: ")));
    // A file beginning with these bytes is refused with its own message.
    EXPECT_FALSE(s.import->openFile(s.list("prices.xls", QByteArray("\xD0\xCF\x11\xE0\0\0\0\0", 8))));
    ASSERT_EQ(s.app.dialogs.messages.size(), 2);
    EXPECT_TRUE(s.app.dialogs.messages[1].text.startsWith(
        QStringLiteral("The file \"prices.xls\" is not a price list that can be read.")));

    // An unclosed quote still opens: the problem is reported in problem(), no rows are made and
    // apply refuses to write.
    ASSERT_TRUE(s.open("KSM-100,\"121.00\nKSM-200,230.00\n"));
    EXPECT_EQ(s.import->problem(),
              QStringLiteral("A quoted field is not closed: its quote has no partner up to "
                             "the end of the file (the field begins on line 1)."));
    EXPECT_TRUE(s.import->rows().empty());
    EXPECT_FALSE(s.import->apply());
    EXPECT_EQ(s.items(), original);

    // The English master takes no import: its prices cannot be converted.
    MaintenanceSession english(models());
    // With the English master A as working language, importPrices gives no import at all.
    english.app.catalogue().setLanguage(QStringLiteral("A"));
    english.edit(4);
    EXPECT_EQ(english.core->importPrices(s.settings), nullptr);
}

// A folder that cannot be written and a full disk: nothing changes, and the
// message says so.
TEST(PriceImport, AReadOnlyOrFullFolderChangesNothing)
{
    // Each case builds its own session, so the two do not share a folder.
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only folder" : "full disk");
        ImportSession s;
        ASSERT_TRUE(s.open(WindowsList));
        const FolderFiles before = folderFiles(s.app.folder());
        bool applied = true;
        if (readOnly) {
            // Without write permission only apply runs against the folder; the permission is given
            // back before any check.
            QFile::setPermissions(s.app.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            applied = s.import->apply();
            QFile::setPermissions(s.app.folder(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        } else {
            // The limit lasts only as long as this block, so only apply is affected by it.
            FileSizeLimit full(16);
            applied = s.import->apply();
        }
        EXPECT_FALSE(applied);
        // Not a single file is added or changed, because the backup is written first and its
        // failure stops everything.
        EXPECT_EQ(folderFiles(s.app.folder()), before);
        ASSERT_EQ(s.app.dialogs.messages.size(), 1);
        const QString text = s.app.dialogs.messages[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("The backup \"SGDEC2B-PRICES.BAK\" cannot be written: ")))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nNo price was changed."))) << text.toStdString();
        // A failed apply leaves nothing to undo.
        EXPECT_FALSE(s.import->canUndo());
    }
}

TEST(PriceImport, UndoKeepsPricesChangedSinceAndIsUsedOnce)
{
    ImportSession s;
    const QByteArray original = s.items();
    ASSERT_TRUE(s.open(WindowsList));
    ASSERT_TRUE(s.import->apply());
    // The dealer types a new price for KSM-100 (item 5) after the import.
    s.edit(3);
    // Record 5 is KSM-100; next() stores the typed 130 as 130.00.
    s.core->textEditor().moveRecordScroll(5);
    s.core->textEditor().typePrice(QStringLiteral("130"));
    s.core->textEditor().next();
    s.reopen();
    // Undo puts back items 6 and 7 but keeps item 5, which no longer holds the imported 121.00.
    ASSERT_TRUE(s.import->undo());
    EXPECT_EQ(s.items(), withPrices(original, {{5, "130.00"}}));
    EXPECT_TRUE(s.import->report().contains(QStringLiteral("1 item(s) changed since the import keep their "
                                                           "price: KSM-100.")))
        << s.import->report().toStdString();
    EXPECT_FALSE(s.import->canUndo());
    // A second undo is refused and leaves the file as the first undo left it.
    EXPECT_FALSE(s.import->undo());
    EXPECT_EQ(s.items(), withPrices(original, {{5, "130.00"}}));
}
