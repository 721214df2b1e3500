// The language of the program's own texts: which locale a working language
// gives, and the program's and Qt's translations that follow it.
#include "platform/ProgramLanguage.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using namespace vantora;

namespace {

// Looks a text up in the translators installed at the time of the call, so the same call gives
// other texts as the language changes; n picks the plural form, -1 for none.
QString programText(const char* context, const char* text, int n = -1)
{
    return QCoreApplication::translate(context, text, nullptr, n);
}

// A text of the program's main window and one of Qt's own buttons.
QString fileMenu()
{
    return programText("vantora::MainWindow", "&File");
}

QString qtCancel()
{
    // A text from Qt's own translations, to see that Qt's texts switch along with the program's.
    return programText("QPlatformTheme", "Cancel");
}

} // namespace

TEST(ProgramLanguage, LanguagesAreKnownByTheirOwnNames)
{
    struct Case
    {
        QString name;
        QLocale::Language language;
    };
    // Names match without regard to case or accents and with leading blanks ignored; text after
    // the language word, as in "ESPANOL/MEXICO", does not matter, while a longer word such as
    // "DEUTSCHE" is not taken for German. English names such as "GERMAN" are known too.
    const Case cases[] = {
        {QStringLiteral("ENGLISH"), QLocale::English},
        {QStringLiteral("DEUTSCH - Deutschland und Österreich"), QLocale::German},
        {QStringLiteral("FRANÇAIS"), QLocale::French},
        {QStringLiteral("Francais"), QLocale::French},
        {QStringLiteral("español"), QLocale::Spanish},
        {QStringLiteral("ESPANOL/MEXICO"), QLocale::Spanish},
        {QStringLiteral("  ITALIANO"), QLocale::Italian},
        {QStringLiteral("ČEŠTINA"), QLocale::Czech},
        {QStringLiteral("Ελληνικά"), QLocale::Greek},
        {QStringLiteral("РУССКИЙ"), QLocale::Russian},
        {QStringLiteral("SVENSKA"), QLocale::Swedish},
        {QStringLiteral("Türkçe"), QLocale::Turkish},
        {QStringLiteral("GERMAN"), QLocale::German},
        {QStringLiteral("DEUTSCHE"), QLocale::AnyLanguage},
        {QStringLiteral("KLINGON"), QLocale::AnyLanguage},
        {QString(), QLocale::AnyLanguage},
    };
    // The name is printed on failure, so a failed case can be told apart from the others.
    for (const Case& c : cases)
        EXPECT_EQ(languageNamed(c.name), c.language) << c.name.toStdString();
}

