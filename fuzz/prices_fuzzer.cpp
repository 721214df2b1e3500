// The import of a maker's price list: the input is the list. Over a small
// catalogue in memory (part codes shared by two items, an item with two part
// codes, a heading with a part code, an item without a master price), the
// list's format is detected, read in each other encoding and decimal
// separator, matched, filtered and sorted; the accepted prices are applied and
// must be exactly those in the item file afterwards, and Undo must give back
// the item file byte for byte.
#include "fuzz/FuzzSupport.h"

#include "catalogue/PriceCoding.h"
#include "maintenance/Maintenance.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace vantora;
using namespace vantora::fuzz;

namespace {

// The five-character right-justified number the records hold: 12 gives three spaces, then "12".
QByteArray num(int n)
{
    return QByteArray::number(n).rightJustified(5, ' ');
}

template <class R> QByteArray record(int n, R r)
{
    r.number.set(num(n));
    setLineEnd(r.end);
    return recordToBytes(r);
}

// NoStock passes through unchanged, and any other price is padded to eight characters and coded by
// FN_LISTL with argument 1.
QByteArray coded(const char* price)
{
    const QString text = QString::fromLatin1(price);
    return text == QLatin1String(NoStock) ? QByteArray(NoStock)
                                          : FN_LISTL(text.rightJustified(8, QLatin1Char(' ')), 1).toLatin1();
}

// Choices 5 to 12 of question 3: part code, item record, master price, price of language B.
struct Choice
{
    const char* part;
    int item;
    const char* master;
    const char* translated;
};
// Entry i becomes choice record 5 + i, so the eight entries fill choice records 5 to 12.
const Choice Choices[] = {
    {"KSM-100", 5, "100.00", "110.00"},
    {"KSM-200", 6, "200.00", "220.00"},
    {"KSM-NS", 7, "NO STOCK", "4.00"},
    {"VENTIL-\xD8"
     "25",
     8, "25.50", "27.00"},
    {"KSM-1000", 9, "1234.50", "1300.00"},
    {"A-1", 10, ".50", ".00"},
    {"KSM-100B", 5, "100.00", "110.00"}, // a second code of item 5
    {"A-1", 11, "99999.99", "NO STOCK"}, // one code for two items
};
// Counts the header too: records 2 to 11 are the items.
constexpr int Items = 11;
constexpr int Prompts = 203;

// Nine files in the order of Fixed::names: the six of language A, then the prompts, items and
// descriptions of language B.
QList<QByteArray> catalogueFiles()
{
    QByteArray questions, choices, links, prompts, items, translated, descriptions;
    QuestionRecord qh;
    qh.headRecord.set(num(3));
    questions += record(1, qh);
    for (int q : {2, 3}) {
        QuestionRecord r;
        r.promptNumber.set(num(200 + q));
        // Question 2 starts at choice record 2, and question 3 starts at choice record 4, the PART
        // NO. heading.
        r.headRecord.set(num(q == 2 ? 2 : 4));
        questions += record(q, r);
    }
    auto choice = [](const QByteArray& part, int item, int next, int question) {
        ChoiceRecord c;
        c.partCode.set(part);
        c.itemRecord.set(num(item));
        c.priceFlag.set("L");
        c.autoAdd.set("0");
        c.picture.set("00");
        c.nextChoice.set(num(next));
        c.nextQuestion.set(num(question));
        c.description.set(num(0));
        return c;
    };
    // The price choices chain through nextChoice from 5 up to 12 = 4 + 8, where 0 ends the chain,
    // and header choice 1 holds 12.
    const int lastChoice = 4 + int(std::size(Choices));
    ChoiceRecord ch = choice("CHOICES", 0, lastChoice, 0);
    choices += record(1, ch);
    choices += record(2, choice("", 2, 3, 0));
    choices += record(3, choice("", 3, 0, 3));
    choices += record(4, choice("PART NO.", 4, 5, 0)); // the heading of question 3
    for (int i = 0; i < int(std::size(Choices)); ++i)
        choices += record(5 + i, choice(Choices[i].part, Choices[i].item, 5 + i < lastChoice ? 6 + i : 0, 0));
    LinkRecord lh;
    lh.nextLine.set(num(2));
    links += record(1, lh);
    LinkRecord last;
    last.nextLine.set(num(0));
    links += record(2, last);

    PromptRecord ph;
    // The prompt count goes after 28 spaces, followed by the fixed text shown.
    ph.text.set(QByteArray(28, ' ') + num(Prompts) + "B0204 ");
    prompts += record(1, ph);
    // Language B starts from the same header and differs only in the language-name prompt, which
    // reads DEUTSCH.
    QByteArray germanPrompts = prompts;
    for (int n = 2; n <= Prompts; ++n) {
        PromptRecord p;
        p.text.set(n == prompts::LanguageName ? QByteArray("ENGLISH") : "Text " + QByteArray::number(n));
        prompts += record(n, p);
        if (n == prompts::LanguageName)
            p.text.set("DEUTSCH");
        germanPrompts += record(n, p);
    }
    ItemRecord ih;
    // The item count goes after 48 spaces, and the same header is used for the language B item
    // file.
    ih.text.set(QByteArray(48, ' ') + num(Items));
    ih.price.set("LISTPRIC");
    items += record(1, ih);
    translated += record(1, ih);
    for (int n = 2; n <= Items; ++n) {
        ItemRecord master, german;
        master.text.set("Item " + QByteArray::number(n));
        german.text.set("Artikel " + QByteArray::number(n));
        master.price.set(NoStock);
        german.price.set(NoStock);
        // An item that no entry names keeps NO STOCK. When two entries name one item, the later
        // one wins, and for item 5 both carry the same prices.
        for (const Choice& c : Choices) {
            if (c.item == n) {
                master.price.set(coded(c.master));
                german.price.set(coded(c.translated));
            }
        }
        items += record(n, master);
        translated += record(n, german);
    }
    DescriptionRecord dh;
    dh.text.set(QByteArray(28, ' ') + num(2));
    descriptions += record(1, dh);
    descriptions += record(2, DescriptionRecord());
    // descriptions appears twice, so both languages get the same description bytes.
    return {questions, choices, links, prompts, items, descriptions, germanPrompts, translated, descriptions};
}

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "prices fuzzer: %s\n", what);
    std::abort();
}

