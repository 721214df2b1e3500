#include "maintenance/Maintenance.h"

#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "guide/Navigation.h"
#include "guide/Startup.h"
#include "maintenance/NewLanguage.h"
#include "platform/Dialogs.h"
#include "platform/SystemFormat.h"

#include <QSet>

#include <algorithm>
#include <climits>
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

const QString MessageTitle = QStringLiteral("VANTORA");
const QString Letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// A number as the window writes it: with a leading blank, or "-".
QString numberText(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

bool isNoStock(const ItemRecord& item)
{
    return item.price.view() == QByteArrayView(NoStock);
}

// The eight bytes of a stored list price as one number, for hashing.
quint64 storedBits(const Field<8>& price)
{
    quint64 bits = 0;
    std::memcpy(&bits, price.bytes.data(), sizeof bits);
    return bits;
}

} // namespace

Maintenance::Maintenance(AppState& state) : m_state(state) {}

QString Maintenance::decode(QByteArrayView bytes) const
{
    return m_state.codePage.decode(bytes);
}

QByteArray Maintenance::encodeField(const QString& text, int width) const
{
    return m_state.codePage.encodeField(text, width);
}

void Maintenance::reportError(const FileError& error)
{
    reportError(error.text());
}

void Maintenance::reportError(const QString& text)
{
    m_state.dialogs.message(text, MessageTitle, MessageIcon::Warning);
}

template <class R> bool Maintenance::read(int slot, int n, R& current)
{
    FileSlots& f = m_state.files;
    f.clearError();
    current = f.getRecord<R>(slot, n);
    if (f.lastError()) {
        reportError(*f.lastError());
        return false;
    }
    return true;
}

template <class R, class Edit> bool Maintenance::rewrite(int slot, int n, R& current, Edit edit)
{
    FileSlots& f = m_state.files;
    if (n > f.recordCount(slot)) {
        reportError(FileError{f.name(slot), f.folder().path(),
                              QStringLiteral("Record %1 lies beyond the end of the catalogue file \"%2\"; "
                                             "nothing was written.")
                                  .arg(n)
                                  .arg(f.name(slot))});
        return false;
    }
    if (!read(slot, n, current))
        return false;
    const QByteArray before = recordToBytes(current);
    edit(current);
    const QByteArray after = recordToBytes(current);
    if (after == before)
        return true;
    f.clearError();
    if (!f.put(slot, n, after)) {
        current = recordFromBytes<R>(before);
        reportError(*f.lastError());
        return false;
    }
    return true;
}

void Maintenance::setBusy(bool busy)
{
    m_view.hourglass = busy;
    emit busyChanged(busy);
}

// --- Scroll bars and the text box whose change events the program fires -------

ScrollBar& Maintenance::bar(Bar which)
{
    switch (which) {
    case Bar::HScroll1:
        return m_view.HScroll1;
    case Bar::HScroll2:
        return m_view.HScroll2;
    case Bar::VScroll1:
        break;
    }
    return m_view.VScroll1;
}

void Maintenance::setScrollRange(Bar which, int min, int max, int smallChange, int largeChange)
{
    ScrollBar& b = bar(which);
    b.min = min;
    b.max = std::max(min, max);
    b.smallChange = smallChange;
    b.largeChange = largeChange;
    const int clamped = std::clamp(b.value, b.min, b.max);
    if (clamped != b.value) {
        b.value = clamped;
        scrollChanged(which);
    }
}

void Maintenance::setScrollValue(Bar which, int value)
{
    ScrollBar& b = bar(which);
    value = std::clamp(value, b.min, b.max);
    if (value == b.value)
        return;
    b.value = value;
    scrollChanged(which);
}

void Maintenance::scrollChanged(Bar which)
{
    switch (which) {
    case Bar::HScroll1:
        HScroll1Changed();
        break;
    case Bar::HScroll2:
        HScroll2Changed();
        break;
    case Bar::VScroll1:
        VScroll1Changed();
        break;
    }
}

void Maintenance::setText2(const QString& text)
{
    if (text == m_view.Text2)
        return;
    m_view.Text2 = text;
    Text2Changed();
}

