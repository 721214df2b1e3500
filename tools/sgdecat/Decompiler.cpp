/*
 * Turns a catalogue's data files back into a CatalogueSource that builds to the same bytes. run
 * picks the code page and the languages, cuts every file into whole records and a tail, then fills
 * m_out in a fixed order: number styles, header switches, questions with their choice chains, then
 * prompts, items and descriptions no question used. extractQuestions fills m_lists before any
 * choiceOf call, and the used-record sets it fills decide what extractLeftovers passes over.
 * settle compiles m_out again and again, adding per-file overrides and raw records until the built
 * files equal the image or it gives up.
 */
#include "tools/sgdecat/Decompiler.h"

#include "catalogue/CodePage.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "catalogue/Records.h"
#include "tools/sgdecat/RecordFormat.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstddef>

namespace vantora::sgdecat {

namespace {

// A file cut into its records.
struct FileData
{
    bool present = false;
    int length = 0;   // record length
    QByteArray bytes; // the file, shared with the catalogue's image
    // Records are numbered from 1; bytes past the last whole record go to tail, e.g. a record
    // length of 80 and 250 bytes give whole 3 and a 10-byte tail.
    int whole = 0;    // whole records
    QByteArray tail;

    // Record n, its bytes within the file's.
    QByteArray record(int n) const
    {
        // QByteArray::fromRawData does not copy, so the returned record points into bytes and is
        // valid only while bytes lives; numbers outside 1..whole give an empty array.
        return n >= 1 && n <= whole
                   ? QByteArray::fromRawData(bytes.constData() + qsizetype(n - 1) * length, length)
                   : QByteArray();
    }
    int count() const { return whole; }
};

// Returns the key of the pair with the largest count; the comparison is strict, so a tie goes to
// the earlier entry, e.g. {Blanks,3},{Zeros,3} gives Blanks. counts must not be empty.
template <class Counts> auto majority(const Counts& counts)
{
    auto best = counts.front();
    for (const auto& c : counts)
        if (c.second > best.second)
            best = c;
    return best.first;
}

class Decompiler
{
public:
    Decompiler(const CatalogueImage& image, QList<Problem>& problems) : m_image(image), m_problems(problems)
    {
    }

    std::optional<CatalogueSource> run(const QString& codePageName)
    {
        QString error;
        // An unknown code page name fails at once, before any file is read.
        m_codePage = CodePage::named(codePageName, &error);
        if (!m_codePage) {
            fail(error);
            return std::nullopt;
        }
        m_out.codePage = m_codePage->name();

        // A is always the master language; each letter from B to Z is added once when any prompt,
        // item or description file carries it.
        m_languages = {QLatin1Char('A')};
        for (char16_t l = u'B'; l <= u'Z'; ++l) {
            const QChar letter(l);
            for (FileKind kind : {FileKind::Prompts, FileKind::Items, FileKind::Descriptions})
                if (m_image.files.contains(FileId{kind, letter}.name())) {
                    m_languages.append(letter);
                    break;
                }
        }
        m_out.languages = m_languages;
        for (const FileId& file : catalogueFiles(m_languages)) {
            // m_byFile stores pointers into m_data's entries, so that data() can find a file by an
            // int key without building its name.
            FileData& d = m_data[file.name()];
            m_byFile.insert(fileKey(file), &d);
            d.length = file.recordLength();
            const auto it = m_image.files.constFind(file.name());
            if (it == m_image.files.cend()) {
                // A missing master or shared file stops the run; a missing translation is left
                // with present false and no records.
                if (!file.isTranslation()) {
                    fail(QStringLiteral("the data folder holds no %1").arg(file.name()));
                    return std::nullopt;
                }
                continue;
            }
            d.present = true;
            d.bytes = *it;
            d.whole = int(d.bytes.size() / d.length);
            d.tail = d.bytes.mid(qsizetype(d.whole) * d.length);
        }

        // The steps depend on this order: choiceOf needs m_lists complete, extractLeftovers needs
        // the used sets, and settle needs the whole source.
        detectStyles();
        readHeaders();
        extractQuestions();
        extractLeftovers();
        if (!settle())
            return std::nullopt;
        return m_out;
    }

private:
    // Every problem raised here carries 0 as its first field.
    void fail(const QString& message) { m_problems.append({0, message}); }

