/*
 * Converts the working language's list prices by an exchange rate. open checks the catalogue, then
 * LDL2 reads the master items with one range read and passes each distinct stored price through
 * STUFL2 into a sorted set. LDL3 then turns that set into parallel master and converted tables,
 * shown five rows at a time around VScroll1's position. The middle row's typed price is saved into
 * the table whenever the scroll moves, enterExchangeRate recomputes every converted price, and
 * updatePrices writes them into the language's item file by matching each master item's price to
 * its table position. Nothing is written before UPDATE.
 */
#include "maintenance/PriceConversion.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

namespace vantora {

const char* const PriceInstructions =
    "            Instructions:\r\n  \r\nAll items with the same price will be \r\nchanged at one "
    "time.\r\n\r\n"
    "Will multiply USA Dollars ($) by this \r\nEXCHANGE rate.\r\n\r\nThis will change the 2nd column by \r\n"
    "the exchange rate.\r\n\r\nWill change all items in file of USA \r\nDollars to your currency.\r\n\r\n"
    "           * * NOTE * * \r\n\r\nIf you return to this screen \r\nand update, all prior changes will \r\n"
    "be replaced.\r\n\r\nCANCEL    NO changes made.\r\n \r\n";

namespace {

// The eight bytes of a stored list price as one number, for hashing.
quint64 storedBits(const Field<8>& price)
{
    // The raw bytes are used rather than the decoded value, so two prices hash alike only when
    // they are stored identically.
    quint64 bits = 0;
    std::memcpy(&bits, price.bytes.data(), sizeof bits);
    return bits;
}

} // namespace

PriceConversion::PriceConversion(LanguageFiles& files, MaintenanceHost& host, EditorFrame& frame)
    : m_files(files), m_host(host), m_frame(frame)
{
}

void PriceConversion::hideControls()
{
    PriceConversionView& v = m_view;
    v.Command7Visible = v.Command8Visible = v.Command9Visible = false;
    v.cmdImportPricesVisible = false;
    v.Text7Visible.fill(false);
    v.Text8Visible.fill(false);
    v.Label5Visible = v.Label6Visible = false;
    v.Text12Visible = false;
    v.VScroll1.visible = false;
    v.Frame1Visible = false;
}

// Each refusal calls editorRefused so that the option can be clicked again. The cases are: hidden
// list prices, no item record from record 2 onward, and a read-only language item file.
bool PriceConversion::open()
{
    const Catalogue& catalogue = m_files.catalogue();
    if (!catalogue.listPricesShown()) {
        m_files.inform(QCoreApplication::translate(
            "PriceConversion",
            "The list prices are hidden (Help, Prices). While they are hidden every price reads as "
            "zero and would be stored as \"NO STOCK\", so the prices cannot be converted now. Show "
            "the list prices first."));
        m_frame.editorRefused();
        return false;
    }
    if (catalogue.counts().items < 2) {
        m_files.inform(QCoreApplication::translate(
            "PriceConversion", "This catalogue has no items, so there are no prices to convert."));
        m_frame.editorRefused();
        return false;
    }
    FileSlots& f = m_files.files();
    if (!f.isWritable(Catalogue::ItemSlot)) {
        const QString name = f.name(Catalogue::ItemSlot);
        m_files.reportError(
            FileError{name, f.folder().path(),
                      QCoreApplication::translate("PriceConversion",
                                                  "The language file \"%1\" cannot be written: it is "
                                                  "read-only. Its prices cannot be converted.")
                          .arg(name)});
        m_frame.editorRefused();
        return false;
    }

    PriceConversionView& v = m_view;
    m_open = true;
    m_frame.editorOpened();
    // The top row stays disabled until UPDATE or CANCEL enables it again.
    m_frame.setTopRowEnabled(false);
    v.Frame1Visible = true;
    m_frame.setBusy(true);

    // State from an earlier opening is cleared so that the tables are rebuilt from disk; with
    // m_rowShown false, the first VScroll1Changed stores no stale middle row.
    v.List2.clear();
    m_priceSet.clear();
    middlePosition = 0;
    lastPrice = -1;
    m_rowShown = false;
    LDL2();
    LDL3();

    v.Text7Visible.fill(true);
    v.Text8Visible.fill(true);
    v.Label5Visible = v.Label6Visible = true;
    v.Command7Visible = v.Command8Visible = v.Command9Visible = true;
    v.cmdImportPricesVisible = true;
    v.Text12Visible = true;
    v.VScroll1.visible = true;
    // Position 0 in the middle row; the tables are new, so nothing is stored back.
    v.VScroll1.min = 0;
    // With no prices lastPrice is -1, so the maximum becomes 0.
    v.VScroll1.max = std::max(0, lastPrice);
    v.VScroll1.smallChange = 1;
    v.VScroll1.largeChange = 10;
    v.VScroll1.value = 0;
    VScroll1Changed();
    m_frame.setBusy(false);
    return true;
}

void PriceConversion::LDL2()
{
    // The master items are read with one read, not one read per item.
    FileSlots& f = m_files.files();
    // Items occupy records 2 to counts().items; for example, items 101 gives 100 records. On a
    // read error the set stays empty, so LDL3 leaves lastPrice at -1.
    const int count = m_files.catalogue().counts().items - 1;
    f.clearError();
    const QByteArray items = f.getRange(MasterItemSlot, 2, count);
    if (f.lastError()) {
        m_files.reportError(*f.lastError());
        return;
    }
    constexpr int length = recordLength<ItemRecord>;
    constexpr int priceOffset = offsetof(ItemRecord, price);
    // Items share few distinct stored prices; each is taken into the set once.
    QSet<quint64> seen;
    for (int i = 0; i < count; ++i) {
        const char* record = items.constData() + qsizetype(i) * length;
        quint64 price = 0;
        std::memcpy(&price, record + priceOffset, sizeof price);
        // Only the first item with each stored byte form is decoded; different byte forms that
        // format to the same text still become one entry in m_priceSet.
        const qsizetype before = seen.size();
        seen.insert(price);
        if (seen.size() == before)
            continue;
        m_masterItem = recordFromBytes<ItemRecord>(QByteArrayView(record, length));
        STUFL2();
    }
    // The last record in the buffer starts at (count - 1) * length.
    if (count > 0) // the record variable holds the last master item read
        m_masterItem =
            recordFromBytes<ItemRecord>(QByteArrayView(items).sliced(qsizetype(count - 1) * length, length));
}

void PriceConversion::STUFL2()
{
    // A sorted set: the duplicate test and the ordering take a logarithmic step
    // per item instead of a walk through the list.
    const QString price =
        FN_LIST_value(m_files.decode(m_masterItem.price.view()), m_files.catalogue().listPricesShown());
    // Turning the text into a number and back through priceText gives the entries one format, so
    // equal values become one entry.
    m_priceSet.insert(priceText(textValue(price)));
}

// Fills three parallel tables in set order: List2, masterPrices with '.' as the point, and
// convertedPrices that start as the same price with the decimal separator. For example, the set
// {1.50, 2.00} with a comma separator gives lastPrice 1 and converted entries 1,50 and 2,00.
void PriceConversion::LDL3()
{
    const QChar separator = m_files.decimalSeparator();
    masterPrices.clear();
    convertedPrices.clear();
    lastPrice = -1;
    m_view.List2.clear();
    masterPrices.reserve(m_priceSet.size());
    convertedPrices.reserve(m_priceSet.size());
    for (const QString& entry : m_priceSet) {
        m_view.List2.append(entry);
        ++lastPrice;
        masterPrices.push_back(entry);
        convertedPrices.push_back(QString(entry).replace(QLatin1Char('.'), separator));
    }
}

QString PriceConversion::middleRowPrice() const
{
    // Index 2 is the middle of the five rows. A comma is read as the point and only the first 8
    // characters count, so a typed "3,5" reads as 3.5 before it is reformatted.
    QString text = m_view.Text8[2];
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return priceText(textValue(QStringView(text).left(8)))
        .replace(QLatin1Char('.'), m_files.decimalSeparator());
}

// Typing only stores the text; the table takes it when the scroll moves or UPDATE runs.
void PriceConversion::typeConvertedPrice(const QString& text)
{
    m_view.Text8[2] = text;
}

void PriceConversion::typeRate(const QString& text)
{
    m_view.Text12 = text;
}

void PriceConversion::moveTableScroll(int value)
{
    // The change event runs only when set reports a change.
    if (m_view.VScroll1.set(value))
        VScroll1Changed();
}

void PriceConversion::VScroll1Changed()
{
    // The price typed in the middle row is saved at the old position before the rows move. For
    // example, moving from 3 to 4 stores Text8[2] in convertedPrices[3], then shows positions 2 to
    // 6.
    if (lastPrice < 0)
        return;
    const int p = std::clamp(m_view.VScroll1.value, 0, lastPrice);
    // Every row shown may take a typed price, the one at position 0 too.
    const QString typed = middleRowPrice();
    if (m_rowShown && middlePosition >= 0 && middlePosition <= lastPrice)
        convertedPrices[std::size_t(middlePosition)] = typed;
    middlePosition = p;
    showRows(p);
    m_rowShown = true;
    ++m_view.middleRowFocus;
}

void PriceConversion::showRows(int p)
{
    PriceConversionView& v = m_view;
    // Row k shows position p - 2 + k, so row 2 is p itself; rows before position 0 or after
    // lastPrice are hidden, and p 0 hides rows 0 and 1.
    for (int k = 0; k < 5; ++k) {
        const int position = p - 2 + k;
        const auto row = std::size_t(k);
        if (position >= 0 && position <= lastPrice) {
            v.Text7[row] = masterPrices[std::size_t(position)];
            v.Text8[row] = convertedPrices[std::size_t(position)];
            v.Text7Visible[row] = v.Text8Visible[row] = true;
        } else {
            v.Text7Visible[row] = v.Text8Visible[row] = false;
        }
    }
}

void PriceConversion::enterExchangeRate()
{
    // Only the first 8 characters of the rate count, with a comma read as the point.
    if (!m_open || lastPrice < 0)
        return;
    QString text = m_view.Text12.left(8);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const Currency rate = toCurrency(textValue(text));
    // CurrencyScale / 100 is 0.01 in Currency units.
    if (rate < CurrencyScale / 100) // no number, or below 0.01
        return;
    const QChar separator = m_files.decimalSeparator();
    m_view.Text12 = generalNumber(fromCurrency(rate), separator);
    // Every converted price is rebuilt as master price times rate in Currency arithmetic,
    // replacing anything typed; for example, rate 1.5 and master 2.00 gives 3 in priceText form.
    for (int i = 0; i <= lastPrice; ++i) {
        const Currency usa = toCurrency(textValue(masterPrices[std::size_t(i)]));
        const Currency product = multiplyCurrency(usa, rate);
        convertedPrices[std::size_t(i)] =
            priceText(fromCurrency(product)).replace(QLatin1Char('.'), separator);
    }
    // Setting the middle row first makes VScroll1Changed save the computed price instead of the
    // old typed text.
    m_view.Text8[2] = convertedPrices[std::size_t(middlePosition)];
    VScroll1Changed();
}

bool PriceConversion::updatePrices()
{
    if (!m_open || lastPrice < 0 || !m_view.Command7Visible)
        return false;
    // The middle row is saved only when the scroll moves, so its text is taken now through MONYFMT
    // in the catalogue's money mode.
    if (m_rowShown && middlePosition >= 0 && middlePosition <= lastPrice)
        convertedPrices[std::size_t(middlePosition)] =
            MONYFMT(m_view.Text8[2].left(8), 8, m_files.catalogue().moneyMode(), m_files.decimalSeparator());
    m_frame.setBusy(true);
    m_frame.BLNKALL();
    writeConvertedPrices();
    m_host.LOAD_NEW_TABLE();
    m_frame.setBusy(false);
    m_frame.setTopRowEnabled(true);
    return true;
}

void PriceConversion::writeConvertedPrices()
{
    const Catalogue& catalogue = m_files.catalogue();
    const bool shown = catalogue.listPricesShown();
    if (!shown) // every price would be stored as "NO STOCK"
        return;
    // The first table position of each master price, found by hashing rather
    // than by a walk through the table for every item.
    QHash<QString, int> positionOf;
    // When a text appears twice, its first index is kept.
    positionOf.reserve(lastPrice + 1);
    for (int j = 0; j <= lastPrice; ++j) {
        if (!positionOf.contains(masterPrices[std::size_t(j)]))
            positionOf.insert(masterPrices[std::size_t(j)], j);
    }
    // Items share few distinct stored prices: the table position of each stored
    // master price, and the stored form of each converted price, are worked out
    // once.
    QHash<quint64, int> positionOfStored;
    std::vector<std::optional<Field<8>>> storedNew(std::size_t(lastPrice + 1));
    // A stored master price is decoded, formatted by MONYFMT and looked up among the masterPrices
    // texts; the result, -1 for no match, is cached by its raw bytes.
    auto position = [&](const Field<8>& stored) {
        const quint64 raw = storedBits(stored);
        auto known = positionOfStored.constFind(raw);
        if (known == positionOfStored.constEnd()) {
            const QString key = MONYFMT(FN_LIST_value(m_files.decode(stored.view()), shown), 8, 1,
                                        m_files.decimalSeparator());
            known = positionOfStored.insert(raw, positionOf.value(key, -1));
        }
        return known.value();
    };
    // Each converted price is encoded on first use and reused for every item at that position.
    auto converted = [&](int j) -> const Field<8>& {
        std::optional<Field<8>>& field = storedNew[std::size_t(j)];
        if (!field) {
            field.emplace();
            field->set(m_files.encodeField(FN_LISTL(convertedPrices[std::size_t(j)], shown), 8));
        }
        return *field;
    };

    // Both item files are read with one read each, and the changed records go
    // back with one write: the records between the first and the last changed
    // one that keep their price are written as they are. The write changes
    // every price or none.
    FileSlots& f = m_files.files();
    const int lastItem = catalogue.counts().items;
    const int languageCount = f.recordCount(Catalogue::ItemSlot);
    const int count = lastItem - 1;
    f.clearError();
    const QByteArray masters = f.getRange(MasterItemSlot, 2, count);
    // If the master read fails, the language read is skipped and the error is reported before
    // anything changes.
    QByteArray languages = f.lastError() ? QByteArray() : f.getRange(Catalogue::ItemSlot, 2, count);
    if (f.lastError()) {
        m_files.reportError(QCoreApplication::translate("PriceConversion", "%1\n\nNo price was changed.")
                                .arg(f.lastError()->text()));
        return;
    }
    constexpr int length = recordLength<ItemRecord>;
    auto recordAt = [](const QByteArray& records, int i) {
        return recordFromBytes<ItemRecord>(QByteArrayView(records).sliced(qsizetype(i - 2) * length, length));
    };
    auto priceAt = [](const QByteArray& records, int i) {
        Field<8> price;
        std::memcpy(price.bytes.data(),
                    records.constData() + qsizetype(i - 2) * length + offsetof(ItemRecord, price),
                    price.bytes.size());
        return price;
    };

    if (count > 0) // the record variable holds the last master item read
        m_masterItem = recordAt(masters, lastItem);
    int firstChanged = 0;
    int lastChanged = 0;
    // Master items marked NO STOCK keep their language price. Only records whose price bytes
    // differ are patched in the buffer, and their first and last numbers bound the run; for
    // example, changes at records 5 and 9 write records 5 to 9, with 6 to 8 as read.
    for (int i = 2; i <= lastItem; ++i) {
        const Field<8> masterPrice = priceAt(masters, i);
        if (masterPrice.view() == QByteArrayView(NoStock))
            continue;
        const int j = position(masterPrice);
        if (j < 0 || i > languageCount)
            continue; // no table entry, or no such record in the language's file
        const Field<8>& price = converted(j);
        if (priceAt(languages, i) == price)
            continue;
        std::memcpy(languages.data() + qsizetype(i - 2) * length + offsetof(ItemRecord, price),
                    price.bytes.data(), price.bytes.size());
        if (firstChanged == 0)
            firstChanged = i;
        lastChanged = i;
    }
    // When no price differs, nothing is written and m_item keeps its value.
    if (firstChanged == 0)
        return;
    // The record variable holds the last item written.
    m_item = recordAt(languages, lastChanged);
    f.clearError();
    // Record r starts at (r - 2) * length in the buffer, since the buffer begins at record 2.
    const QByteArray run = languages.sliced(qsizetype(firstChanged - 2) * length,
                                            qsizetype(lastChanged - firstChanged + 1) * length);
    // The error's damaged flag chooses the message: some prices already changed, or none.
    if (!f.putRun(Catalogue::ItemSlot, firstChanged, run)) {
        const FileError error = *f.lastError();
        m_files.reportError(
            (error.damaged ? QCoreApplication::translate("PriceConversion",
                                                         "%1\n\nSome prices were changed before the failure.")
                           : QCoreApplication::translate("PriceConversion", "%1\n\nNo price was changed."))
                .arg(error.text()));
    }
}

// Nothing is written; the tables stay as they are until the next open rebuilds them.
void PriceConversion::cancelPrices()
{
    m_frame.setTopRowEnabled(true);
    m_frame.BLNKALL();
}

} // namespace vantora
