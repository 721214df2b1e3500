// The shipped sample catalogue reaches every path the program needs: each
// summary layout with a history long enough for its lines, the Duo-Kit option
// with both kits, the documents, and a German translation. The guide is
// walked here through the catalogue links alone, as the main window walks it.
#include "catalogue/CodePage.h"
#include "catalogue/FileSlots.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "catalogue/Records.h"

#include <QFile>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace vantora;

namespace {

// One choice record joined with its item record, with every field already decoded to text or to a
// record number.
struct Choice
{
    int record = 0;
    QString shown; // as the choice list shows it
    QString price; // decoded price text
    // The auto-add flag; recorded brings the next choice along when this flag is "1".
    QString add;
    QString flag;
    // The picture code; "00" means the choice names no picture.
    QString picture;
    // The question this choice leads to; 0 means the choice leads nowhere.
    int next = 0;
    // The first description record number, or 0 when there is no description.
    int description = 0;
};

// One history position, holding the same three values the summary page reads: the shown text, the
// price and the auto-add flag.
struct Entry
{
    QString text;
    QString price;
    QString add;
};
using History = QList<Entry>;

// The sample catalogue in one language, read through the file slots.
class Sample
{
public:
    explicit Sample(QChar letter = QLatin1Char('A'))
        : m_files(DataFolder(QStringLiteral(VANTORA_SAMPLE_DATA)))
    {
        // Slots 1 to 3 hold the language-free files and slots 4 to 6 the files for the given
        // language letter. The && chain stops at the first open that fails, and m_open records
        // whether all six opened.
        m_open = m_files.open(1, QString::fromLatin1(files::Questions), recordLength<QuestionRecord>) &&
                 m_files.open(2, QString::fromLatin1(files::Choices), recordLength<ChoiceRecord>) &&
                 m_files.open(3, QString::fromLatin1(files::Links), recordLength<LinkRecord>) &&
                 m_files.open(4, files::promptFile(letter), recordLength<PromptRecord>) &&
                 m_files.open(5, files::itemFile(letter), recordLength<ItemRecord>) &&
                 m_files.open(6, files::descriptionFile(letter), recordLength<DescriptionRecord>);
    }
    bool isOpen() const { return m_open; }
    FileSlots& files() { return m_files; }
    // All text in the sample files is decoded as Windows-1252, which is what lets the German file
    // yield umlauts.
    QString decode(QByteArrayView bytes) const { return CodePage::windows1252().decode(bytes); }

    QString prompt(int n) { return decode(m_files.getRecord<PromptRecord>(4, n).text.view()); }
    ItemRecord item(int n) { return m_files.getRecord<ItemRecord>(5, n); }

    // The item record number is read from the choice record, so two choices can share one item's
    // text and price.
    Choice choice(int record)
    {
        const auto c = m_files.getRecord<ChoiceRecord>(2, record);
        const auto it = item(fieldNumber(c.itemRecord.view()));
        Choice choice;
        choice.record = record;
        const QString part = decode(c.partCode.view()).trimmed();
        const QString text = decode(it.text.view());
        // When the part code is blank the list shows the item text alone; otherwise it shows the
        // part code, a space, and the text.
        choice.shown = part.isEmpty() ? text : part + QLatin1Char(' ') + text;
        choice.price = FN_LIST_value(decode(it.price.view()), true);
        choice.add = decode(c.autoAdd.view());
        choice.flag = decode(c.priceFlag.view());
        choice.picture = decode(c.picture.view());
        choice.next = fieldNumber(c.nextQuestion.view());
        choice.description = fieldNumber(c.description.view());
        return choice;
    }

    // A question's head record is a choice record that only anchors the chain: the chain starts at
    // its nextChoice, so the head itself is never listed.
    QList<Choice> choices(int question)
    {
        const auto q = m_files.getRecord<QuestionRecord>(1, question);
        QList<Choice> list;
        int next = fieldNumber(
            m_files.getRecord<ChoiceRecord>(2, fieldNumber(q.headRecord.view())).nextChoice.view());
        // The chain ends at a next of 0. The MaxChoices bound also stops a chain that loops back
        // on itself.
        while (next != 0 && list.size() < MaxChoices) {
            list.append(choice(next));
            next = fieldNumber(m_files.getRecord<ChoiceRecord>(2, next).nextChoice.view());
        }
        return list;
    }

