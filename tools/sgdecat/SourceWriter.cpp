/*
 * Turns a CatalogueSource back into YAML text: writeSource emits one top-level map with the
 * sections catalogue, files, prompts, questions, items and descriptions in that order, and leaves
 * out a section that has nothing in it. The helpers in the unnamed namespace each write one value
 * shape into the one YAML::Emitter they share, so each must be called when the emitter expects a
 * value or a sequence entry. Fields still at their default are left out, so a written choice shows
 * only what differs. The finished text gets the caller's comment lines as "#" lines and a blank
 * line before each question and top-level section. sourceGuide supplies a fixed explanatory text
 * in the same list-of-lines shape.
 */
#include "tools/sgdecat/SourceWriter.h"

#include "catalogue/PriceCoding.h"
#include "tools/sgdecat/RecordFormat.h"

#include <QRegularExpression>
#include <QSet>

#include <yaml-cpp/yaml.h>

namespace vantora::sgdecat {

namespace {

// yaml-cpp takes std::string, and QString::toStdString gives the UTF-8 bytes of the text.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// A text as a YAML value: in double quotes, with escapes, whenever it holds a
// control character or blanks at either end, so that it reads back the same.
YAML::Emitter& operator<<(YAML::Emitter& out, const QString& text)
{
    // The isEmpty test comes first because front() and back() must not be called on an empty
    // QString; " ab" or "ab " is quoted.
    bool quote = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    // The 0x7F to 0xA0 range takes in DEL, the C1 controls and the no-break space; U+2028 and
    // U+2029 are caught by category.
    for (QChar c : text)
        quote = quote || c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0xA0) ||
                c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
    // The DoubleQuoted manipulator applies only to the next scalar, the one written just below.
    if (quote)
        out << YAML::DoubleQuoted;
    return out << utf8(text);
}

const char* paddingName(Padding padding)
{
    // Any value other than Zeros is written as "blanks".
    return padding == Padding::Zeros ? "zeros" : "blanks";
}

const char* numberingName(Numbering numbering)
{
    // Empty breaks out of the switch to the shared return, so it and any value outside the enum
    // both give "empty".
    switch (numbering) {
    case Numbering::Blanks:
        return "blanks";
    case Numbering::Zeros:
        return "zeros";
    case Numbering::Empty:
        break;
    }
    return "empty";
}

// form, when given, rewrites each text before it is written; prices pass priceForSource here.
void writeTexts(YAML::Emitter& out, const Texts& texts, QString (*form)(const QString&) = nullptr)
{
    auto shown = [form](const QString& t) { return form ? form(t) : t; };
    // With no translations the value is one plain scalar; otherwise it is a map with the master
    // under A, then each translation under its letter in the map's key order.
    if (texts.translations.isEmpty()) {
        out << shown(texts.master);
        return;
    }
    out << YAML::BeginMap << YAML::Key << "A" << YAML::Value << shown(texts.master);
    for (auto it = texts.translations.cbegin(); it != texts.translations.cend(); ++it)
        out << YAML::Key << QString(it.key()) << YAML::Value << shown(it.value());
    out << YAML::EndMap;
}

void writeLines(YAML::Emitter& out, const QList<Texts>& lines)
{
    // Gathers every language letter used by any line, once each, so every language gets a list as
    // long as lines and position n means the same line in each.
    QList<QChar> letters;
    for (const Texts& line : lines)
        for (auto it = line.translations.cbegin(); it != line.translations.cend(); ++it)
            if (!letters.contains(it.key()))
                letters.append(it.key());
    // Sorting happens before A is prepended, so the master's list is always written first.
    std::sort(letters.begin(), letters.end());
    // When no line has a translation, the lines are written as a plain list of master texts.
    if (letters.isEmpty()) {
        out << YAML::BeginSeq;
        for (const Texts& line : lines)
            out << line.master;
        out << YAML::EndSeq;
        return;
    }
    letters.prepend(QLatin1Char('A'));
    out << YAML::BeginMap;
    for (QChar letter : letters) {
        out << YAML::Key << QString(letter) << YAML::Value << YAML::BeginSeq;
        for (const Texts& line : lines)
            out << line.in(letter);
        out << YAML::EndSeq;
    }
    out << YAML::EndMap;
}

// True only when the master and every translation equal NoStock; with no translations the master
// alone decides.
bool allNoStock(const Texts& price)
{
    if (price.master != QLatin1String(NoStock))
        return false;
    for (const QString& p : price.translations)
        if (p != QLatin1String(NoStock))
            return false;
    return true;
}

// heading is true for a question's heading; there a price that is NO STOCK in every language and a
// next of 0 are left out.
void writeChoice(YAML::Emitter& out, const ChoiceFields& c, bool heading)
{
    out << YAML::BeginMap;
    if (c.record != 0)
        out << YAML::Key << "record" << YAML::Value << c.record;
    if (!c.part.isEmpty())
        out << YAML::Key << "part" << YAML::Value << c.part;
    // A choice with no item writes "item: 0", while an item without a record number writes no item
    // key at all, so the two read differently.
    if (!c.item) {
        out << YAML::Key << "item" << YAML::Value << 0;
    } else {
        if (c.item->record != 0)
            out << YAML::Key << "item" << YAML::Value << c.item->record;
        // Text and price are written only for an item marked as given; otherwise just its record
        // number appears.
        if (c.item->given) {
            out << YAML::Key << "text" << YAML::Value;
            writeTexts(out, c.item->text);
            if (!heading || !allNoStock(c.item->price)) {
                out << YAML::Key << "price" << YAML::Value;
                writeTexts(out, c.item->price, &priceForSource);
            }
        }
    }
    // " ", "0" and "00" are the defaults for flag, add and picture and are not written.
    if (c.flag != QLatin1String(" "))
        out << YAML::Key << "flag" << YAML::Value << c.flag;
    if (c.add != QLatin1String("0"))
        out << YAML::Key << "add" << YAML::Value << c.add;
    if (c.picture != QLatin1String("00"))
        out << YAML::Key << "picture" << YAML::Value << c.picture;
    if (c.next && (*c.next != 0 || !heading))
        out << YAML::Key << "next" << YAML::Value << *c.next;
    if (c.description) {
        const DescriptionSpec& d = *c.description;
        // One record is written as a scalar under description-record, several as a flow list such
        // as [12, 13] under description-records, none as neither key.
        if (d.records.size() == 1) {
            out << YAML::Key << "description-record" << YAML::Value << d.records.first();
        } else if (d.records.size() > 1) {
            out << YAML::Key << "description-records" << YAML::Value << YAML::Flow << YAML::BeginSeq;
            for (int r : d.records)
                out << r;
            out << YAML::EndSeq;
        }
        // Lines are written only when marked as given, even when record numbers are present.
        if (d.given) {
            out << YAML::Key << "description" << YAML::Value;
            writeLines(out, d.lines);
        }
    }
    out << YAML::EndMap;
}

// A section of texts by record number (prompts, description lines).
void writeTextRecords(YAML::Emitter& out, const char* section, const QMap<int, TextRecordSpec>& records)
{
    // An empty map writes no key at all, so the section is absent rather than empty.
    if (records.isEmpty())
        return;
    out << YAML::Key << section << YAML::Value << YAML::BeginMap;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        out << YAML::Key << it.key() << YAML::Value;
        writeTexts(out, it->text);
    }
    out << YAML::EndMap;
}

