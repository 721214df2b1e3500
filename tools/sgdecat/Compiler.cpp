/*
 * Compiles a parsed CatalogueSource into the bytes of each catalogue file. Compiler::run resolves
 * the code page and first reserves every record number the source names. It then compiles prompts,
 * questions (with their choices, items and descriptions), items and descriptions into per-kind
 * maps of records, taking free numbers from a RecordPool per kind and reusing one record for
 * identical content. References are checked only after everything is defined. Files are assembled
 * only when no new problem was added, each from a header, its records or filler, and a tail. A
 * translation reads the length and header of its master, so the master must come earlier in the
 * loop over catalogueFiles.
 */
#include "tools/sgdecat/Compiler.h"

#include "catalogue/CodePage.h"
#include "catalogue/PriceCoding.h"
#include "catalogue/Records.h"
#include "tools/sgdecat/RecordFormat.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace vantora::sgdecat {

namespace {

// Rounds up to whole blocks of three lines: 1 and 3 give 3, 4 gives 6, 0 gives 0.
int blockSize(int lines)
{
    return (lines + 2) / 3 * 3;
}

// The record numbers of one kind of file that are in use, and the next free ones.
// Numbers are only ever taken, so a search may start where the last search of
// the same kind ended.
class RecordPool
{
public:
    RecordPool() { m_taken.insert(1); } // the header record
    void take(int n) { m_taken.insert(n); }
    // The search starts at the larger of from and the point where the last search from the same
    // from ended. Example: with 1, 2 and 3 taken, next(2) returns 4 and remembers 5, so a second
    // next(2) starts at 5. Each starting value keeps its own cursor.
    int next(int from)
    {
        int n = std::max(from, m_nextFrom.value(from));
        while (m_taken.contains(n))
            ++n;
        m_taken.insert(n);
        m_nextFrom.insert(from, n + 1);
        return n;
    }
    // The first free run of whole description blocks (starting at 2, 5, 8, ...)
    // that holds the lines; the spare lines of the last block stay unused.
    int block(int lines)
    {
        const int size = blockSize(lines);
        // Each block size keeps its own cursor. The cursor moves in steps of 3 and sizes are
        // multiples of 3, so blocks stay aligned to 2, 5, 8. Example: block(4) needs 6 records; if
        // 5 is taken, 2..7 fails and 5..10 is tried, then 8..13.
        int first = m_blockFrom.value(size, 2);
        for (;; first += 3) {
            bool free = true;
            for (int k = 0; k < size && free; ++k)
                free = !m_taken.contains(first + k);
            if (free)
                break;
        }
        for (int k = 0; k < size; ++k)
            m_taken.insert(first + k);
        m_blockFrom.insert(size, first + size);
        return first;
    }

private:
    QSet<int> m_taken;
    QHash<int, int> m_nextFrom;  // by the number a search starts from
    QHash<int, int> m_blockFrom; // by the size of the run
};

// A record's content between its number field and its line end, one per
// language for a language file, and the source line that gave it.
struct Entry
{
    // One payload per language, in the order of m_languages, for language files; a single payload
    // for the other kinds.
    QList<QByteArray> payloads;
    int line = 0;
    // Checked in assembleFile: only a translation's own text is reported when it falls past that
    // translation's length.
    QSet<QChar> ownText; // translations with a text of their own
};
using Records = QMap<int, Entry>;

// A record number named at a source line, checked by checkLinks once every record is defined.
struct Reference
{
    int record = 0;
    int line = 0;
};

// The union of the translation letters of all the texts given.
QSet<QChar> translationsOf(std::initializer_list<const Texts*> texts)
{
    QSet<QChar> letters;
    for (const Texts* t : texts)
        for (auto it = t->translations.cbegin(); it != t->translations.cend(); ++it)
            letters.insert(it.key());
    return letters;
}

// Builds a key for finding equal content: each part is followed by a newline, so {"ab", "c"} gives
// "ab\nc\n".
QByteArray joined(const QList<QByteArray>& parts)
{
    QByteArray key;
    for (const QByteArray& p : parts)
        key += p + '\n';
    return key;
}

// Used once per compile. It holds references to the source and the caller's problem list, so both
// must outlive it.
class Compiler
{
public:
    Compiler(const CatalogueSource& source, QList<Problem>& problems)
        : m_source(source), m_problems(problems), m_languages(source.languages)
    {
    }

