/*
 * Finds the product data sheets that belong to a quote's lines, lets the dealer check which to
 * send, and writes one PDF of the quote followed by the checked sheets. Summary::dataSheets
 * resolves each line record to a choice record, either directly or through the last choice that
 * lists the line's item record. It maps the choice's picture to a document in the catalogue's data
 * folder and keeps one sheet per picture. chooseDataSheets shows the sheets' titles as check
 * entries. writeQuoteWithSheets hands the sheets to writeAssembledPdf and turns the outcome of
 * each part into one message and an icon.
 */
#include "summary/DataSheets.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Numbers.h"
#include "printing/PdfAssembly.h"
#include "summary/Summary.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace vantora {

namespace {

// The texts about data sheets, translated in the context "DataSheets".
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(DataSheets)
};

// Why a sheet was left out, as the message says it.
QString reasonText(const PdfPartOutcome& outcome)
{
    // Included yields an empty text, which the caller never asks for, because it only asks about
    // parts that were left out.
    switch (outcome.kind) {
    case PdfPartOutcome::Kind::Missing:
        return Texts::tr("the file is missing");
    case PdfPartOutcome::Kind::Unreadable:
        return Texts::tr("the file cannot be read: %1").arg(outcome.detail);
    case PdfPartOutcome::Kind::Damaged:
        return Texts::tr("the file is damaged");
    case PdfPartOutcome::Kind::Password:
        return Texts::tr("the file is protected by a password");
    case PdfPartOutcome::Kind::Included:
        break;
    }
    return QString();
}

// A sheet in a message: its title and its document.
QString named(const DataSheet& sheet)
{
    // With part "AB-1", text "Valve" and document ".\D\S.PDF" this reads "AB-1 Valve (.\D\S.PDF)".
    return Texts::tr("%1 (%2)").arg(sheet.title(), sheet.document);
}

} // namespace

QString DataSheet::title() const
{
    // An empty part gives the text alone, with no leading blank.
    return part.isEmpty() ? text : part + QLatin1Char(' ') + text;
}

QList<DataSheet> Summary::dataSheets() const
{
    FileSlots& f = m_catalogue.files();
    // Held for the whole function, so that every record read below goes through it.
    const FileSlots::CachedReads cachedReads(f);
    const QList<LineRecord>& records = m_quotation.lineRecords;

    // A line priced from an item record alone takes the last choice that lists
    // that item record: one read of the choice file for all of them.
    QHash<int, int> choiceOfItem;
    // Each item record starts mapped to 0, meaning that no choice has been found for it yet.
    for (const LineRecord& r : records)
        if (r.choice == 0 && r.item != 0)
            choiceOfItem.insert(r.item, 0);
    if (!choiceOfItem.isEmpty()) {
        // Covers records 2 up to the smaller of the catalogue's choice count and the file's record
        // count: with 10 and 8, count is 7, which covers records 2 to 8. A count of 0 or less
        // reads nothing.
        const int count = std::min(m_catalogue.counts().choices, f.recordCount(Catalogue::ChoiceSlot)) - 1;
        const QByteArray choices = f.getRange(Catalogue::ChoiceSlot, 2, count);
        constexpr int length = recordLength<ChoiceRecord>;
        // A later match overwrites an earlier one, so the last choice wins. The index i is offset
        // by 2 because the range starts at record 2.
        for (int i = 0; i < count; ++i) {
            const auto choice = recordFromBytes<ChoiceRecord>(
                QByteArrayView(choices.constData() + qsizetype(i) * length, length));
            const auto it = choiceOfItem.find(fieldNumber(choice.itemRecord.view()));
            if (it != choiceOfItem.end())
                *it = i + 2;
        }
    }

    QList<DataSheet> sheets;
    QSet<QString> listed;
    const int lastChoice = f.recordCount(Catalogue::ChoiceSlot);
    for (const LineRecord& r : records) {
        // An item that no choice lists maps to 0, which the range check below skips, as it does a
        // choice number outside the file.
        const int record = r.choice != 0 ? r.choice : choiceOfItem.value(r.item);
        if (record < 2 || record > lastChoice)
            continue;
        const ChoiceRecord choice = f.getRecord<ChoiceRecord>(Catalogue::ChoiceSlot, record);
        const QString picture = m_catalogue.decode(choice.picture.view());
        // Only the first line with a given picture makes a sheet, so the sheet's part and text
        // come from that line.
        if (picture == QLatin1String("00") || trimBlanks(picture).isEmpty() || listed.contains(picture))
            continue;
        DataSheet sheet;
        sheet.picture = picture;
        sheet.document = files::productDocument(picture);
        sheet.file = m_catalogue.folder().find(sheet.document);
        // The picture goes into listed only after its file is found, so a later line with the same
        // picture is tried again.
        if (sheet.file.isEmpty())
            continue;
        listed.insert(picture);
        const ItemRecord item =
            f.getRecord<ItemRecord>(Catalogue::ItemSlot, fieldNumber(choice.itemRecord.view()));
        sheet.part = trimBlanks(m_catalogue.decode(choice.partCode.view()));
        sheet.text = trimBlanks(m_catalogue.decode(item.text.view()));
        sheets.append(sheet);
    }
    return sheets;
}

