/*
 * Edits one kind of text of the working language (captions, headings or items) one record at a
 * time beside the English master, and writes each change straight into the language files. open
 * fixes the record range and whether the file can be written. Every showing then goes through
 * showRecord, which reads the working and master records and fills the view. The scroll bar,
 * Previous and Next all lead to showRecord, and for items each move first saves the typed price of
 * the record being left. Text edits pass through setText2 and Text2Changed, which rewrite only the
 * text field of the record on show; a failed write makes the editor read-only until it is opened
 * again.
 */
#include "maintenance/TextEditor.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"

#include <QCoreApplication>

namespace vantora {

namespace {

// True only when the price field holds exactly the NoStock bytes; priceBoxesShown uses it to hide
// the price boxes for items the master marks so.
bool isNoStock(const ItemRecord& item)
{
    return item.price.view() == QByteArrayView(NoStock);
}

} // namespace

TextEditor::TextEditor(LanguageFiles& files, MaintenanceHost& host, EditorFrame& frame)
    : m_files(files), m_host(host), m_frame(frame)
{
}

void TextEditor::hideControls()
{
    TextEditorView& v = m_view;
    v.HScroll1.visible = false;
    v.Label1Visible = v.Label2Visible = v.Label3Visible = v.Label4Visible = false;
    v.Text1Visible = v.Text2Visible = v.Text3Visible = v.Text4Visible = v.Text5Visible = v.Text6Visible =
        false;
    v.Command5Visible = v.Command6Visible = false;
    v.Frame3Visible = false;
}

void TextEditor::hideNoEditControls()
{
    m_view.Label1Visible = m_view.Label2Visible = false;
    m_view.Text1Visible = m_view.Text2Visible = false;
}

bool TextEditor::open(Kind kind)
{
    const Catalogue& catalogue = m_files.catalogue();
    // Captions start at record 2 and end at prompts::LastCaption, while headings start at
    // prompts::FirstHeading and run to the last prompt record, so both kinds share the prompt
    // file; in the tests' catalogue this gives 2 to 190 and 202 to 204.
    const int k = kind == Headings ? prompts::FirstHeading : 2;
    const int m = kind == Buttons    ? prompts::LastCaption
                  : kind == Headings ? catalogue.counts().prompts
                                     : catalogue.counts().items;
    // An empty range, such as an item count below 2, is refused before any control or record
    // changes.
    if (m < k) {
        m_files.inform(
            kind == Headings
                ? QCoreApplication::translate("TextEditor", "This catalogue has no headings to translate.")
                : QCoreApplication::translate("TextEditor", "This catalogue has no items to translate."));
        m_frame.editorRefused();
        return false;
    }
    m_firstRecord = k;
    m_lastRecord = m;
    TextEditorView& v = m_view;
    m_frame.editorOpened();
    // The busy mark covers the first item showing, whose part-code lookup may read the whole
    // choice file.
    if (kind == Items)
        m_frame.setBusy(true);
    // The scroll bar's change event runs here while no kind is on show yet.
    if (v.HScroll1.setRange(k, m, 1, 10))
        HScroll1Changed();
    if (v.HScroll1.set(k))
        HScroll1Changed();

    v.Text2Enabled = false;
    // The kind is set before the first showing because Text2Changed writes nothing while no kind
    // is set.
    m_kind = kind;
    v.Text3Visible = v.Label1Visible = v.Label2Visible = v.Text1Visible = v.Text2Visible = true;
    v.Command5Visible = v.Command6Visible = true;
    v.HScroll1.visible = true;
    if (kind == Items)
        v.Label3Visible = v.Label4Visible = v.Text4Visible = v.Text5Visible = false;
    v.Frame3Visible = true;
    v.Label1 = QStringLiteral("English");
    // The working language's name is cut to 20 characters, so "DEUTSCH - Deutschland und
    // Österreich" shows as "DEUTSCH - Deutschlan".
    v.Label2 = trimBlanks(m_files.languageName(Catalogue::PromptSlot)).left(20);

    // When the file cannot be written, records are still shown, but nothing is written and both
    // editable boxes are disabled for this opening.
    m_readOnly = !m_files.ensureWritable(kind == Items ? Catalogue::ItemSlot : Catalogue::PromptSlot);
    shownRecord = k;
    // The first showing trims prompt texts, and because the trimmed text passes through setText2
    // it is written back to the record unless the box already held it.
    showRecord(true);
    v.Text2Enabled = !m_readOnly;
    v.Text5Enabled = !m_readOnly;
    if (kind == Items)
        m_frame.setBusy(false);
    return true;
}

bool TextEditor::priceBoxesShown() const
{
    // saveItemPrice uses the same test, so a price whose boxes are hidden is never written.
    return m_files.catalogue().listPricesShown() && !isNoStock(m_masterItem);
}

void TextEditor::showRecord(bool firstShowing)
{
    TextEditorView& v = m_view;
    const int r = shownRecord;
    if (m_kind == Buttons || m_kind == Headings) {
        m_files.read(Catalogue::PromptSlot, r, m_prompt);
        QString text = m_files.decode(m_prompt.text.view());
        if (firstShowing)
            text = trimBlanks(text);
        setText2(text);
        m_files.read(MasterPromptSlot, r, m_masterPrompt);
        v.Text1 = m_files.decode(m_masterPrompt.text.view());
    } else if (m_kind == Items) {
        const Catalogue& catalogue = m_files.catalogue();
        const QChar separator = m_files.decimalSeparator();
        m_files.read(Catalogue::ItemSlot, r, m_item);
        setText2(m_files.decode(m_item.text.view()));
        // The working price is formatted 8 wide in the catalogue's money mode and the master price
        // in mode 1; on a comma system the tests see "  123,45" and "  125.50".
        v.Text5 = MONYFMT(FN_LIST_value(m_files.decode(m_item.price.view()), catalogue.listPricesShown()), 8,
                          catalogue.moneyMode(), separator);
        m_files.read(MasterItemSlot, r, m_masterItem);
        v.Text1 = m_files.decode(m_masterItem.text.view());
        v.Text4 =
            MONYFMT(FN_LIST_value(m_files.decode(m_masterItem.price.view()), catalogue.listPricesShown()), 8,
                    1, separator);
        // Text6 is hidden only when its first 15 characters are all blanks. An empty Text6, for an
        // item no choice shows, has fewer than 15 characters and so stays visible.
        FNDPART();
        v.Text6Visible = v.Text6.left(15) != QString(15, QLatin1Char(' '));
        const bool prices = priceBoxesShown();
        v.Label3Visible = v.Label4Visible = v.Text4Visible = v.Text5Visible = prices;
    }
    v.Text3 = numberText(r);
}

void TextEditor::stopWriting()
{
    // After one failed write no further write is tried, and so no further error is raised, until
    // open runs again.
    m_readOnly = true;
    m_view.Text2Enabled = false;
    m_view.Text5Enabled = false;
}

void TextEditor::setText2(const QString& text)
{
    // Equal text means nothing to write, so showing a record whose text the box already holds
    // leaves the file untouched.
    if (text == m_view.Text2)
        return;
    m_view.Text2 = text;
    Text2Changed();
}

void TextEditor::Text2Changed()
{
    if (m_readOnly)
        return;
    const QString text = m_view.Text2;
    int width = 0;
    bool ok = true;
    if (m_kind == Buttons || m_kind == Headings) {
        // 45 and 53 are the text field widths of a prompt and an item record; encodeField fits the
        // text to that width.
        width = 45;
        ok = m_files.rewrite(Catalogue::PromptSlot, shownRecord, m_prompt,
                             [&](PromptRecord& r) { r.text.set(m_files.encodeField(text, width)); });
    } else if (m_kind == Items) {
        width = 53;
        ok = m_files.rewrite(Catalogue::ItemSlot, shownRecord, m_item,
                             [&](ItemRecord& r) { r.text.set(m_files.encodeField(text, width)); });
    }
    if (!ok) {
        stopWriting();
        return;
    }
    // The box shows what the record holds now: a pasted line break became a blank.
    if (width > 0) {
        // Only a stored form that differs from the first width characters replaces the box. A text
        // longer than the field therefore keeps its full length on screen while only its first
        // width characters are stored; assigning Text2 directly does not call Text2Changed again.
        const QString stored = m_files.asStored(text, width);
        if (stored != text.left(width))
            m_view.Text2 = stored;
    }
}

void TextEditor::typeTranslation(const QString& text)
{
    setText2(text);
}

void TextEditor::typePrice(const QString& text)
{
    m_view.Text5 = text;
}

void TextEditor::saveItemPrice()
{
    // While list prices are hidden every price reads as zero and would be stored
    // as "NO STOCK"; an item without a master price shows no price to save.
    if (m_readOnly || !priceBoxesShown())
        return;
    // typedPrice normalises the box first, so it shows what is stored; in the tests, "99,5" and
    // "99.5" typed on a comma system are both stored as 99.50.
    m_view.Text5 = m_files.typedPrice(m_view.Text5);
    const QByteArray stored = m_files.storedPrice(m_view.Text5);
    if (!m_files.rewrite(Catalogue::ItemSlot, shownRecord, m_item,
                         [&](ItemRecord& r) { r.price.set(stored); }))
        stopWriting();
}

void TextEditor::previous()
{
    step(-1);
}

void TextEditor::next()
{
    step(+1);
}

void TextEditor::step(int delta)
{
    if (!isOpen())
        return;
    // The price of the record being left is saved before the bounds test, so Previous on the first
    // record or Next on the last still saves it.
    if (m_kind == Items)
        saveItemPrice();
    // A shownRecord below first + 1 means the first record is on show; for example, 202 for
    // headings stays 202.
    if (delta < 0 && shownRecord < m_firstRecord + 1)
        return;
    if (delta > 0 && shownRecord >= m_lastRecord)
        return;
    shownRecord += delta;
    showRecord(false);
    if (m_kind == Buttons || m_kind == Headings) {
        // An edited caption shows at once in every window.
        if (auto error = m_host.GETPROMTS())
            m_files.reportError(*error);
    }
    // When the scroll value changes, HScroll1Changed saves the price once more and shows the same
    // record a second time.
    if (m_view.HScroll1.set(shownRecord))
        HScroll1Changed();
}

void TextEditor::moveRecordScroll(int value)
{
    if (m_view.HScroll1.set(value))
        HScroll1Changed();
}

void TextEditor::HScroll1Changed()
{
    // The price saved belongs to the record still in shownRecord, before the new scroll value is
    // taken.
    if (m_kind == Items)
        saveItemPrice();
    shownRecord = m_view.HScroll1.value;
    // A value past the last record is stored in shownRecord but not shown.
    if (shownRecord > m_lastRecord)
        return;
    if (isOpen())
        showRecord(false);
    else
        m_view.Text3 = numberText(shownRecord);
}

void TextEditor::FNDPART()
{
    m_view.Text6.clear();
    // The choice file does not change while the program runs: the first choice
    // of each item record is found once.
    if (!m_partCodesRead) {
        // m_partCodesRead is never reset, so the map built here serves every later item showing,
        // across openings too.
        m_choiceOfItem.clear();
        const int choiceCount = m_files.catalogue().counts().choices;
        // All choice records are read in one call and sliced by record length: record n starts at
        // (n - 1) × length bytes.
        const QByteArray choices = m_files.files().getRange(Catalogue::ChoiceSlot, 1, choiceCount);
        constexpr int length = recordLength<ChoiceRecord>;
        for (int n = 1; n <= choiceCount; ++n) {
            const auto choice = recordFromBytes<ChoiceRecord>(
                QByteArrayView(choices).sliced(qsizetype(n - 1) * length, length));
            const int item = fieldNumber(choice.itemRecord.view());
            // Records are walked in ascending order and an existing key is kept, so each item maps
            // to the lowest-numbered choice that names it.
            if (!m_choiceOfItem.contains(item))
                m_choiceOfItem.insert(item, n);
        }
        m_partCodesRead = true;
    }
    const auto it = m_choiceOfItem.constFind(shownRecord);
    // When no choice names the item, Text6 stays empty.
    if (it == m_choiceOfItem.constEnd())
        return;
    m_files.read(Catalogue::ChoiceSlot, it.value(), m_choice);
    m_view.Text6 = m_files.decode(m_choice.partCode.view());
}

} // namespace vantora