// --- The window, the language list and the top row ---------------------------

void Maintenance::open()
{
    BLNKALL();
    m_view.visible = true;
}

void Maintenance::closeBox()
{
    if (!m_view.visible)
        return;
    if (!m_view.topRowEnabled)
        cancelPrices();
    back();
}

void Maintenance::BLNKALL()
{
    MaintenanceView& v = m_view;
    v.optionVisible.fill(false);
    v.optionValue.fill(false);
    v.HScroll1.visible = false;
    v.HScroll2.visible = false;
    v.Label1Visible = v.Label2Visible = v.Label3Visible = v.Label4Visible = false;
    v.Text1Visible = v.Text2Visible = v.Text3Visible = v.Text4Visible = v.Text5Visible = v.Text6Visible =
        false;
    v.Command5Visible = v.Command6Visible = v.Command7Visible = v.Command8Visible = v.Command9Visible = false;
    v.List1Visible = false;
    v.Text7Visible.fill(false);
    v.Text8Visible.fill(false);
    v.Label5Visible = v.Label6Visible = false;
    v.Text12Visible = false;
    v.VScroll1.visible = false;
    v.Frame1Visible = v.Frame2Visible = v.Frame3Visible = v.Frame4Visible = false;
}

bool Maintenance::OPN789()
{
    FileSlots& f = m_state.files;
    const struct
    {
        int slot;
        QString name;
        int length;
    } masters[] = {
        {F_N7, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>},
        {F_N8, files::itemFile(QLatin1Char('A')), recordLength<ItemRecord>},
        {F_N9, files::descriptionFile(QLatin1Char('A')), recordLength<DescriptionRecord>},
    };
    for (const auto& master : masters) {
        if (!f.open(master.slot, master.name, master.length)) {
            const FileError error = *f.lastError();
            f.close(F_N7);
            f.close(F_N8);
            f.close(F_N9);
            OPN789SW = 0;
            reportError(error);
            return false;
        }
    }
    OPN789SW = 1;
    return true;
}

void Maintenance::reopenWorkingPrompt()
{
    FileSlots& f = m_state.files;
    f.close(4);
    if (!f.open(4, files::promptFile(m_state.lang.at(0)), recordLength<PromptRecord>))
        reportError(*f.lastError());
}

QString Maintenance::languageName(int slot)
{
    read(slot, prompts::LanguageName, m_prompt);
    return decode(m_prompt.text.view());
}

void Maintenance::selectLanguage()
{
    if (OPT == DescriptionBlock)
        OPT50();
    OPT = Nothing;
    BLNKALL();
    m_view.List1.clear();
    m_view.List1Visible = true;

    FileSlots& f = m_state.files;
    for (const QChar letter : Letters) {
        tstlang = letter;
        const QString name = files::promptFile(letter);
        if (!f.folder().exists(name))
            continue;
        f.close(4);
        if (!f.open(4, name, recordLength<PromptRecord>)) {
            reportError(*f.lastError());
            continue;
        }
        if (!read(4, prompts::LanguageName, m_prompt))
            continue;
        m_view.List1.append(letter + QStringLiteral(" - ") + decode(m_prompt.text.view()).left(20));
    }
    reopenWorkingPrompt();
}

void Maintenance::chooseLanguage(int row)
{
    if (row < 0 || row >= m_view.List1.size() || m_view.List1[row].isEmpty())
        return;
    const QChar letter = m_view.List1[row].at(0);
    FileSlots& f = m_state.files;

    // A language whose item or description file is gone cannot be worked in:
    // the program would fall back to another language at every start.
    for (const QString& name : {files::itemFile(letter), files::descriptionFile(letter)}) {
        if (!f.folder().exists(name)) {
            reportError(
                FileError{name, f.folder().path(),
                          QStringLiteral("The language file \"%1\" was not found in the data folder; the "
                                         "working language stays as it was.")
                              .arg(name)});
            return;
        }
    }

    // The working-language letter is text position 34 of the master prompt header;
    // the record's other bytes stay as they are.
    f.close(4);
    bool written = false;
    if (!f.open(4, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>))
        reportError(*f.lastError());
    else
        written = rewrite(4, 1, m_prompt,
                          [&](PromptRecord& header) { header.text.bytes[33] = char(letter.toLatin1()); });
    if (!written) {
        reopenWorkingPrompt();
        return;
    }
    f.close(4);
    f.open(4, files::promptFile(letter), recordLength<PromptRecord>);
    if (auto error = GETPROMTS(m_state))
        reportError(*error);
}