    std::optional<CatalogueImage> run()
    {
        // The list may already hold problems from earlier stages; only those added here decide
        // success.
        const qsizetype before = m_problems.size();
        QString error;
        m_codePage = CodePage::named(m_source.codePage, &error);
        if (!m_codePage) {
            fail(0, error);
            return std::nullopt;
        }
        if (m_languages.isEmpty() || m_languages.first() != QLatin1Char('A')) {
            fail(0, QStringLiteral("the languages of a catalogue begin with the master, A"));
            return std::nullopt;
        }
        // Must come before any compiling, so that numbers handed out by the pools never land on a
        // number the source names later.
        reserve();
        for (auto it = m_source.prompts.cbegin(); it != m_source.prompts.cend(); ++it)
            define(m_prompts, it.key(),
                   Entry{encodeTexts(it->text, 45), it->line, translationsOf({&it->text})},
                   QStringLiteral("prompt record"));
        for (const QuestionSpec& q : m_source.questions)
            compileQuestion(q);
        // The map key is the item's number, copied into the spec because compileItem reads the
        // number from there.
        for (auto it = m_source.items.cbegin(); it != m_source.items.cend(); ++it) {
            ItemSpec item = *it;
            item.record = it.key();
            compileItem(item, false);
        }
        for (auto it = m_source.descriptions.cbegin(); it != m_source.descriptions.cend(); ++it)
            define(m_descriptions, it.key(),
                   Entry{encodeTexts(it->text, 80), it->line, translationsOf({&it->text})},
                   QStringLiteral("description line"));
        // Run after all records are defined, because a reference may name a record defined further
        // on in the source.
        checkLinks();
        checkSheets();
        if (m_problems.size() != before)
            return std::nullopt;
        CatalogueImage image;
        for (const FileId& file : catalogueFiles(m_languages)) {
            const FileSpec fileSpec = m_source.files.value(file.name());
            // A missing translation file is left out of the image. A missing master file is a
            // problem.
            if (fileSpec.missing) {
                if (!file.isTranslation())
                    fail(fileSpec.line,
                         QStringLiteral("%1 cannot be left out: only the files of a translation may be "
                                        "missing")
                             .arg(file.name()));
                continue;
            }
            // The image built so far is passed so that a translation's header can copy its
            // master's first record.
            image.files.insert(file.name(), assembleFile(file, fileSpec, image));
        }
        // Assembling can add problems of its own, such as raw records of the wrong length.
        if (m_problems.size() != before)
            return std::nullopt;
        return image;
    }

private:
    void fail(int line, const QString& message) { m_problems.append({line, message}); }

    // A sheet's pages belong to a picture number that a choice has.
    void checkSheets()
    {
        QSet<QString> pictures;
        for (const QuestionSpec& q : m_source.questions) {
            // The heading's picture counts as well as those of the choices.
            pictures.insert(q.heading.picture);
            for (const ChoiceFields& c : q.choices)
                pictures.insert(c.picture);
        }
        for (auto it = m_source.sheets.cbegin(); it != m_source.sheets.cend(); ++it)
            if (!pictures.contains(it.key()))
                fail(it->isEmpty() ? 0 : it->first().line,
                     QStringLiteral("sheet %1 belongs to no choice: no choice has the picture number %1")
                         .arg(it.key()));
    }

