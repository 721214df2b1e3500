/*
 * Implements LanguageFiles, the editors' way to the catalogue's file slots, messages and text
 * coding, plus numberText. Failures become warnings and notices become informations, both under
 * one title, and texts pass through the catalogue's code page both ways. Slot 4 is shared, and
 * reopenWorkingPrompt gives it back to the working language's prompt file.
 */
#include "maintenance/EditorSupport.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Money.h"
#include "catalogue/PriceCoding.h"
#include "platform/Dialogs.h"
#include "platform/SystemFormat.h"

#include <QCoreApplication>

namespace vantora {

namespace {

const QString MessageTitle = QStringLiteral("VANTORA");

} // namespace

FileSlots& LanguageFiles::files()
{
    return m_catalogue.files();
}

bool LanguageFiles::recordBeyondEnd(int slot, int n)
{
    FileSlots& f = files();
    // Any n up to the record count is accepted; anything beyond is refused with a message naming
    // the file and folder.
    if (n <= f.recordCount(slot))
        return false;
    reportError(FileError{f.name(slot), f.folder().path(),
                          QCoreApplication::translate("LanguageFiles",
                                                      "Record %1 lies beyond the end of the catalogue file "
                                                      "\"%2\"; nothing was written.")
                              .arg(n)
                              .arg(f.name(slot))});
    return true;
}

QString LanguageFiles::languageName(int slot)
{
    // The record lands in m_prompt, so each call overwrites the last.
    read(slot, prompts::LanguageName, m_prompt);
    return decode(m_prompt.text.view());
}

bool LanguageFiles::ensureWritable(int slot)
{
    FileSlots& f = files();
    if (f.isWritable(slot))
        return true;
    const QString name = f.name(slot);
    reportError(FileError{name, f.folder().path(),
                          QCoreApplication::translate(
                              "LanguageFiles", "The language file \"%1\" cannot be written: it is read-only. "
                                               "Its texts are shown, but nothing typed is stored.")
                              .arg(name)});
    return false;
}

void LanguageFiles::reopenWorkingPrompt()
{
    FileSlots& f = files();
    f.close(Catalogue::PromptSlot);
    // The working language is the first letter of the catalogue's language; a failed open is
    // reported.
    if (!f.open(Catalogue::PromptSlot, files::promptFile(m_catalogue.language().at(0)),
                recordLength<PromptRecord>))
        reportError(*f.lastError());
}

void LanguageFiles::reportError(const FileError& error)
{
    reportError(error.text());
}

void LanguageFiles::reportError(const QString& text)
{
    m_dialogs.message(text, MessageTitle, MessageIcon::Warning);
}

void LanguageFiles::inform(const QString& text)
{
    m_dialogs.message(text, MessageTitle, MessageIcon::Information);
}

QString LanguageFiles::decode(QByteArrayView bytes) const
{
    return m_catalogue.decode(bytes);
}

QChar LanguageFiles::decimalSeparator() const
{
    return m_format.decimalSeparator();
}

QDateTime LanguageFiles::now() const
{
    return m_format.now();
}

QByteArray LanguageFiles::encodeField(const QString& text, int width) const
{
    return m_catalogue.codePage().encodeField(text, width);
}

QString LanguageFiles::asStored(const QString& text, int width) const
{
    // Encodes, cuts to the width and decodes, giving what reading the field back would show.
    return decode(m_catalogue.codePage().encode(text).left(width));
}

QString LanguageFiles::typedPrice(const QString& typed) const
{
    // Only the first eight characters typed count.
    return MONYFMT(QStringView(typed).left(8), 8, m_catalogue.moneyMode(), decimalSeparator());
}

QByteArray LanguageFiles::storedPrice(const QString& money) const
{
    // FN_LISTL is given whether list prices are shown; its result fills eight bytes.
    return encodeField(FN_LISTL(money, m_catalogue.listPricesShown()), 8);
}

QString numberText(int n)
{
    // 5 gives " 5" while -5 gives "-5".
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace vantora
