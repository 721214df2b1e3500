/*
 * Chooses the locale for the program's own texts and installs the matching translators. The free
 * functions find a locale from a setting, from a language's written name through a table keyed by
 * folded first words, or from the system's UI languages. ProgramLanguage::use() loads the program
 * and Qt translators for that locale, swaps them in for the previous pair and sets the default
 * QLocale. The object owns its installed translators, and its destructor removes them and restores
 * the default locale current at construction.
 */
#include "platform/ProgramLanguage.h"

#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>

namespace vantora {

namespace {

// The program's translations, built into the program (translations/*.ts).
const QString ProgramTranslations = QStringLiteral(":/i18n");
// File stem of the program's translations, named "vantora_<locale>.qm". Both shippedLanguages()
// and use() rely on this form.
const QString ProgramFile = QStringLiteral("vantora");
// The English plural forms of the texts that count something.
const QString EnglishPlurals = QStringLiteral(":/i18n/vantora_en.qm");

// The usual names of the languages of Europe, each as its speakers write it
// and as English writes it.
struct NamedLanguage
{
    const char16_t* name;
    QLocale::Language language;
};
const NamedLanguage Names[] = {
    {u"ENGLISH", QLocale::English},
    {u"DEUTSCH", QLocale::German},
    {u"GERMAN", QLocale::German},
    {u"FRANÇAIS", QLocale::French},
    {u"FRENCH", QLocale::French},
    {u"ESPAÑOL", QLocale::Spanish},
    {u"CASTELLANO", QLocale::Spanish},
    {u"SPANISH", QLocale::Spanish},
    {u"ITALIANO", QLocale::Italian},
    {u"ITALIAN", QLocale::Italian},
    {u"NEDERLANDS", QLocale::Dutch},
    {u"VLAAMS", QLocale::Dutch},
    {u"DUTCH", QLocale::Dutch},
    {u"FLEMISH", QLocale::Dutch},
    {u"PORTUGUÊS", QLocale::Portuguese},
    {u"PORTUGUESE", QLocale::Portuguese},
    {u"SVENSKA", QLocale::Swedish},
    {u"SWEDISH", QLocale::Swedish},
    {u"NORSK", QLocale::NorwegianBokmal},
    {u"BOKMÅL", QLocale::NorwegianBokmal},
    {u"NORWEGIAN", QLocale::NorwegianBokmal},
    {u"NYNORSK", QLocale::NorwegianNynorsk},
    {u"DANSK", QLocale::Danish},
    {u"DANISH", QLocale::Danish},
    {u"SUOMI", QLocale::Finnish},
    {u"FINNISH", QLocale::Finnish},
    {u"ÍSLENSKA", QLocale::Icelandic},
    {u"ICELANDIC", QLocale::Icelandic},
    {u"POLSKI", QLocale::Polish},
    {u"POLISH", QLocale::Polish},
    {u"ČEŠTINA", QLocale::Czech},
    {u"ČESKY", QLocale::Czech},
    {u"CZECH", QLocale::Czech},
    {u"SLOVENČINA", QLocale::Slovak},
    {u"SLOVENSKY", QLocale::Slovak},
    {u"SLOVAK", QLocale::Slovak},
    {u"SLOVENŠČINA", QLocale::Slovenian},
    {u"SLOVENSKI", QLocale::Slovenian},
    {u"SLOVENIAN", QLocale::Slovenian},
    {u"SLOVENE", QLocale::Slovenian},
    {u"MAGYAR", QLocale::Hungarian},
    {u"HUNGARIAN", QLocale::Hungarian},
    {u"ROMÂNĂ", QLocale::Romanian},
    {u"ROMANIAN", QLocale::Romanian},
    {u"HRVATSKI", QLocale::Croatian},
    {u"CROATIAN", QLocale::Croatian},
    {u"SRPSKI", QLocale::Serbian},
    {u"СРПСКИ", QLocale::Serbian},
    {u"SERBIAN", QLocale::Serbian},
    {u"BOSANSKI", QLocale::Bosnian},
    {u"BOSNIAN", QLocale::Bosnian},
    {u"CATALÀ", QLocale::Catalan},
    {u"CATALAN", QLocale::Catalan},
    {u"EUSKARA", QLocale::Basque},
    {u"BASQUE", QLocale::Basque},
    {u"GALEGO", QLocale::Galician},
    {u"GALICIAN", QLocale::Galician},
    {u"EESTI", QLocale::Estonian},
    {u"ESTONIAN", QLocale::Estonian},
    {u"LATVIEŠU", QLocale::Latvian},
    {u"LATVIAN", QLocale::Latvian},
    {u"LIETUVIŲ", QLocale::Lithuanian},
    {u"LITHUANIAN", QLocale::Lithuanian},
    {u"GAEILGE", QLocale::Irish},
    {u"IRISH", QLocale::Irish},
    {u"CYMRAEG", QLocale::Welsh},
    {u"WELSH", QLocale::Welsh},
    {u"MALTI", QLocale::Maltese},
    {u"MALTESE", QLocale::Maltese},
    {u"SHQIP", QLocale::Albanian},
    {u"ALBANIAN", QLocale::Albanian},
    {u"TÜRKÇE", QLocale::Turkish},
    {u"TURKISH", QLocale::Turkish},
    {u"LËTZEBUERGESCH", QLocale::Luxembourgish},
    {u"LUXEMBOURGISH", QLocale::Luxembourgish},
    {u"ΕΛΛΗΝΙΚΆ", QLocale::Greek},
    {u"GREEK", QLocale::Greek},
    {u"РУССКИЙ", QLocale::Russian},
    {u"RUSSIAN", QLocale::Russian},
    {u"УКРАЇНСЬКА", QLocale::Ukrainian},
    {u"UKRAINIAN", QLocale::Ukrainian},
    {u"БЪЛГАРСКИ", QLocale::Bulgarian},
    {u"BULGARIAN", QLocale::Bulgarian},
    {u"МАКЕДОНСКИ", QLocale::Macedonian},
    {u"MACEDONIAN", QLocale::Macedonian},
    {u"БЕЛАРУСКАЯ", QLocale::Belarusian},
    {u"BELARUSIAN", QLocale::Belarusian},
};

// The first word of a name in capitals without accents: "Español - México"
// gives "ESPANOL".
QString firstWordFolded(QStringView name)
{
    // Upper-casing and then decomposing to form D splits an accented letter into its base letter
    // and a non-spacing mark, which the loop drops: "Č" becomes "C" plus a caron.
    const QString decomposed = name.toString().toUpper().normalized(QString::NormalizationForm_D);
    QString word;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Leading non-letters are skipped, and the first non-letter after a letter ends the word,
        // so "ESPAÑOL - México" stops at the space.
        if (c.isLetter())
            word.append(c);
        else if (!word.isEmpty())
            break;
    }
    return word;
}

const QHash<QString, QLocale::Language>& namesTable()
{
    // Built once, on the first lookup. Keys go through the same folding as lookups, so the entry
    // "FRANÇAIS" matches "Francais" or "français".
    static const QHash<QString, QLocale::Language> table = [] {
        QHash<QString, QLocale::Language> t;
        for (const NamedLanguage& n : Names)
            t.insert(firstWordFolded(QStringView(n.name)), n.language);
        return t;
    }();
    return table;
}

bool isEnglish(const QLocale& locale)
{
    // QLocale::C counts as English, so the C locale gets untranslated texts and ISO dates in file
    // names.
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// The locale for a language: the system's own where it speaks that language.
QLocale localeOf(QLocale::Language language, const QLocale& system)
{
    // The system's country is kept only when the language matches. German on a de_CH system gives
    // de_CH; on an fr_CH system it gives QLocale(German) with that language's default country.
    if (system.language() == language)
        return system;
    return QLocale(language);
}

// A locale named in the settings: a locale name ("de", "de_AT", "pt-BR") or a
// language's name. std::nullopt for a text that names neither.
std::optional<QLocale> settingLocale(const QString& text, const QLocale& system)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Only when QLocale cannot read the text as a locale name (C or AnyLanguage) is the table of
    // language names tried.
    const QLocale named(trimmed);
    if (named.language() != QLocale::C && named.language() != QLocale::AnyLanguage) {
        // A bare language ("de") takes the system's country where it speaks it.
        if (!trimmed.contains(QLatin1Char('_')) && !trimmed.contains(QLatin1Char('-')))
            return localeOf(named.language(), system);
        return named;
    }
    const QLocale::Language language = languageNamed(trimmed);
    if (language != QLocale::AnyLanguage)
        return localeOf(language, system);
    return std::nullopt;
}

} // namespace