void writeFile(YAML::Emitter& out, const FileSpec& f)
{
    // Each key appears only when set; header, tail and raw values are always double-quoted,
    // whatever they hold.
    out << YAML::BeginMap;
    if (f.missing)
        out << YAML::Key << "missing" << YAML::Value << "yes";
    if (f.records)
        out << YAML::Key << "records" << YAML::Value << *f.records;
    if (f.count)
        out << YAML::Key << "count" << YAML::Value << *f.count;
    if (f.padding)
        out << YAML::Key << "padding" << YAML::Value << paddingName(*f.padding);
    if (f.numbering)
        out << YAML::Key << "record-numbers" << YAML::Value << numberingName(*f.numbering);
    if (f.header)
        out << YAML::Key << "header" << YAML::Value << YAML::DoubleQuoted << utf8(*f.header);
    if (!f.tail.isEmpty())
        out << YAML::Key << "tail" << YAML::Value << YAML::DoubleQuoted << utf8(f.tail);
    if (!f.raw.isEmpty()) {
        out << YAML::Key << "raw" << YAML::Value << YAML::BeginMap;
        for (auto it = f.raw.cbegin(); it != f.raw.cend(); ++it)
            out << YAML::Key << it.key() << YAML::Value << YAML::DoubleQuoted << utf8(it.value());
        out << YAML::EndMap;
    }
    out << YAML::EndMap;
}

} // namespace

