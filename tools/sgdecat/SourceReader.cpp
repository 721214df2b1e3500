/*
 * Reads a YAML catalogue source into a CatalogueSource and records each fault it finds as a
 * Problem with its source line, reading on past faults so that one run reports as many as it can.
 * run parses the text, expands merge keys with each map and list visited once, and hands the root
 * to readRoot, which reads the sections in a fixed order. The catalogue section comes first
 * because its code page and language list decide how every later text and language key is checked.
 * The section readers check keys, ranges, duplicates and field widths in bytes of the code page,
 * and they skip faulty entries. Reader keeps the caller's problem list by reference, the current
 * code page and the source being filled; any problem added during a run makes the result empty.
 */
#include "tools/sgdecat/SourceReader.h"

#include "catalogue/CodePage.h"
#include "catalogue/PriceCoding.h"
#include "catalogue/Records.h"
#include "tools/sgdecat/RecordFormat.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <yaml-cpp/yaml.h>

#include <exception>

namespace vantora::sgdecat {

namespace {

int lineOf(const YAML::Node& node)
{
    const YAML::Mark mark = node.Mark();
    // yaml-cpp counts lines from zero, so one is added; a node without a mark gives 0, which
    // Problem takes as no line.
    return mark.is_null() ? 0 : mark.line + 1;
}

// Every map and list of a source once. A part an anchor names is one node
// wherever its aliases stand: walked again for every alias, a part used in
// many places (or one that holds itself through an alias) would cost time
// without end.
class SeenNodes
{
public:
    // True the first time a node is asked for.
    bool first(const YAML::Node& node)
    {
        // The text position only narrows the search; is() compares node identity, so two different
        // nodes at the same position are each counted once.
        QList<YAML::Node>& here = m_byPosition[node.Mark().pos];
        for (const YAML::Node& seen : here)
            if (seen.is(node))
                return false;
        here.append(node);
        return true;
    }

private:
    QHash<int, QList<YAML::Node>> m_byPosition; // by where they stand in the text
};

// YAML merge keys: a map with "<<: *name" (or a list of such) takes every key of
// the named maps that it does not give itself. The keys keep the lines where
// they are written.
void resolveMerges(YAML::Node node, SeenNodes& seen, int depth = 0)
{
    // Depth is capped at 200 levels; scalars have nothing to merge. Because an aliased map is one
    // shared node, expanding it the first time it is met is enough for every place that uses it.
    if (depth > 200 || !(node.IsMap() || node.IsSequence()) || !seen.first(node))
        return;
    if (node.IsMap()) {
        YAML::Node merge;
        // If "<<" appears more than once, the last one is used.
        for (const auto& pair : node)
            if (pair.first.IsScalar() && pair.first.Scalar() == "<<")
                merge = pair.second;
        if (merge) {
            // The merge key is removed before the given keys are collected, so "<<" is not counted
            // as given.
            node.remove("<<");
            // Looking a key up in a map that can change would leave an empty entry
            // behind, so the keys given are collected first.
            QSet<std::string> given;
            for (const auto& pair : node)
                given.insert(pair.first.Scalar());
            QList<YAML::Node> sources;
            if (merge.IsMap())
                sources.append(merge);
            else if (merge.IsSequence())
                for (const auto& s : merge)
                    if (s.IsMap())
                        sources.append(s);
            // Sources are taken in list order, and each key taken is added to given: with "<<:
            // [*a, *b]" and both maps holding x, x comes from a, and the map's own keys win over
            // both.
            for (const YAML::Node& s : sources) {
                resolveMerges(s, seen, depth + 1); // a merged map may merge in turn
                for (const auto& pair : s)
                    if (!given.contains(pair.first.Scalar())) {
                        given.insert(pair.first.Scalar());
                        // force_insert adds the pair without a lookup, and the key node keeps its
                        // mark, so problems name the line where the key is written.
                        node.force_insert(pair.first, pair.second);
                    }
            }
        }
        // Values are walked after merging, so maps brought in by the merge are visited too, unless
        // they were already seen.
        for (const auto& pair : node)
            resolveMerges(pair.second, seen, depth + 1);
    } else {
        for (const auto& element : node)
            resolveMerges(element, seen, depth + 1);
    }
}

class Reader
{
public:
    // Windows-1252 matches the default codePage of CatalogueSource until readCatalogue names
    // another.
    explicit Reader(QList<Problem>& problems) : m_problems(problems), m_codePage(CodePage::windows1252()) {}