QLocale::Language languageNamed(QStringView name)
{
    return namesTable().value(firstWordFolded(name), QLocale::AnyLanguage);
}

QLocale systemLanguageLocale(const QLocale& system)
{
    // Only the first, most preferred UI language is tried. If it names no real language the result
    // is English, not a later entry.
    const QStringList languages = system.uiLanguages();
    if (!languages.isEmpty()) {
        const QLocale ui(languages.first());
        if (ui.language() != QLocale::C && ui.language() != QLocale::AnyLanguage)
            return localeOf(ui.language(), system);
    }
    return QLocale(QLocale::English);
}

QLocale localeForWorkingLanguage(const SettingsStore& settings, QStringView letter, QStringView name,
                                 const QLocale& system)
{
    if (!letter.isEmpty()) {
        // The key is the letter in capitals, so letter "d" reads Languages\D. A setting that names
        // neither a locale nor a language falls through to the language's name rather than
        // failing.
        const QString configured = settings.value(QStringLiteral("VANTORA"), QStringLiteral("Languages"),
                                                  letter.toString().toUpper(), QString());
        if (std::optional<QLocale> locale = settingLocale(configured, system))
            return *locale;
    }
    const QLocale::Language language = languageNamed(name);
    if (language != QLocale::AnyLanguage)
        return localeOf(language, system);
    return systemLanguageLocale(system);
}

