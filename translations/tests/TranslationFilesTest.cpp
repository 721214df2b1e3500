// The shipped translations of the program's own texts: every text of the
// sources is in each language's .ts file, translated, with the place markers
// and access keys of its English text. lupdate itself runs over the sources
// into copies of the files, so a text added to the program without its
// translations is found.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// How a colleague who meets a failure here brings the translations up to date.
const char* const HowToFix = R"(
How to bring the translations up to date:
  1. Let lupdate take the texts of the sources into the .ts files:
       VANTORA_BUILD_TARGETS=update_translations ./scripts/build.sh build
     New and changed texts come in marked "unfinished"; texts the program no
     longer has go out.
  2. Translate every unfinished entry in translations/vantora_de.ts,
     vantora_fr.ts, vantora_es.ts and vantora_it.ts, in Qt Linguist
     (linguist translations/vantora_de.ts) or in a text editor (write the text
     into <translation> and remove type="unfinished"):
       - keep every %1, %2, ... and %n of the English text;
       - keep as many access keys (&) as the English text has;
       - a text with %n counts something: fill in every <numerusform>, and
         its English forms in translations/vantora_en.ts.
  3. Build again, run this test, and commit the .ts files with the change.
See CONTRIBUTING.md, "Texts".
)";

// One <message> of a .ts file, as far as these checks need it.
struct TsMessage
{
    QString context;
    QString source;
    // The comment is part of key(), so two texts with the same context and source but different
    // comments count as different messages.
    QString comment; // the disambiguation, part of what tells texts apart
    bool numerus = false;
    // The empty string means a finished translation; faultsOf reports "obsolete" and "vanished"
    // only as gone, and "unfinished" together with any other faults.
    QString type; // "", "unfinished", "obsolete", "vanished"
    // One entry for a plain message, and one per numerusform for a numerus message.
    QStringList translations;

    // The parts are joined with QChar(0) so that different splits cannot collide: context "a" with
    // source "bc" gives a different key from context "ab" with source "c".
    QString key() const { return context + QChar(0) + source + QChar(0) + comment; }
};

struct TsFile
{
    // The TS element's language attribute, such as "de_DE", which the second test checks against
    // the file name.
    QString language;
    QList<TsMessage> messages;
    // Empty when the file was read and parsed; otherwise it holds the reason, and messages may be
    // incomplete.
    QString error;
};

// One <message> of a context, the reader standing on its start.
TsMessage readMessage(QXmlStreamReader& r, const QString& context)
{
    // The reader stands on <message>, so its numerus attribute is read before the loop moves past
    // it.
    TsMessage m;
    m.context = context;
    m.numerus = r.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    // readNextStartElement returns false at the end of </message>, which leaves the reader where
    // parseTs expects it to continue.
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("source")) {
            m.source = r.readElementText();
        } else if (r.name() == QLatin1String("comment")) {
            m.comment = r.readElementText();
        } else if (r.name() == QLatin1String("translation")) {
            // For a numerus message the type is read here from <translation>, before the loop
            // moves into its numerusform children.
            m.type = r.attributes().value(QLatin1String("type")).toString();
            if (!m.numerus) {
                // readElementText has already consumed </translation>, so continue skips the
                // numerusform loop for a plain message.
                m.translations << r.readElementText();
                continue;
            }
            while (r.readNextStartElement()) {
                // Every form, including an empty one, is added, so faultsOf can report an empty
                // plural form.
                if (r.name() == QLatin1String("numerusform"))
                    m.translations << r.readElementText();
                else
                    r.skipCurrentElement();
            }
        } else {
            r.skipCurrentElement();
        }
    }
    return m;
}