    // Line d's text comes from the description file at record d, and the next line's number comes
    // from the link file at the same record d. At most 20 lines are read.
    QStringList description(int first)
    {
        QStringList lines;
        for (int d = first; d != 0 && lines.size() < 20;
             d = fieldNumber(m_files.getRecord<LinkRecord>(3, d).nextLine.view()))
            lines.append(decode(m_files.getRecord<DescriptionRecord>(6, d).text.view()).trimmed());
        return lines;
    }

    // The start: the language name as history position 0, and the question the
    // start question's first choice leads to.
    std::pair<History, int> start()
    {
        // If the start question had no choices, value(0) would yield a default Choice whose next
        // is 0.
        const Choice first = choices(StartQuestion).value(0);
        // The language name is cut to 20 characters, the same as history position 0 holds it.
        return {{{prompt(prompts::LanguageName).trimmed().left(20), first.price, first.add}}, first.next};
    }

    // What selecting choice i adds to the history: the choice and up to two
    // choices below it that the auto-add flag brings along.
    static History recorded(const QList<Choice>& list, qsizetype i)
    {
        // The auto-add flag chains: a choice whose flag is "1" brings the choice below it, and if
        // that one is also flagged, the one below that. For i = 1 with flags "1" at 1 and 2, k = 1
        // adds list[2] and k = 2 adds list[3], then k reaches i + 2. So at most three entries are
        // returned, and fewer near the end of the list.
        History added{{list[i].shown, list[i].price, list[i].add}};
        for (qsizetype k = i; k < i + 2 && k + 1 < list.size() && list[k].add == QLatin1String("1"); ++k)
            added.append({list[k + 1].shown, list[k + 1].price, list[k + 1].add});
        return added;
    }

    // The price of the choice records whose part code is the given one, the
    // last match winning, as the part line of the Duo-Kit option takes it.
    QString priceOfPart(const QString& part)
    {
        QString price = QString::fromLatin1(ZeroPrice);
        // The part is padded with spaces or cut to 15 characters so it can be compared byte for
        // byte with the fixed-width part code field.
        const QByteArray wanted = part.leftJustified(15, QLatin1Char(' '), true).toLatin1();
        for (int n = 2; n <= m_files.recordCount(2); ++n) {
            const auto c = m_files.getRecord<ChoiceRecord>(2, n);
            if (c.partCode.toByteArray() == wanted)
                price = FN_LIST_value(decode(item(fieldNumber(c.itemRecord.view())).price.view()), true);
        }
        return price;
    }

private:
    FileSlots m_files;
    bool m_open = false;
};

// The line rows of the summary layouts: where each line stands in the history.
struct Layout
{
    int n = 0;
    int first = 0;
    // When set, every line moves down one position if history position 3 carries an auto-add flag
    // of 1.
    bool shifted = false;
    std::array<int, 3> headers{}; // history positions of the three header lines, -1 = none
    // modelLine and kitLine are line numbers (from 1), not history positions; they go through
    // positionOf like any line. A kitLine of 0 means the layout has no Duo-Kit option.
    int modelLine = 0;            // for the Duo-Kit option
    int kitLine = 0;
};

// Keyed by terminal code; the table is built once, on first use, and is shared by all the tests.
const QMap<int, Layout>& layouts()
{
    static const QMap<int, Layout> rows{
        {19951, {6, 8, false, {4, 7, 5}, 3, 2}}, {19952, {3, 8, false, {4, 7, 5}}},
        {19953, {4, 4, false, {2, 3, -1}}},      {19954, {5, 4, false, {2, 3, -1}}},
        {19955, {7, 5, false, {2, 3, 4}, 4, 3}}, {19956, {4, 5, false, {2, 3, -1}}},
        {19957, {6, 5, true, {2, 3, 4}, 4, 3}},  {19958, {3, 5, true, {2, 3, 4}}},
        {19959, {6, 6, false, {2, 3, 4}}},       {19960, {6, 5, false, {2, 3, 4}}},
        {19961, {3, 6, false, {2, 4, 5}}},       {19962, {3, 5, false, {2, 3, 4}}},
        {19963, {6, 4, false, {-1, 3, -1}}},     {19964, {3, 4, false, {2, 3, -1}}},
        {19965, {8, 4, false, {-1, 3, -1}}},
    };
    return rows;
}

// The history position of line k (from 1) of a layout for this history.
int positionOf(const Layout& layout, const History& history, int k)
{
    const bool shift = layout.shifted && history.size() > 3 && textValue(history[3].add) == 1;
    return layout.first + k - 1 + (shift ? 1 : 0);
}

QString textAt(const History& history, int position)
{
    // A position outside the history yields an empty string instead of failing, so the prefix
    // checks that follow simply do not match.
    return position >= 0 && position < history.size() ? history[position].text : QString();
}

// The result rises one step at a time, and each step needs the one before. positions is 1-based
// and inclusive: for "KSM-318-12ST-IN", chars 5 to 8 are "318-" and give 1. Then a model "KSM-382"
// gives 2, and a kit "KSM-300QS" gives 3, matching the first example path.
int secondOption(const Layout& layout, const History& history)
{
    const QString line1 = textAt(history, positionOf(layout, history, 1));
    const QString model = textAt(history, positionOf(layout, history, layout.modelLine));
    const QString kit = textAt(history, positionOf(layout, history, layout.kitLine));
    int op2 = 0;
    if (positions(line1, 5, 8) == u"318-" || positions(line1, 5, 8) == u"600-")
        op2 = 1;
    if (op2 == 1 && QStringList{"347", "368", "382", "392"}.contains(positions(model, 5, 7)))
        op2 = 2;
    if (op2 == 2 && positions(kit, 5, 9) == u"300QS")
        op2 = 3;
    else if (op2 == 2 && positions(kit, 5, 9) == u"310QS")
        op2 = 4;
    return op2;
}

bool lastLineKept(const Layout& layout, const History& history)
{
    // The last line counts as kept when line n - 1 starts with a KSM-5805 cable part code.
    return textAt(history, positionOf(layout, history, layout.n - 1)).left(8) == u"KSM-5805";
}

QString sampleFile(const QString& relative)
{
    // An empty result is read by the tests as a file that the sample folder does not hold.
    return DataFolder(QStringLiteral(VANTORA_SAMPLE_DATA)).find(relative);
}

} // namespace