QString fileNameDate(QDate date, const QLocale& locale)
{
    if (isEnglish(locale))
        return date.toString(Qt::ISODate);
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A short format with a two-digit year gets four: "dd.MM.yy" becomes "dd.MM.yyyy". A format
    // already holding "yyyy" is left alone, since replacing its "yy" would lengthen it.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString text = locale.toString(date, format);
    for (QChar& c : text) {
        // Characters that file names cannot hold become "-", so the slashes of "dd/MM/yyyy" output
        // turn into dashes.
        if (QStringView(u"/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    return text;
}

ProgramLanguage::ProgramLanguage(QString qtTranslations)
    : m_qtTranslations(std::move(qtTranslations)), m_previousDefault(QLocale()), m_locale(QLocale())
{
}

ProgramLanguage::~ProgramLanguage()
{
    takeOut();
    if (m_used)
        QLocale::setDefault(m_previousDefault);
}

QString ProgramLanguage::defaultQtTranslations()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QStringList ProgramLanguage::shippedLanguages()
{
    QStringList languages;
    // Keeps the part between "vantora_" and ".qm": "vantora_pt_BR.qm" gives "pt_BR". The English
    // file holds only plural forms, so it is left out.
    const QStringList files = QDir(ProgramTranslations).entryList({ProgramFile + QStringLiteral("_*.qm")});
    for (const QString& file : files) {
        const QString language = file.mid(ProgramFile.size() + 1).chopped(3);
        if (language != QLatin1String("en"))
            languages << language;
    }
    return languages;
}

void ProgramLanguage::takeOut()
{
    // Translators are removed from the application before being freed, because it still points at
    // the installed ones.
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    m_qt.reset();
    m_program.reset();
}

bool ProgramLanguage::use(const QLocale& locale)
{
    // Asking again for the current locale changes nothing and installs nothing, so no
    // LanguageChange is sent.
    if (m_used && locale == m_locale)
        return m_translated;
    // Both translations are read before the ones in use are taken out, so the
    // windows change from one language straight to the other.
    auto program = std::make_unique<QTranslator>();
    auto qt = std::make_unique<QTranslator>();
    const bool translated =
        !isEnglish(locale) && program->load(locale, ProgramFile, QStringLiteral("_"), ProgramTranslations);
    // Without a translation the English plural file is installed instead, so counted texts still
    // get proper plurals. If even that fails, no program translator is installed.
    if (!translated && !program->load(EnglishPlurals))
        program.reset();
    // The qtbase file is skipped when the program is not translated. A missing qtbase file drops
    // only Qt's part and leaves the program translated.
    if (!translated || !qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), m_qtTranslations))
        qt.reset();

    takeOut();
    QLocale::setDefault(locale);
    m_used = true;
    m_locale = locale;
    m_translated = translated;
    m_program = std::move(program);
    m_qt = std::move(qt);
    // The program's translator is installed last. Qt searches the most recently installed
    // translator first, so the program's texts win over Qt's in any shared context.
    if (m_qt)
        QCoreApplication::installTranslator(m_qt.get());
    if (m_program)
        QCoreApplication::installTranslator(m_program.get());
    return m_translated;
}

bool ProgramLanguage::follow(const SettingsStore& settings, QStringView letter, QStringView name,
                             const QLocale& system)
{
    return use(localeForWorkingLanguage(settings, letter, name, system));
}

} // namespace vantora