// The setting Languages\<letter>, then the language's own name, then the
// system's UI language, then English.
TEST(ProgramLanguage, AWorkingLanguageChoosesItsLocaleInOrder)
{
    struct Case
    {
        const char* what;
        QString setting; // Languages\B
        QString name;    // prompt 201 of language B
        QString system;
        QString locale;
    };
    // The system locale counts only when neither the setting nor the name gives a language; the
    // name's language takes the system's country when both share the language, as de_CH, and its
    // usual country otherwise, as de_DE.
    const Case cases[] = {
        {"the setting before the name", QStringLiteral("fr"), QStringLiteral("DEUTSCH"),
         QStringLiteral("de_DE"), QStringLiteral("fr_FR")},
        {"a setting with its country", QStringLiteral("de_AT"), QStringLiteral("KLINGON"),
         QStringLiteral("en_US"), QStringLiteral("de_AT")},
        {"a setting with a language's name", QStringLiteral("Italiano"), QString(), QStringLiteral("en_US"),
         QStringLiteral("it_IT")},
        {"a setting that names no language", QStringLiteral("xyz"), QStringLiteral("ESPAÑOL"),
         QStringLiteral("en_US"), QStringLiteral("es_ES")},
        {"the name", QString(), QStringLiteral("Deutsch"), QStringLiteral("fr_FR"), QStringLiteral("de_DE")},
        {"the name, with the system's country", QString(), QStringLiteral("DEUTSCH"), QStringLiteral("de_CH"),
         QStringLiteral("de_CH")},
        {"the system's language", QString(), QStringLiteral("KLINGON"), QStringLiteral("it_IT"),
         QStringLiteral("it_IT")},
        {"English at last", QString(), QString(), QStringLiteral("C"), QStringLiteral("en_US")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh settings file for each case, so one case's setting never carries into the next.
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
        if (!c.setting.isEmpty()) {
            ASSERT_TRUE(settings.setValue(QStringLiteral("VANTORA"), QStringLiteral("Languages"),
                                          QStringLiteral("B"), c.setting));
        }
        // The setting of one letter is no other letter's.
        ASSERT_TRUE(settings.setValue(QStringLiteral("VANTORA"), QStringLiteral("Languages"),
                                      QStringLiteral("C"), QStringLiteral("pl")));
        EXPECT_EQ(localeForWorkingLanguage(settings, u"B", c.name, QLocale(c.system)).name(), c.locale);
    }
}

// The program's texts and Qt's own follow the language used; a language
// without a translation gets English texts throughout, and everything is put
// back when the language object goes.
TEST(ProgramLanguage, ProgramAndQtTextsFollowTheLanguage)
{
    // The default locale before the language object exists, to check that it is put back
    // afterwards.
    const QLocale before;
    // Precondition: no translation is installed when the test starts, or the checks below would
    // begin from the wrong texts.
    ASSERT_EQ(fileMenu(), QStringLiteral("&File"));
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    {
        // One object serves every case, so each follow() must replace the translators of the case
        // before it.
        ProgramLanguage language;
        struct Case
        {
            QString name; // of the working language B
            bool translated;
            QString file;
            QString cancel;
        };
        // Italian has a translation yet keeps "&File" for the menu while Qt's Cancel is
        // translated; Swedish has none and stays English in both.
        const Case cases[] = {
            {QStringLiteral("DEUTSCH"), true, QStringLiteral("&Datei"), QStringLiteral("Abbrechen")},
            {QStringLiteral("FRANÇAIS"), true, QStringLiteral("&Fichier"), QStringLiteral("Annuler")},
            {QStringLiteral("ESPAÑOL"), true, QStringLiteral("&Archivo"), QStringLiteral("Cancelar")},
            {QStringLiteral("ITALIANO"), true, QStringLiteral("&File"), QStringLiteral("Annulla")},
            {QStringLiteral("SVENSKA"), false, QStringLiteral("&File"), QStringLiteral("Cancel")},
            {QStringLiteral("ENGLISH"), false, QStringLiteral("&File"), QStringLiteral("Cancel")},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name.toStdString());
            EXPECT_EQ(
                language.follow(settings, u"B", c.name, QLocale(QLocale::English, QLocale::UnitedStates)),
                c.translated);
            EXPECT_EQ(language.translated(), c.translated);
            EXPECT_EQ(fileMenu(), c.file);
            EXPECT_EQ(qtCancel(), c.cancel);
            // The default locale follows the name even without a translation: Swedish for SVENSKA.
            EXPECT_EQ(QLocale().language(), languageNamed(c.name)) << "dates follow the language";
        }
        // English counts in its own forms, also for a language without a translation.
        EXPECT_EQ(
            programText("QuoteDocument",
                        "The summary page now has %n priced lines; the quote had %1. The quantities were "
                        "put back on the first %2.",
                        1),
            QStringLiteral("The summary page now has 1 priced line; the quote had %1. The quantities were "
                           "put back on the first %2."));
        // The shipped translations are listed by language code, sorted: de, es, fr, it.
        EXPECT_EQ(ProgramLanguage::shippedLanguages(),
                  (QStringList{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                               QStringLiteral("it")}));
    }
    EXPECT_EQ(fileMenu(), QStringLiteral("&File"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
    // QLocale compares equal to the one taken at the start, so the default locale is put back
    // exactly.
    EXPECT_EQ(QLocale(), before);
}

// The date in a proposed file name follows the language and stays a valid
// part of a file name.
TEST(ProgramLanguage, DatesInFileNames)
{
    const QDate date(2026, 12, 3);
    // English gives year-month-day in both countries, German keeps dots, French and Italian give
    // day-month-year with hyphens, and Spanish leaves the day unpadded; none of the expected names
    // holds a slash.
    const std::pair<QLocale, QString> cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("2026-12-03")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("2026-12-03")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("03.12.2026")},
        {QLocale(QLocale::French, QLocale::France), QStringLiteral("03-12-2026")},
        {QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("3-12-2026")},
        {QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("03-12-2026")},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(fileNameDate(date, locale), expected) << locale.name().toStdString();
}