    // A padding set for the file wins over the source-wide padding.
    Padding paddingOf(const FileId& file) const
    {
        const auto it = m_source.files.constFind(file.name());
        if (it != m_source.files.cend() && it->padding)
            return *it->padding;
        return m_source.padding;
    }
    // Chosen in order: set for the file, set for the whole source, then derived from the file's
    // padding.
    Numbering numberingOf(const FileId& file) const
    {
        const auto it = m_source.files.constFind(file.name());
        if (it != m_source.files.cend() && it->numbering)
            return *it->numbering;
        if (m_source.numbering)
            return *m_source.numbering;
        return sgdecat::numberingOf(paddingOf(file));
    }
    // Uses the padding of the master file of that kind.
    QByteArray number(FileKind kind, int value) const
    {
        return numberText(value, paddingOf(fileOfKind(kind)));
    }
    // Texts go in exactly as the source gives them, control characters included.
    QByteArray field(const QString& text, int width) const
    {
        return m_codePage->encodeExactField(text, width);
    }
    QList<QByteArray> encodeTexts(const Texts& texts, int width) const
    {
        QList<QByteArray> payloads;
        for (QChar letter : m_languages)
            payloads.append(field(texts.in(letter), width));
        return payloads;
    }
    // NoStock passes through unchanged. Any other price is padded with spaces or cut to 8
    // characters before FN_LISTL: "12.5" becomes "12.5" followed by four spaces.
    static QByteArray codedPrice(const QString& price)
    {
        if (price == QLatin1String(NoStock))
            return QByteArray(NoStock);
        return FN_LISTL(price.leftJustified(8, QLatin1Char(' '), true), true).toLatin1();
    }

    // Raw records are written as given, so the checks on their text and references are skipped.
    bool isRaw(FileKind kind, int record) const
    {
        const auto it = m_source.files.constFind(fileOfKind(kind).name());
        return it != m_source.files.cend() && it->raw.contains(record);
    }

    // Each record number holds one content. The same content given twice is accepted, and the
    // translation letters of both are merged. Different content is a problem that names both
    // lines. Numbers below 2 or past HighestRecord are refused.
    void define(Records& records, int record, const Entry& entry, const QString& what)
    {
        if (record > HighestRecord) {
            // Said once: every record given out after this one is past the end too.
            if (!m_full.contains(what))
                fail(entry.line,
                     QStringLiteral("%1 %2 is past the last record a file can number (%3); from here on "
                                    "the %1s do not fit")
                         .arg(what)
                         .arg(record)
                         .arg(HighestRecord));
            m_full.insert(what);
            return;
        }
        if (record < 2) {
            fail(entry.line,
                 QStringLiteral("%1 %2: records with content are numbered from 2").arg(what).arg(record));
            return;
        }
        auto it = records.find(record);
        if (it == records.end()) {
            records.insert(record, entry);
            return;
        }
        if (it->payloads != entry.payloads) {
            fail(entry.line, QStringLiteral("%1 %2 is given twice with different contents (lines %3 and %4)")
                                 .arg(what)
                                 .arg(record)
                                 .arg(it->line)
                                 .arg(entry.line));
            return;
        }
        it->ownText.unite(entry.ownText);
    }

    // Numbers the source gives are taken before any is given out.
    void reserve()
    {
        for (auto it = m_source.prompts.cbegin(); it != m_source.prompts.cend(); ++it)
            m_promptPool.take(it.key());
        for (auto it = m_source.items.cbegin(); it != m_source.items.cend(); ++it)
            m_itemPool.take(it.key());
        for (auto it = m_source.descriptions.cbegin(); it != m_source.descriptions.cend(); ++it)
            m_descriptionPool.take(it.key());
        auto reserveChoice = [this](const ChoiceFields& c) {
            if (c.record != 0)
                m_choicePool.take(c.record);
            if (c.item && c.item->record != 0)
                m_itemPool.take(c.item->record);
            if (c.description && !c.description->records.isEmpty()) {
                const DescriptionSpec& d = *c.description;
                // A single first number with lines given means consecutive records: records {40}
                // with 3 lines takes 40, 41 and 42. Otherwise each listed number is taken.
                if (d.records.size() == 1 && d.given)
                    for (qsizetype k = 0; k < d.lines.size(); ++k)
                        m_descriptionPool.take(d.records.first() + int(k));
                else
                    for (int r : d.records)
                        m_descriptionPool.take(r);
            }
        };
        for (const QuestionSpec& q : m_source.questions) {
            if (q.prompt != 0)
                m_promptPool.take(q.prompt);
            reserveChoice(q.heading);
            for (const ChoiceFields& c : q.choices)
                reserveChoice(c);
        }
        // Raw records of the files section reserve their numbers too. Links and descriptions share
        // one pool because a description line and its link use the same record number.
        for (auto it = m_source.files.cbegin(); it != m_source.files.cend(); ++it) {
            const auto file = fileFromName(it.key());
            if (!file)
                continue;
            RecordPool* pool = nullptr;
            switch (file->kind) {
            case FileKind::Choices:
                pool = &m_choicePool;
                break;
            case FileKind::Prompts:
                pool = &m_promptPool;
                break;
            case FileKind::Items:
                pool = &m_itemPool;
                break;
            case FileKind::Links:
            case FileKind::Descriptions:
                pool = &m_descriptionPool;
                break;
            case FileKind::Questions:
                break;
            }
            if (pool)
                for (auto r = it->raw.cbegin(); r != it->raw.cend(); ++r)
                    pool->take(r.key());
        }
    }