void Maintenance::back()
{
    if (OPT == DescriptionBlock)
        OPT50();
    OPT = Nothing;
    m_state.files.close(F_N7);
    m_state.files.close(F_N8);
    m_state.files.close(F_N9);
    OPN789SW = 0;
    BLNKALL();
    m_view.visible = false;
}

void Maintenance::editLanguage()
{
    reopenWorkingPrompt();
    if (m_state.lang == QLatin1String("A")) {
        NOEDIT();
        return;
    }
    if (OPT == DescriptionBlock)
        OPT50();
    OPT = Nothing;
    if (OPN789SW != 1 && !OPN789()) {
        BLNKALL();
        return;
    }
    BLNKALL();
    m_view.Frame4Visible = true;
    m_view.optionVisible.fill(true);
}

void Maintenance::NOEDIT()
{
    m_state.dialogs.message(QStringLiteral("Can not edit ENGLISH"), MessageTitle, MessageIcon::None);
    MaintenanceView& v = m_view;
    v.optionVisible[0] = v.optionVisible[1] = v.optionVisible[2] = false;
    v.List1Visible = false;
    v.Label1Visible = v.Label2Visible = false;
    v.Text1Visible = v.Text2Visible = false;
}

void Maintenance::clickOption(int option)
{
    if (option < 1 || option > 5)
        return;
    const auto index = std::size_t(option - 1);
    if (m_view.optionValue[index]) // an option that is on does not act again
        return;
    m_view.optionValue.fill(false);
    m_view.optionValue[index] = true;
    switch (option) {
    case Buttons:
    case Headings:
    case Items:
        openTextEditor(option);
        break;
    case Prices:
        openPrices();
        break;
    case Descriptions:
        openDescriptionEditor();
        break;
    }
}

bool Maintenance::ensureWritable(int slot)
{
    if (m_state.files.isWritable(slot))
        return true;
    const QString name = m_state.files.name(slot);
    reportError(
        FileError{name, m_state.files.folder().path(),
                  QStringLiteral("The language file \"%1\" cannot be written: it is read-only. Its texts are "
                                 "shown, but nothing typed is stored.")
                      .arg(name)});
    return false;
}

// --- The text editor ---------------------------------------------------------

int Maintenance::firstRecord() const
{
    return m_firstRecord;
}

int Maintenance::lastRecord() const
{
    return m_lastRecord;
}

void Maintenance::openTextEditor(int kind)
{
    const int k = kind == Headings ? prompts::FirstHeading : 2;
    const int m = kind == Buttons    ? prompts::LastCaption
                  : kind == Headings ? m_state.LAST_R_4
                                     : m_state.LAST_R_5;
    if (m < k) {
        m_state.dialogs.message(kind == Headings
                                    ? QStringLiteral("This catalogue has no headings to translate.")
                                    : QStringLiteral("This catalogue has no items to translate."),
                                MessageTitle, MessageIcon::Information);
        m_view.optionValue.fill(false);
        return;
    }
    m_firstRecord = k;
    m_lastRecord = m;
    MaintenanceView& v = m_view;
    v.Frame4Visible = false;
    v.optionVisible.fill(false);
    if (kind == Items)
        setBusy(true);
    setScrollRange(Bar::HScroll1, k, m, 1, 10);
    setScrollValue(Bar::HScroll1, k);

    v.Text2Enabled = false;
    OPT = kind;
    v.Text3Visible = v.Label1Visible = v.Label2Visible = v.Text1Visible = v.Text2Visible = true;
    v.Command5Visible = v.Command6Visible = true;
    v.HScroll1.visible = true;
    if (kind == Items)
        v.Label3Visible = v.Label4Visible = v.Text4Visible = v.Text5Visible = false;
    v.Frame3Visible = true;
    v.Label1 = QStringLiteral("English");
    v.Label2 = languageName(4).trimmed().left(20);

    m_readOnly = !ensureWritable(kind == Items ? 5 : 4);
    REC4CHG = k;
    showRecord(true);
    v.Text2Enabled = !m_readOnly;
    v.Text5Enabled = !m_readOnly;
    if (kind == Items)
        setBusy(false);
}