    // The kind goes above bit 16 and the letter's UTF-16 unit below it, so each kind and letter
    // pair gets its own key.
    static int fileKey(const FileId& file) { return int(file.kind) << 16 | file.letter.unicode(); }
    // The records of a file, found without making its name: every record
    // read asks.
    const FileData& data(const FileId& file) const
    {
        // A file that has no entry resolves to this empty FileData, whose count is 0 and whose
        // records are all empty.
        static const FileData none;
        return *m_byFile.value(fileKey(file), &none);
    }
    const FileData& data(FileKind kind, QChar letter = QChar()) const
    {
        return data(fileOfKind(kind, letter));
    }

    QString text(QByteArrayView bytes) const { return withoutPadding(m_codePage->decode(bytes)); }
    QString rawText(const QByteArray& record) const
    {
        // A record ending in LineEnd is decoded without those EndWidth bytes.
        if (record.endsWith(LineEnd))
            return m_codePage->decode(QByteArrayView(record).first(record.size() - EndWidth));
        return m_codePage->decode(record);
    }

    // How the numbers of each file are padded, by what most of its fields hold.
    void detectStyles()
    {
        // Only files that show some evidence get an entry here; the rest fall back to the
        // catalogue-wide style below.
        QMap<QString, Padding> paddings;
        QMap<QString, Numbering> numberings;
        for (const FileId& file : catalogueFiles(m_languages)) {
            const FileData& d = data(file);
            std::array<std::pair<Numbering, int>, 3> numbers{
                {{Numbering::Blanks, 0}, {Numbering::Zeros, 0}, {Numbering::Empty, 0}}};
            std::array<std::pair<Padding, int>, 2> padding{{{Padding::Blanks, 0}, {Padding::Zeros, 0}}};
            // A field counts as zero-padded or blank-padded only when it is NumberWidth bytes long
            // and starts with 0 or with a blank; other fields count for neither.
            auto countPadding = [&](QByteArrayView f) {
                if (f.size() == NumberWidth && f[0] == '0')
                    ++padding[1].second;
                else if (f.size() == NumberWidth && f[0] == ' ')
                    ++padding[0].second;
            };
            QList<std::size_t> numericFields;
            if (file.kind == FileKind::Questions)
                numericFields = {offsetof(QuestionRecord, promptNumber),
                                 offsetof(QuestionRecord, headRecord)};
            else if (file.kind == FileKind::Choices)
                numericFields = {offsetof(ChoiceRecord, itemRecord), offsetof(ChoiceRecord, nextChoice),
                                 offsetof(ChoiceRecord, nextQuestion), offsetof(ChoiceRecord, description)};
            else if (file.kind == FileKind::Links)
                numericFields = {offsetof(LinkRecord, nextLine)};
            // The buffer is emptied and refilled for each style, so its storage is reused across
            // all records.
            QByteArray expected; // one record number of each style, in one buffer
            for (int n = 1; n <= d.count(); ++n) {
                const QByteArray record = d.record(n);
                const QByteArrayView lead =
                    QByteArrayView(record).first(std::min(record.size(), qsizetype(NumberWidth)));
                // Record 1 is the header, so numbering and numeric fields are counted from record
                // 2 on.
                if (n >= 2) {
                    for (auto& [style, count] : numbers) {
                        expected.resize(0);
                        appendRecordNumber(expected, n, style);
                        if (lead == expected)
                            ++count;
                    }
                    for (std::size_t at : numericFields)
                        countPadding(QByteArrayView(record).sliced(qsizetype(at), NumberWidth));
                }
            }
            // The header count field of each master language file also votes on that file's
            // padding.
            if (file.isLanguageFile() && !file.isTranslation() && d.count() >= 1)
                countPadding(headerValues(file.kind, d.record(1).mid(NumberWidth)).count);
            if (padding[0].second != 0 || padding[1].second != 0)
                paddings.insert(file.name(), majority(padding));
            if (numbers[0].second != 0 || numbers[1].second != 0 || numbers[2].second != 0)
                numberings.insert(file.name(), majority(numbers));
        }
        const QString choices = fileOfKind(FileKind::Choices).name();
        // The Choices file sets the catalogue-wide padding, Blanks when it shows no evidence;
        // m_out.numbering is set only when the choices' numbering differs from what that padding
        // implies.
        m_out.padding = paddings.value(choices, Padding::Blanks);
        const Numbering catalogueNumbering = numberings.value(choices, numberingOf(m_out.padding));
        if (catalogueNumbering != numberingOf(m_out.padding))
            m_out.numbering = catalogueNumbering;
        // A file gets an entry only where its own style differs from the catalogue's, which keeps
        // the source short.
        for (const FileId& file : catalogueFiles(m_languages)) {
            const Padding padding = paddings.value(file.name(), m_out.padding);
            if (padding != m_out.padding)
                m_out.files[file.name()].padding = padding;
            const Numbering usual = m_out.numbering.value_or(numberingOf(padding));
            const Numbering numbering = numberings.value(file.name(), usual);
            if (numbering != usual)
                m_out.files[file.name()].numbering = numbering;
        }
    }