// Example click paths: from the first question (the product lines), the
// choices double clicked in turn, each named by the start of its text.
TEST(SampleCatalogue, ExampleClickPathsReachTheirSummaries)
{
    // One click path: the terminal code it must reach, the choice-text prefixes it clicks in turn,
    // and the expected summary facts.
    struct Path
    {
        int code;
        QStringList clicks;
        int op2;       // the second purchase option the page gets (-1: no such option on the page)
        bool lastLine; // the last line stays priced (line n - 1 is a KSM-5805 cable)
    };
    const QStringList garden{"Irrigation controller systems", "Residential garden", "7 to 12 zones",
                             "Mains water supply"};
    const QStringList commercial{"Irrigation controller systems",
                                 "Commercial landscape",
                                 "New installation",
                                 "1 to 5 acres",
                                 "Municipal supply",
                                 "1 1/2 inch",
                                 "Loam"};
    // The first three paths share the garden prefix and differ in their controller, kit and cable;
    // this separates op2 values 3, 4 and 0 and both lastLine outcomes on one layout.
    const QList<Path> paths{
        {19955,
         garden +
             QStringList{"KSM-318-12ST-IN", "KSM-300QS", "KSM-382", "RCD352", "KSM-5805-250", "KSM-5810"},
         3, true},
        {19955,
         garden + QStringList{"KSM-600-24ST-OD", "KSM-310QS", "KSM-392", "RCD350", "KSM-5720-250",
                              "No accessories"},
         4, false},
        {19955,
         garden +
             QStringList{"KSM-250-08ST-IN", "KSM-300QS", "KSM-382", "RCD352", "KSM-5805-250", "KSM-5810"},
         0, true},
        {19951,
         commercial +
             QStringList{"KSM-600-24ST-OD", "KSM-300QS", "KSM-382", "RCD352", "KSM-5805-500", "KSM-5812"},
         3, true},
        {19951,
         commercial +
             QStringList{"KSM-318-12ST-OD", "KSM-310QS", "KSM-347", "No remote", "KSM-5805-250", "KSM-5810"},
         4, true},
        {19951,
         commercial + QStringList{"KSM-600-48ST-OD", "KSM-320VM", "KSM-368", "RCD350", "KSM-5720-500",
                                  "No accessories"},
         2, false},
        {19951,
         commercial +
             QStringList{"KSM-600-24ST-OD", "KSM-300QS", "KSM-355", "RCD352", "KSM-5805-250", "KSM-5810"},
         1, true},
        {19957,
         {"Irrigation controller systems", "Sports field or park", "Wall mounting", "13 to 24 zones",
          "KSM-600-24ST-OD", "KSM-320VM", "KSM-300QS", "KSM-392", "KSM-5805-250", "KSM-5810"},
         3,
         true},
        {19957,
         {"Irrigation controller systems", "Sports field or park", "Pedestal mounting", "25 to 48 zones",
          "KSM-600-48ST-OD", "KSM-325VM", "KSM-310QS", "KSM-347", "KSM-5720-500", "No accessories"},
         4,
         false},
        {19958,
         {"Controller replacement", "Replace a controller", "Wall mounting", "Up to 12 zones",
          "KSM-318-12ST-OD", "KSM-5805-250", "KSM-5810"},
         -1,
         true},
        {19958,
         {"Controller replacement", "Replace a controller", "Pedestal mounting", "13 to 24 zones",
          "KSM-600-24ST-OD", "KSM-5720-250", "No accessories"},
         -1,
         false},
        {19952,
         {"Controller replacement", "Upgrade an existing system", "A VANTORA controller", "13 to 24 zones",
          "Reuse the existing wiring", "Outdoors", "120/240 V", "KSM-600-24ST-OD", "KSM-5805-500",
          "KSM-5812"},
         -1,
         true},
        {19952,
         {"Controller replacement", "Upgrade an existing system", "A controller of another make",
          "Up to 12 zones", "Complete rewiring", "KSM-318-12ST-OD", "KSM-5720-250", "No accessories"},
         -1,
         false},
        {19953,
         {"Valve and sensor packages", "Starter package", "Up to 6 zones", "KSM-318-06ST-IN", "KSM-5805-250",
          "KSM-5810"},
         -1,
         true},
        {19956,
         {"Valve and sensor packages", "Package for existing valves", "7 to 12 valves", "24 V AC",
          "KSM-318-12ST-IN", "KSM-5805-500", "KSM-5812"},
         -1,
         true},
        {19954,
         {"Valve and sensor packages", "Controller with module and sensor", "7 to 12 zones",
          "KSM-318-12ST-OD", "KSM-300QS", "KSM-347", "KSM-5805-250", "KSM-5810"},
         -1,
         true},
        {19964,
         {"Pump and process control panels", "Irrigation pump station", "Up to 3 HP", "KSM-PCP-03S",
          "KSM-5805-250", "KSM-5810"},
         -1,
         true},
        {19962,
         {"Pump and process control panels", "Booster pump", "5 to 10 HP", "208 to 480 V", "KSM-PCP-10T",
          "KSM-5805-500", "KSM-5812"},
         -1,
         true},
        {19961,
         {"Pump and process control panels", "Process water treatment", "Two pumps", "15 to 25 HP",
          "208 to 480 V", "KSM-PCP-25T", "KSM-5720-500", "No accessories"},
         -1,
         false},
        {19963,
         {"Complete installation", "KSM-600-24ST-OD", "KSM-310QS", "KSM-392", "RCD352", "KSM-5805-250",
          "KSM-5810"},
         -1,
         true},
        {19965,
         {"Complete installation", "KSM-600-24ST-PC", "KSM-PCP-10T", "KSM-300QS", "KSM-382", "RCD350",
          "KSM-5805-500", "KSM-5810"},
         -1,
         true},
        {19960,
         {"Central control systems", "Up to 4 sites", "Radio link", "Standard", "KSM-600-48ST-OD",
          "KSM-310QS", "KSM-392", "RCD352", "KSM-5805-250", "KSM-5810"},
         -1,
         true},
        {19959,
         {"Central control systems", "5 sites or more", "Cellular modem", "Professional", "Training day",
          "KSM-600-24ST-OD", "KSM-300QS", "KSM-382", "RCD352", "KSM-5805-500", "KSM-5812"},
         -1,
         true},
        {19995, {"Installation and service guides", "Wiring guide"}, -1, false},
        {19995, {"Spare parts", "KSM-000-24ST-OD"}, -1, false},
    };

    Sample sample;
    ASSERT_TRUE(sample.isOpen());
    for (const Path& path : paths) {
        SCOPED_TRACE(path.clicks.join(QStringLiteral(" > ")).toStdString());
        // Each path starts afresh from the start question's first choice, with the language name
        // at history position 0.
        auto [history, question] = sample.start();
        EXPECT_EQ(history[0].text, QStringLiteral("ENGLISH"));
        Choice last;
        for (const QString& click : path.clicks) {
            // Before each click the walk must still be on a question, below the first terminal
            // code; otherwise the path ran out early.
            ASSERT_GE(question, StartQuestion);
            ASSERT_LT(question, FirstTerminalCode)
                << "the path ends before \"" << click.toStdString() << "\"";
            const QList<Choice> list = sample.choices(question);
            qsizetype i = 0;
            // A click matches the first choice whose shown text begins with it, so a shorter
            // prefix picks the earliest match.
            while (i < list.size() && !list[i].shown.startsWith(click))
                ++i;
            ASSERT_LT(i, list.size())
                << "question " << question << " lists no \"" << click.toStdString() << "\"";
            ASSERT_NE(list[i].next, 0);
            // The history grows by the clicked choice plus any choices its auto-add flag brings
            // along, just as a real selection records them.
            history += Sample::recorded(list, i);
            last = list[i];
            question = list[i].next;
        }
        ASSERT_EQ(question, path.code);
        // A document path checks only that the PDF named by the last choice's picture code exists;
        // no summary layout applies.
        if (path.code == DocumentCode) {
            EXPECT_FALSE(
                sampleFile(QStringLiteral("SGDEBMP/SGDE") + last.picture + QStringLiteral(".PDF")).isEmpty());
            continue;
        }
        const Layout layout = layouts().value(path.code);
        // Every line and header stands in the history; every line but an
        // empty accessory carries a price.
        for (int k = 1; k <= layout.n; ++k) {
            const int p = positionOf(layout, history, k);
            ASSERT_LT(p, history.size()) << "line " << k;
            // Lines starting with "No " are empty accessory choices, which alone may carry
            // ZeroPrice.
            if (!history[p].text.startsWith(QLatin1String("No "))) {
                EXPECT_NE(history[p].price, QString::fromLatin1(ZeroPrice)) << history[p].text.toStdString();
            }
        }
        for (int h : layout.headers) {
            if (h >= 0) {
                EXPECT_FALSE(textAt(history, h).trimmed().isEmpty()) << "header at " << h;
            }
        }
        EXPECT_EQ(lastLineKept(layout, history), path.lastLine);
        // Only layouts with a kit line offer the second purchase option, so op2 is checked for
        // them alone.
        if (layout.kitLine == 0)
            continue;
        const int op2 = secondOption(layout, history);
        EXPECT_EQ(op2, path.op2);
        if (op2 >= 3) {
            const QString part = QStringLiteral("KSM-000-") +
                                 positions(textAt(history, positionOf(layout, history, 1)), 9, 15);
            EXPECT_NE(sample.priceOfPart(part), QString::fromLatin1(ZeroPrice)) << part.toStdString();
        }
    }
}