    std::optional<CatalogueSource> run(const QByteArray& text)
    {
        // Only problems added during this run decide the result; the list may already hold earlier
        // ones.
        const qsizetype before = m_problems.size();
        YAML::Node root;
        try {
            root = YAML::Load(text.toStdString());
        } catch (const YAML::Exception& e) {
            // A parse error stops at once with the one problem yaml-cpp reports.
            m_problems.append(
                {e.mark.is_null() ? 0 : e.mark.line + 1,
                 QStringLiteral("this is not valid YAML: %1").arg(QString::fromStdString(e.msg))});
            return std::nullopt;
        }
        // Any exception thrown while the tree is walked becomes a single problem without a line.
        try {
            SeenNodes seen;
            resolveMerges(root, seen);
            readRoot(root);
        } catch (const std::exception& e) {
            m_problems.append(
                {0, QStringLiteral("the source cannot be read: %1").arg(QString::fromUtf8(e.what()))});
        }
        // Any new problem empties the result, even though m_source may be partly filled.
        if (m_problems.size() != before)
            return std::nullopt;
        return m_source;
    }

private:
    // A part used in several places through an anchor is reported once.
    void fail(const YAML::Node& at, const QString& message)
    {
        const int line = lineOf(at);
        // An anchored part walked from several places gives the same line and message each time;
        // this linear scan keeps only one.
        for (const Problem& p : m_problems)
            if (p.line == line && p.message == message)
                return;
        m_problems.append({line, message});
    }

    // Checks that a map has only the keys allowed, each once.
    bool checkKeys(const YAML::Node& map, const QStringList& allowed, const QString& what)
    {
        // A value that is not a map is refused with the keys allowed listed in the message.
        if (!map.IsMap()) {
            fail(map, QStringLiteral("%1 must be a map of the keys %2")
                          .arg(what, allowed.join(QStringLiteral(", "))));
            return false;
        }
        QMap<QString, int> seen;
        bool fine = true;
        for (const auto& pair : map) {
            const QString key = QString::fromStdString(pair.first.Scalar());
            if (seen.contains(key)) {
                // A duplicate key is reported with the lines of both copies; reading goes on so
                // that every fault in the map is reported.
                fail(pair.first, QStringLiteral("the key \"%1\" is given twice in %2 (lines %3 and %4)")
                                     .arg(key, what)
                                     .arg(seen.value(key))
                                     .arg(lineOf(pair.first)));
                fine = false;
            }
            seen.insert(key, lineOf(pair.first));
            // An empty allowed list accepts any key and only checks for duplicates; section maps
            // keyed by record number or language use this.
            if (!allowed.isEmpty() && !allowed.contains(key)) {
                fail(pair.first, QStringLiteral("unknown key \"%1\" in %2 (known keys: %3)")
                                     .arg(key, what, allowed.join(QStringLiteral(", "))));
                fine = false;
            }
        }
        return fine;
    }

    std::optional<QString> scalar(const YAML::Node& node, const QString& what)
    {
        // An empty value ("key:" with nothing after it) reads as an empty text.
        if (node.IsNull())
            return QString();
        if (!node.IsScalar()) {
            fail(node,
                 QStringLiteral("%1 must be a single value, not a list or a map (a text that holds \": \" "
                                "goes in quotes)")
                     .arg(what));
            return std::nullopt;
        }
        return QString::fromStdString(node.Scalar());
    }

    std::optional<int> integer(const YAML::Node& node, const QString& what, int lowest, int highest)
    {
        const auto text = scalar(node, what);
        if (!text)
            return std::nullopt;
        const QString t = text->trimmed();
        // Only ASCII digits, at most nine of them, so toInt cannot overflow and a sign is refused
        // as not a whole number; "007" reads as 7.
        bool digits = !t.isEmpty() && t.size() <= 9;
        for (QChar c : t)
            digits = digits && c.isDigit() && c.unicode() < 128;
        if (!digits) {
            fail(node, QStringLiteral("%1: \"%2\" is not a whole number").arg(what, *text));
            return std::nullopt;
        }
        const int value = t.toInt();
        // Both bounds are inclusive.
        if (value < lowest || value > highest) {
            fail(
                node,
                QStringLiteral("%1: %2 lies outside %3 to %4").arg(what).arg(value).arg(lowest).arg(highest));
            return std::nullopt;
        }
        return value;
    }