    // The switches of the master headers and counts that differ from the file lengths.
    void readHeaders()
    {
        const FileData& prompts = data(FileKind::Prompts);
        if (prompts.count() >= 1) {
            // The working language is the first character of the decoded field.
            const HeaderValues v = headerValues(FileKind::Prompts, prompts.record(1).mid(NumberWidth));
            m_out.workingLanguage = m_codePage->decode(v.workingLanguage).at(0);
            m_out.version = m_codePage->decode(v.version);
            m_out.updateMarker = m_codePage->decode(v.updateMarker);
        }
        const FileData& items = data(FileKind::Items);
        if (items.count() >= 1)
            m_out.listSwitch =
                text(headerValues(FileKind::Items, items.record(1).mid(NumberWidth)).listSwitch);
        for (const FileId& file : catalogueFiles(m_languages)) {
            const FileData& d = data(file);
            if (file.isTranslation() || d.count() < 1)
                continue;
            // A header count equal to the number of whole records is left out, since the build can
            // derive it.
            const int count = fieldNumber(headerValues(file.kind, d.record(1).mid(NumberWidth)).count);
            if (count != d.count())
                m_out.files[file.name()].count = count;
        }
    }

    static int textWidth(FileKind kind)
    {
        // Any kind other than Prompts or Items gets the description text width.
        return int(kind == FileKind::Prompts ? decltype(PromptRecord::text)::width
                   : kind == FileKind::Items ? decltype(ItemRecord::text)::width
                                             : decltype(DescriptionRecord::text)::width);
    }

    // The text field of a record of a language file in every language.
    Texts textsOf(FileKind kind, int record) const
    {
        const int at = NumberWidth;
        const int width = textWidth(kind);
        Texts t;
        // Each text field starts just after the record number.
        t.master = text(data(kind).record(record).mid(at, width));
        for (QChar letter : m_languages.mid(1)) {
            const FileData& d = data(kind, letter);
            // A translation shorter than the master has no text for this record; a translation
            // equal to the master is left out too.
            if (record > d.count())
                continue;
            const QString own = text(d.record(record).mid(at, width));
            if (own != t.master)
                t.translations.insert(letter, own);
        }
        return t;
    }

    // The price text of a stored list price, or nothing when it would not be
    // written back the same way.
    static std::optional<QString> priceOf(const QString& stored)
    {
        if (stored == QLatin1String(NoStock))
            return stored;
        // A price is kept only if it survives the round trip: priceFromSource must accept the
        // converted text unchanged and FN_LISTL must turn it back into exactly the stored field.
        // Anything else gives nullopt.
        const QString price = FN_LIST_value(stored, true);
        QString ignored;
        const auto valid = priceFromSource(price, &ignored);
        if (!valid || *valid != price || FN_LISTL(price, true) != stored)
            return std::nullopt;
        return price;
    }

    ItemSpec itemOf(int record) const
    {
        ItemSpec item;
        item.record = record;
        item.given = true;
        item.text = textsOf(FileKind::Items, record);
        auto priceIn = [&](QChar letter) {
            const auto r = recordFromBytes<ItemRecord>(data(FileKind::Items, letter).record(record));
            return priceOf(m_codePage->decode(r.price.view()));
        };
        // A master price that fails the round trip becomes NoStock; the byte difference this makes
        // in the rebuilt record is then met in settle, which keeps that record raw.
        item.price.master = priceIn(QLatin1Char('A')).value_or(QString::fromLatin1(NoStock));
        for (QChar letter : m_languages.mid(1)) {
            if (record > data(FileKind::Items, letter).count())
                continue;
            const auto own = priceIn(letter);
            if (own && *own != item.price.master)
                item.price.translations.insert(letter, *own);
        }
        return item;
    }