    void compileQuestion(const QuestionSpec& q)
    {
        // Question numbers come only from the source; they are checked here, not handed out.
        if (q.number < StartQuestion || q.number > HighestQuestion) {
            fail(q.line, QStringLiteral("question %1: questions are numbered from 2 to %2")
                             .arg(q.number)
                             .arg(HighestQuestion));
            return;
        }
        if (m_questionLines.contains(q.number)) {
            fail(q.line, QStringLiteral("question %1 is given twice (lines %2 and %3)")
                             .arg(q.number)
                             .arg(m_questionLines.value(q.number))
                             .arg(q.line));
            return;
        }
        m_questionLines.insert(q.number, q.line);
        const bool raw = isRaw(FileKind::Questions, q.number);

        int prompt = q.prompt;
        // A prompt given as text without a number reuses the record of an identical prompt, or
        // takes the next free one from prompts::FirstHeading.
        if (q.text) {
            const Entry entry{encodeTexts(*q.text, 45), q.line, translationsOf({&*q.text})};
            if (prompt == 0) {
                const QByteArray key = joined(entry.payloads);
                prompt = m_promptByContent.value(key);
                if (prompt == 0) {
                    prompt = m_promptPool.next(prompts::FirstHeading);
                    m_promptByContent.insert(key, prompt);
                }
            }
            define(m_prompts, prompt, entry, QStringLiteral("prompt record"));
        } else if (prompt == 0) {
            if (!raw)
                fail(q.line, QStringLiteral("question %1 has no text").arg(q.number));
        } else if (!raw) {
            m_promptRefs.append({prompt, q.line});
        }

        // Reported, but the choices are still compiled so that further problems show up in the
        // same run.
        if (q.choices.size() > MaxChoices)
            fail(q.line, QStringLiteral("question %1 has %2 choices; a question holds at most %3")
                             .arg(q.number)
                             .arg(q.choices.size())
                             .arg(MaxChoices));
        // The choices are chained through nextChoice. With heading 10 and choices 11 and 12, 10
        // points to 11, 11 to 12 and 12 to 0. The heading gets no default next.
        const int head = q.heading.record != 0 ? q.heading.record : m_choicePool.next(2);
        QList<int> records;
        for (const ChoiceFields& c : q.choices)
            records.append(c.record != 0 ? c.record : m_choicePool.next(2));
        compileChoice(q.heading, head, records.isEmpty() ? 0 : records.first(), std::nullopt, true);
        for (qsizetype i = 0; i < q.choices.size(); ++i)
            compileChoice(q.choices[i], records[i], i + 1 < records.size() ? records[i + 1] : 0, q.next,
                          false);

        m_questions.insert(
            q.number,
            Entry{{number(FileKind::Questions, prompt) + number(FileKind::Questions, head)}, q.line, {}});
    }

    void compileChoice(const ChoiceFields& c, int record, int nextChoice, std::optional<int> defaultNext,
                       bool heading)
    {
        // A raw choice's record is replaced by its raw text, so its missing text and references
        // are not reported.
        const bool raw = isRaw(FileKind::Choices, record);
        int item = 0;
        if (c.item)
            item = compileItem(*c.item, raw);
        else if (!heading && !raw)
            fail(c.line, QStringLiteral("the choice has no text: give it a text or an item record"));
        const int description = c.description ? compileDescription(*c.description, raw) : 0;
        // Uses the choice's own next, else the question's default, else 0. A 0 is recorded too,
        // and checkLinks passes it over.
        const int next = c.next.value_or(defaultNext.value_or(0));
        if (!raw)
            m_nextRefs.append({next, c.line});
        // Field widths: part 15, flag 1, add 1, picture 2. Each number field is formatted with the
        // padding of the choices file.
        const QByteArray payload = field(c.part, 15) + number(FileKind::Choices, item) + field(c.flag, 1) +
                                   field(c.add, 1) + field(c.picture, 2) +
                                   number(FileKind::Choices, nextChoice) + number(FileKind::Choices, next) +
                                   number(FileKind::Choices, description);
        define(m_choices, record, Entry{{payload}, c.line, {}}, QStringLiteral("choice record"));
    }