    // A text that must fit a field of width bytes in the code page.
    bool fits(const YAML::Node& node, const QString& text, int width, const QString& what)
    {
        const QByteArray bytes = m_codePage.encodeExact(text);
        const QString back = m_codePage.decode(bytes);
        // When the encoded text does not decode back to itself, each character, with a surrogate
        // pair taken as one, is tried alone to name the first that the code page cannot hold.
        if (back != text) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QString one = text.mid(i, text[i].isHighSurrogate() ? 2 : 1);
                if (m_codePage.decode(m_codePage.encodeExact(one)) != one) {
                    fail(node, QStringLiteral("the %1 holds \"%2\", which code page %3 cannot hold")
                                   .arg(what, one, m_codePage.name()));
                    return false;
                }
            }
        }
        // The width counts encoded bytes, not characters; -1 means no limit, as for tails and raw
        // records.
        if (width >= 0 && bytes.size() > width) {
            fail(node, QStringLiteral("the %1 is %2 characters long; its field holds %3: \"%4\"")
                           .arg(what)
                           .arg(bytes.size())
                           .arg(width)
                           .arg(text));
            return false;
        }
        return true;
    }

    std::optional<QString> fittingText(const YAML::Node& node, int width, const QString& what)
    {
        const auto text = scalar(node, what);
        if (!text || !fits(node, *text, width, what))
            return std::nullopt;
        return text;
    }

    std::optional<QChar> languageKey(const YAML::Node& key)
    {
        const QString k = QString::fromStdString(key.Scalar());
        // Only one-letter keys listed in the catalogue's languages are accepted, which is why the
        // catalogue section must be read first.
        if (k.size() == 1 && m_source.languages.contains(k[0]))
            return k[0];
        QStringList known;
        for (QChar l : m_source.languages)
            known.append(QString(l));
        fail(key, QStringLiteral("\"%1\" is not a language of this catalogue (catalogue: languages: %2)")
                      .arg(k, known.join(QStringLiteral(", "))));
        return std::nullopt;
    }

    // One text for every language, or a map of language letters to texts. Each
    // value goes through check, which gives the value to keep.
    template <class Check>
    std::optional<Texts> perLanguage(const YAML::Node& node, const QString& what, Check check)
    {
        Texts texts;
        // A single value becomes the master text only; the translations are left out, so Texts::in
        // gives the master for every language. A list also ends up here and is refused by check.
        if (!node.IsMap()) {
            const auto value = check(node);
            if (!value)
                return std::nullopt;
            texts.master = *value;
            return texts;
        }
        // Duplicate letters are caught by checkKeys; a map without A leaves master as an empty
        // text.
        if (!checkKeys(node, {}, what))
            return std::nullopt;
        bool fine = true;
        for (const auto& pair : node) {
            const auto letter = languageKey(pair.first);
            const auto value = check(pair.second);
            // A fault at one letter does not stop the loop, so faults at later letters are
            // reported too.
            if (!letter || !value) {
                fine = false;
                continue;
            }
            if (*letter == QLatin1Char('A'))
                texts.master = *value;
            else
                texts.translations.insert(*letter, *value);
        }
        if (!fine)
            return std::nullopt;
        return texts;
    }

    std::optional<Texts> texts(const YAML::Node& node, int width, const QString& what)
    {
        // The same width and label apply to every language's text.
        return perLanguage(node, what, [&](const YAML::Node& n) { return fittingText(n, width, what); });
    }

    std::optional<Texts> prices(const YAML::Node& node)
    {
        const QString what = QStringLiteral("price");
        // Without a price node, the price is NO STOCK in every language.
        Texts t = Texts{QString::fromLatin1(NoStock), {}};
        if (!node)
            return t;
        return perLanguage(node, what, [&](const YAML::Node& n) -> std::optional<QString> {
            const auto text = scalar(n, what);
            if (!text)
                return std::nullopt;
            QString error;
            // Each language's price is put in its 8-character form here, and any error is reported
            // at that value's line.
            const auto price = priceFromSource(*text, &error);
            if (!price)
                fail(n, error);
            return price;
        });
    }

    std::optional<QList<Texts>> descriptionLines(const YAML::Node& node)
    {
        const QString what = QStringLiteral("description line");
        QList<Texts> lines;
        // An empty value means no lines.
        if (node.IsNull())
            return lines;
        if (node.IsSequence()) {
            bool fine = true;
            for (const auto& element : node) {
                const auto line = texts(element, 80, what);
                fine = fine && line.has_value();
                // A faulty line keeps its place as an empty Texts, though the whole result is then
                // dropped.
                lines.append(line.value_or(Texts{}));
            }
            if (!fine)
                return std::nullopt;
            return lines;
        }
        if (!node.IsMap()) {
            fail(node,
                 QStringLiteral("a description is a list of lines, or a map of language letters to lists "
                                "of lines"));
            return std::nullopt;
        }
        if (!checkKeys(node, {}, QStringLiteral("the description")))
            return std::nullopt;
        bool fine = true;
        for (const auto& pair : node) {
            const auto letter = languageKey(pair.first);
            if (!letter) {
                fine = false;
                continue;
            }
            if (!pair.second.IsSequence()) {
                fail(pair.second, QStringLiteral("the %1 description must be a list of lines").arg(*letter));
                fine = false;
                continue;
            }
            qsizetype k = 0;
            for (const auto& element : pair.second) {
                const auto text = fittingText(element, 80, what);
                if (!text) {
                    fine = false;
                    // k still advances past a faulty element so that later lines keep their
                    // positions.
                    ++k;
                    continue;
                }
                // A letter with more lines than the others adds lines whose master stays empty.
                while (lines.size() <= k)
                    lines.append(Texts{});
                if (*letter == QLatin1Char('A'))
                    lines[k].master = *text;
                else
                    lines[k].translations.insert(*letter, *text);
                ++k;
            }
        }
        if (!fine)
            return std::nullopt;
        return lines;
    }

