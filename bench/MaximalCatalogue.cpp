/*
 * Generates a synthetic catalogue whose files hold the largest record counts, and writes it
 * straight to disk as fixed-length records. It also writes translations, a minimal catalogue and a
 * deep folder tree. Every file's bytes come from records<R>, which calls a per-record maker,
 * stamps the record number and line end, and appends the serialized record. Layout fixes where
 * each choice list sits, so questions(), choices() and masterItems() agree on head records.
 * writeTranslations reads the master "A" files back from the folder, so writeMaster must run
 * first.
 */
#include "bench/MaximalCatalogue.h"

#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "catalogue/Records.h"
#include "testing/CatalogueBuilder.h"

#include <QDir>
#include <QFile>

#include <stdexcept>
#include <vector>

namespace vantora::bench {

namespace {

using namespace maximal;

// Record numbers and record references are 5-character number fields; the largest, Records =
// 32767, still fits in five digits.
QByteArray num(int n)
{
    return numberField(n, 5);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // Truncate matters here: rewriting a folder that holds a longer file must leave no stale tail.
    // A failed open, a short write or a failed flush throws.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// A file of `count` records, record n made by make(n).
template <class R, class Make> QByteArray records(int count, Make make)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * qsizetype(sizeof(R)));
    // Records run from 1 to count, and each maker uses record 1 as the file's header. The number
    // and line end are set after make(n), so no maker can override them.
    for (int n = 1; n <= count; ++n) {
        R r = make(n);
        r.number.set(num(n));
        setLineEnd(r.end);
        bytes += recordToBytes(r);
    }
    return bytes;
}

// Where each list of choices lies in the choice file.
struct Layout
{
    static constexpr int StartHead = 2; // the start question: head 2, "English" at 3
    static constexpr int PathHead = 4;  // question 3 + k: head 4 + 9k, eight choices after it
    static constexpr int PathChoices = 8;
    // Thirteen path lists of nine records start at record 4, so 4 + 13 * 9 = 121 heads the largest
    // list and its 2501 choices take records 122 to 2622.
    static constexpr int LargestHead = PathHead + PathLength * (PathChoices + 1);
    // 121 + 2501 + 1 = 2623; the four document choices follow at 2624 to 2627.
    static constexpr int DocumentsHead = LargestHead + Choices + 1;
    static constexpr int DocumentChoices = 4;
    // 2623 + 4 + 1 = 2628; from here to the end of the file, lists of ten records repeat.
    static constexpr int FillerStart = DocumentsHead + DocumentChoices + 1;
    static constexpr int FillerList = 10; // head and nine choices