TsFile parseTs(const QByteArray& xml)
{
    // Only the structure TS → context → name/message is read; any other element is skipped with
    // its children.
    TsFile file;
    QXmlStreamReader r(xml);
    // The first element has to be TS; any other root leaves messages empty and gives "no TS
    // element".
    if (r.readNextStartElement() && r.name() == QLatin1String("TS")) {
        file.language = r.attributes().value(QLatin1String("language")).toString();
        while (r.readNextStartElement()) {
            if (r.name() != QLatin1String("context")) {
                r.skipCurrentElement();
                continue;
            }
            // The name has to come before the messages of its context, since each message takes
            // the context name read so far.
            QString context;
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("name"))
                    context = r.readElementText();
                else if (r.name() == QLatin1String("message"))
                    file.messages << readMessage(r, context);
                else
                    r.skipCurrentElement();
            }
        }
    } else if (!r.hasError()) {
        file.error = QStringLiteral("no TS element");
    }
    // An XML error wins over "no TS element" and is reported with the line where the reader
    // stopped.
    if (r.hasError())
        file.error = QStringLiteral("line %1: %2").arg(r.lineNumber()).arg(r.errorString());
    return file;
}

TsFile readTs(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return TsFile{QString(), {}, QStringLiteral("%1 cannot be read: %2").arg(path, f.errorString())};
    return parseTs(f.readAll());
}

// The place markers of a text, sorted: "%1", "%L2", "%n".
QStringList placeMarkers(const QString& text)
{
    // Matches %1 to %99 with an optional L, and %n; for example "%L2 of %1" gives "%1 %L2".
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found << m.captured();
    // Sorting means the order in the text does not matter: "%2 of %1" and "%1 von %2" give the
    // same list.
    found.sort();
    return found;
}

// The access keys of a text: "&" before a letter or digit ("&&" is an ampersand).
int accessKeys(const QString& text)
{
    int keys = 0;
    // The loop stops one character before the end, so a trailing "&" is never counted.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // "&&" stands for an ampersand, so both characters are skipped; "Tom && Jerry" has 0
        // access keys.
        if (text[i + 1] == QLatin1Char('&'))
            ++i;
        else if (text[i + 1].isLetterOrNumber())
            ++keys;
    }
    return keys;
}

// What is wrong with one message, in words; empty when nothing is.
QStringList faultsOf(const TsMessage& m)
{
    QStringList faults;
    // A message that is gone is reported once, with no checks on its translation.
    if (m.type == QLatin1String("obsolete") || m.type == QLatin1String("vanished")) {
        faults << QStringLiteral("no longer in the program");
        return faults;
    }
    // An unfinished message with no text is reported both as unfinished and as empty, as "Print"
    // shows in EachFaultOfATranslationIsFound.
    if (m.type == QLatin1String("unfinished"))
        faults << QStringLiteral("not translated yet (unfinished)");
    if (m.translations.isEmpty() || std::any_of(m.translations.begin(), m.translations.end(),
                                                [](const QString& t) { return t.isEmpty(); }))
        faults << QStringLiteral("empty translation");
    // The English text's markers and keys are computed once and compared with each translation or
    // plural form.
    const QStringList markers = placeMarkers(m.source);
    const int keys = accessKeys(m.source);
    for (const QString& t : m.translations) {
        // Empty forms are skipped because they are already reported as empty, and would otherwise
        // also fail every marker check.
        if (t.isEmpty())
            continue;
        // For a numerus message, each form has to carry all the markers of the source; "eine
        // Zeile" fails because it drops %n.
        if (placeMarkers(t) != markers)
            faults << QStringLiteral("place markers differ: the English text has [%1], \"%2\" has [%3]")
                          .arg(markers.join(u' '), t, placeMarkers(t).join(u' '));
        if (accessKeys(t) != keys)
            faults << QStringLiteral("access keys differ: the English text has %1, \"%2\" has %3")
                          .arg(keys)
                          .arg(t)
                          .arg(accessKeys(t));
    }
    return faults;
}

QString described(const QString& file, const TsMessage& m)
{
    // For example "vantora_de.ts, Menu, \"Print\"", with the disambiguating comment added in
    // parentheses when there is one.
    return QStringLiteral("%1, %2, \"%3\"%4")
        .arg(file, m.context, m.source,
             m.comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m.comment));
}

