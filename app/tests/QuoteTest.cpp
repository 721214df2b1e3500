// Quote files over the program without windows: a quote saved and opened again
// shows the same page; damaged and foreign files are refused and leave the
// quote on show alone; a catalogue that changed opens the quote as far as it
// still matches; the catalogue files never change; the reference prints under
// the titles.
#include "app/Program.h"
#include "app/QuoteDocument.h"
#include "guide/Guide.h"
#include "printing/Centring.h"
#include "printing/SummaryPrintout.h"
#include "summary/Summary.h"
#include "summary/SummaryPage.h"
#include "testing/AppFixture.h"
#include "testing/QtPrinters.h"
#include "testing/SampleWalk.h"
#include "testing/WriteFailures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;
using namespace vantora::testing;

namespace {

// Copies the sample data folder into the fixture's folder and starts the program on it again. The
// tests here treat a false result from restart() or start() as success. An ASSERT inside this void
// helper leaves only the helper, so callers must check HasFatalFailure themselves, as the loop
// below does.
void startOnSample(AppFixture& app)
{
    copyFolder(QStringLiteral(VANTORA_SAMPLE_DATA), app.folder());
    ASSERT_FALSE(app.restart());
}

// The quote on show: the history, where the guide stands and the page.
struct Shown
{
    // The history is kept as three parallel lists (texts, prices, flags) plus the entry sources,
    // all read from the guide's History.
    QStringList historyTexts, historyPrices, historyFlags;
    QList<EntrySource> sources;
    int currentQuestion = 0;
    bool summaryButton = false;
    SummaryPage page;
    int secondOptionState = 0;
    Currency firstTotal = 0, secondTotal = 0;

    // The defaulted comparison covers every member, so a single EXPECT_EQ checks the history, the
    // guide's position, the summary button, the page and both totals at once.
    bool operator==(const Shown&) const = default;
};

Shown shown(Program& program)
{
    // The braces below fill Shown in member order, so a new member of Shown needs a value at the
    // same position here.
    const History& h = program.guide().history();
    const Quotation& q = program.summary().quotation();
    return {h.texts(),
            h.prices(),
            h.flags(),
            h.sources(),
            program.guide().currentQuestion,
            program.guide().view().Command3Visible,
            q.page,
            q.secondOptionState,
            q.firstTotal(),
            q.secondTotal()};
}

// googletest finds this overload by argument-dependent lookup because it sits in the same
// namespace as Shown. It prints only part of the struct, so two values can differ in sources,
// flags or option state while printing alike.
void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "history " << s.historyTexts.join(QLatin1Char('|')).toStdString() << " at " << s.currentQuestion
        << ", page " << s.page.first.descriptions.join(QLatin1Char('|')).toStdString() << " quantities "
        << s.page.first.quantities.join(QLatin1Char('|')).toStdString() << " total "
        << s.page.firstTotal.toStdString() << " / " << s.page.secondTotal.toStdString() << " reference "
        << s.page.reference.toStdString() << (s.page.visible ? " shown" : " hidden");
}

// A single constant is used both where the quote is built and where the replay is rebuilt by hand,
// so both sides carry the same reference.
const QString MillerReference = QStringLiteral("Garden Miller, offer 7");

// Quantities typed behind the "  1" of the boxes, as the window passes them on.
void typeQuantities(Summary& summary)
{
    // Index 3 is given an empty text, and the others get texts with leading blanks, as the window
    // passes them on.
    summary.setQuantityText(0, QStringLiteral("  13"));
    summary.setQuantityText(2, QStringLiteral("  1"));
    summary.setQuantityText(3, QString());
}

// The README's second-option quote with typed quantities and a reference.
void quoteWithSecondOption(Program& program)
{
    // The two asserts confirm the walk ended where the second purchase option is offered before
    // the page is laid out. showSummaryPage must come before typing, because the quantities and
    // the reference edit that page.
    walk(program.guide(), sampleSecondOptionQuote());
    ASSERT_EQ(program.guide().currentQuestion, 19955);
    program.showSummaryPage();
    ASSERT_EQ(program.summary().quotation().secondOptionState, 3);
    typeQuantities(program.summary());
    // setReference reports whether the text was accepted, so a refused reference stops the test
    // here.
    ASSERT_TRUE(program.summary().setReference(MillerReference));
}

} // namespace

