/*
 * Opens the catalogue's data files into shared file slots and reads the counts and switches kept
 * in record 1 of each file. openAndReadHeaders opens all six files, with the letter-A language
 * files, reads their headers, then closes the three language files again. openLanguage later opens
 * one language's prompt, item and description files into those same slots. prompt reads its text
 * from whichever prompt file is open, through the catalogue's code page.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "catalogue/Prompts.h"

namespace vantora {

Catalogue::Catalogue(DataFolder folder, CodePage codePage)
    : m_codePage(std::move(codePage)), m_files(std::move(folder))
{
}

QString Catalogue::prompt(int n)
{
    return RDRES(m_files, m_codePage, u"4", n);
}

namespace {

// Turns the slot's boolean open into an optional error, taking the slot's last error when the open
// fails.
std::optional<FileError> openOrError(FileSlots& files, int slot, const QString& name, int length)
{
    if (files.open(slot, name, length))
        return std::nullopt;
    return files.lastError();
}

} // namespace

// Opens prompt, item and description files in that order and stops at the first failure; files
// this call opened before the failure stay open.
std::optional<FileError> Catalogue::openLanguage(QChar letter)
{
    if (auto error = openOrError(m_files, PromptSlot, files::promptFile(letter), recordLength<PromptRecord>))
        return error;
    if (auto error = openOrError(m_files, ItemSlot, files::itemFile(letter), recordLength<ItemRecord>))
        return error;
    if (auto error = openOrError(m_files, DescriptionSlot, files::descriptionFile(letter),
                                 recordLength<DescriptionRecord>))
        return error;
    return std::nullopt;
}

std::optional<FileError> Catalogue::openAndReadHeaders()
{
    // closeAll first, so a repeated call starts with no file open; on any failure everything is
    // closed again before the error is returned.
    m_files.closeAll();
    const struct
    {
        int slot;
        QString name;
        int length;
    } files[] = {
        {QuestionSlot, QString::fromLatin1(files::Questions), recordLength<QuestionRecord>},
        {ChoiceSlot, QString::fromLatin1(files::Choices), recordLength<ChoiceRecord>},
        {LinkSlot, QString::fromLatin1(files::Links), recordLength<LinkRecord>},
        {PromptSlot, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>},
        {ItemSlot, files::itemFile(QLatin1Char('A')), recordLength<ItemRecord>},
        {DescriptionSlot, files::descriptionFile(QLatin1Char('A')), recordLength<DescriptionRecord>},
    };
    for (const auto& file : files) {
        if (auto error = openOrError(m_files, file.slot, file.name, file.length)) {
            m_files.closeAll();
            return error;
        }
    }
    // The headers are read while all six files are open, since readHeaders takes record 1 of each;
    // only after that are the language files closed.
    readHeaders();
    m_files.close(PromptSlot);
    m_files.close(ItemSlot);
    m_files.close(DescriptionSlot);
    return std::nullopt;
}

void Catalogue::readHeaders()
{
    FileSlots& f = m_files;
    m_counts.questions = fieldNumber(f.getRecord<QuestionRecord>(QuestionSlot, 1).headRecord.view());
    m_counts.choices = fieldNumber(f.getRecord<ChoiceRecord>(ChoiceSlot, 1).nextChoice.view());
    m_counts.descriptionLinks = fieldNumber(f.getRecord<LinkRecord>(LinkSlot, 1).nextLine.view());

    const QString promptHeader = decode(f.getRecord<PromptRecord>(PromptSlot, 1).text.view());
    // The prompt header carries the prompt count at positions 29 to 33, then the language letter
    // at 34, the data version at 35 to 38 and the update marker at 39.
    m_counts.prompts = toInt16(textValue(positions(promptHeader, 29, 33)));
    m_language = positions(promptHeader, 34, 34);
    m_dataVersion = positions(promptHeader, 35, 38);
    m_updateMarker = positions(promptHeader, 39, 39);

    const ItemRecord itemHeader = f.getRecord<ItemRecord>(ItemSlot, 1);
    m_counts.items = toInt16(textValue(positions(decode(itemHeader.text.view()), 49, 53)));
    // The item header's price field switches list prices on only when it equals
    // ListPricesShownSwitch byte for byte.
    m_listPricesShown = itemHeader.price.view() == QByteArrayView(ListPricesShownSwitch);

    const QString descriptionHeader = decode(f.getRecord<DescriptionRecord>(DescriptionSlot, 1).text.view());
    m_counts.descriptionLines = toInt16(textValue(positions(descriptionHeader, 29, 33)));
}

} // namespace vantora