    std::optional<QString> oneOf(const YAML::Node& node, const QString& what, const QStringList& values)
    {
        const auto text = scalar(node, what);
        if (!text)
            return std::nullopt;
        // The value is matched trimmed and in small letters, and returned that way, so "Zeros" and
        // " zeros" read as "zeros".
        if (!values.contains(text->trimmed().toLower())) {
            fail(node, QStringLiteral("%1 is one of %2, not \"%3\"")
                           .arg(what, values.join(QStringLiteral(", ")), *text));
            return std::nullopt;
        }
        return text->trimmed().toLower();
    }

    std::optional<Padding> padding(const YAML::Node& node)
    {
        const auto v =
            oneOf(node, QStringLiteral("padding"), {QStringLiteral("blanks"), QStringLiteral("zeros")});
        if (!v)
            return std::nullopt;
        return *v == QLatin1String("zeros") ? Padding::Zeros : Padding::Blanks;
    }

    std::optional<Numbering> numbering(const YAML::Node& node)
    {
        const auto v = oneOf(node, QStringLiteral("record-numbers"),
                             {QStringLiteral("blanks"), QStringLiteral("zeros"), QStringLiteral("empty")});
        if (!v)
            return std::nullopt;
        if (*v == QLatin1String("zeros"))
            return Numbering::Zeros;
        return *v == QLatin1String("empty") ? Numbering::Empty : Numbering::Blanks;
    }

    void readRoot(const YAML::Node& root)
    {
        if (!root.IsMap()) {
            fail(root,
                 QStringLiteral("a catalogue source is a map with the sections catalogue, files, prompts, "
                                "questions, items and descriptions"));
            return;
        }
        // "shared" holds parts that the sections refer to by YAML anchors; it is
        // not read for itself.
        if (!checkKeys(root,
                       {QStringLiteral("catalogue"), QStringLiteral("files"), QStringLiteral("prompts"),
                        QStringLiteral("questions"), QStringLiteral("items"), QStringLiteral("descriptions"),
                        QStringLiteral("sheets"), QStringLiteral("shared")},
                       QStringLiteral("the source")))
            return;
        // The code page and the languages come first: every text depends on them.
        if (const YAML::Node c = root["catalogue"])
            readCatalogue(c);
        // Files come after the catalogue because a language file's letter must be among the
        // languages already read.
        if (const YAML::Node f = root["files"])
            readFiles(f);
        if (const YAML::Node p = root["prompts"])
            readTextRecords(p, m_source.prompts, 45, QStringLiteral("prompt"));
        if (const YAML::Node q = root["questions"])
            readQuestions(q);
        if (const YAML::Node i = root["items"])
            readItems(i);
        if (const YAML::Node d = root["descriptions"])
            readTextRecords(d, m_source.descriptions, 80, QStringLiteral("description line"));
        if (const YAML::Node s = root["sheets"])
            readSheets(s);
    }

