/*
 * Builds a catalogue in memory and writes it as the fixed-width record files the program reads:
 * questions, choices and description links, plus a prompt, item and description file for the
 * master language A and for each translation. addQuestion allocates a prompt, a heading choice,
 * one item per choice and chained description lines, and links them through record numbers
 * formatted by number. setItem, setPrompt and setDescription place single records directly. write
 * puts a header carrying the file's count into record 1 of each file, fills blank fields with
 * defaults and numbers every record, so unused records still appear up to the highest one in use.
 */
#include "testing/CatalogueBuilder.h"

#include "catalogue/CodePage.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace vantora::testing {

namespace {

const CodePage& cp()
{
    return CodePage::windows1252();
}

template <std::size_t W> void setText(Field<W>& field, const QString& text)
{
    // The field width W is known at compile time and given to the encoder, which fits the text to
    // that many bytes.
    field.set(cp().encodeField(text, qsizetype(W)));
}

QString codedPrice(const QString& price)
{
    // The no-stock text passes unchanged. Any other price is right-justified to eight characters
    // before coding, for example "125.50" becomes "  125.50".
    if (price == QLatin1String(NoStock))
        return price;
    return FN_LISTL(price.rightJustified(8, QLatin1Char(' ')), true);
}

} // namespace

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open or a short write throws, so a test cannot go on over a half-written catalogue.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // An unreadable file gives the same empty result as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

PromptRecord promptWithText(int n, const QByteArray& text)
{
    PromptRecord r;
    r.number.set(numberField(n, 5));
    r.text.set(text);
    setLineEnd(r.end);
    return r;
}

QByteArray promptRun(int first, int count, const QByteArray& text)
{
    QByteArray run;
    for (int n = first; n < first + count; ++n)
        run += recordToBytes(promptWithText(n, text + ' ' + QByteArray::number(n)));
    return run;
}

QMap<int, QString> CatalogueBuilder::defaultPrompts()
{
    QMap<int, QString> p;
    p[2] = QStringLiteral("&Help");
    p[3] = QStringLiteral("&About ");
    p[4] = QStringLiteral("&Languages");
    p[5] = QStringLiteral("&Prices");
    p[6] = QStringLiteral("Back one selection");
    p[7] = QStringLiteral("Clear All Selections");
    p[8] = QStringLiteral("QUIT");
    p[9] = QStringLiteral("Enter the access code");
    p[10] = QStringLiteral("List Prices");
    p[11] = QStringLiteral("Summary Page");
    p[12] = QStringLiteral("Controller");
    p[13] = QStringLiteral("Valve");
    p[14] = QStringLiteral("Sensor");
    p[15] = QStringLiteral("Actuator");
    p[16] = QStringLiteral("Cable");
    p[17] = QStringLiteral("Accessory");
    p[18] = QStringLiteral("Panel");
    p[19] = QStringLiteral("Quick-set module 300");
    p[20] = QStringLiteral("Quick-set module 310");
    p[21] = QStringLiteral("Base controller");
    p[22] = QStringLiteral("Valve body");
    p[23] = QStringLiteral("Remote display");
    p[24] = QStringLiteral("Mounting part");
    p[25] = QStringLiteral("NOTE: The DUO-KIT contains 1 each of");
    p[26] = QStringLiteral("Print");
    p[27] = QStringLiteral("Back");
    p[28] = QStringLiteral("Printing... Please wait.");
    p[29] = QStringLiteral("Select Language");
    p[30] = QStringLiteral("Edit Language");
    p[31] = QStringLiteral("Create New Language");
    p[32] = QStringLiteral("Buttons, Commands");
    p[33] = QStringLiteral("Headings");
    p[34] = QStringLiteral("Items");
    p[35] = QStringLiteral("Item Prices");
    p[36] = QStringLiteral("Previous");
    p[37] = QStringLiteral("Next");
    p[38] = QStringLiteral("Total");
    p[39] = QStringLiteral("List Price");
    p[41] = QStringLiteral("Descriptions, Comments");
    p[43] = QStringLiteral("Tab - to change");
    p[44] = QStringLiteral("Qty");
    p[45] = QStringLiteral("Extended");
    p[46] = QStringLiteral(":");
    p[47] = QStringLiteral("2nd Purchase Option");
    p[48] = QStringLiteral("Single click above to see item description.");
    p[49] = QStringLiteral("Double click to select item.");
    p[50] = QStringLiteral("Dealer Information");
    p[51] = QStringLiteral("Close");
    p[52] = QStringLiteral("SYSTEM COMPONENTS REQUIRED");
    p[53] = QStringLiteral("for");
    p[201] = QStringLiteral("ENGLISH");
    return p;
}

CatalogueBuilder::CatalogueBuilder() : m_prompts(defaultPrompts()) {}

QByteArray CatalogueBuilder::number(int value) const
{
    // Five characters wide, padded with zeros or spaces. For example, 42 becomes "00042" or "
    // 42".
    QByteArray digits = QByteArray::number(value);
    return (m_zeroPadding ? QByteArray(5 - digits.size(), '0') : QByteArray(5 - digits.size(), ' ')) + digits;
}

