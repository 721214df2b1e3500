#include "summary/Layouts.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "guide/History.h"
#include "summary/Summary.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace vantora {

namespace {

// Caption prompts of the lines: the category texts of the prompt file.
constexpr int Controller = 12, Valve = 13, Sensor = 14, Actuator = 15, Cable = 16, Accessory = 17, Panel = 18;
constexpr int None = 0;
constexpr int NoHeader = -1;

// clang-format off
constexpr LayoutRow Rows[] = {
    // code   n  start shifted captions of lines 1..n                                          headers
    {19952, 3, 8,  false, {Controller, Cable, Accessory},                                      {4, 7, 5}},
    {19953, 4, 4,  false, {Controller, None, Cable, Accessory},                                {2, 3, NoHeader}},
    {19954, 5, 4,  false, {Controller, Valve, Sensor, Cable, Accessory},                       {2, 3, NoHeader}},
    {19956, 4, 5,  false, {Controller, None, Cable, Accessory},                                {2, 3, NoHeader}},
    {19958, 3, 5,  true,  {Controller, Cable, Accessory},                                      {2, 3, 4}},
    {19959, 6, 6,  false, {Controller, Valve, Sensor, Actuator, Cable, Accessory},             {2, 3, 4}},
    {19960, 6, 5,  false, {Controller, Valve, Sensor, Actuator, Cable, Accessory},             {2, 3, 4}},
    {19961, 3, 6,  false, {Panel, Cable, Accessory},                                           {2, 4, 5}},
    {19962, 3, 5,  false, {Panel, Cable, Accessory},                                           {2, 3, 4}},
    {19963, 6, 4,  false, {Controller, Valve, Sensor, Actuator, Cable, Accessory},             {NoHeader, 3, NoHeader}},
    {19964, 3, 4,  false, {Panel, Cable, Accessory},                                           {2, 3, NoHeader}},
    {19965, 8, 4,  false, {Controller, None, Panel, Valve, Sensor, Actuator, Cable, Accessory}, {NoHeader, 3, NoHeader}},
    // The codes that may offer a second purchase option: model line, kit line,
    // first-option lines copied into the second option.
    {19951, 6, 8,  false, {Controller, Valve, Sensor, Actuator, Cable, Accessory},             {4, 7, 5},  3, 2, {5, 6}},
    {19955, 7, 5,  false, {Controller, None, Valve, Sensor, Actuator, Cable, Accessory},       {2, 3, 4},  4, 3, {6, 7}},
    {19957, 6, 5,  true,  {Controller, Valve, Sensor, Actuator, Cable, Accessory},             {2, 3, 4},  4, 3, {6, None}},
};
// clang-format on

// The width of the money texts of each prices.
constexpr int EachWidth = 8;

// The model code that marks the optional last line: line n is kept only when
// line n - 1 is such a model.
const QString OptionalLineModel = QStringLiteral("KSM-5805");

// The two kit variants of the second purchase option.
struct KitVariant
{
    const char* description;
    int itemRecord; // item record holding the kit's price
    const char* secondModel;
    int secondModelPrompt;
};
const KitVariant Variant3{"KSM-3000 Duo-Kit Combo", 725, "KSM-300QS", 19};
const KitVariant Variant4{"KSM-3010 Duo-Kit Combo", 726, "KSM-310QS", 20};

void setDescriptionLabels(SummaryPage& page)
{
    for (int i = 0; i < SummaryPage::LineCount; ++i)
        page.descriptionLabels[std::size_t(i)] = page.first.descriptions.value(i);
}

// The second purchase option state: 1 when line 1 is of one of the two model
// families, 2 when the model line also qualifies, 3 or 4 by the kit line's model.
int secondOptionStateOf(const SummaryPage& page, const LayoutRow& row)
{
    const QString line1 = page.first.descriptions.value(0);
    const QString model = page.first.descriptions.value(row.modelLine - 1);
    const QString kit = page.first.descriptions.value(row.kitLine - 1);
    int op2 = 0;
    const QString family = positions(line1, 5, 8);
    if (family == QLatin1String("318-") || family == QLatin1String("600-"))
        op2 = 1;
    const QString modelCode = positions(model, 5, 7);
    if (op2 == 1 && (modelCode == QLatin1String("347") || modelCode == QLatin1String("368") ||
                     modelCode == QLatin1String("382") || modelCode == QLatin1String("392")))
        op2 = 2;
    const QString kitCode = positions(kit, 5, 9);
    if (op2 == 2 && kitCode == QLatin1String("300QS"))
        op2 = 3;
    else if (op2 == 2 && kitCode == QLatin1String("310QS"))
        op2 = 4;
    return op2;
}

} // namespace