    int compileItem(const ItemSpec& item, bool fromRawChoice)
    {
        // An item not given here only names a record defined elsewhere; it is checked later unless
        // the choice is raw.
        if (!item.given) {
            if (!fromRawChoice)
                m_itemRefs.append({item.record, item.line});
            return item.record;
        }
        QList<QByteArray> payloads;
        for (QChar letter : m_languages)
            payloads.append(field(item.text.in(letter), 53) + codedPrice(item.price.in(letter)));
        int record = item.record;
        // Unnumbered items with identical payloads in every language share one record.
        if (record == 0) {
            const QByteArray key = joined(payloads);
            record = m_itemByContent.value(key);
            if (record == 0) {
                record = m_itemPool.next(2);
                m_itemByContent.insert(key, record);
            }
        }
        define(m_items, record, Entry{payloads, item.line, translationsOf({&item.text, &item.price})},
               QStringLiteral("item record"));
        return record;
    }

    int compileDescription(const DescriptionSpec& d, bool fromRawChoice)
    {
        // With no lines and no number there is no description, shown by 0.
        if (!d.given) {
            if (d.records.isEmpty())
                return 0;
            if (!fromRawChoice)
                m_descriptionRefs.append({d.records.first(), d.line});
            return d.records.first();
        }
        const int n = int(d.lines.size());
        if (n == 0)
            return 0;
        QList<QList<QByteArray>> lines;
        for (const Texts& line : d.lines)
            lines.append(encodeTexts(line, 80));
        QList<int> records;
        // An unnumbered description reuses the first record of an identical one, or takes a whole
        // block. m_reservedDescriptions keeps the block's end: 4 lines at 2 use 2..5, but the
        // files reach at least record 7.
        if (d.records.isEmpty()) {
            QByteArray key;
            for (const auto& line : lines)
                key += joined(line) + '\x1F';
            const int known = m_descriptionByContent.value(key);
            if (known != 0)
                return known;
            const int first = m_descriptionPool.block(n);
            m_descriptionByContent.insert(key, first);
            m_reservedDescriptions = std::max(m_reservedDescriptions, first + blockSize(n) - 1);
            for (int k = 0; k < n; ++k)
                records.append(first + k);
        } else if (d.records.size() == 1) {
            for (int k = 0; k < n; ++k)
                records.append(d.records.first() + k);
        } else if (d.records.size() == n) {
            records = d.records;
        } else {
            fail(
                d.line,
                QStringLiteral("the description names %1 records for %2 lines").arg(d.records.size()).arg(n));
            return 0;
        }
        // Each line is linked to the next line's record, and the last to 0: records 40, 41 and 42
        // give 40 to 41, 41 to 42, and 42 to 0.
        for (int k = 0; k < n; ++k) {
            define(m_descriptions, records[k], Entry{lines[k], d.line, translationsOf({&d.lines[k]})},
                   QStringLiteral("description line"));
            define(m_links, records[k],
                   Entry{{number(FileKind::Links, k + 1 < n ? records[k + 1] : 0)}, d.line, {}},
                   QStringLiteral("description link"));
        }
        return records.first();
    }