    // sheets: picture number -> a list of pages, each {heading: text, lines: [text, ...]}.
    void readSheets(const YAML::Node& node)
    {
        // Keys are picture numbers, so any key is allowed and only duplicates are refused.
        if (!checkKeys(node, {}, QStringLiteral("sheets")))
            return;
        for (const auto& pair : node) {
            const auto picture = scalar(pair.first, QStringLiteral("a sheet's picture number"));
            if (!picture)
                continue;
            // "00" is the default picture of a choice and cannot name a sheet.
            if (picture->size() != 2 || *picture == QLatin1String("00")) {
                fail(pair.first, QStringLiteral("a sheet is named by a picture number of 2 characters other "
                                                "than \"00\", e.g. \"07\"; \"%1\" is not")
                                     .arg(*picture));
                continue;
            }
            if (!pair.second.IsSequence() || pair.second.size() == 0) {
                fail(pair.second, QStringLiteral("sheet %1 is a list of pages, each with a heading and lines")
                                      .arg(*picture));
                continue;
            }
            QList<SheetPageSpec> pages;
            for (const auto& element : pair.second) {
                const QString what = QStringLiteral("a page of sheet %1").arg(*picture);
                // A faulty page is skipped while the rest of the sheet is still read; the problem
                // it added empties the result anyway.
                if (!checkKeys(element, {QStringLiteral("heading"), QStringLiteral("lines")}, what))
                    continue;
                SheetPageSpec page;
                page.line = lineOf(element);
                const auto heading =
                    scalar(element["heading"], QStringLiteral("the heading of %1").arg(what));
                if (!heading)
                    continue;
                page.heading = *heading;
                if (const YAML::Node lines = element["lines"]) {
                    if (!lines.IsSequence()) {
                        fail(lines, QStringLiteral("the lines of %1 are a list of texts").arg(what));
                        continue;
                    }
                    // Lines that are not single values are left out one by one.
                    for (const auto& line : lines)
                        if (const auto text = scalar(line, QStringLiteral("a line of %1").arg(what)))
                            page.lines.append(*text);
                }
                pages.append(page);
            }
            // Checked after the pages are read, so faults inside a duplicate sheet are reported as
            // well.
            if (m_source.sheets.contains(*picture)) {
                fail(pair.first, QStringLiteral("sheet %1 is given twice").arg(*picture));
                continue;
            }
            m_source.sheets.insert(*picture, pages);
        }
    }

    void readCatalogue(const YAML::Node& node)
    {
        if (!checkKeys(node,
                       {QStringLiteral("codepage"), QStringLiteral("languages"),
                        QStringLiteral("working-language"), QStringLiteral("version"),
                        QStringLiteral("update-marker"), QStringLiteral("list-prices"),
                        QStringLiteral("padding"), QStringLiteral("record-numbers")},
                       QStringLiteral("catalogue")))
            return;
        if (const YAML::Node n = node["codepage"]) {
            if (const auto name = scalar(n, QStringLiteral("codepage"))) {
                QString error;
                // The code page replaces m_codePage at once, so every later width and character
                // check uses it; the stored name is the page's own spelling.
                const auto page = CodePage::named(*name, &error);
                if (page) {
                    m_codePage = *page;
                    m_source.codePage = page->name();
                } else {
                    fail(n, error);
                }
            }
        }
        if (const YAML::Node n = node["languages"]) {
            QList<QChar> languages;
            if (!n.IsSequence()) {
                fail(n, QStringLiteral("languages is a list of language letters, e.g. [A, B]"));
            } else {
                for (const auto& element : n) {
                    const auto letter = scalar(element, QStringLiteral("a language"));
                    if (!letter)
                        continue;
                    if (letter->size() != 1 || (*letter)[0] < QLatin1Char('A') ||
                        (*letter)[0] > QLatin1Char('Z')) {
                        fail(element, QStringLiteral("a language is one capital letter, A to Z, not \"%1\"")
                                          .arg(*letter));
                    } else if (languages.contains((*letter)[0])) {
                        fail(element, QStringLiteral("language %1 is listed twice").arg(*letter));
                    } else {
                        languages.append((*letter)[0]);
                    }
                }
                // On a fault the languages stay [A], so later language keys are checked against
                // the master alone.
                if (languages.isEmpty() || languages.first() != QLatin1Char('A'))
                    fail(n, QStringLiteral("the languages begin with the English master, A"));
                else
                    m_source.languages = languages;
            }
        }
        auto exact = [&](const char* key, int lowest, int highest, QString* into) {
            const YAML::Node n = node[key];
            if (!n)
                return;
            const auto text = scalar(n, QString::fromLatin1(key));
            // fits caps the length in bytes at highest; the check below enforces lowest in
            // characters.
            if (!text || !fits(n, *text, highest, QString::fromLatin1(key)))
                return;
            if (text->size() < lowest) {
                fail(n, QStringLiteral("%1 must be %2 characters long, not \"%3\"")
                            .arg(QString::fromLatin1(key))
                            .arg(lowest == highest ? QString::number(lowest)
                                                   : QStringLiteral("%1 to %2").arg(lowest).arg(highest))
                            .arg(*text));
                return;
            }
            *into = *text;
        };
        // Since lowest is 1, a working language is only taken when it has a character, so at(0)
        // always has one to read.
        QString working = QString(m_source.workingLanguage);
        exact("working-language", 1, 1, &working);
        m_source.workingLanguage = working.at(0);
        exact("version", 4, 4, &m_source.version);
        // The update marker may be empty; the list switch may hold up to 8 characters.
        exact("update-marker", 0, 1, &m_source.updateMarker);
        exact("list-prices", 0, 8, &m_source.listSwitch);
        if (const YAML::Node n = node["padding"])
            if (const auto p = padding(n))
                m_source.padding = *p;
        if (const YAML::Node n = node["record-numbers"])
            if (const auto p = numbering(n))
                m_source.numbering = *p;
    }