QByteArray writeSource(const CatalogueSource& source, const QStringList& comment)
{
    YAML::Emitter out;
    out.SetIndent(2);
    out << YAML::BeginMap;

    out << YAML::Key << "catalogue" << YAML::Value << YAML::BeginMap;
    out << YAML::Key << "codepage" << YAML::Value << source.codePage;
    // Languages go on one line as a flow list, e.g. [A, B].
    out << YAML::Key << "languages" << YAML::Value << YAML::Flow << YAML::BeginSeq;
    for (QChar letter : source.languages)
        out << QString(letter);
    out << YAML::EndSeq;
    out << YAML::Key << "working-language" << YAML::Value << QString(source.workingLanguage);
    out << YAML::Key << "version" << YAML::Value << YAML::DoubleQuoted << utf8(source.version);
    out << YAML::Key << "update-marker" << YAML::Value << YAML::DoubleQuoted << utf8(source.updateMarker);
    out << YAML::Key << "list-prices" << YAML::Value << source.listSwitch;
    out << YAML::Key << "padding" << YAML::Value << paddingName(source.padding);
    if (source.numbering)
        out << YAML::Key << "record-numbers" << YAML::Value << numberingName(*source.numbering);
    out << YAML::EndMap;

    if (!source.files.isEmpty()) {
        out << YAML::Key << "files" << YAML::Value << YAML::BeginMap;
        for (auto it = source.files.cbegin(); it != source.files.cend(); ++it) {
            out << YAML::Key << utf8(it.key()) << YAML::Value;
            writeFile(out, it.value());
        }
        out << YAML::EndMap;
    }

    writeTextRecords(out, "prompts", source.prompts);

    if (!source.questions.isEmpty()) {
        out << YAML::Key << "questions" << YAML::Value << YAML::BeginSeq;
        for (const QuestionSpec& q : source.questions) {
            out << YAML::BeginMap;
            // The question number is always written; a prompt of 0 is left out.
            out << YAML::Key << "question" << YAML::Value << q.number;
            if (q.prompt != 0)
                out << YAML::Key << "prompt" << YAML::Value << q.prompt;
            if (q.text) {
                out << YAML::Key << "text" << YAML::Value;
                writeTexts(out, *q.text);
            }
            // The heading and the choices list are always written; a question with no choices gets
            // an empty list.
            out << YAML::Key << "heading" << YAML::Value;
            writeChoice(out, q.heading, true);
            // next is optional at question level and is written whenever set, including 0.
            if (q.next)
                out << YAML::Key << "next" << YAML::Value << *q.next;
            out << YAML::Key << "choices" << YAML::Value << YAML::BeginSeq;
            for (const ChoiceFields& c : q.choices)
                writeChoice(out, c, false);
            out << YAML::EndSeq;
            out << YAML::EndMap;
        }
        out << YAML::EndSeq;
    }

    if (!source.items.isEmpty()) {
        out << YAML::Key << "items" << YAML::Value << YAML::BeginMap;
        for (auto it = source.items.cbegin(); it != source.items.cend(); ++it) {
            out << YAML::Key << it.key() << YAML::Value << YAML::BeginMap;
            out << YAML::Key << "text" << YAML::Value;
            writeTexts(out, it->text);
            out << YAML::Key << "price" << YAML::Value;
            writeTexts(out, it->price, &priceForSource);
            out << YAML::EndMap;
        }
        out << YAML::EndMap;
    }

    writeTextRecords(out, "descriptions", source.descriptions);
    out << YAML::EndMap;

    QByteArray text;
    // An empty comment line becomes a bare "#", any other "# " followed by the text; a blank line
    // then separates the comment from the YAML.
    for (const QString& line : comment)
        text += (line.isEmpty() ? QStringLiteral("#") : QStringLiteral("# ") + line).toUtf8() + '\n';
    if (!comment.isEmpty())
        text += '\n';
    // A blank line before each question and each top-level section, for the eye.
    QString body = QString::fromUtf8(out.c_str());
    // Matches a newline followed either by a question entry at two-space indent or by a lower-case
    // key at column 0, which only top-level keys have; hyphenated and nested keys like
    // working-language do not match.
    static const QRegularExpression section(QStringLiteral("\n(  - question:|[a-z]+:)"));
    // The first key, catalogue, has no newline before it, so no blank line goes above it.
    body.replace(section, QStringLiteral("\n\n\\1"));
    text += body.toUtf8();
    // The emitter's output has no final newline, so one is added to end the file.
    text += '\n';
    return text;
}