    void checkLinks()
    {
        for (const Reference& ref : m_nextRefs) {
            // A next is accepted when it is 0, a terminal code or a defined question. Otherwise
            // the message depends on whether the number lies in the terminal-code range.
            if (ref.record == 0 || isTerminalCode(ref.record) || m_questionLines.contains(ref.record))
                continue;
            if (ref.record >= FirstTerminalCode)
                fail(ref.line, QStringLiteral("next: %1 is no terminal code (19951 to 19965 and 19995 end a "
                                              "selection)")
                                   .arg(ref.record));
            else
                fail(ref.line, QStringLiteral("next: there is no question %1").arg(ref.record));
        }
        // Named items, descriptions and prompts need their content given somewhere in the source.
        for (const Reference& ref : m_itemRefs)
            if (!m_items.contains(ref.record))
                fail(
                    ref.line,
                    QStringLiteral("item %1 is named, but no text is given for it anywhere").arg(ref.record));
        for (const Reference& ref : m_descriptionRefs)
            if (!m_descriptions.contains(ref.record))
                fail(ref.line,
                     QStringLiteral("description record %1 is named, but no lines are given for it anywhere")
                         .arg(ref.record));
        for (const Reference& ref : m_promptRefs)
            if (!m_prompts.contains(ref.record))
                fail(ref.line, QStringLiteral("prompt %1 is named, but no text is given for it anywhere")
                                   .arg(ref.record));
    }

    const Records& recordsOf(FileKind kind) const
    {
        switch (kind) {
        case FileKind::Questions:
            return m_questions;
        case FileKind::Choices:
            return m_choices;
        case FileKind::Links:
            return m_links;
        case FileKind::Prompts:
            return m_prompts;
        case FileKind::Items:
            return m_items;
        case FileKind::Descriptions:
            break;
        }
        // Descriptions leave the switch and come here.
        return m_descriptions;
    }

    QByteArray headerRecord(const FileId& file, const FileSpec& fileSpec, int length,
                            const CatalogueImage& image) const
    {
        // The payload fills what the record number and line end leave of the record length.
        const int payloadWidth = file.recordLength() - NumberWidth - EndWidth;
        const QByteArray number = recordNumberText(1, numberingOf(file));
        // An explicit header for a translation is written without the count and other values
        // overlaid. Without one, the master's whole first record is copied if the master holds at
        // least one record; otherwise the default header is used, again without overlaid values.
        if (file.isTranslation()) {
            // A translation's header is a copy of the master's, made with the language.
            if (fileSpec.header)
                return number + field(*fileSpec.header, payloadWidth) + LineEnd;
            const QByteArray master = image.files.value(fileOfKind(file.kind).name());
            if (master.size() >= file.recordLength())
                return master.left(file.recordLength());
        }
        QByteArray payload = fileSpec.header ? field(*fileSpec.header, payloadWidth)
                                             : defaultHeaderPayload(file.kind, paddingOf(file));
        // In master files, the count (fileSpec.count or the file's length), working language,
        // version, update marker and list switch are laid over the header payload.
        if (!file.isTranslation()) {
            HeaderValues values;
            values.count = numberText(fileSpec.count.value_or(length), paddingOf(file));
            values.workingLanguage = field(QString(m_source.workingLanguage), 1);
            values.version = field(m_source.version, 4);
            values.updateMarker = field(m_source.updateMarker, 1);
            values.listSwitch = field(m_source.listSwitch, 8);
            overlayHeader(file.kind, payload, values);
        }
        return number + payload + LineEnd;
    }