    static bool isFillerHead(int r) { return r >= FillerStart && (r - FillerStart) % FillerList == 0; }
    // (32767 - 2628) / 10 + 1 = 3014 heads, the last at 32758, whose list ends exactly at record
    // 32767.
    static int fillerHeads() { return (Records - FillerStart) / FillerList + 1; }
    static int fillerHead(int j) { return FillerStart + j * FillerList; }
};

// (32700 - 2628) % 10 = 2, so this record is a choice in a filler list rather than a head, and
// choices() gives it its part code in the filler branch.
static_assert(PartChoiceRecord > Layout::FillerStart && PartChoiceRecord < Records);

// Description chains of three lines: 2-4, 5-7, ...
constexpr int DescriptionChains = (Records - 1) / 3;
int descriptionOf(int choice)
{
    // There are (32767 - 1) / 3 = 10922 chains, and choices wrap onto them. Choice 122 gets 2 + 3
    // * 120 = 362, the first line of chain 121.
    return 2 + 3 * ((choice - 2) % DescriptionChains);
}

// Questions that nothing on the path leads to, for the other choices.
int fillerQuestion(int r)
{
    // Results run from 17 to 19016: above LargestQuestion (16), so never a path, start or largest
    // question, and below PathEnd. For example, r = 130 gives 147.
    const int q = 17 + r % 19000;
    return q == DocumentsQuestion ? q + 1 : q;
}

int promptOf(int question)
{
    // Questions 2 to 16 use prompts 202 to 216, which masterPrompts fills with the language and
    // "Question n" texts. Other questions get 218 + question % 32000, so question 17 gets 235.
    if (question <= LargestQuestion)
        return 200 + question;
    if (question == DocumentsQuestion)
        return 217;
    return 218 + question % 32000;
}

// The item text and part code of the first choice on path question k (0 to
// 12); the page of 19951 takes history positions 8 to 13, that is the answers
// of questions 10 to 15.
struct PathAnswer
{
    QByteArray part;
    QByteArray text;
};
// Path question k is question FirstQuestion + k. Steps outside 7 to 12 get generic parts, so k = 0
// gives "STEP-1".
PathAnswer pathAnswer(int k)
{
    const QByteArray suffix(ModelSuffix);
    switch (k) {
    case 7:
        return {"KSM-318-" + suffix, "Controller, 24 stations"};
    case 8:
        return {"KSM-300QS", "Quick-set module 300"};
    case 9:
        return {"KSM-382", "Valve body 382"};
    case 10:
        return {"KSM-420", "Sensor, soil moisture"};
    case 11:
        return {"KSM-5805", "Actuator 5805"};
    case 12:
        return {"KSM-610", "Cable set, 10 m"};
    default:
        return {"STEP-" + QByteArray::number(k + 1), "Answer to step " + QByteArray::number(k + 1)};
    }
}

QByteArray masterPrompts()
{
    const QMap<int, QString> captions = testing::CatalogueBuilder::defaultPrompts();
    return records<PromptRecord>(Records, [&](int n) {
        PromptRecord r;
        // The branch order sets precedence: a default caption replaces the dealer line, record 202
        // or question text it shares a number with.
        if (n == 1) {
            // The header is a 28-character title, the 5-digit record count, the working-language
            // letter "A", then "0204" and a space; setWorkingLanguage overwrites that letter in
            // place.
            r.text.set(QByteArray("VANTORA PROMPTS").leftJustified(28, ' ') + num(Records) + "A" + "0204" +
                       " ");
        } else if (captions.contains(n)) {
            r.text.set(captions.value(n).toLatin1());
        } else if (n >= prompts::FirstDealerLine && n <= prompts::LastDealerLine) {
            r.text.set("Dealer line " + QByteArray::number(n - prompts::FirstDealerLine + 1));
        } else if (n == 202) {
            r.text.set("Please select Language");
        } else if (n > 202 && n <= 200 + LargestQuestion) {
            r.text.set("Question " + QByteArray::number(n - 200) + ": choose one");
        } else if (n > prompts::LanguageName) {
            r.text.set("Question text " + QByteArray::number(n));
        }
        return r;
    });
}

QByteArray masterItems()
{
    // 122, the first of the 2501 choices of the largest list.
    const int firstLarge = Layout::LargestHead + 1;
    return records<ItemRecord>(Records, [&](int n) {
        ItemRecord r;
        if (n == 1) {
            r.text.set(QByteArray("VANTORA ITEMS").leftJustified(48, ' ') + num(Records));
            r.price.set(ListPricesShownSwitch);
            return r;
        }
        const bool path = n >= Layout::PathHead && n < Layout::LargestHead;
        // k is computed for every record but used only when path is true.
        const int k = (n - Layout::PathHead) / (Layout::PathChoices + 1);
        const bool pathHead = path && (n - Layout::PathHead) % (Layout::PathChoices + 1) == 0;
        const bool firstAnswer = path && (n - Layout::PathHead) % (Layout::PathChoices + 1) == 1;
        // 725 and 726 lie in the largest list (122 to 2622), so these two texts take precedence
        // over the generic "Part n" text.
        if (n == 725)
            r.text.set("KSM-3000 Duo-Kit Combo");
        else if (n == 726)
            r.text.set("KSM-3010 Duo-Kit Combo");
        else if (n == Layout::StartHead)
            r.text.set("Language");
        else if (n == Layout::StartHead + 1)
            r.text.set("English");
        else if (pathHead)
            r.text.set("Choices for step " + QByteArray::number(k + 1));
        else if (firstAnswer)
            r.text.set(pathAnswer(k).text);
        else if (n == Layout::LargestHead)
            r.text.set("All parts of the catalogue");
        else if (n >= firstLarge && n < firstLarge + Choices)
            r.text.set("Part " + QByteArray::number(n - firstLarge + 1) + " of the complete parts list");
        else if (n == Layout::DocumentsHead)
            r.text.set("Product documents");
        else if (Layout::isFillerHead(n))
            r.text.set("Further choices " + QByteArray::number(n));
        else
            r.text.set("Catalogue item " + QByteArray::number(n) + ", standard execution");
        // The 2501 consecutive choices 122 to 2622 give each residue of n % 2501 exactly once, so
        // the largest question shows 2501 distinct prices. Record 1 returns earlier and carries
        // the list-price switch in this field instead.
        r.price.set(FN_LISTL(distinctPrice(n % DistinctPrices), true).toLatin1());
        return r;
    });
}

QByteArray masterDescriptions()
{
    return records<DescriptionRecord>(Records, [](int n) {
        DescriptionRecord r;
        if (n == 1)
            r.text.set(QByteArray("VANTORA DESCRIPTIONS").leftJustified(28, ' ') + num(Records));
        else
            r.text.set("Description " + QByteArray::number((n - 2) / 3 + 1) + ", line " +
                       QByteArray::number((n - 2) % 3 + 1) +
                       ": rated 24 V AC, housing IP 65, 2 year warranty");
        return r;
    });
}

QByteArray links()
{
    return records<LinkRecord>(Records, [](int n) {
        LinkRecord r;
        if (n == 1)
            r.nextLine.set(num(Records));
        else
            r.nextLine.set(num((n - 2) % 3 < 2 && n < Records ? n + 1 : 0));
        return r;
    });
}

QByteArray questions()
{
    return records<QuestionRecord>(Records, [](int n) {
        QuestionRecord r;
        if (n == 1) {
            r.promptNumber.set("QUEST");
            r.headRecord.set(num(Records));
            return r;
        }
        // By default, questions are spread over the 3014 filler lists by n % 3014; the special
        // questions below override this with their own lists.
        int head = Layout::fillerHead(n % Layout::fillerHeads());
        if (n == StartQuestion)
            head = Layout::StartHead;
        else if (n >= FirstQuestion && n < FirstQuestion + PathLength)
            head = Layout::PathHead + (n - FirstQuestion) * (Layout::PathChoices + 1);
        else if (n == LargestQuestion)
            head = Layout::LargestHead;
        else if (n == DocumentsQuestion)
            head = Layout::DocumentsHead;
        r.promptNumber.set(num(promptOf(n)));
        r.headRecord.set(num(head));
        return r;
    });
}

QByteArray choices()
{
    // Each record's list: its head, and the record after its last choice.
    return records<ChoiceRecord>(Records, [](int n) {
        ChoiceRecord r;
        if (n == 1) {
            r.partCode.set("CHOICES");
            r.itemRecord.set(num(0));
            r.nextChoice.set(num(Records));
            r.nextQuestion.set(num(0));
            r.description.set(num(0));
            return r;
        }
        int head = 0, end = 0; // the list n belongs to: [head, end)
        int next = 0;          // where choice n leads
        QByteArray part;
        QByteArray flag = "L";
        QByteArray picture = "00";
        // Records 2 and 3: the "English" choice leads to the first path question and has a blank
        // price flag.
        if (n < Layout::PathHead) {
            head = Layout::StartHead;
            end = Layout::PathHead;
            next = FirstQuestion;
            flag = " ";
        } else if (n < Layout::LargestHead) {
            const int k = (n - Layout::PathHead) / (Layout::PathChoices + 1);
            head = Layout::PathHead + k * (Layout::PathChoices + 1);
            end = head + Layout::PathChoices + 1;
            if (n == head + 1) {
                part = pathAnswer(k).part;
                // The first choice advances along the path, and the one on question 15 (k = 12)
                // leads to 19951. The second choice of the first path list (record 6) leads to the
                // largest question.
                next = k + 1 < PathLength ? FirstQuestion + k + 1 : PathEnd;
            } else {
                part = "ALT-" + QByteArray::number(k + 1) + "-" + QByteArray::number(n - head);
                next = k == 0 && n == head + 2 ? LargestQuestion : fillerQuestion(n);
            }
        } else if (n < Layout::DocumentsHead) {
            head = Layout::LargestHead;
            end = Layout::DocumentsHead;
            part = "P-" + QByteArray::number(n - head).rightJustified(5, '0');
            // Each of the 2501 parts, P-00001 to P-02501, leads back to the first path question.
            next = FirstQuestion;
        } else if (n < Layout::FillerStart) {
            head = Layout::DocumentsHead;
            end = Layout::FillerStart;
            // Document choices carry pictures 01 to 04 and no next question.
            picture = QByteArray::number(n - head).rightJustified(2, '0');
            flag = " ";
        } else {
            head = Layout::FillerStart + (n - Layout::FillerStart) / Layout::FillerList * Layout::FillerList;
            // The cap keeps the last list from pointing past the file; with these sizes the list
            // 32758 to 32767 ends exactly at Records + 1.
            end = std::min(head + Layout::FillerList, Records + 1);
            part = n == PartChoiceRecord ? "KSM-000-" + QByteArray(ModelSuffix)
                                         : "VTR-" + QByteArray::number(n).rightJustified(6, '0');
            next = fillerQuestion(n);
        }
        // A head carries no part, next question or description, and its picture is "00"; only the
        // largest list's head shows a column caption.
        if (n == head) { // the heading of the list
            r.partCode.set(n == Layout::LargestHead ? QByteArray("PART NUMBER    ") : QByteArray());
            r.priceFlag.set(" ");
            next = 0;
        } else {
            r.partCode.set(part);
            r.priceFlag.set(flag);
        }
        r.itemRecord.set(num(n));
        r.autoAdd.set("0");
        r.picture.set(n == head ? QByteArray("00") : picture);
        // The list is a forward chain through nextChoice, and 0 after its last member ends it.
        r.nextChoice.set(num(n + 1 < end ? n + 1 : 0));
        r.nextQuestion.set(num(next));
        r.description.set(num(n == head ? 0 : descriptionOf(n)));
        return r;
    });
}

// The file as a translation carries it: the first `count` records, with the
// language's own name in record 201 of the prompt file.
QByteArray shortened(const QByteArray& master, int length, int count)
{
    // This keeps the first count records. length must be the serialized record length, and the
    // prompt name is patched afterwards by writeTranslations.
    return master.left(qsizetype(count) * length);
}

} // namespace