QString tsFolder()
{
    return QStringLiteral(VANTORA_TS_FOLDER);
}

QStringList languages()
{
    // The build passes the languages as one string separated by '|'.
    return QStringLiteral(VANTORA_TRANSLATED_LANGUAGES).split(u'|');
}

// Every shipped file: the four languages, then the English plural forms.
QStringList shippedFiles()
{
    QStringList files;
    for (const QString& language : languages())
        files << QStringLiteral("vantora_%1.ts").arg(language);
    // vantora_en.ts comes last; runLupdate is run on it with pluralOnly, and it need not hold any
    // messages.
    files << QStringLiteral("vantora_en.ts");
    return files;
}

// Runs lupdate over the translated sources into the file at path.
QString runLupdate(const QString& path, bool pluralOnly)
{
    // The options come from the build as one string separated by '|', like the languages.
    QStringList arguments = QStringLiteral(VANTORA_LUPDATE_OPTIONS).split(u'|');
    if (pluralOnly)
        arguments << QStringLiteral("-pluralonly");
    // The include folder lets lupdate find each class, and so the context of its texts.
    arguments << QStringLiteral("-I") << QStringLiteral(VANTORA_SOURCE_ROOT)
              << QLatin1Char('@') + QStringLiteral(VANTORA_TRANSLATED_SOURCES) << QStringLiteral("-ts")
              << path;
    QProcess lupdate;
    // Merged channels put lupdate's warnings into the same output that the scan below reads.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VANTORA_LUPDATE), arguments);
    // Two minutes at most; if lupdate does not finish in time, this counts as a failure, not a
    // pass.
    const bool finished = lupdate.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    if (!finished || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0)
        return QStringLiteral("lupdate failed on %1 (%2):\n%3").arg(path, lupdate.errorString(), output);
    // A text lupdate cannot take (tr() of a variable, a class it cannot place)
    // would not be translated.
    QStringList unusable;
    // lupdate can exit with 0 and still print these lines, so a successful exit code alone does
    // not show that every text was taken.
    for (const QString& line : output.split(u'\n')) {
        if (line.contains(QLatin1String("Cannot invoke")) ||
            line.contains(QLatin1String("unknown namespace/class")))
            unusable << line;
    }
    if (!unusable.isEmpty())
        return QStringLiteral("lupdate cannot take these texts:\n%1").arg(unusable.join(u'\n'));
    return QString();
}

} // namespace

// A text added to the program, or changed, is in every language's file; a text
// the program no longer has is not.
TEST(Translations, ShippedFilesHoldEveryTextOfTheSources)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QStringList problems;
    for (const QString& name : shippedFiles()) {
        // lupdate works on a copy in the temporary folder, so the shipped file stays as committed
        // and both can be read and compared.
        const QString shippedPath = QDir(tsFolder()).filePath(name);
        const QString updatedPath = work.filePath(name);
        ASSERT_TRUE(QFile::copy(shippedPath, updatedPath)) << shippedPath.toStdString() << " is missing";
        const QString failure = runLupdate(updatedPath, name == QLatin1String("vantora_en.ts"));
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

        const TsFile shipped = readTs(shippedPath);
        const TsFile updated = readTs(updatedPath);
        ASSERT_TRUE(shipped.error.isEmpty()) << name.toStdString() << ": " << shipped.error.toStdString();
        ASSERT_TRUE(updated.error.isEmpty()) << name.toStdString() << ": " << updated.error.toStdString();
        // Only keys are compared here; whether each text is translated is left to the next test.
        QSet<QString> shippedKeys;
        for (const TsMessage& m : shipped.messages)
            shippedKeys.insert(m.key());
        QSet<QString> updatedKeys;
        for (const TsMessage& m : updated.messages) {
            updatedKeys.insert(m.key());
            // A key that lupdate produced but the shipped file lacks is a text added or changed in
            // the sources.
            if (!shippedKeys.contains(m.key()))
                problems << QStringLiteral("%1: a text of the program that the file lacks")
                                .arg(described(name, m));
        }
        for (const TsMessage& m : shipped.messages) {
            // A key that is in the shipped file but not in lupdate's output is reported as a text
            // the program no longer has.
            if (!updatedKeys.contains(m.key()))
                problems << QStringLiteral("%1: a text the program no longer has").arg(described(name, m));
        }
    }
    // Every problem from every file is gathered before this one check, so a single run lists them
    // all together with HowToFix.
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString() << '\n' << HowToFix;
}