// Saved, the program started again and the quote opened: the same history and
// the same page, the catalogue files untouched by either step.
TEST(QuoteFiles, SavedAndOpenedAgainShowTheSamePage)
{
    // Each case pairs a way of starting with the steps that build a quote, so every case runs
    // against a fresh fixture of its own.
    struct Case
    {
        const char* name;
        std::function<void(AppFixture&)> start;
        std::function<void(Program&)> quote;
    };
    const Case cases[] = {
        {"auto-added choices", [](AppFixture& app) { ASSERT_FALSE(app.start(guideCatalogue())); },
         [](Program& program) {
             // "Starter set" brings two parts along.
             program.guide().clickChoice(1);
             // The history of 4 is the start entry, the chosen set and the two parts it brings
             // along.
             program.guide().doubleClickChoice();
             ASSERT_EQ(program.guide().history().size(), 4);
             program.guide().clickChoice(0);
             program.guide().doubleClickChoice();
             program.showSummaryPage();
             program.summary().setQuantityText(1, QStringLiteral("  14"));
         }},
        {"second purchase option with typed quantities", startOnSample, quoteWithSecondOption},
        {"language B", [](AppFixture& app) { ASSERT_FALSE(app.start(germanCatalogue(QLatin1Char('B')))); },
         [](Program& program) {
             ASSERT_EQ(program.catalogue().language(), QStringLiteral("B"));
             program.guide().clickChoice(0);
             program.guide().doubleClickChoice();
             program.guide().clickChoice(0);
             program.guide().doubleClickChoice();
             program.showSummaryPage();
             program.summary().setQuantityText(0, QStringLiteral("  12"));
             ASSERT_TRUE(program.summary().setReference(QStringLiteral("Angebot für Müller")));
         }},
        {"selections without a page", [](AppFixture& app) { ASSERT_FALSE(app.start(guideCatalogue())); },
         [](Program& program) {
             program.guide().clickChoice(2);
             program.guide().doubleClickChoice();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture per case keeps one case's catalogue folder and program state out of the
        // next case.
        AppFixture app(QLatin1Char(','));
        c.start(app);
        // ASSERTs inside the lambdas only leave the lambda, so fatal failures are checked here and
        // the whole test is ended.
        if (::testing::Test::HasFatalFailure())
            return;
        c.quote(app.program());
        if (::testing::Test::HasFatalFailure())
            return;
        const Shown before = shown(app.program());
        // This snapshot of the catalogue folder is compared after saving and opening, to show that
        // neither step writes there.
        const FolderFiles catalogue = folderFiles(app.folder());

        QTemporaryDir quotes;
        const QString path = quotes.filePath(QStringLiteral("quote.vqt"));
        // The fixed clock reads five and three-quarter seconds past midnight at UTC+1 (an offset
        // of 3600 s). The file must hold that moment one hour earlier in UTC, with the 750 ms
        // dropped.
        app.format.setNow(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 5, 750), QTimeZone(3600)));
        ASSERT_TRUE(app.program().quote().save(path));
        EXPECT_EQ(app.program().quote().path(), path);
        EXPECT_FALSE(app.program().quote().modified());
        // value_or lets a failed read compare as a default QuoteFile instead of dereferencing an
        // empty optional.
        EXPECT_EQ(readQuoteFile(path).quote.value_or(QuoteFile{}).saved,
                  QDateTime(QDate(2026, 12, 31), QTime(23, 0, 5), QTimeZone::utc()))
            << "saved at the system's time, in UTC, to the second";

        // The program is restarted so the open builds everything from the file, not from state
        // left in memory.
        ASSERT_FALSE(app.restart());
        ASSERT_TRUE(app.program().quote().open(path));
        EXPECT_EQ(shown(app.program()), before);
        // value(0) yields a default message when the list is empty, so the failure text can be
        // built either way.
        EXPECT_TRUE(app.dialogs.messages.isEmpty()) << app.dialogs.messages.value(0).text.toStdString();
        EXPECT_FALSE(app.program().quote().modified());
        EXPECT_EQ(folderFiles(app.folder()), catalogue) << "saving and opening write no catalogue file";
    }
}

