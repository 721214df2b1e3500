#include "catalogue/Catalogue.h"

#include "catalogue/Numbers.h"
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

std::optional<FileError> openOrError(FileSlots& files, int slot, const QString& name, int length)
{
    if (files.open(slot, name, length))
        return std::nullopt;
    return files.lastError();
}

} // namespace

std::optional<FileError> Catalogue::openLanguage(QChar letter)
{
    if (auto error = openOrError(m_files, F_N4, files::promptFile(letter), recordLength<PromptRecord>))
        return error;
    if (auto error = openOrError(m_files, F_N5, files::itemFile(letter), recordLength<ItemRecord>))
        return error;
    if (auto error =
            openOrError(m_files, F_N6, files::descriptionFile(letter), recordLength<DescriptionRecord>))
        return error;
    return std::nullopt;
}

std::optional<FileError> Catalogue::openAndReadHeaders()
{
    m_files.closeAll();
    const struct
    {
        int slot;
        QString name;
        int length;
    } files[] = {
        {F_N1, QString::fromLatin1(files::Questions), recordLength<QuestionRecord>},
        {F_N2, QString::fromLatin1(files::Choices), recordLength<ChoiceRecord>},
        {F_N3, QString::fromLatin1(files::Links), recordLength<LinkRecord>},
        {F_N4, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>},
        {F_N5, files::itemFile(QLatin1Char('A')), recordLength<ItemRecord>},
        {F_N6, files::descriptionFile(QLatin1Char('A')), recordLength<DescriptionRecord>},
    };
    for (const auto& file : files) {
        if (auto error = openOrError(m_files, file.slot, file.name, file.length)) {
            m_files.closeAll();
            return error;
        }
    }
    readHeaders();
    m_files.close(F_N4);
    m_files.close(F_N5);
    m_files.close(F_N6);
    return std::nullopt;
}

void Catalogue::readHeaders()
{
    FileSlots& f = m_files;
    m_counts.LAST_R_1 = fieldNumber(f.getRecord<QuestionRecord>(F_N1, 1).headRecord.view());
    m_counts.LAST_R_2 = fieldNumber(f.getRecord<ChoiceRecord>(F_N2, 1).nextChoice.view());
    m_counts.LAST_R_3 = fieldNumber(f.getRecord<LinkRecord>(F_N3, 1).nextLine.view());

    const QString promptHeader = decode(f.getRecord<PromptRecord>(F_N4, 1).text.view());
    m_counts.LAST_R_4 = toInt16(textValue(positions(promptHeader, 29, 33)));
    m_lang = positions(promptHeader, 34, 34);
    m_DVER = positions(promptHeader, 35, 38);
    m_NDUP = positions(promptHeader, 39, 39);

    const ItemRecord itemHeader = f.getRecord<ItemRecord>(F_N5, 1);
    m_counts.LAST_R_5 = toInt16(textValue(positions(decode(itemHeader.text.view()), 49, 53)));
    m_nolist = itemHeader.price.view() == QByteArrayView("LISTPRIC") ? 1 : 0;

    const QString descriptionHeader = decode(f.getRecord<DescriptionRecord>(F_N6, 1).text.view());
    m_counts.LAST_R_6 = toInt16(textValue(positions(descriptionHeader, 29, 33)));
}

QString trimBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == QLatin1Char(' '))
        ++first;
    while (end > first && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.sliced(first, end - first).toString();
}

} // namespace vantora