// Every text is translated, and each translation keeps the place markers and
// the number of access keys of its English text.
TEST(Translations, EveryTextIsTranslatedWithItsPlaceMarkersAndAccessKeys)
{
    QStringList problems;
    for (const QString& name : shippedFiles()) {
        const TsFile file = readTs(QDir(tsFolder()).filePath(name));
        ASSERT_TRUE(file.error.isEmpty()) << name.toStdString() << ": " << file.error.toStdString();
        // "vantora_" is 8 characters, so mid(8, 2) is the language code of the name, such as "de"
        // or "en".
        const QString language = name.mid(8, 2);
        EXPECT_TRUE(file.language.startsWith(language))
            << name.toStdString() << " says it is " << file.language.toStdString();
        // The English file carries only plural forms and may be empty; every other language must
        // hold messages.
        if (language != QLatin1String("en")) {
            EXPECT_FALSE(file.messages.isEmpty()) << name.toStdString();
        }
        for (const TsMessage& m : file.messages) {
            for (const QString& fault : faultsOf(m))
                problems << QStringLiteral("%1: %2").arg(described(name, m), fault);
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString() << '\n' << HowToFix;
}

// The faults a translator can leave, each in a message of its own.
TEST(Translations, EachFaultOfATranslationIsFound)
{
    // Each message holds exactly one kind of fault, or none, and the expected list below gives the
    // faults for each in order.
    const TsFile file = parseTs(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Menu</name>
    <message><source>&amp;Open %1</source><translation>&amp;Öffnen %1</translation></message>
    <message><source>Print</source><translation type="unfinished"></translation></message>
    <message><source>Save</source><translation></translation></message>
    <message><source>Old</source><translation type="vanished">Alt</translation></message>
    <message><source>%1 of %2</source><translation>%1 von</translation></message>
    <message><source>&amp;File</source><translation>Datei</translation></message>
    <message><source>Tom &amp;&amp; Jerry</source><translation>Tom &amp;&amp; Jerry</translation></message>
    <message numerus="yes"><source>%n lines</source>
        <translation><numerusform>%n Zeile</numerusform><numerusform></numerusform></translation></message>
    <message numerus="yes"><source>%n lines</source><comment>kept</comment>
        <translation><numerusform>eine Zeile</numerusform><numerusform>%n Zeilen</numerusform></translation></message>
</context>
</TS>
)");
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    QStringList found;
    for (const TsMessage& m : file.messages)
        found << m.source + m.comment + QStringLiteral(": ") + faultsOf(m).join(QStringLiteral("; "));
    EXPECT_EQ(
        found.join(u'\n').toStdString(),
        QStringList({
                        QStringLiteral("&Open %1: "),
                        QStringLiteral("Print: not translated yet (unfinished); empty translation"),
                        QStringLiteral("Save: empty translation"),
                        QStringLiteral("Old: no longer in the program"),
                        QStringLiteral("%1 of %2: place markers differ: the English text has [%1 %2], "
                                       "\"%1 von\" has [%1]"),
                        QStringLiteral("&File: access keys differ: the English text has 1, \"Datei\" has 0"),
                        QStringLiteral("Tom && Jerry: "),
                        QStringLiteral("%n lines: empty translation"),
                        QStringLiteral("%n lineskept: place markers differ: the English text has [%n], "
                                       "\"eine Zeile\" has []"),
                    })
            .join(u'\n')
            .toStdString());
}