// A damaged or foreign file is refused with a message and the quote on show
// stays exactly as it was; a catalogue that no longer matches opens the quote
// as far as it does, and says what differs.
TEST(QuoteFiles, DamagedForeignAndChangedFiles)
{
    AppFixture app;
    startOnSample(app);
    quoteWithSecondOption(app.program());
    QTemporaryDir quotes;
    const QString good = quotes.filePath(QStringLiteral("good.vqt"));
    ASSERT_TRUE(app.program().quote().save(good));
    // The saved file is parsed as JSON so that single fields can be changed for the cases below.
    const QJsonObject saved = QJsonDocument::fromJson(readFile(good)).object();
    const QJsonArray selections = saved.value(QStringLiteral("selections")).toArray();
    // 11 entries: index 0 is the start entry and indices 1 to 10 are the selections of the sample
    // walk.
    ASSERT_EQ(selections.size(), 11) << "the start entry and ten selections";
    const int firstRecord = selections[1].toObject().value(QStringLiteral("record")).toInt();
    const int lastRecord = selections[10].toObject().value(QStringLiteral("record")).toInt();

    // Works on copies of saved and selections, so every case starts from the same good file. The
    // edited array is put back before serialising, because QJsonArray is held by value.
    const auto changed = [&](const std::function<void(QJsonObject&, QJsonArray&)>& change) {
        QJsonObject o = saved;
        QJsonArray s = selections;
        change(o, s);
        o.insert(QStringLiteral("selections"), s);
        return QJsonDocument(o).toJson();
    };
    // Reads the element, changes it and stores it back; the element taken from the array is a
    // copy, so it cannot be edited in place.
    const auto setSelection = [](QJsonArray& s, int i, const QString& key, const QJsonValue& value) {
        QJsonObject selection = s[i].toObject();
        selection.insert(key, value);
        s[i] = selection;
    };

    struct Case
    {
        const char* name;
        std::optional<QByteArray> bytes; // none: the file is not there
        QString message;                 // part of the message shown
        // The count replayed follows the broken index. A bad record at selection 6 gives 5, the
        // first five replayed. A changed part code at selection 5 gives 4.
        int opened = -1; // -1: refused; else the selections of sampleSecondOptionQuote() made again
    };
    // Dropping the last 40 bytes of a valid file leaves JSON that does not close.
    const QByteArray valid = readFile(good);
    const Case cases[] = {
        {"empty", QByteArray(), QStringLiteral("cannot be opened as a quote: the file is empty.")},
        {"not JSON", QByteArray("Dear Mr Miller,\nthank you for your order.\n"),
         QStringLiteral("cannot be opened as a quote: the file is not a quote, or it is damaged")},
        {"truncated", valid.left(valid.size() - 40), QStringLiteral("its text is not complete JSON")},
        {"wrong format name", changed([](QJsonObject& o, QJsonArray&) {
             o.insert(QStringLiteral("format"), QStringLiteral("VANTORA quotation"));
         }),
         QStringLiteral("the file is not a VANTORA quote: its format is \"VANTORA quotation\"")},
        {"newer version",
         changed([](QJsonObject& o, QJsonArray&) { o.insert(QStringLiteral("version"), 2); }),
         QStringLiteral("saved by a newer VANTORA in format version 2")},
        {"not there", std::nullopt, QStringLiteral("cannot be opened as a quote: the file does not exist.")},
        {"another catalogue", changed([&](QJsonObject&, QJsonArray& s) {
             setSelection(s, 1, QStringLiteral("record"), lastRecord);
         }),
         QStringLiteral("was not made for this catalogue")},
        {"another start entry", changed([&](QJsonObject&, QJsonArray& s) {
             setSelection(s, 0, QStringLiteral("part"), QStringLiteral("X"));
         }),
         QStringLiteral(
             "was not made for this catalogue: the guide does not start where the quote started.")},
        {"the start entry in other words", changed([&](QJsonObject&, QJsonArray& s) {
             setSelection(s, 0, QStringLiteral("text"), QStringLiteral("Start a new quotation"));
         }),
         QStringLiteral(
             "The guide's start entry now reads \"Start a new selection\"; the quote saw \"Start a "
             "new quotation\".\n\nEvery selection was made again"),
         10},
        {"a record beyond the file",
         changed([&](QJsonObject&, QJsonArray& s) { setSelection(s, 6, QStringLiteral("record"), 30000); }),
         QStringLiteral("(choice record 30000): the choice file now ends at record"), 5},
        {"a part code that changed", changed([&](QJsonObject&, QJsonArray& s) {
             setSelection(s, 5, QStringLiteral("part"), QStringLiteral("KSM-318-12ST-EX"));
         }),
         QStringLiteral("): the record now shows \"KSM-318-12ST-IN "), 4},
        {"another data version", changed([](QJsonObject& o, QJsonArray&) {
             o.insert(QStringLiteral("dataVersion"), QStringLiteral("0100"));
         }),
         QStringLiteral("the quote was made on 0100.\n\nEvery selection was made again"), 10},
    };
    ASSERT_NE(firstRecord, lastRecord);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts and opens the good file first, so the "before" state and the quote's
        // path are the same for every case.
        ASSERT_FALSE(app.restart());
        app.dialogs.messages.clear();
        ASSERT_TRUE(app.program().quote().open(good));
        ASSERT_TRUE(app.dialogs.messages.isEmpty());
        const Shown before = shown(app.program());
        const FolderFiles catalogue = folderFiles(app.folder());

        const QString path = quotes.filePath(QStringLiteral("case.vqt"));
        // The file is removed so that the "not there" case finds nothing and no earlier case's
        // bytes remain.
        QFile::remove(path);
        if (c.bytes)
            writeFile(path, *c.bytes);
        // open succeeds exactly for the cases that replay at least part of the quote, and partial
        // opens return true.
        EXPECT_EQ(app.program().quote().open(path), c.opened >= 0);
        // Every case, whether refused or opened only in part, shows exactly one message.
        ASSERT_EQ(app.dialogs.messages.size(), 1);
        EXPECT_TRUE(app.dialogs.messages[0].text.contains(c.message))
            << app.dialogs.messages[0].text.toStdString();
        EXPECT_EQ(folderFiles(app.folder()), catalogue);
        // A refused file must leave the shown quote, its path and its unmodified state as they
        // were before the open.
        if (c.opened < 0) {
            EXPECT_EQ(shown(app.program()), before);
            EXPECT_EQ(app.program().quote().path(), good);
            EXPECT_FALSE(app.program().quote().modified());
            continue;
        }
        EXPECT_EQ(app.program().quote().path(), path);
        EXPECT_FALSE(app.program().quote().modified()) << "opening is no change of the dealer's";
        // replayedWhole is true only when all ten selections were made again, which are the two
        // cases with 10.
        EXPECT_EQ(app.program().quote().replayedWhole(), c.opened == sampleSecondOptionQuote().size());
        const Shown opened = shown(app.program());
        // What the dealer sees who makes the same selections by hand instead.
        ASSERT_FALSE(app.restart());
        // The comparison state comes from the good file, with its selections cleared and the first
        // c.opened selections walked by hand. Only a whole replay reaches the summary page and
        // typed quantities. The reference is set in every branch, since a part-opened quote keeps
        // its reference too.
        ASSERT_TRUE(app.program().quote().open(good));
        app.program().act(app.guide().clearAllSelections());
        walk(app.guide(), sampleSecondOptionQuote().mid(0, c.opened));
        if (c.opened == sampleSecondOptionQuote().size()) {
            app.program().showSummaryPage();
            typeQuantities(app.summary());
        }
        app.summary().setReference(MillerReference);
        EXPECT_EQ(opened, shown(app.program()));
    }
}