// Every terminal code is reached, and every way to it gives a history long
// enough for its lines, with the header lines where the layout reads them.
// Choices that lead to the same question with the same number of entries give
// the same history shape, so one of each is walked.
TEST(SampleCatalogue, EveryTerminalCodeIsReachedWithAHistoryThatFitsItsLayout)
{
    Sample sample;
    ASSERT_TRUE(sample.isOpen());
    // The count of branches that end at each terminal code.
    QMap<int, int> reached;
    QSet<int> shiftedCodes, unshiftedCodes;
    int groupsOfTwo = 0, groupsOfThree = 0;
    // A depth-first walk over every question reachable from the start. std::function lets the
    // lambda call itself.
    std::function<void(int, const History&, QList<int>)> walk = [&](int question, const History& history,
                                                                    QList<int> path) {
        // path is taken by value, so each branch appends to its own copy, and sibling branches do
        // not see each other's questions.
        path.append(question);
        const QList<Choice> list = sample.choices(question);
        ASSERT_FALSE(list.isEmpty()) << "question " << question << " has no choices";
        // History shape depends only on where a choice leads and how many entries it adds. Each
        // (next, size) pair is therefore walked once per question.
        QSet<QPair<int, qsizetype>> shapes;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i].next == 0)
                continue;
            const History added = Sample::recorded(list, i);
            // The group counters are incremented before the shape check, so they count every
            // choice, not only the ones walked.
            groupsOfTwo += added.size() == 2;
            groupsOfThree += added.size() == 3;
            if (shapes.contains({list[i].next, added.size()}))
                continue;
            shapes.insert({list[i].next, added.size()});
            const History next = history + added;
            const int to = list[i].next;
            if (to >= FirstTerminalCode) {
                ++reached[to];
                // A terminal code without a layout, such as the document code, is counted but not
                // checked further.
                if (!layouts().contains(to))
                    continue;
                const Layout layout = layouts().value(to);
                // The last line must fall inside the history. Checking it also covers every
                // earlier line, since positions rise with k.
                EXPECT_LT(positionOf(layout, next, layout.n), next.size())
                    << "code " << to << " via " << path.size();
                for (int h : layout.headers) {
                    if (h >= 0) {
                        EXPECT_FALSE(textAt(next, h).trimmed().isEmpty()) << "code " << to;
                    }
                }
                if (layout.shifted)
                    (positionOf(layout, next, 1) != layout.first ? shiftedCodes : unshiftedCodes).insert(to);
            } else if (!path.contains(to)) {
                walk(to, next, path);
            }
        }
    };
    auto [history, first] = sample.start();
    EXPECT_NE(first, 0) << "the start question's first choice leads on";
    walk(first, history, {});

    for (int code : layouts().keys())
        EXPECT_GT(reached.value(code), 0) << code;
    EXPECT_GT(reached.value(DocumentCode), 0);
    // The +1 is the document code; any other terminal code reached would make the sizes differ.
    EXPECT_EQ(reached.size(), layouts().size() + 1) << "no other terminal code is used";
    // Both shifted codes must be reached with the shift and without it, so both branches of
    // positionOf are exercised.
    EXPECT_EQ(shiftedCodes, (QSet<int>{19957, 19958}));
    EXPECT_EQ(unshiftedCodes, (QSet<int>{19957, 19958}));
    EXPECT_GT(groupsOfTwo, 0) << "a choice brings one choice along";
    EXPECT_GT(groupsOfThree, 0) << "a choice brings two choices along";
}