bool Maintenance::priceBoxesShown() const
{
    return m_state.nolist == 1 && !isNoStock(m_masterItem);
}

void Maintenance::showRecord(bool firstShowing)
{
    MaintenanceView& v = m_view;
    const int r = REC4CHG;
    if (OPT == Buttons || OPT == Headings) {
        read(4, r, m_prompt);
        QString text = decode(m_prompt.text.view());
        if (firstShowing)
            text = text.trimmed();
        setText2(text);
        read(F_N7, r, m_masterPrompt);
        v.Text1 = decode(m_masterPrompt.text.view());
    } else if (OPT == Items) {
        const QChar separator = m_state.format.decimalSeparator();
        read(5, r, m_item);
        setText2(decode(m_item.text.view()));
        v.Text5 = MONYFMT(FN_LIST_value(decode(m_item.price.view()), m_state.nolist), 8, m_state.moneyMode(),
                          separator);
        read(F_N8, r, m_masterItem);
        v.Text1 = decode(m_masterItem.text.view());
        v.Text4 = MONYFMT(FN_LIST_value(decode(m_masterItem.price.view()), m_state.nolist), 8, 1, separator);
        FNDPART();
        v.Text6Visible = v.Text6.left(15) != QString(15, QLatin1Char(' '));
        const bool prices = priceBoxesShown();
        v.Label3Visible = v.Label4Visible = v.Text4Visible = v.Text5Visible = prices;
    }
    v.Text3 = numberText(r);
}

void Maintenance::stopWriting()
{
    m_readOnly = true;
    m_view.Text2Enabled = false;
    m_view.Text5Enabled = false;
    m_view.linesEnabled = false;
}

void Maintenance::Text2Changed()
{
    if (m_readOnly)
        return;
    const QString& text = m_view.Text2;
    bool ok = true;
    if (OPT == Buttons || OPT == Headings)
        ok = rewrite(4, REC4CHG, m_prompt, [&](PromptRecord& r) { r.text.set(encodeField(text, 45)); });
    else if (OPT == Items)
        ok = rewrite(5, REC4CHG, m_item, [&](ItemRecord& r) { r.text.set(encodeField(text, 53)); });
    if (!ok)
        stopWriting();
}

void Maintenance::typeTranslation(const QString& text)
{
    setText2(text);
}

void Maintenance::typePrice(const QString& text)
{
    m_view.Text5 = text;
}

void Maintenance::saveItemPrice()
{
    // While list prices are hidden every price reads as zero and would be stored
    // as "NO STOCK"; an item without a master price shows no price to save.
    if (m_readOnly || !priceBoxesShown())
        return;
    m_view.Text5 = MONYFMT(m_view.Text5.left(8), 8, m_state.moneyMode(), m_state.format.decimalSeparator());
    const QString stored = FN_LISTL(m_view.Text5, m_state.nolist);
    if (!rewrite(5, REC4CHG, m_item, [&](ItemRecord& r) { r.price.set(encodeField(stored, 8)); }))
        stopWriting();
}

void Maintenance::previous()
{
    step(-1);
}

void Maintenance::next()
{
    step(+1);
}

void Maintenance::step(int delta)
{
    if (OPT != Buttons && OPT != Headings && OPT != Items)
        return;
    if (OPT == Items)
        saveItemPrice();
    if (delta < 0 && REC4CHG < m_firstRecord + 1)
        return;
    if (delta > 0 && REC4CHG >= m_lastRecord)
        return;
    REC4CHG += delta;
    showRecord(false);
    if (OPT == Buttons || OPT == Headings) {
        // An edited caption shows at once in every window.
        if (auto error = GETPROMTS(m_state))
            reportError(*error);
    }
    setScrollValue(Bar::HScroll1, REC4CHG);
}