// Only a quote with a file asks about its changes; a change undone is none.
TEST(QuoteFiles, ChangesSinceSavingAreAskedAbout)
{
    AppFixture app;
    ASSERT_FALSE(app.start(guideCatalogue()));
    Program& program = app.program();
    QuoteDocument& quote = program.quote();
    program.guide().clickChoice(0);
    program.guide().doubleClickChoice();
    program.summary().setReference(QStringLiteral("Miller"));
    // Before the first save there is no file, so nothing counts as modified and leaving asks no
    // question.
    EXPECT_FALSE(quote.modified()) << "a quote without a file";
    EXPECT_TRUE(quote.mayLeave());
    EXPECT_TRUE(app.dialogs.changeQuestions.isEmpty());

    QTemporaryDir quotes;
    const QString path = quotes.filePath(QStringLiteral("miller.vqt"));
    ASSERT_TRUE(quote.save(path));
    program.guide().clickChoice(0);
    program.guide().doubleClickChoice();
    program.showSummaryPage();
    // A selection made after saving counts as a change; saving again makes that state the new
    // baseline for the steps.
    EXPECT_TRUE(quote.modified()) << "a further selection";
    ASSERT_TRUE(quote.save(path));

    struct Step
    {
        const char* name;
        std::function<void()> change;
        bool modified;
    };
    // The steps run in order, each on top of the last. modified compares with what was saved
    // rather than recording that something was touched, so setting the quantity or reference back
    // clears it. Back one selection stays modified, so the questions below are asked.
    const Step steps[] = {
        {"a quantity", [&] { program.summary().setQuantityText(0, QStringLiteral("  12")); }, true},
        {"the quantity back", [&] { program.summary().setQuantityText(0, QStringLiteral("1")); }, false},
        {"the reference", [&] { program.summary().setReference(QStringLiteral("Miller, Jones")); }, true},
        {"the reference back", [&] { program.summary().setReference(QStringLiteral("Miller")); }, false},
        {"the page laid out again", [&] { program.showSummaryPage(); }, false},
        {"\"Back\" on the page", [&] { program.summary().back(); }, false},
        {"back one selection", [&] { program.act(program.guide().backOneSelection()); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        EXPECT_EQ(quote.modified(), s.modified);
    }

    // The scripted answers are used in order. Cancel keeps the program (false). Discard goes on
    // without writing, but the quote is still modified. Save writes the file and clears modified.
    // Three questions are counted in all.
    app.dialogs.changeAnswers = {SaveChanges::Cancel, SaveChanges::Discard, SaveChanges::Save};
    EXPECT_FALSE(quote.mayLeave());
    EXPECT_TRUE(quote.mayLeave());
    const QByteArray before = readFile(path);
    EXPECT_TRUE(quote.mayLeave());
    EXPECT_NE(readFile(path), before) << "Save wrote the changes";
    EXPECT_FALSE(quote.modified());
    ASSERT_EQ(app.dialogs.changeQuestions.size(), 3);
    // The question names only the file name, not its folder.
    EXPECT_EQ(app.dialogs.changeQuestions[0].text, QStringLiteral("Save changes to miller.vqt?"));

    // startNew drops the path and the reference and leaves only the start entry in the history.
    quote.startNew();
    EXPECT_EQ(quote.path(), QString());
    EXPECT_EQ(program.summary().page().reference, QString());
    EXPECT_EQ(program.guide().history().size(), 1);
}

// The reference prints centred under the two titles; a page without one is
// printed as it always was.
TEST(QuoteFiles, ReferencePrintsUnderTheTitles)
{
    AppFixture app;
    startOnSample(app);
    quoteWithSecondOption(app.program());
    Summary& summary = app.program().summary();
    // Only the first of the six dealer lines has text; the rest stay empty.
    const std::array<QString, 6> dealer = {QStringLiteral("Dealer line")};

    ASSERT_TRUE(summary.setReference(QString()));
    // The operations printed with no reference are the baseline every later printout is checked
    // against.
    const QList<PrintOperation> without = summaryPrintout(summary.printInput(dealer)).printer.operations();
    ASSERT_TRUE(summary.setReference(QStringLiteral("   ")));
    EXPECT_EQ(summaryPrintout(summary.printInput(dealer)).printer.operations(), without)
        << "a reference of blanks prints nothing";

    // 60 characters is the most the reference box keeps, as the window test shows.
    const QString sixty = QStringLiteral("Garden Miller, Hauptstraße 12, offer 7 of 14 March - revised");
    ASSERT_EQ(sixty.size(), 60);
    for (const QString& reference : {QStringLiteral("Garden Miller"), sixty}) {
        SCOPED_TRACE(reference.toStdString());
        ASSERT_TRUE(summary.setReference(reference));
        const SummaryPrintout out = summaryPrintout(summary.printInput(dealer));
        QList<PrintOperation> with = out.printer.operations();
        // The second title ends with the fifth end of a line; the reference follows.
        qsizetype at = 0;
        // at moves past each operation it looks at, including the fifth EndLine. When the loop
        // stops, at points at the operation right after the second title.
        for (int ends = 0; ends < 5; ++at)
            if (with[at].kind == PrintOperation::Kind::EndLine)
                ++ends;
        ASSERT_LT(at + 1, with.size());
        EXPECT_EQ(with[at].kind, PrintOperation::Kind::PrintAfterBlanks);
        // 15 blanks come before the reference, so its field starts at column 16, where the titles
        // start.
        EXPECT_EQ(with[at].count, 15);
        EXPECT_EQ(with[at + 1].kind, PrintOperation::Kind::EndLine);
        // With the reference's two operations removed, the printout must match the baseline
        // exactly.
        with.remove(at, 2);
        EXPECT_EQ(with, without) << "the page is otherwise the same";

        const QStringList lines = out.printer.page().texts();
        EXPECT_EQ(lines[4].trimmed(), summary.captions().text(u"Label40"));
        EXPECT_EQ(lines[5].trimmed(), reference);
        // Centred in the 40 columns from column 16, as the titles are.
        EXPECT_EQ(out.printer.page().columnOf(5, reference),
                  16 + int(FNCTR(reference, 40).size() - reference.size()));
    }
}