    void readFiles(const YAML::Node& node)
    {
        if (!checkKeys(node, {}, QStringLiteral("files")))
            return;
        for (const auto& pair : node) {
            const QString name = QString::fromStdString(pair.first.Scalar());
            const auto file = fileFromName(name);
            // A language file counts only if its letter is among the languages read; names are
            // matched in any letter case.
            if (!file || (file->isLanguageFile() && !m_source.languages.contains(file->letter))) {
                fail(pair.first, QStringLiteral("\"%1\" is no file of this catalogue").arg(name));
                continue;
            }
            const YAML::Node& f = pair.second;
            if (!checkKeys(f,
                           {QStringLiteral("records"), QStringLiteral("count"), QStringLiteral("header"),
                            QStringLiteral("padding"), QStringLiteral("record-numbers"),
                            QStringLiteral("tail"), QStringLiteral("raw"), QStringLiteral("missing")},
                           file->name()))
                continue;
            FileSpec fileSpec;
            fileSpec.line = lineOf(pair.first);
            // The header fills the record between its number field and its line end: 17 - 5 - 2 =
            // 10 for SGDEC1.DAT, and 52 - 5 - 2 = 45 for a prompt file.
            const int length = file->recordLength();
            if (const YAML::Node n = f["records"])
                fileSpec.records = integer(n, QStringLiteral("records"), 0, HighestRecord);
            // At most 99999, the largest value the five-character count field holds.
            if (const YAML::Node n = f["count"])
                fileSpec.count = integer(n, QStringLiteral("count"), 0, 99999);
            if (const YAML::Node n = f["header"])
                fileSpec.header = fittingText(n, length - NumberWidth - EndWidth, QStringLiteral("header"));
            if (const YAML::Node n = f["padding"])
                fileSpec.padding = padding(n);
            if (const YAML::Node n = f["record-numbers"])
                fileSpec.numbering = numbering(n);
            if (const YAML::Node n = f["tail"])
                fileSpec.tail = fittingText(n, -1, QStringLiteral("tail")).value_or(QString());
            if (const YAML::Node n = f["missing"]) {
                const auto v = oneOf(n, QStringLiteral("missing"),
                                     {QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("true"),
                                      QStringLiteral("false")});
                // An unrecognised value reports a problem and leaves missing false.
                fileSpec.missing = v && (*v == QLatin1String("yes") || *v == QLatin1String("true"));
            }
            if (const YAML::Node raw = f["raw"]) {
                if (checkKeys(raw, {}, QStringLiteral("raw"))) {
                    for (const auto& r : raw) {
                        const auto record = integer(r.first, QStringLiteral("raw record"), 1, HighestRecord);
                        // Its length is checked when the file is built.
                        const auto text = fittingText(r.second, -1, QStringLiteral("raw record"));
                        if (!record || !text)
                            continue;
                        fileSpec.raw.insert(*record, *text);
                        // The key's line is kept so that a record found wrong when the file is
                        // built can be reported where it was written.
                        fileSpec.rawLines.insert(*record, lineOf(r.first));
                    }
                }
            }
            // Different spellings such as "sgdec1.dat" and "SGDEC1.DAT" are separate YAML keys but
            // name the same file; the later one still replaces the earlier in the map.
            if (m_source.files.contains(file->name()))
                fail(pair.first, QStringLiteral("%1 is given twice").arg(file->name()));
            m_source.files.insert(file->name(), fileSpec);
        }
    }

    void readTextRecords(const YAML::Node& node, QMap<int, TextRecordSpec>& into, int width,
                         const QString& what)
    {
        // The plural label names the section in messages: "prompts", "description lines".
        if (!checkKeys(node, {}, what + QStringLiteral("s")))
            return;
        for (const auto& pair : node) {
            // Numbering starts at 2 because record 1 of a file is its header.
            const auto record = integer(pair.first, what, 2, HighestRecord);
            const auto text = texts(pair.second, width, what);
            if (!record || !text)
                continue;
            // Catches keys that differ as text but not as numbers, such as "12" and "012".
            if (into.contains(*record)) {
                fail(pair.first, QStringLiteral("%1 %2 is given twice (lines %3 and %4)")
                                     .arg(what)
                                     .arg(*record)
                                     .arg(into.value(*record).line)
                                     .arg(lineOf(pair.first)));
                continue;
            }
            into.insert(*record, TextRecordSpec{*text, lineOf(pair.first)});
        }
    }