void Maintenance::moveRecordScroll(int value)
{
    setScrollValue(Bar::HScroll1, value);
}

void Maintenance::HScroll1Changed()
{
    if (OPT == Items)
        saveItemPrice();
    REC4CHG = m_view.HScroll1.value;
    if (REC4CHG > m_lastRecord)
        return;
    if (OPT == Buttons || OPT == Headings || OPT == Items)
        showRecord(false);
    else
        m_view.Text3 = numberText(REC4CHG);
}

void Maintenance::FNDPART()
{
    m_view.Text6.clear();
    // The choice file does not change while the program runs: the first choice
    // of each item record is found once.
    if (!m_partCodesRead) {
        m_choiceOfItem.clear();
        const QByteArray choices = m_state.files.getRange(AppState::F_N2, 1, m_state.LAST_R_2);
        constexpr int length = recordLength<ChoiceRecord>;
        for (int n = 1; n <= m_state.LAST_R_2; ++n) {
            const auto choice = recordFromBytes<ChoiceRecord>(
                QByteArrayView(choices).sliced(qsizetype(n - 1) * length, length));
            const int item = fieldNumber(choice.itemRecord.view());
            if (!m_choiceOfItem.contains(item))
                m_choiceOfItem.insert(item, n);
        }
        m_partCodesRead = true;
    }
    const auto it = m_choiceOfItem.constFind(REC4CHG);
    if (it == m_choiceOfItem.constEnd())
        return;
    read(AppState::F_N2, it.value(), m_choice);
    m_view.Text6 = decode(m_choice.partCode.view());
}

// --- The description editor --------------------------------------------------

int Maintenance::lastBlockStart() const
{
    // Every block that lies whole within the description files is offered, the
    // one that ends on their last record too.
    const int limit = std::min(m_state.LAST_R_3, m_state.LAST_R_6);
    if (limit < 4)
        return 0;
    int r = limit - 2;
    while (r % 3 != 2)
        --r;
    return r;
}

int Maintenance::blockStart(int v) const
{
    int r = std::max(v, 2);
    if (r % 3 == 1)
        r += 1;
    else if (r % 3 == 0)
        r += 2;
    return std::min(r, lastBlockStart());
}

void Maintenance::openDescriptionEditor()
{
    if (lastBlockStart() < 2) {
        m_state.dialogs.message(QStringLiteral("This catalogue has no descriptions to translate."),
                                MessageTitle, MessageIcon::Information);
        m_view.optionValue.fill(false);
        return;
    }
    MaintenanceView& v = m_view;
    OPT = Descriptions;
    v.Frame4Visible = false;
    v.optionVisible.fill(false);
    v.Label8 = languageName(4).trimmed().left(20);
    m_readOnly = !ensureWritable(6);
    v.linesEnabled = !m_readOnly;
    v.Frame2Visible = true;
    v.HScroll2.visible = true;
    setScrollRange(Bar::HScroll2, 2, m_state.LAST_R_6 - 2, 3, 9);
    blockChange(2);
}

void Maintenance::moveBlockScroll(int value)
{
    setScrollValue(Bar::HScroll2, value);
}

void Maintenance::HScroll2Changed()
{
    blockChange(m_view.HScroll2.value);
}

void Maintenance::blockChange(int v)
{
    if (OPT == DescriptionBlock)
        OPT50();
    const int r = blockStart(v);
    OPT = DescriptionBlock;
    REC4CHG = r;
    showBlock(r);
    setScrollValue(Bar::HScroll2, r);
}

void Maintenance::showBlock(int r)
{
    for (int i = 0; i < 3; ++i) {
        read(6, r + i, m_description);
        m_view.lines[std::size_t(i)] = decode(m_description.text.view());
        read(F_N9, r + i, m_masterDescription);
        m_view.masterLines[std::size_t(i)] = decode(m_masterDescription.text.view());
    }
    m_view.Text17 = numberText(r);
}

void Maintenance::typeLine(int line, const QString& text)
{
    if (line >= 0 && line < 3)
        m_view.lines[std::size_t(line)] = text;
}