// An empty entry marks a paragraph break; written through writeSource's comment handling it
// becomes a bare "#" line.
QStringList sourceGuide()
{
    return {
        QStringLiteral("VANTORA catalogue source. Build the data files with"),
        QStringLiteral("    sgdecat build <this file> <data folder>"),
        QString(),
        QStringLiteral("catalogue:  code page of the texts, languages (A = English master), the"),
        QStringLiteral("            working language, data version, update marker, list-price switch"),
        QStringLiteral("            and how numbers are padded (blanks or zeros)."),
        QStringLiteral("files:      what a file holds beyond its records: its length (records), the"),
        QStringLiteral("            count in its header, the header's own text, stray bytes after"),
        QStringLiteral("            the last record (tail), and records kept exactly as they stand"),
        QStringLiteral("            (raw). A raw record wins over what the sections below make of it."),
        QStringLiteral("prompts:    captions and messages by prompt number, dealer lines (191-196),"),
        QStringLiteral("            reader path (199-200) and language name (201)."),
        QStringLiteral("questions:  each question with its text, heading and choices in list order."),
        QStringLiteral("            A choice has a part code, an item (text and price per language),"),
        QStringLiteral("            flag L to show its price, add 1 to bring the choice below along,"),
        QStringLiteral("            a two-character picture number, the next question (19951-19965"),
        QStringLiteral("            and 19995 end a selection) and its description lines."),
        QStringLiteral("items:      items no choice names (e.g. the kit prices at 725 and 726)."),
        QStringLiteral("descriptions: description lines no choice names, by record."),
        QStringLiteral("sheets:     further pages of product sheets by picture number, each with a"),
        QStringLiteral("            heading and lines, for sheets drawn from the source (the data"),
        QStringLiteral("            files do not hold them, so a dump leaves them out)."),
        QString(),
        QStringLiteral("A text is one text for every language or a map of language letters"),
        QStringLiteral("(A: ..., B: ...); a translation not given has the master's text. Prices are"),
        QStringLiteral("plain amounts (125.50) or NO STOCK; an 8-character price is kept as written."),
        QStringLiteral("Record numbers left out are given out when the catalogue is built."),
    };
}

} // namespace vantora::sgdecat