    // The chain of description lines from record first, when every link stays
    // inside both files and the chain ends.
    std::optional<DescriptionSpec> chainFrom(int first)
    {
        const FileData& links = data(FileKind::Links);
        // Links and descriptions are read at the same record numbers, so a link is valid only up
        // to the shorter of the two files.
        const int limit = std::min(links.count(), data(FileKind::Descriptions).count());
        QList<int> records;
        QSet<int> seen;
        for (int r = first; r != 0;
             r = fieldNumber(recordFromBytes<LinkRecord>(links.record(r)).nextLine.view())) {
            // Record 1 is the header, and a number seen before means a loop, so either case
            // rejects the whole chain.
            if (r < 2 || r > limit || seen.contains(r))
                return std::nullopt;
            seen.insert(r);
            records.append(r);
        }
        DescriptionSpec d;
        d.given = true;
        bool consecutive = true;
        for (qsizetype k = 1; k < records.size(); ++k)
            consecutive = consecutive && records[k] == records[k - 1] + 1;
        // A run of consecutive records, e.g. 5→6→7→0, is stored as {5} alone; a chain such as
        // 5→9→0 keeps {5, 9}.
        d.records = consecutive ? QList<int>{first} : records;
        for (int r : records)
            d.lines.append(textsOf(FileKind::Descriptions, r));
        // Lines are marked used only when the chain is valid, so a broken chain's lines can still
        // turn up as leftovers.
        m_usedDescriptions.unite(seen);
        return d;
    }

    ChoiceFields choiceOf(int record, bool heading)
    {
        const ChoiceRecord r = recordFromBytes<ChoiceRecord>(data(FileKind::Choices).record(record));
        ChoiceFields c;
        c.record = record;
        c.part = text(r.partCode.view());
        bool valid = true;
        const int item = fieldNumber(r.itemRecord.view());
        // Only a heading may name item 0; any other choice must name an item from 2 up to the
        // Items file's count.
        if (item >= 2 && item <= data(FileKind::Items).count()) {
            c.item = itemOf(item);
            m_usedItems.insert(item);
        } else if (item != 0 || !heading) {
            valid = false;
        }
        c.flag = m_codePage->decode(r.priceFlag.view());
        c.add = m_codePage->decode(r.autoAdd.view());
        c.picture = m_codePage->decode(r.picture.view());
        const int next = fieldNumber(r.nextQuestion.view());
        c.next = next;
        // The next question must be 0, a terminal code or a question whose list was found in the
        // first pass of extractQuestions.
        if (next != 0 && !isTerminalCode(next) && !m_lists.contains(next))
            valid = false;
        const int description = fieldNumber(r.description.view());
        if (description != 0) {
            c.description = chainFrom(description);
            valid = valid && c.description.has_value();
        }
        // The fields are still returned when the record is kept raw, and the item they name stays
        // marked as used.
        if (!valid) // kept as it stands: its links lead nowhere the source could name
            m_out.files[fileOfKind(FileKind::Choices).name()].raw.insert(
                record, rawText(data(FileKind::Choices).record(record)));
        return c;
    }