void Maintenance::OPT50()
{
    if (m_readOnly)
        return;
    // The three lines go back together: when one cannot be written, those
    // already written are put back as they were.
    FileSlots& f = m_state.files;
    QList<std::pair<int, QByteArray>> written;
    for (int i = 0; i < 3; ++i) {
        const int n = REC4CHG + i;
        if (n > f.recordCount(6))
            break;
        if (!read(6, n, m_description))
            break;
        const QByteArray before = recordToBytes(m_description);
        m_description.text.set(encodeField(m_view.lines[std::size_t(i)], 80));
        const QByteArray after = recordToBytes(m_description);
        if (after == before)
            continue;
        f.clearError();
        if (!f.put(6, n, after)) {
            const FileError error = *f.lastError();
            for (auto it = written.crbegin(); it != written.crend(); ++it)
                f.put(6, it->first, it->second);
            m_description = recordFromBytes<DescriptionRecord>(before);
            stopWriting();
            reportError(error.text() + QStringLiteral("\n\nThe lines of this block were not saved."));
            return;
        }
        written.append({n, before});
    }
}

// --- The price conversion ----------------------------------------------------

void Maintenance::openPrices()
{
    if (m_state.nolist != 1) {
        m_state.dialogs.message(
            QStringLiteral(
                "The list prices are hidden (Help, Prices). While they are hidden every price reads as "
                "zero and would be stored as \"NO STOCK\", so the prices cannot be converted now. Show "
                "the list prices first."),
            MessageTitle, MessageIcon::Information);
        m_view.optionValue.fill(false);
        return;
    }
    if (m_state.LAST_R_5 < 2) {
        m_state.dialogs.message(
            QStringLiteral("This catalogue has no items, so there are no prices to convert."), MessageTitle,
            MessageIcon::Information);
        m_view.optionValue.fill(false);
        return;
    }
    if (!m_state.files.isWritable(5)) {
        const QString name = m_state.files.name(5);
        reportError(FileError{
            name, m_state.files.folder().path(),
            QStringLiteral("The language file \"%1\" cannot be written: it is read-only. Its prices "
                           "cannot be converted.")
                .arg(name)});
        m_view.optionValue.fill(false);
        return;
    }

    MaintenanceView& v = m_view;
    OPT = Prices;
    v.Frame4Visible = false;
    v.optionVisible.fill(false);
    v.topRowEnabled = false;
    v.Frame1Visible = true;
    setBusy(true);

    v.List2.clear();
    m_priceSet.clear();
    REC4CHG = 0;
    PRCMAX = -1;
    m_rowShown = false;
    LDL2();
    LDL3();

    v.Text7Visible.fill(true);
    v.Text8Visible.fill(true);
    v.Label5Visible = v.Label6Visible = true;
    v.Command7Visible = v.Command8Visible = v.Command9Visible = true;
    v.Text12Visible = true;
    v.VScroll1.visible = true;
    // Position 0 in the middle row; the tables are new, so nothing is stored back.
    v.VScroll1.min = 0;
    v.VScroll1.max = std::max(0, PRCMAX);
    v.VScroll1.smallChange = 1;
    v.VScroll1.largeChange = 10;
    v.VScroll1.value = 0;
    VScroll1Changed();
    setBusy(false);
}

void Maintenance::LDL2()
{
    // The master items are read with one read, not one read per item.
    FileSlots& f = m_state.files;
    const int count = m_state.LAST_R_5 - 1;
    f.clearError();
    const QByteArray items = f.getRange(F_N8, 2, count);
    if (f.lastError()) {
        reportError(*f.lastError());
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
        const qsizetype before = seen.size();
        seen.insert(price);
        if (seen.size() == before)
            continue;
        m_masterItem = recordFromBytes<ItemRecord>(QByteArrayView(record, length));
        STUFL2();
    }
    if (count > 0) // the record variable holds the last master item read
        m_masterItem =
            recordFromBytes<ItemRecord>(QByteArrayView(items).sliced(qsizetype(count - 1) * length, length));
}