    QByteArray assembleFile(const FileId& file, const FileSpec& fileSpec, const CatalogueImage& image)
    {
        const int recordSize = file.recordLength();
        const Records& records = recordsOf(file.kind);
        const qsizetype language = file.isLanguageFile() ? m_languages.indexOf(file.letter) : 0;

        QMap<int, QByteArray> raw;
        for (auto it = fileSpec.raw.cbegin(); it != fileSpec.raw.cend(); ++it) {
            // A raw record one line end short gets the line end added. Any other wrong length is
            // reported and the record is dropped.
            QByteArray bytes = m_codePage->encodeExact(*it);
            if (bytes.size() == recordSize - EndWidth)
                bytes += LineEnd;
            if (bytes.size() != recordSize) {
                fail(
                    fileSpec.rawLines.value(it.key(), fileSpec.line),
                    QStringLiteral("raw record %1 of %2 must be %3 characters long (or %4 with its line end)")
                        .arg(it.key())
                        .arg(file.name())
                        .arg(recordSize - EndWidth)
                        .arg(recordSize));
                continue;
            }
            raw.insert(it.key(), bytes);
        }

        // For descriptions and links the highest reserved block line also counts, so a block's
        // spare lines are written as filler.
        int used = 0; // the highest record with content; the header alone makes no demand
        if (!records.isEmpty())
            used = std::max(used, records.lastKey());
        if (!raw.isEmpty())
            used = std::max(used, raw.lastKey());
        if (file.kind == FileKind::Links || file.kind == FileKind::Descriptions)
            used = std::max(used, m_reservedDescriptions);

        // Even a file with no records holds its header, record 1.
        int length = std::max(used, 1);
        if (file.isTranslation()) {
            // The length comes from the file's own records setting, else the master's length, else
            // the highest record used. A translation's own text or a raw record beyond it is
            // reported, while records beyond it without own text are cut silently.
            length = fileSpec.records.value_or(m_masterLengths.value(file.kind, used));
            for (auto it = records.cbegin(); it != records.cend(); ++it)
                if (it.key() > length && it->ownText.contains(file.letter))
                    fail(it->line, QStringLiteral("the %1 text of record %2 lies beyond the %3 records of %4")
                                       .arg(file.letter)
                                       .arg(it.key())
                                       .arg(length)
                                       .arg(file.name()));
            if (!raw.isEmpty() && raw.lastKey() > length)
                fail(fileSpec.rawLines.value(raw.lastKey(), fileSpec.line),
                     QStringLiteral("raw record %1 lies beyond the %2 records of %3")
                         .arg(raw.lastKey())
                         .arg(length)
                         .arg(file.name()));
        } else if (fileSpec.records) {
            length = *fileSpec.records;
            if (used > length) {
                int line = fileSpec.line;
                if (records.contains(used))
                    line = records.value(used).line;
                else if (raw.contains(used))
                    line = fileSpec.rawLines.value(used, fileSpec.line);
                fail(line, QStringLiteral("%1 holds %2 records (files: records), but record %3 is used")
                               .arg(file.name())
                               .arg(length)
                               .arg(used));
            }
        }
        // Kept so that the translations of the same kind, assembled later, take the same length.
        if (file.isLanguageFile() && !file.isTranslation())
            m_masterLengths.insert(file.kind, length);

        const Numbering numbering = numberingOf(file);
        const QByteArray filler = fillerPayload(file.kind, paddingOf(file));
        QByteArray bytes;
        bytes.reserve(qsizetype(length) * recordSize + fileSpec.tail.size());
        // A raw record replaces anything at its number, even the header. Empty numbers get the
        // filler payload of the kind.
        for (int n = 1; n <= length; ++n) {
            if (raw.contains(n)) {
                bytes += raw.value(n);
            } else if (n == 1) {
                bytes += headerRecord(file, fileSpec, length, image);
            } else {
                const auto it = records.constFind(n);
                appendRecordNumber(bytes, n, numbering);
                bytes += it != records.cend() ? it->payloads.value(language) : filler;
                bytes += LineEnd;
            }
        }
        // The tail follows the last record unchanged, without a record number.
        bytes += m_codePage->encodeExact(fileSpec.tail);
        return bytes;
    }

    const CatalogueSource& m_source;
    QList<Problem>& m_problems;
    QList<QChar> m_languages;
    std::optional<CodePage> m_codePage;

    RecordPool m_promptPool, m_choicePool, m_itemPool, m_descriptionPool;
    // Record number to content, one map per kind; the descriptions and links maps share numbers.
    Records m_questions, m_choices, m_links, m_prompts, m_items, m_descriptions;
    // The last record of the highest description block handed out.
    int m_reservedDescriptions = 0;
    // Joined payloads to record number, so identical content is given one record.
    QHash<QByteArray, int> m_promptByContent, m_itemByContent, m_descriptionByContent;
    QList<Reference> m_nextRefs, m_itemRefs, m_descriptionRefs, m_promptRefs;
    // Question number to its source line. It also serves as the set of defined questions for
    // checking next.
    QMap<int, int> m_questionLines;
    // The length of each master language file, read by its translations.
    QMap<FileKind, int> m_masterLengths;
    QSet<QString> m_full; // kinds of records that ran past the last record number
};

} // namespace

// Each call builds a fresh Compiler, so nothing carries over between sources. Problems are
// appended to the caller's list.
std::optional<CatalogueImage> compileCatalogue(const CatalogueSource& source, QList<Problem>& problems)
{
    return Compiler(source, problems).run();
}

} // namespace vantora::sgdecat