std::span<const LayoutRow> layoutRows()
{
    return Rows;
}

const LayoutRow* layoutRow(int code)
{
    for (const LayoutRow& row : Rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

// The first lines of a row: steps the two layouts share. Fills the n lines
// with their amounts, their captions and the header lines.
void Summary::layOutLines(const LayoutRow& row, const History& history)
{
    SummaryPage& page = m_quotation.page;
    const int n = row.lines;
    for (int k = n; k < SummaryPage::LineCount; ++k)
        page.quantityBoxes[std::size_t(k)].visible = false;
    for (int k = 0; k < SummaryPage::LineCount; ++k) {
        const int prompt = k < n ? row.captions[std::size_t(k)] : None;
        page.lineCaptions[std::size_t(k)] =
            prompt == None ? QString() : trimBlanks(m_catalogue.prompt(prompt));
    }

    int start = row.start;
    if (row.shifted && textValue(history.flag(3)) == 1.0)
        ++start;
    for (int k = 0; k < n; ++k) {
        const int p = start + k;
        m_quotation.lineRecords.append({history.source(p).record, 0});
        page.first.descriptions.append(history.text(p));
        const double quantity = textValue(page.quantityBoxes[std::size_t(k)].text);
        page.first.quantities.append(quantityForm(quantity));
        // The each price as its money text shows it: further decimals, and
        // digits the column cannot hold, count for nothing.
        const Currency each = shownAmount(moneyAmount(history.price(p)), EachWidth);
        m_quotation.firstLines.append(pricedLine(each, quantityValue(quantity)));
    }

    for (std::size_t h = 0; h < page.headers.size(); ++h)
        page.headers[h] = history.text(row.headers[h]);
}

// The last-line rule: unless line n - 1 is the model that needs it, line n is
// dropped from the priced lines; its description stays. The total, the sum of
// the lines that remain, never counts a line the page does not show. True when
// the line was dropped.
bool Summary::applyLastLineRule(const LayoutRow& row)
{
    SummaryPage& page = m_quotation.page;
    const int n = row.lines;
    if (page.first.descriptions.value(n - 2).left(8) == OptionalLineModel)
        return false;
    page.lineCaptions[std::size_t(n - 1)].clear();
    page.first.quantities.removeLast();
    m_quotation.firstLines.removeLast();
    m_quotation.lineRecords.removeLast();
    page.quantityBoxes[std::size_t(n - 1)].visible = false;
    return true;
}

// The list price of an item record of the working language, as MONYFMT reads
// its decoded price text.
Currency Summary::itemPrice(int record)
{
    const ItemRecord item = m_catalogue.files().getRecord<ItemRecord>(Catalogue::ItemSlot, record);
    return moneyAmount(FN_LIST_value(m_catalogue.decode(item.price.view()), m_catalogue.listPricesShown()));
}

// The choice that prices the part line: the last choice record whose part code
// is the part's, with its item record. A choice whose item record number names
// no item record (blank, 0, the header record or beyond the item file) does
// not count. None ({0, 0}) when no choice counts.
LineRecord Summary::partChoice(const QString& partCode)
{
    const QString wanted = partCode.left(15);
    constexpr int width = 15;
    if (wanted.size() != width)
        return {}; // a part code field always reads as 15 characters
    // The part code as the choice file holds it, so that the scan compares
    // bytes. Where a character stands for more than one byte of the code page,
    // each record's part code is read as text instead.
    QByteArray everyByte(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        everyByte[b] = char(b);
    const QString characters = m_catalogue.decode(everyByte);
    QByteArray wantedBytes(width, ' ');
    bool byBytes = true;
    for (int k = 0; k < width; ++k) {
        const qsizetype b = characters.indexOf(wanted[k]);
        if (b < 0)
            return {}; // no byte reads as this character: no record matches
        byBytes = byBytes && characters.indexOf(wanted[k], b + 1) < 0;
        wantedBytes[k] = char(b);
    }
    FileSlots& f = m_catalogue.files();
    const int items = f.recordCount(Catalogue::ItemSlot);
    // The whole choice file with one read; the last valid match gives the price.
    // Records 2 to LAST_R_2, but none beyond the end of the file: those read as
    // blanks, whose item record number 0 never counts.
    const int count = std::min(m_catalogue.counts().choices, f.recordCount(Catalogue::ChoiceSlot)) - 1;
    const QByteArray choices = f.getRange(Catalogue::ChoiceSlot, 2, count);
    constexpr int length = recordLength<ChoiceRecord>;
    constexpr int partOffset = offsetof(ChoiceRecord, partCode);
    LineRecord found;
    for (int i = 0; i < count; ++i) {
        const char* record = choices.constData() + qsizetype(i) * length;
        const bool same = byBytes ? std::memcmp(record + partOffset, wantedBytes.constData(), width) == 0
                                  : m_catalogue.decode(QByteArrayView(record + partOffset, width)) == wanted;
        if (!same)
            continue;
        const ChoiceRecord choice = recordFromBytes<ChoiceRecord>(QByteArrayView(record, length));
        const int number = fieldNumber(choice.itemRecord.view());
        if (number >= 2 && number <= items)
            found = {i + 2, number};
    }
    return found;
}

void Summary::layOutSecondOption(const LayoutRow& row, bool dropped)
{
    SummaryPage& page = m_quotation.page;
    Quotation& q = m_quotation;
    auto prompt = [this](int n) { return trimBlanks(m_catalogue.prompt(n)); };
    const KitVariant& kit = q.secondOptionState == 3 ? Variant3 : Variant4;
    page.kitLabels = {
        QStringLiteral("KSM-600"),
        prompt(21),
        QString::fromLatin1(kit.secondModel),
        prompt(kit.secondModelPrompt),
        QStringLiteral("KSM-392"),
        prompt(22),
        QStringLiteral("RCD352"),
        prompt(23),
    };

    // The kit itself and the part that goes with it, named after line 1's
    // model, are bought in the quantity of line 1.
    const int lineOneQuantity = q.firstLines.value(0).quantity;
    page.second.descriptions.append(QString::fromLatin1(kit.description));
    q.secondLines.append(pricedLine(shownAmount(itemPrice(kit.itemRecord), EachWidth), lineOneQuantity));
    q.lineRecords.append({0, kit.itemRecord});
    const QString partCode = QStringLiteral("KSM-000-") + positions(page.first.descriptions.value(0), 9, 15);
    page.second.descriptions.append(trimBlanks(partCode) + QLatin1Char(' ') + prompt(24));
    const LineRecord part = partChoice(partCode);
    q.secondLines.append(
        pricedLine(shownAmount(part.item == 0 ? 0 : itemPrice(part.item), EachWidth), lineOneQuantity));
    q.lineRecords.append({part.choice, 0});

    // Lines of the first option bought again with the kit, at their price and
    // quantity; a line the last-line rule dropped counts as nothing. The copied
    // lines are the first option's: their records are its records.
    const QList<LineRecord> firstRecords = q.lineRecords.mid(0, q.firstLines.size());
    for (int line : row.copiedLines) {
        if (line == None)
            continue;
        page.second.descriptions.append(page.first.descriptions.value(line - 1));
        const PricedLine source = q.firstLines.value(line - 1);
        q.secondLines.append(pricedLine(source.each, source.quantity));
        q.lineRecords.append(firstRecords.value(line - 1));
    }
    // The dropped line was the last one copied: it leaves the second option's
    // priced lines too; its description stays.
    if (dropped) {
        q.secondLines.removeLast();
        q.lineRecords.removeLast();
    }

    for (int i = 0; i < SummaryPage::SecondLineCount; ++i)
        page.secondDescriptionLabels[std::size_t(i)] = page.second.descriptions.value(i);
    page.secondDescriptionsVisible = false;
}

void Summary::LAYOUT1(int code, const History& history)
{
    const LayoutRow* row = layoutRow(code);
    if (!row)
        return;
    const ChangeBatch batch(*this);
    const FileSlots::CachedReads cachedReads(m_catalogue.files());
    layOutLines(*row, history);
    applyLastLineRule(*row);
    setDescriptionLabels(m_quotation.page);
    showAmounts();
}

void Summary::LAYOUT2(int code, const History& history)
{
    const LayoutRow* row = layoutRow(code);
    if (!row || !row->offersSecondOption()) {
        LAYOUT1(code, history);
        return;
    }
    const ChangeBatch batch(*this);
    const FileSlots::CachedReads cachedReads(m_catalogue.files());
    layOutLines(*row, history);
    m_quotation.secondOptionState = secondOptionStateOf(m_quotation.page, *row);
    const bool dropped = applyLastLineRule(*row);
    setDescriptionLabels(m_quotation.page);
    if (m_quotation.hasSecondOption())
        layOutSecondOption(*row, dropped);
    showAmounts();
}

} // namespace vantora