int CatalogueBuilder::addItem(const QString& text, const QString& price)
{
    const int record = m_nextItem++;
    setItem(record, text, price);
    return record;
}

void CatalogueBuilder::setItem(int record, const QString& text, const QString& price)
{
    ItemRecord r;
    setText(r.text, text);
    setText(r.price, codedPrice(price));
    m_items[record] = r;
    // m_nextItem moves past any record set directly, so a later addItem never overwrites it. After
    // setItem(725), addItem returns 726.
    m_nextItem = std::max(m_nextItem, record + 1);
}

void CatalogueBuilder::setPrompt(int record, const QString& text)
{
    m_prompts[record] = text;
}

void CatalogueBuilder::setDescription(int record, const QString& text, int nextLine)
{
    m_descriptions[record] = text;
    LinkRecord link;
    link.nextLine.set(number(nextLine));
    m_links[record] = link;
    m_nextDescription = std::max(m_nextDescription, record + 1);
}

int CatalogueBuilder::addDescription(const QStringList& lines)
{
    // 0 is what a choice's description field holds when it has no description.
    if (lines.isEmpty())
        return 0;
    const int first = m_nextDescription;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int record = first + int(i);
        // Each line links to the next, and the last links to 0. Three lines starting at record 5
        // give 5→6, 6→7 and 7→0.
        setDescription(record, lines[i], i + 1 < lines.size() ? record + 1 : 0);
    }
    return first;
}

void CatalogueBuilder::setMinimumCounts(int prompts, int items, int descriptions)
{
    // These only raise the counts that write uses. A map with higher record numbers still wins.
    m_minPrompts = prompts;
    m_minItems = items;
    m_minDescriptions = descriptions;
}

QList<int> CatalogueBuilder::addQuestion(int q, const QString& text, const QList<ChoiceFields>& choices,
                                         const QString& headingPart, const QString& headingText)
{
    const int prompt = m_nextQuestionPrompt++;
    m_prompts[prompt] = text;

    // The heading takes the first choice record, and the choices take the records after it. With
    // head 10 and three choices, the choices are 11, 12 and 13.
    const int head = m_nextChoice++;
    QuestionRecord question;
    question.promptNumber.set(number(prompt));
    question.headRecord.set(number(head));
    m_questions[q] = question;

    ChoiceRecord heading;
    setText(heading.partCode, headingPart);
    // The heading has its own item record with the no-stock price, and no flag, picture, next
    // question or description.
    heading.itemRecord.set(number(addItem(headingText, QStringLiteral("NO STOCK"))));
    heading.priceFlag.set(" ");
    heading.autoAdd.set("0");
    heading.picture.set("00");
    heading.nextQuestion.set(number(0));
    heading.description.set(number(0));

    QList<int> records;
    // The record numbers are fixed before any choice is written, so the heading and each choice
    // can point at the next one.
    for (qsizetype i = 0; i < choices.size(); ++i)
        records.append(m_nextChoice + int(i));
    m_nextChoice += int(choices.size());
    heading.nextChoice.set(number(records.isEmpty() ? 0 : records.first()));
    m_choices[head] = heading;

    for (qsizetype i = 0; i < choices.size(); ++i) {
        const ChoiceFields& choice = choices[i];
        ChoiceRecord c;
        setText(c.partCode, choice.part);
        c.itemRecord.set(number(addItem(choice.text, choice.price)));
        setText(c.priceFlag, choice.flag);
        setText(c.autoAdd, choice.add);
        setText(c.picture, choice.picture);
        // The last choice links to 0, which ends the question's chain.
        c.nextChoice.set(number(i + 1 < choices.size() ? records[i + 1] : 0));
        c.nextQuestion.set(number(choice.next));
        c.description.set(number(addDescription(choice.description)));
        m_choices[records[i]] = c;
    }
    return records;
}