namespace maximal {

int largestQuestionFirstChoice()
{
    return Layout::LargestHead + 1;
}

int largestQuestionFirstDescription()
{
    return descriptionOf(largestQuestionFirstChoice());
}

QString distinctPrice(int k)
{
    // From 1.00 in steps of 39.17: all 2501 stay below 100000.
    const int cents = 100 + k * 3917;
    // Whole units, a point, then two-digit cents, right-justified to eight characters. For
    // example, k = 1 gives 4017 cents, "   40.17".
    const QString text = QString::number(cents / 100) + QLatin1Char('.') +
                         QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
    return text.rightJustified(8, QLatin1Char(' '));
}

void writeMaster(const QString& folder)
{
    QDir().mkpath(folder);
    const QString at = folder + QLatin1Char('/');
    // Structure files are shared by all languages; only prompts, items and descriptions are
    // written per language letter.
    writeBytes(at + QString::fromLatin1(files::Questions), questions());
    writeBytes(at + QString::fromLatin1(files::Choices), choices());
    writeBytes(at + QString::fromLatin1(files::Links), links());
    writeBytes(at + files::promptFile(QLatin1Char('A')), masterPrompts());
    writeBytes(at + files::itemFile(QLatin1Char('A')), masterItems());
    writeBytes(at + files::descriptionFile(QLatin1Char('A')), masterDescriptions());
}

void writeTranslations(const QString& folder, int shortBy)
{
    const QString at = folder + QLatin1Char('/');
    auto read = [&](const QString& name) {
        QFile file(at + name);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + name.toStdString());
        return file.readAll();
    };
    const QByteArray prompts = read(files::promptFile(QLatin1Char('A')));
    const QByteArray items = read(files::itemFile(QLatin1Char('A')));
    const QByteArray descriptions = read(files::descriptionFile(QLatin1Char('A')));
    // With the default shortBy of 300, each translation keeps 32467 records.
    const int count = Records - shortBy;
    for (char c = 'B'; c <= 'Z'; ++c) {
        const QChar letter = QLatin1Char(c);
        QByteArray p = shortened(prompts, recordLength<PromptRecord>, count);
        const QByteArray name = QByteArray("LANGUAGE ") + c;
        // 45 bytes from offset 5 in the language-name record are overwritten with "LANGUAGE " and
        // the letter, padded with spaces.
        p.replace(qsizetype(prompts::LanguageName - 1) * recordLength<PromptRecord> + 5, 45,
                  name.leftJustified(45, ' '));
        writeBytes(at + files::promptFile(letter), p);
        writeBytes(at + files::itemFile(letter), shortened(items, recordLength<ItemRecord>, count));
        writeBytes(at + files::descriptionFile(letter),
                   shortened(descriptions, recordLength<DescriptionRecord>, count));
    }
}