TEST(SampleCatalogue, DocumentsPicturesAndKitsArePresent)
{
    Sample sample;
    ASSERT_TRUE(sample.isOpen());
    // A file counts as the right kind when its first bytes equal the magic text; a file that
    // cannot be opened fails.
    auto starts = [](const QString& path, const char* magic) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) && f.read(qstrlen(magic)) == QByteArray(magic);
    };
    const QList<Choice> documents = sample.choices(DocumentsQuestion);
    ASSERT_GE(documents.size(), 2);
    for (const Choice& c : documents) {
        // Every document choice must name a picture, because its code forms the PDF file name.
        ASSERT_NE(c.picture, QStringLiteral("00")) << c.shown.toStdString();
        EXPECT_TRUE(
            starts(sampleFile(QStringLiteral("SGDEBMP/SGDE") + c.picture + QStringLiteral(".PDF")), "%PDF"))
            << c.picture.toStdString();
    }
    // Every picture a choice names outside the documents question is a BMP.
    int pictures = 0, lines[6] = {};
    bool noStock = false, unflagged = false;
    // The scan starts at record 2, as priceOfPart does, so record 1 is never read as a choice.
    for (int n = 2; n <= sample.files().recordCount(2); ++n) {
        const Choice c = sample.choice(n);
        if (c.picture != QLatin1String("00")) {
            ++pictures;
            EXPECT_TRUE(
                starts(sampleFile(QStringLiteral("SGDEBMP/SGDE") + c.picture + QStringLiteral(".BMP")), "BM"))
                << c.picture.toStdString();
        }
        if (c.description != 0)
            ++lines[std::min<qsizetype>(sample.description(c.description).size(), 5)];
        // The raw item price is decoded again here, rather than read from Choice.price, so it can
        // be compared with the NoStock text before any conversion.
        noStock =
            noStock ||
            (c.flag == QLatin1String("L") &&
             sample.decode(
                 sample.item(fieldNumber(sample.files().getRecord<ChoiceRecord>(2, n).itemRecord.view()))
                     .price.view()) == QLatin1String(NoStock));
        // This is set when a choice leads on but lacks price flag L, so the sample also covers
        // choices shown without a price.
        unflagged = unflagged || (c.flag != QLatin1String("L") && c.next != 0);
    }
    EXPECT_GT(pictures, 20);
    for (int k = 1; k <= 5; ++k)
        EXPECT_GT(lines[k], 0) << "a description of " << k << " lines";
    EXPECT_TRUE(noStock) << "an item shown with price flag L holds NO STOCK";
    EXPECT_TRUE(unflagged) << "choices without a price to show";

    // The Duo-Kit prices and the header switches of the master files.
    EXPECT_GE(sample.files().recordCount(5), 726);
    EXPECT_EQ(sample.decode(sample.item(725).text.view()).trimmed(),
              QStringLiteral("KSM-3000 Duo-Kit Combo"));
    EXPECT_EQ(sample.decode(sample.item(726).text.view()).trimmed(),
              QStringLiteral("KSM-3010 Duo-Kit Combo"));
    EXPECT_EQ(FN_LIST_value(sample.decode(sample.item(725).price.view()), true), QStringLiteral(" 1249.00"));
    EXPECT_EQ(FN_LIST_value(sample.decode(sample.item(726).price.view()), true), QStringLiteral(" 1329.00"));
    // Item record 1 holds a header whose price field reads "LISTPRIC" instead of a price.
    EXPECT_EQ(sample.decode(sample.item(1).price.view()), QStringLiteral("LISTPRIC"));
    const QString header = sample.prompt(1);
    // Chars 34 to 39 of prompt record 1 hold a six-character header field, and chars 29 to 33 hold
    // the prompt file's own record count.
    EXPECT_EQ(positions(header, 34, 39), QStringLiteral("A0204 "));
    EXPECT_EQ(fieldNumber(positions(header, 29, 33)), sample.files().recordCount(4));
}