void CatalogueBuilder::write(const QString& folder) const
{
    QDir().mkpath(folder);
    // Fills the record number and line end only where they are still blank, so a value set earlier
    // is kept.
    auto finish = [this](auto& record, int n) {
        if (record.number.isBlank())
            record.number.set(number(n));
        if (record.end.isBlank())
            setLineEnd(record.end);
    };
    // Records are numbered from 1, and every number up to count is written even if nothing was set
    // for it.
    auto writeRecords = [&](const QString& name, int count, auto recordAt) {
        QByteArray bytes;
        for (int n = 1; n <= count; ++n)
            bytes += recordAt(n);
        writeFile(folder + QLatin1Char('/') + name, bytes);
    };
    // At least 1, so each file has its header record even when the map is empty.
    auto lastKey = [](const auto& map) { return map.isEmpty() ? 1 : std::max(1, map.lastKey()); };

    // Structure files.
    const int questionCount = lastKey(m_questions);
    writeRecords(QString::fromLatin1(files::Questions), questionCount, [&](int n) {
        QuestionRecord r = m_questions.value(n);
        // Record 1 of the questions file is a header: the word QUEST in the prompt field and the
        // record count in the head field.
        if (n == 1) {
            setText(r.promptNumber, QStringLiteral("QUEST"));
            r.headRecord.set(number(questionCount));
        } else {
            if (r.promptNumber.isBlank())
                r.promptNumber.set(number(0));
            if (r.headRecord.isBlank())
                r.headRecord.set(number(0));
        }
        finish(r, n);
        return recordToBytes(r);
    });
    const int choiceCount = lastKey(m_choices);
    writeRecords(QString::fromLatin1(files::Choices), choiceCount, [&](int n) {
        ChoiceRecord r = m_choices.value(n);
        // The choices header puts CHOICES in the part code field and the record count in the
        // next-choice field.
        if (n == 1) {
            setText(r.partCode, QStringLiteral("CHOICES"));
            r.nextChoice.set(number(choiceCount));
        }
        // Blank record-number fields are written as number(0).
        for (Field<5>* f : {&r.itemRecord, &r.nextChoice, &r.nextQuestion, &r.description})
            if (f->isBlank())
                f->set(number(0));
        if (r.autoAdd.isBlank())
            r.autoAdd.set("0");
        if (r.picture.isBlank())
            r.picture.set("00");
        finish(r, n);
        return recordToBytes(r);
    });
    // The links file and every description file share this count, and the highest link, text or
    // minimum sets it.
    const int descriptionCount = std::max({lastKey(m_links), lastKey(m_descriptions), m_minDescriptions});
    writeRecords(QString::fromLatin1(files::Links), descriptionCount, [&](int n) {
        LinkRecord r = m_links.value(n);
        if (n == 1 || r.nextLine.isBlank())
            r.nextLine.set(number(n == 1 ? descriptionCount : 0));
        finish(r, n);
        return recordToBytes(r);
    });

    // Language files: the master and each translation.
    const int promptCount = std::max({201, lastKey(m_prompts), m_minPrompts});
    const int itemCount = std::max({lastKey(m_items), m_minItems});
    QMap<QChar, LanguageTexts> languages = m_languages;
    // insert replaces any translation registered under A, so the master always uses the builder's
    // own prompts, items and descriptions.
    languages.insert(QLatin1Char('A'), LanguageTexts{});
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        const QChar letter = it.key();
        const LanguageTexts& language = it.value();
        const bool master = letter == QLatin1Char('A');

        // A negative count means the language uses the builder's total, and zero or more overrides
        // it for that language's files.
        const int prompts = language.promptCount >= 0 ? language.promptCount : promptCount;
        writeRecords(files::promptFile(letter), prompts, [&](int n) {
            PromptRecord r;
            if (n == 1) {
                QString header = QStringLiteral("VANTORA PROMPTS");
                header = header.leftJustified(28, QLatin1Char(' '));
                // Name padded to 28, then the total prompt count, the working-language letter, the
                // version cut or padded to exactly four characters, and the marker. The header
                // carries the total even when this language writes fewer records.
                header += QString::fromLatin1(number(promptCount)) + m_workingLanguage +
                          m_version.leftJustified(4, QLatin1Char(' ')).left(4) + m_marker;
                setText(r.text, header); // a translation carries a copy of the master header
            } else if (language.prompts.contains(n)) {
                setText(r.text, language.prompts.value(n));
            } else if (!master && n == prompts::LanguageName) {
                setText(r.text, language.name);
            } else {
                setText(r.text, m_prompts.value(n));
            }
            finish(r, n);
            return recordToBytes(r);
        });

        const int items = language.itemCount >= 0 ? language.itemCount : itemCount;
        writeRecords(files::itemFile(letter), items, [&](int n) {
            ItemRecord r = m_items.value(n);
            if (n == 1) {
                // Name padded to 48 plus the total item count. The price field of record 1 carries
                // the list switch instead of a price.
                QString header = QStringLiteral("VANTORA ITEMS").leftJustified(48, QLatin1Char(' '));
                header += QString::fromLatin1(number(itemCount));
                setText(r.text, header);
                setText(r.price, m_listSwitch);
            } else {
                if (language.items.contains(n))
                    setText(r.text, language.items.value(n));
                if (language.prices.contains(n))
                    setText(r.price, codedPrice(language.prices.value(n)));
                // Items with no price in the master or in the translation get the no-stock text.
                if (r.price.isBlank())
                    r.price.set(NoStock);
            }
            finish(r, n);
            return recordToBytes(r);
        });

        const int descriptions =
            language.descriptionCount >= 0 ? language.descriptionCount : descriptionCount;
        writeRecords(files::descriptionFile(letter), descriptions, [&](int n) {
            DescriptionRecord r;
            if (n == 1) {
                QString header = QStringLiteral("VANTORA DESCRIPTIONS").leftJustified(28, QLatin1Char(' '));
                header += QString::fromLatin1(number(descriptionCount));
                setText(r.text, header);
            } else {
                // A translated line wins, and otherwise the master line of the same record is
                // used, empty if there is none.
                setText(r.text, language.descriptions.value(n, m_descriptions.value(n)));
            }
            finish(r, n);
            return recordToBytes(r);
        });
    }
}

} // namespace vantora::testing