void writeMinimal(const QString& folder)
{
    testing::CatalogueBuilder b;
    b.addQuestion(StartQuestion, QStringLiteral("Please select Language"),
                  {{.text = QStringLiteral("English"), .next = FirstQuestion}});
    b.addQuestion(FirstQuestion, QStringLiteral("Choose the controller"),
                  {{.part = QStringLiteral("KSM-318-2400"),
                    .text = QStringLiteral("Controller, 24 stations"),
                    .price = QStringLiteral("125.50"),
                    .flag = QStringLiteral("L"),
                    .next = 19952}});
    b.write(folder);
}

void setWorkingLanguage(const QString& folder, char letter)
{
    QFile file(folder + QLatin1Char('/') + files::promptFile(QLatin1Char('A')));
    // Offset 5 + 33 matches masterPrompts: the record text starts 5 bytes in, and the letter
    // follows a 28-character title and a 5-digit count. The file is opened without Truncate, so
    // only that one byte changes.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(5 + 33) || file.write(&letter, 1) != 1)
        throw std::runtime_error("cannot set the working language");
}

} // namespace maximal

QString writeDriveC(const QString& root, int entries)
{
    // Four levels of ten folders: 11110 folders; the files fill the rest.
    constexpr int Fan = 10;
    constexpr int Depth = 4;
    std::vector<QString> level{QString()};
    std::vector<QString> leaves;
    int folders = 0;
    for (int d = 0; d < Depth; ++d) {
        std::vector<QString> next;
        for (const QString& parent : level)
            for (int i = 0; i < Fan; ++i)
                next.push_back(parent + QStringLiteral("Folder %1/").arg(i));
        // The levels add 10 + 100 + 1000 + 10000 = 11110 folders.
        folders += int(next.size());
        level = std::move(next);
    }
    leaves = level;
    for (const QString& leaf : leaves)
        QDir().mkpath(root + QLatin1Char('/') + leaf);

    // The extra 1 reserves an entry for the reader's file. If entries is too small, no data files
    // are made but all folders still are.
    const int files = std::max(0, entries - folders - 1);
    for (int f = 0; f < files; ++f) {
        // Files go round-robin over the 10000 leaves, named file000000.dat upward; each is created
        // empty.
        const QString& leaf = leaves[std::size_t(f) % leaves.size()];
        QFile file(root + QLatin1Char('/') + leaf +
                   QStringLiteral("file%1.dat").arg(f, 6, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the drive C: tree");
    }
    // The last folder the search reaches; it lists the reader first.
    const QString reader = leaves.back() + QStringLiteral("AcroRd32.exe");
    QFile file(root + QLatin1Char('/') + reader);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the reader's file");
    return reader;
}

} // namespace vantora::bench