    void extractQuestions()
    {
        const FileData& questions = data(FileKind::Questions);
        const FileData& choices = data(FileKind::Choices);
        const int promptCount = data(FileKind::Prompts).count();
        auto nextChoice = [&](int record) {
            return fieldNumber(recordFromBytes<ChoiceRecord>(choices.record(record)).nextChoice.view());
        };
        QMap<int, int> promptOf;
        for (int q = StartQuestion; q <= std::min(questions.count(), HighestQuestion); ++q) {
            const QuestionRecord r = recordFromBytes<QuestionRecord>(questions.record(q));
            const int prompt = fieldNumber(r.promptNumber.view());
            const int head = fieldNumber(r.headRecord.view());
            // A question whose prompt or head record lies outside its file is skipped and gets no
            // spec.
            if (prompt < 2 || prompt > promptCount || head < 2 || head > choices.count())
                continue;
            QList<int> list{head};
            QSet<int> seen{head};
            bool ends = true;
            for (int c = nextChoice(head); c != 0; c = nextChoice(c)) {
                // The head is already in the list and the length check runs before each append, so
                // a list holds at most MaxChoices choices after its head.
                if (c < 2 || c > choices.count() || seen.contains(c) || list.size() > MaxChoices) {
                    ends = false;
                    break;
                }
                seen.insert(c);
                list.append(c);
            }
            // A chain that leaves the file, repeats a record or runs too long drops the whole
            // question, leaving its bytes for settle to match.
            if (ends) {
                m_lists.insert(q, list);
                promptOf.insert(q, prompt);
            }
        }
        // This second pass starts only after every list is known, so choiceOf can accept a link to
        // a later question as well as an earlier one.
        for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
            QuestionSpec q;
            q.number = it.key();
            q.prompt = promptOf.value(q.number);
            q.text = textsOf(FileKind::Prompts, q.prompt);
            m_usedPrompts.insert(q.prompt);
            q.heading = choiceOf(it->first(), true);
            for (qsizetype i = 1; i < it->size(); ++i)
                q.choices.append(choiceOf(it->at(i), false));
            shareNext(q);
            m_out.questions.append(q);
        }
    }

    // The next question most choices lead to becomes the question's, so that a
    // list whose choices all lead on to one question says so once.
    static void shareNext(QuestionSpec& q)
    {
        // The heading's next is not counted, only the choices'.
        QHash<int, int> uses;
        for (const ChoiceFields& c : q.choices)
            if (*c.next != 0)
                ++uses[*c.next];
        int shared = 0;
        // Starting at 1 means a target must be used by at least two choices to be shared; on a
        // tie, the first choice to reach the count wins.
        int most = 1;
        for (const ChoiceFields& c : q.choices)
            if (*c.next != 0 && uses.value(*c.next) > most) {
                shared = *c.next;
                most = uses.value(shared);
            }
        if (shared != 0)
            q.next = shared;
        // For nexts {12,12,0,15}, 12 becomes the question's and the two choices with 12 lose their
        // own. For {12,15,0} nothing is shared, shared stays 0, and the choice with 0 loses its
        // next.
        for (ChoiceFields& c : q.choices)
            if (*c.next == shared)
                c.next.reset();
    }

    // True when a record of a language file holds a blank text in every
    // language and, for an item, no price: textsOf and itemOf would find
    // nothing in it. Catalogues leave many such records between those in use,
    // and they are passed over without decoding them.
    bool holdsNothing(FileKind kind, int record) const
    {
        for (QChar letter : m_languages) {
            const FileData& d = data(kind, letter);
            if (record > d.count())
                continue; // a translation shorter than the master
            const QByteArray bytes = d.record(record);
            // The text field is checked byte by byte as stored, without decoding it.
            const QByteArrayView text = QByteArrayView(bytes).sliced(NumberWidth, textWidth(kind));
            if (std::any_of(text.begin(), text.end(), [](char c) { return c != ' '; }))
                return false;
            if (kind == FileKind::Items &&
                recordFromBytes<ItemRecord>(bytes).price.view() != QByteArrayView(NoStock))
                return false;
        }
        return true;
    }

    // Prompts, items and description lines that no question names.
    void extractLeftovers()
    {
        auto texts = [this](FileKind kind, const QSet<int>& used, QMap<int, TextRecordSpec>& into) {
            // Record 1 is the header, so leftovers are sought from record 2 on.
            for (int r = 2; r <= data(kind).count(); ++r) {
                if (used.contains(r) || holdsNothing(kind, r))
                    continue;
                const Texts t = textsOf(kind, r);
                // A record is kept when the master or any translation has text.
                if (!t.master.isEmpty() || !t.translations.isEmpty())
                    into.insert(r, {t, 0});
            }
        };
        texts(FileKind::Prompts, m_usedPrompts, m_out.prompts);
        texts(FileKind::Descriptions, m_usedDescriptions, m_out.descriptions);
        for (int i = 2; i <= data(FileKind::Items).count(); ++i) {
            if (m_usedItems.contains(i) || holdsNothing(FileKind::Items, i))
                continue;
            const ItemSpec item = itemOf(i);
            // An item is kept for its text or for any price other than NoStock, in the master or
            // in a translation.
            if (!item.text.master.isEmpty() || !item.text.translations.isEmpty() ||
                item.price.master != QLatin1String(NoStock) || !item.price.translations.isEmpty())
                m_out.items.insert(i, item);
        }
    }