std::optional<QList<DataSheet>> chooseDataSheets(Dialogs& dialogs, const QString& title,
                                                 const QList<DataSheet>& sheets)
{
    QStringList entries;
    for (const DataSheet& sheet : sheets)
        entries.append(sheet.title());
    const QString text =
        sheets.isEmpty()
            ? Texts::tr(
                  "No item of this quote has a data sheet in the catalogue: the PDF holds the quote alone.")
            : Texts::tr("The PDF holds the quote, then the data sheets checked here:");
    const std::optional<QList<bool>> checked = dialogs.checkEntries(title, text, entries);
    // The dealer cancelled: no list at all, as distinct from an empty choice.
    if (!checked)
        return std::nullopt;
    QList<DataSheet> chosen;
    // value(i) reads false for any index beyond the returned list, so such a sheet is not chosen.
    for (qsizetype i = 0; i < sheets.size(); ++i)
        if (checked->value(i))
            chosen.append(sheets[i]);
    return chosen;
}

QuoteWithSheets writeQuoteWithSheets(const QByteArray& quotePdf, const QString& quoteTitle,
                                     const QList<DataSheet>& sheets, const QString& path)
{
    QList<PdfPart> parts;
    for (const DataSheet& sheet : sheets)
        parts.append({sheet.title(), sheet.file, QByteArray()});
    const PdfAssembly assembly = writeAssembledPdf(quotePdf, quoteTitle, parts, path);

    QuoteWithSheets result;
    result.written = assembly.written;
    result.pages = assembly.pages;
    // When the file was not written, only the error is reported; the outcomes of the sheets are
    // not.
    if (!assembly.written) {
        result.message = Texts::tr("The quote was not saved.\n\n%1").arg(assembly.error);
        result.icon = MessageIcon::Warning;
        return result;
    }
    QStringList leftOut;
    QStringList restricted;
    // Outcomes pair with sheets by index, bounded by both sizes.
    for (qsizetype i = 0; i < sheets.size() && i < assembly.parts.size(); ++i) {
        const PdfPartOutcome& outcome = assembly.parts[i];
        if (!outcome.included())
            leftOut.append(Texts::tr("%1: %2").arg(named(sheets[i]), reasonText(outcome)));
        else if (outcome.assemblyForbidden)
            restricted.append(named(sheets[i]));
    }
    QStringList paragraphs;
    if (!leftOut.isEmpty())
        paragraphs.append(
            Texts::tr("%1 was saved without these data sheets:").arg(QDir::toNativeSeparators(path)) +
            QLatin1Char('\n') + leftOut.join(QLatin1Char('\n')));
    if (!restricted.isEmpty())
        paragraphs.append(
            Texts::tr("These data sheets are included although their maker's restrictions forbid "
                      "putting them together with other documents; the file is for your own use:") +
            QLatin1Char('\n') + restricted.join(QLatin1Char('\n')));
    result.message = paragraphs.join(QStringLiteral("\n\n"));
    // A sheet left out calls for a warning, while restrictions alone call for information; with
    // nothing to say there is no icon.
    result.icon = leftOut.isEmpty() ? MessageIcon::Information : MessageIcon::Warning;
    if (result.message.isEmpty())
        result.icon = MessageIcon::None;
    return result;
}

} // namespace vantora