    void readItems(const YAML::Node& node)
    {
        if (!checkKeys(node, {}, QStringLiteral("items")))
            return;
        for (const auto& pair : node) {
            const auto record = integer(pair.first, QStringLiteral("item"), 2, HighestRecord);
            if (!record || !checkKeys(pair.second, {QStringLiteral("text"), QStringLiteral("price")},
                                      QStringLiteral("item %1").arg(*record)))
                continue;
            ItemSpec item;
            item.record = *record;
            // An entry in the items section always gives its text and price: without text they are
            // empty, and without a price it is NO STOCK.
            item.given = true;
            item.line = lineOf(pair.first);
            const auto text = pair.second["text"]
                                  ? texts(pair.second["text"], 53, QStringLiteral("item text"))
                                  : std::optional<Texts>(Texts{});
            const auto price = prices(pair.second["price"]);
            if (!text || !price)
                continue;
            item.text = *text;
            item.price = *price;
            if (m_source.items.contains(*record)) {
                fail(pair.first, QStringLiteral("item %1 is given twice").arg(*record));
                continue;
            }
            m_source.items.insert(*record, item);
        }
    }

    std::optional<ChoiceFields> readChoice(const YAML::Node& node, bool heading)
    {
        const QString what = heading ? QStringLiteral("a heading") : QStringLiteral("a choice");
        if (!checkKeys(node,
                       {QStringLiteral("record"), QStringLiteral("part"), QStringLiteral("item"),
                        QStringLiteral("text"), QStringLiteral("price"), QStringLiteral("flag"),
                        QStringLiteral("add"), QStringLiteral("picture"), QStringLiteral("next"),
                        QStringLiteral("description"), QStringLiteral("description-record"),
                        QStringLiteral("description-records")},
                       what))
            return std::nullopt;
        // Any problem raised inside this choice drops the whole choice; this is why the fields
        // below fall back to defaults with value_or instead of stopping.
        const qsizetype before = m_problems.size();
        ChoiceFields c;
        c.line = lineOf(node);
        if (const YAML::Node n = node["record"])
            c.record = integer(n, QStringLiteral("record"), 2, HighestRecord).value_or(0);
        if (const YAML::Node n = node["part"])
            c.part = fittingText(n, 15, QStringLiteral("part code")).value_or(QString());

        const YAML::Node textNode = node["text"];
        const YAML::Node priceNode = node["price"];
        const bool itemGiven = textNode || priceNode;
        std::optional<int> itemRecord;
        if (const YAML::Node n = node["item"])
            itemRecord = integer(n, QStringLiteral("item"), 0, HighestRecord);
        // item: 0 means no item; text and price then contradict it.
        if (itemRecord && *itemRecord == 0) {
            if (itemGiven)
                fail(node["item"],
                     QStringLiteral("item: 0 means no item, so there is no text or price to give"));
        } else if (itemGiven || itemRecord) {
            ItemSpec item;
            item.record = itemRecord.value_or(0);
            item.given = itemGiven;
            // The item's line is the text's line, else the price's, else the choice's.
            item.line = lineOf(textNode ? textNode : (priceNode ? priceNode : node));
            if (textNode)
                item.text = texts(textNode, 53, QStringLiteral("item text")).value_or(Texts{});
            // With no price node this gives NO STOCK.
            item.price = prices(priceNode).value_or(Texts{});
            c.item = item;
        } else if (heading) {
            ItemSpec empty;
            empty.given = true;
            empty.price.master = QString::fromLatin1(NoStock);
            empty.line = c.line;
            c.item = empty;
        }
        auto shortText = [&](const char* key, int width, QString* into, bool exact) {
            const YAML::Node n = node[key];
            if (!n)
                return;
            const auto text = fittingText(n, width, QString::fromLatin1(key));
            if (!text)
                return;
            // Only the picture must fill its width exactly, so "7" and an empty picture are
            // refused.
            if (exact && text->size() != width) {
                fail(n, QStringLiteral("%1 is %2 characters, e.g. \"07\"; \"%3\" is not")
                            .arg(QString::fromLatin1(key))
                            .arg(width)
                            .arg(*text));
                return;
            }
            *into = text->isEmpty() ? QStringLiteral(" ") : *text;
        };
        shortText("flag", 1, &c.flag, false);
        shortText("add", 1, &c.add, false);
        shortText("picture", 2, &c.picture, true);
        if (const YAML::Node n = node["next"])
            c.next = integer(n, QStringLiteral("next"), 0, HighestRecord);

        const YAML::Node first = node["description-record"];
        const YAML::Node all = node["description-records"];
        const YAML::Node lines = node["description"];
        DescriptionSpec d;
        d.line = lineOf(lines ? lines : (first ? first : (all ? all : node)));
        // Both forms are reported as a conflict, but both are still read to report any further
        // faults.
        if (first && all)
            fail(all, QStringLiteral("give description-record or description-records, not both"));
        if (first)
            if (const auto r = integer(first, QStringLiteral("description-record"), 2, HighestRecord))
                d.records = {*r};
        if (all) {
            if (!all.IsSequence() || all.size() == 0) {
                fail(all,
                     QStringLiteral("description-records is a list of record numbers, one for each line"));
            } else {
                for (const auto& element : all)
                    if (const auto r =
                            integer(element, QStringLiteral("description record"), 2, HighestRecord))
                        d.records.append(*r);
            }
        }
        if (lines) {
            const auto l = descriptionLines(lines);
            d.given = true;
            d.lines = l.value_or(QList<Texts>{});
            // One record names the first of consecutive lines; more than one must match the number
            // of lines.
            if (l && !d.records.isEmpty() && d.records.size() != 1 && d.records.size() != l->size())
                fail(all, QStringLiteral("description-records names %1 records for %2 lines")
                              .arg(d.records.size())
                              .arg(l->size()));
        } else if (d.records.size() > 1) {
            // More than one record with no lines cannot be a reference, which names only the chain
            // at its first record.
            fail(all, QStringLiteral("description-records needs the lines in description"));
        }
        // A description is kept only if it names records or has lines; an empty description with
        // no records gives none.
        if (!d.records.isEmpty() || !d.lines.isEmpty())
            c.description = d;
        if (m_problems.size() != before)
            return std::nullopt;
        return c;
    }