    // Builds the source, compares every file with what the folder holds and says
    // what differs: file lengths first, then header texts, then raw records.
    bool settle()
    {
        QSet<QString> headerTried;
        // The files of the last round, when it changed nothing in the source.
        std::optional<CatalogueImage> settled;
        // At most four rounds; a round that changes nothing ends the loop early.
        for (int round = 0; round < 4; ++round) {
            QList<Problem> problems;
            auto built = compileCatalogue(m_out, problems);
            if (!built) {
                for (const Problem& p : problems)
                    fail(QStringLiteral("the dump cannot be built again: %1").arg(p.message));
                return false;
            }
            bool changed = false;
            for (const FileId& file : catalogueFiles(m_languages)) {
                const FileData& want = data(file);
                FileSpec& fileSpec = m_out.files[file.name()];
                if (!want.present) {
                    // A missing file is marked missing once; after that it no longer counts as a
                    // change.
                    changed = changed || !fileSpec.missing;
                    fileSpec.missing = true;
                    continue;
                }
                const QByteArray got = built->files.value(file.name());
                if (got == m_image.files.value(file.name()))
                    continue;
                const int length = want.length;
                // When the record count differs, only records is set this round; the tail and the
                // records are compared in a later round, once the counts match.
                if (got.size() / length != want.count()) {
                    fileSpec.records = want.count();
                    changed = true;
                    continue;
                }
                if (got.mid(want.count() * length) != want.tail) {
                    fileSpec.tail = m_codePage->decode(want.tail);
                    changed = true;
                }
                for (int n = 1; n <= want.count(); ++n) {
                    const QByteArray record = want.record(n);
                    if (got.mid((n - 1) * length, length) == record)
                        continue;
                    // The first differing header record of a file is tried as header text once; if
                    // it still differs in a later round, it is kept raw like any other record.
                    if (n == 1 && !headerTried.contains(file.name())) {
                        headerTried.insert(file.name());
                        fileSpec.header =
                            m_codePage->decode(QByteArrayView(record).sliced(NumberWidth, length - 7));
                    } else {
                        fileSpec.raw.insert(n, rawText(record));
                    }
                    changed = true;
                }
            }
            if (!changed) {
                settled = std::move(built);
                break;
            }
        }
        // Files that need nothing beyond their records say nothing.
        for (auto it = m_out.files.begin(); it != m_out.files.end();) {
            const FileSpec& s = it.value();
            if (!s.records && !s.count && !s.header && !s.padding && !s.numbering && s.tail.isEmpty() &&
                s.raw.isEmpty() && !s.missing)
                it = m_out.files.erase(it);
            else
                ++it;
        }
        // A file whose entry says nothing builds the same with it or without it,
        // so a round that changed nothing built what the source builds now.
        QList<Problem> problems;
        const auto built = settled ? std::move(settled) : compileCatalogue(m_out, problems);
        // Any file that still differs fails the whole run, and every such file is named in the
        // problem.
        if (!built || built->files != m_image.files) {
            QStringList differing;
            for (auto it = m_image.files.cbegin(); it != m_image.files.cend(); ++it)
                if (!built || built->files.value(it.key()) != it.value())
                    differing.append(it.key());
            fail(QStringLiteral("the catalogue cannot be written as a source that gives back every byte (%1)")
                     .arg(differing.join(QStringLiteral(", "))));
            return false;
        }
        return true;
    }

    const CatalogueImage& m_image;
    QList<Problem>& m_problems;
    std::optional<CodePage> m_codePage;
    QList<QChar> m_languages;
    QMap<QString, FileData> m_data;
    QHash<int, const FileData*> m_byFile; // by fileKey(), into m_data
    CatalogueSource m_out;
    // Holds only questions whose chain ended cleanly, keyed by question number.
    QMap<int, QList<int>> m_lists; // question → head record and choices
    QSet<int> m_usedPrompts, m_usedItems, m_usedDescriptions;
};

} // namespace

std::optional<CatalogueSource> decompileCatalogue(const CatalogueImage& image, const QString& codePage,
                                                  QList<Problem>& problems)
{
    return Decompiler(image, problems).run(codePage);
}

} // namespace vantora::sgdecat
