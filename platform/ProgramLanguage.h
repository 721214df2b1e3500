#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <memory>

class QTranslator;

namespace vantora {

class SettingsStore;

// The language a language's own name stands for ("DEUTSCH", "Français",
// "ESPAÑOL - México", "ČEŠTINA"): its first word, in any letter case, with or
// without accents, looked up in a table of the usual names of the languages of
// Europe (and their English names). QLocale::AnyLanguage for a name the table
// does not hold.
QLocale::Language languageNamed(QStringView name);

// The locale of the program's own texts for a working language, in this order:
//   1. the setting Languages\<letter> (a locale such as "de", "de_AT",
//      "pt-BR", or a language's name as above);
//   2. the language's own name (its prompt 201) through languageNamed();
//   3. the system's UI language;
//   4. English.
// Where the system's locale speaks the language found, its country's
// conventions (dates) are kept: DEUTSCH on a Swiss German system gives de_CH.
QLocale localeForWorkingLanguage(const SettingsStore& settings, QStringView letter, QStringView name,
                                 const QLocale& system);

// The locale of the program's own texts before a catalogue is open (the
// first-start window): the system's UI language, else English.
QLocale systemLanguageLocale(const QLocale& system);

// A date as part of a file name ("Quote <date>.pdf"): in the locale's short
// form with a four-digit year, every character a file name cannot hold ("/",
// "\", ":" and the like) written "-". English keeps the sortable yyyy-MM-dd.
QString fileNameDate(QDate date, const QLocale& locale);

// The language the program's own texts (menus, dialogs, messages; not the
// catalogue's) are shown in: the program's translations, Qt's own translations
// of its dialogs and buttons, and the locale the program's dates follow.
//
// use() installs the translations of a locale in the application: every window
// gets a LanguageChange event and sets its own texts again. A language without
// a translation of the program shows English program texts and Qt's English
// texts, so that a window never speaks two languages. The default QLocale
// becomes that locale, so dates follow it (numbers are read and written in the
// system's own form, which the program asks for explicitly).
//
// The translations are taken out again and the default locale put back when
// this goes.
class ProgramLanguage
{
public:
    // qtTranslations: the folder of Qt's own translations (qtbase_<lang>.qm);
    // by default the one Qt was installed with.
    explicit ProgramLanguage(QString qtTranslations = defaultQtTranslations());
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // Shows the program's texts in the language of locale from now on. True when
    // the program has a translation into it (English needs none).
    bool use(const QLocale& locale);
    // use() for a working language (see localeForWorkingLanguage).
    bool follow(const SettingsStore& settings, QStringView letter, QStringView name,
                const QLocale& system = QLocale::system());

    // The locale last used; the default locale before the first use().
    const QLocale& locale() const { return m_locale; }
    // Whether the program's texts are translated (false for English and for a
    // language without a translation).
    bool translated() const { return m_translated; }

    // The languages the program's texts are translated into, as locale names
    // ("de", "fr", ...), English aside.
    static QStringList shippedLanguages();
    static QString defaultQtTranslations();

private:
    void takeOut();

    QString m_qtTranslations;
    QLocale m_previousDefault;
    QLocale m_locale;
    bool m_used = false;
    bool m_translated = false;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

} // namespace vantora
