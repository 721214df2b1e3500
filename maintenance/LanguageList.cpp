/*
 * Fills, chooses from and extends the list of catalogue languages, each known by a letter whose
 * prompt file holds its name. selectLanguage borrows the prompt slot to read every existing
 * language's name, then returns the working language's prompt file to it. chooseLanguage stores
 * the chosen letter in the master prompt header and asks the host to reload every text.
 * createNewLanguage makes files for the first free letter and refills the list.
 */
#include "maintenance/LanguageList.h"

#include "catalogue/Catalogue.h"
#include "maintenance/NewLanguage.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>

namespace vantora {

namespace {

const QString Letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

} // namespace

LanguageList::LanguageList(LanguageFiles& files, MaintenanceHost& host) : m_files(files), m_host(host) {}

void LanguageList::selectLanguage()
{
    m_view.List1.clear();
    // Counts every fill, whether or not any language turns up.
    ++m_view.fills;
    m_view.List1Visible = true;

    FileSlots& f = m_files.files();
    for (const QChar letter : Letters) {
        tstlang = letter;
        const QString name = files::promptFile(letter);
        if (!f.folder().exists(name))
            continue;
        // Each language's prompt file takes slot 4 in turn, which is why the working one is
        // reopened at the end.
        f.close(Catalogue::PromptSlot);
        if (!f.open(Catalogue::PromptSlot, name, recordLength<PromptRecord>)) {
            m_files.reportError(*f.lastError());
            // A file that cannot be opened is reported and left out; read() reports its own
            // failures.
            continue;
        }
        if (!m_files.read(Catalogue::PromptSlot, prompts::LanguageName, m_prompt))
            continue;
        // An entry is the letter, " - " and at most 20 characters of the name; chooseLanguage
        // takes the letter back from the first character.
        m_view.List1.append(letter + QStringLiteral(" - ") + m_files.decode(m_prompt.text.view()).left(20));
    }
    m_files.reopenWorkingPrompt();
}

void LanguageList::chooseLanguage(int row)
{
    // Rows out of range or blank do nothing.
    if (row < 0 || row >= m_view.List1.size() || m_view.List1[row].isEmpty())
        return;
    const QChar letter = m_view.List1[row].at(0);
    FileSlots& f = m_files.files();

    // A language whose item or description file is gone cannot be worked in:
    // the program would fall back to another language at every start.
    for (const QString& name : {files::itemFile(letter), files::descriptionFile(letter)}) {
        if (!f.folder().exists(name)) {
            m_files.reportError(
                FileError{name, f.folder().path(),
                          QCoreApplication::translate("LanguageList",
                                                      "The language file \"%1\" was not found in the data "
                                                      "folder; the working language stays as it was.")
                              .arg(name)});
            return;
        }
    }

    // The working-language letter is text position 34 of the master prompt header;
    // the record's other bytes stay as they are.
    f.close(Catalogue::PromptSlot);
    bool written = false;
    // Only record 1 of the A prompt file changes; rewrite skips the write when the letter is
    // already there.
    if (!f.open(Catalogue::PromptSlot, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>))
        m_files.reportError(*f.lastError());
    else
        written = m_files.rewrite(Catalogue::PromptSlot, 1, m_prompt, [&](PromptRecord& header) {
            // Index 33 is position 34 counted from one.
            header.text.bytes[33] = char(letter.toLatin1());
        });
    // On failure the working language stays and its prompt file returns to slot 4.
    if (!written) {
        m_files.reopenWorkingPrompt();
        return;
    }
    f.close(Catalogue::PromptSlot);
    f.open(Catalogue::PromptSlot, files::promptFile(letter), recordLength<PromptRecord>);
    // GETPROMTS reloads every text from the new language's prompt file, which now holds the slot.
    if (auto error = m_host.GETPROMTS())
        m_files.reportError(*error);
}

void LanguageList::createNewLanguage()
{
    const std::optional<QString> name = m_files.dialogs().input(
        QCoreApplication::translate("LanguageList", "Enter new language name."),
        QCoreApplication::translate("LanguageList", "Create New Language"), QString());
    if (!name || name->isEmpty())
        return;

    QChar letter;
    const DataFolder& folder = m_files.files().folder();
    // A is skipped; the first letter with no prompt file is taken, e.g. D when B and C exist.
    for (const QChar candidate : QStringView(Letters).mid(1)) {
        tstlang = candidate;
        if (!folder.exists(files::promptFile(candidate))) {
            letter = candidate;
            break;
        }
    }
    if (letter.isNull()) {
        m_files.inform(QCoreApplication::translate("LanguageList",
                                                   "Every letter from B to Z is taken by a language, so no "
                                                   "new language can be created. Nothing was changed."));
        return;
    }
    // The name goes in as a 45-byte field; on success the list is filled again to show the new
    // language.
    if (auto error = makeLanguage(folder, letter, m_files.encodeField(*name, 45))) {
        m_files.reportError(
            QCoreApplication::translate("LanguageList", "%1\n\nNo language was created.").arg(error->text()));
        return;
    }
    // The working language's files stay open in slots 5 and 6 throughout.
    selectLanguage();
}

} // namespace vantora