void Maintenance::STUFL2()
{
    // A sorted set: the duplicate test and the ordering take a logarithmic step
    // per item instead of a walk through the list.
    const QString price = FN_LIST_value(decode(m_masterItem.price.view()), m_state.nolist);
    m_priceSet.insert(priceText(textValue(price)));
}

void Maintenance::LDL3()
{
    const QChar separator = m_state.format.decimalSeparator();
    PRCUSA.clear();
    PRCNEW.clear();
    PRCMAX = -1;
    m_view.List2.clear();
    PRCUSA.reserve(m_priceSet.size());
    PRCNEW.reserve(m_priceSet.size());
    for (const QString& entry : m_priceSet) {
        m_view.List2.append(entry);
        ++PRCMAX;
        PRCUSA.push_back(entry);
        PRCNEW.push_back(QString(entry).replace(QLatin1Char('.'), separator));
    }
}

QString Maintenance::middleRowPrice() const
{
    QString text = m_view.Text8[2];
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return priceText(textValue(QStringView(text).left(8)))
        .replace(QLatin1Char('.'), m_state.format.decimalSeparator());
}

void Maintenance::typeConvertedPrice(const QString& text)
{
    m_view.Text8[2] = text;
}

void Maintenance::typeRate(const QString& text)
{
    m_view.Text12 = text;
}

void Maintenance::moveTableScroll(int value)
{
    setScrollValue(Bar::VScroll1, value);
}

void Maintenance::VScroll1Changed()
{
    if (PRCMAX < 0)
        return;
    const int p = std::clamp(m_view.VScroll1.value, 0, PRCMAX);
    // Every row shown may take a typed price, the one at position 0 too.
    const QString typed = middleRowPrice();
    if (m_rowShown && REC4CHG >= 0 && REC4CHG <= PRCMAX)
        PRCNEW[std::size_t(REC4CHG)] = typed;
    REC4CHG = p;
    showRows(p);
    m_rowShown = true;
    ++m_view.middleRowFocus;
}

void Maintenance::showRows(int p)
{
    MaintenanceView& v = m_view;
    for (int k = 0; k < 5; ++k) {
        const int position = p - 2 + k;
        const auto row = std::size_t(k);
        if (position >= 0 && position <= PRCMAX) {
            v.Text7[row] = PRCUSA[std::size_t(position)];
            v.Text8[row] = PRCNEW[std::size_t(position)];
            v.Text7Visible[row] = v.Text8Visible[row] = true;
        } else {
            v.Text7Visible[row] = v.Text8Visible[row] = false;
        }
    }
}

void Maintenance::enterExchangeRate()
{
    if (OPT != Prices || PRCMAX < 0)
        return;
    QString text = m_view.Text12.left(8);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const Currency rate = toCurrency(textValue(text));
    if (rate < CurrencyScale / 100) // no number, or below 0.01
        return;
    const QChar separator = m_state.format.decimalSeparator();
    m_view.Text12 = generalNumber(fromCurrency(rate), separator);
    for (int i = 0; i <= PRCMAX; ++i) {
        const Currency usa = toCurrency(textValue(PRCUSA[std::size_t(i)]));
        const Currency product = multiplyCurrency(usa, rate);
        PRCNEW[std::size_t(i)] = priceText(fromCurrency(product)).replace(QLatin1Char('.'), separator);
    }
    m_view.Text8[2] = PRCNEW[std::size_t(REC4CHG)];
    VScroll1Changed();
}

void Maintenance::updatePrices()
{
    if (OPT != Prices || PRCMAX < 0 || !m_view.Command7Visible)
        return;
    if (m_rowShown && REC4CHG >= 0 && REC4CHG <= PRCMAX)
        PRCNEW[std::size_t(REC4CHG)] =
            MONYFMT(m_view.Text8[2].left(8), 8, m_state.moneyMode(), m_state.format.decimalSeparator());
    setBusy(true);
    BLNKALL();
    writeConvertedPrices();
    LOAD_NEW_TABLE(m_state);
    setBusy(false);
    m_view.topRowEnabled = true;
}