// Built once per process, because the files and names do not depend on the input, and the settings
// live in one temporary folder for the whole run.
struct Fixed
{
    QList<QByteArray> files = catalogueFiles();
    QStringList names = catalogueNames()
                        << files::promptFile(QLatin1Char('B')) << files::itemFile(QLatin1Char('B'))
                        << files::descriptionFile(QLatin1Char('B'));
    QTemporaryDir settingsFolder;
    SettingsStore settings{settingsFolder.filePath(QStringLiteral("settings.ini"))};
};

Fixed& fixed()
{
    static Fixed f;
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fixed& f = fixed();
    FuzzFolder folder(f.names, f.files);
    std::unique_ptr<Program> program = folder.newProgram();
    // The catalogue is fixed, so a failure here is a fault of the fuzzer's own files, not of the
    // input.
    if (program->open().error)
        fault("the catalogue does not open");
    Maintenance& maintenance = program->maintenance();
    maintenance.open();
    maintenance.editLanguage();
    maintenance.clickOption(Maintenance::Prices);
    std::unique_ptr<PriceImport> import = maintenance.importPrices(f.settings);
    if (!import)
        fault("no import in the price conversion");
    const QByteArray list(reinterpret_cast<const char*>(data), qsizetype(size));
    // A list that the import refuses ends the input without a fault.
    if (!import->openBytes(list, QStringLiteral("/fuzz/list.csv")))
        return 0;

    // Every other reading of the list; then the one detected again.
    const PriceListFormat detected = import->format();
    using E = PriceListFormat::Encoding;
    // Each pass flips the encoding, the separator and the header against the detected format, so
    // the list is read again in each other way before the detected reading is restored.
    for (const E encoding : {E::Utf8, E::CodePage}) {
        PriceListFormat format = detected;
        format.encoding = encoding;
        format.decimalSeparator =
            detected.decimalSeparator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        format.header = !detected.header;
        import->setFormat(format);
    }
    import->setFormat(detected);
    // For every Show value from 0 to LargeChange, the rows on show must match what count reports
    // for that value.
    for (int show = 0; show <= int(PriceImport::Show::LargeChange); ++show) {
        import->setShow(PriceImport::Show(show));
        if (int(import->shownRows().size()) != import->count(PriceImport::Show(show)))
            fault("the rows on show are not those the choice counts");
    }
    import->setShow(PriceImport::Show::All);
    import->setOrder(PriceImport::Order::ChangeDescending);
    import->acceptShown(true);
    for (const PriceImportRow& row : import->rows()) {
        // An accepted row must be writable with eight-byte prices, and a writable row must name
        // item 2 or later, because record 1 is the header.
        if (row.accepted && (!row.writable() || row.storedNew.size() != 8 || row.newPrice.size() != 8))
            fault("a price is accepted that cannot be written");
        if (row.writable() && row.item < 2)
            fault("a part code the catalogue lacks would be written");
    }

    const QString itemFile = files::itemFile(QLatin1Char('B'));
    const QByteArray before = folder.files().bytes(itemFile);
    const QByteArray master = folder.files().bytes(files::itemFile(QLatin1Char('A')));
    QByteArray expected = before;
    for (const PriceImportRow& row : import->rows()) {
        if (row.accepted && row.writable())
            expected.replace(qsizetype(row.item - 1) * 68 + 58, 8, row.storedNew);
    }
    const bool written = import->apply();
    const QByteArray after = folder.files().bytes(itemFile);
    // A failed apply must leave the file untouched, and a successful one must give exactly the
    // expected bytes.
    if (after != (written ? expected : before))
        fault("Apply did not write exactly the accepted prices");
    if (folder.files().bytes(files::itemFile(QLatin1Char('A'))) != master)
        fault("the English master changed");
    if (!written)
        return 0;

    // A fresh import opened the same way must offer Undo, restore the bytes from before the apply,
    // and then offer no second Undo.
    maintenance.editLanguage();
    maintenance.clickOption(Maintenance::Prices);
    std::unique_ptr<PriceImport> undo = maintenance.importPrices(f.settings);
    if (!undo || !undo->canUndo() || !undo->undo() || folder.files().bytes(itemFile) != before)
        fault("Undo did not give back the item file");
    if (undo->canUndo())
        fault("Undo can be used twice");
    return 0;
}