    void readQuestions(const YAML::Node& node)
    {
        // A list is required because questions keep their source order.
        if (!node.IsSequence()) {
            fail(node,
                 QStringLiteral("questions is a list of questions, each beginning \"- question: <number>\""));
            return;
        }
        for (const auto& element : node) {
            if (!checkKeys(element,
                           {QStringLiteral("question"), QStringLiteral("prompt"), QStringLiteral("text"),
                            QStringLiteral("heading"), QStringLiteral("next"), QStringLiteral("choices")},
                           QStringLiteral("a question")))
                continue;
            QuestionSpec q;
            q.line = lineOf(element);
            const YAML::Node number = element["question"];
            if (!number) {
                fail(element, QStringLiteral("a question needs its number (question: 12)"));
                continue;
            }
            // Question numbers range from StartQuestion to HighestQuestion; a faulty number skips
            // the whole question.
            const auto n = integer(number, QStringLiteral("question"), StartQuestion, HighestQuestion);
            if (!n)
                continue;
            q.number = *n;
            if (const YAML::Node p = element["prompt"])
                q.prompt = integer(p, QStringLiteral("prompt"), 2, HighestRecord).value_or(0);
            if (const YAML::Node t = element["text"])
                q.text = texts(t, 45, QStringLiteral("question text"));
            if (const YAML::Node h = element["heading"]) {
                // A faulty heading leaves the default heading in place; the problem it added
                // empties the result anyway.
                if (const auto heading = readChoice(h, true))
                    q.heading = *heading;
            } else {
                // Without a heading the question gets the same default readChoice gives a heading
                // with no item fields: an empty given item priced NO STOCK, its record to be given
                // out.
                q.heading.item = ItemSpec{0, true, Texts{}, Texts{QString::fromLatin1(NoStock), {}}, q.line};
                q.heading.line = q.line;
            }
            if (const YAML::Node x = element["next"])
                q.next = integer(x, QStringLiteral("next"), 0, HighestRecord);
            if (const YAML::Node choices = element["choices"]) {
                // An empty choices value is allowed and gives no choices.
                if (!choices.IsSequence() && !choices.IsNull()) {
                    fail(choices, QStringLiteral("choices is a list of choices, each beginning with \"- \""));
                } else {
                    // Faulty choices are dropped one by one, and the question is still kept.
                    for (const auto& c : choices)
                        if (const auto choice = readChoice(c, false))
                            q.choices.append(*choice);
                }
            }
            m_source.questions.append(q);
        }
    }

    QList<Problem>& m_problems;
    CodePage m_codePage;
    CatalogueSource m_source;
};

} // namespace

std::optional<CatalogueSource> readSource(const QByteArray& text, QList<Problem>& problems)
{
    // Each call reads with a new Reader; problems are appended to the caller's list.
    return Reader(problems).run(text);
}

} // namespace vantora::sgdecat