void Maintenance::writeConvertedPrices()
{
    if (m_state.nolist != 1) // every price would be stored as "NO STOCK"
        return;
    // The first table position of each master price, found by hashing rather
    // than by a walk through the table for every item.
    QHash<QString, int> positionOf;
    positionOf.reserve(PRCMAX + 1);
    for (int j = 0; j <= PRCMAX; ++j) {
        if (!positionOf.contains(PRCUSA[std::size_t(j)]))
            positionOf.insert(PRCUSA[std::size_t(j)], j);
    }
    // Items share few distinct stored prices: the table position of each stored
    // master price, and the stored form of each converted price, are worked out
    // once.
    QHash<quint64, int> positionOfStored;
    std::vector<std::optional<Field<8>>> storedNew(std::size_t(PRCMAX + 1));
    auto position = [&](const Field<8>& stored) {
        const quint64 raw = storedBits(stored);
        auto known = positionOfStored.constFind(raw);
        if (known == positionOfStored.constEnd()) {
            const QString key = MONYFMT(FN_LIST_value(decode(stored.view()), m_state.nolist), 8, 1,
                                        m_state.format.decimalSeparator());
            known = positionOfStored.insert(raw, positionOf.value(key, -1));
        }
        return known.value();
    };
    auto converted = [&](int j) -> const Field<8>& {
        std::optional<Field<8>>& field = storedNew[std::size_t(j)];
        if (!field) {
            field.emplace();
            field->set(encodeField(FN_LISTL(PRCNEW[std::size_t(j)], m_state.nolist), 8));
        }
        return *field;
    };

    // Both item files are read with one read each, and the changed records go
    // back with one write: the records between the first and the last changed
    // one that keep their price are written as they are. The write changes
    // every price or none.
    FileSlots& f = m_state.files;
    const int languageCount = f.recordCount(5);
    const int count = m_state.LAST_R_5 - 1;
    f.clearError();
    const QByteArray masters = f.getRange(F_N8, 2, count);
    QByteArray languages = f.lastError() ? QByteArray() : f.getRange(5, 2, count);
    if (f.lastError()) {
        reportError(f.lastError()->text() + QStringLiteral("\n\nNo price was changed."));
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
        m_masterItem = recordAt(masters, m_state.LAST_R_5);
    int firstChanged = 0;
    int lastChanged = 0;
    for (int i = 2; i <= m_state.LAST_R_5; ++i) {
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
    if (firstChanged == 0)
        return;
    // The record variable holds the last item written.
    m_item = recordAt(languages, lastChanged);
    f.clearError();
    const QByteArray run = languages.sliced(qsizetype(firstChanged - 2) * length,
                                            qsizetype(lastChanged - firstChanged + 1) * length);
    if (!f.putRun(5, firstChanged, run)) {
        const FileError error = *f.lastError();
        reportError(error.text() + (error.damaged
                                        ? QStringLiteral("\n\nSome prices were changed before the failure.")
                                        : QStringLiteral("\n\nNo price was changed.")));
    }
}

void Maintenance::cancelPrices()
{
    m_view.topRowEnabled = true;
    BLNKALL();
}

// --- A new language ----------------------------------------------------------

void Maintenance::createNewLanguage()
{
    if (OPT == DescriptionBlock)
        OPT50();
    OPT = Nothing;
    BLNKALL();

    const std::optional<QString> name = m_state.dialogs.input(
        QStringLiteral("Enter new language name."), QStringLiteral("Create New Language"), QString());
    if (!name || name->isEmpty())
        return;

    QChar letter;
    for (const QChar candidate : QStringView(Letters).mid(1)) {
        tstlang = candidate;
        if (!m_state.files.folder().exists(files::promptFile(candidate))) {
            letter = candidate;
            break;
        }
    }
    if (letter.isNull()) {
        m_state.dialogs.message(
            QStringLiteral("Every letter from B to Z is taken by a language, so no new language "
                           "can be created. Nothing was changed."),
            MessageTitle, MessageIcon::Information);
        return;
    }
    if (auto error = makeLanguage(m_state.files.folder(), letter, encodeField(*name, 45))) {
        reportError(error->text() + QStringLiteral("\n\nNo language was created."));
        return;
    }
    // The working language's files stay open in slots 5 and 6 throughout.
    selectLanguage();
}

} // namespace vantora