TEST(SampleCatalogue, GermanTranslationDecodesWithUmlautsAndEuroPrices)
{
    // Only the German files are checked for opening; the English sample serves purely as a
    // comparison.
    Sample english;
    Sample german(QLatin1Char('B'));
    ASSERT_TRUE(german.isOpen());
    EXPECT_EQ(german.prompt(prompts::LanguageName).trimmed(), QStringLiteral("DEUTSCH"));
    EXPECT_EQ(german.prompt(17).trimmed(), QStringLiteral("Zubehör"));
    EXPECT_EQ(german.prompt(52).trimmed(), QStringLiteral("BENÖTIGTE SYSTEMKOMPONENTEN"));
    EXPECT_EQ(german.prompt(51).trimmed(), QStringLiteral("Schließen"));
    // The same records in both languages: the start question and a controller.
    const int start = english.choices(StartQuestion).first().next;
    const Choice lineEn = english.choices(start).first();
    const Choice lineDe = german.choices(start).first();
    EXPECT_EQ(lineEn.record, lineDe.record);
    EXPECT_EQ(lineDe.shown.trimmed(), QStringLiteral("Bewässerungssteuerungen"));
    bool found = false;
    // The loop condition stops at the first KSM-318-12ST-IN choice, so only one record is
    // compared.
    for (int n = 2; n <= german.files().recordCount(2) && !found; ++n) {
        const Choice de = german.choice(n);
        if (!de.shown.startsWith(QLatin1String("KSM-318-12ST-IN")))
            continue;
        found = true;
        EXPECT_EQ(de.shown.trimmed(),
                  QStringLiteral("KSM-318-12ST-IN ProLine 318 Steuergerät, 12 Stationen, innen"));
        // The same choice record yields a different price in each language, because each item file
        // holds its own prices.
        EXPECT_EQ(de.price, QStringLiteral("  229.08"));
        EXPECT_EQ(english.choice(n).price, QStringLiteral("  249.00"));
        EXPECT_EQ(german.description(de.description).value(0),
                  QStringLiteral("Steuergerät mit zwölf Stationen für größere Gärten."));
    }
    EXPECT_TRUE(found);
}
