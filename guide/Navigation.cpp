/*
 * Walks the catalogue's questions for the main window. LOAD_NEW_TABLE reads the choice list of
 * currentQuestion into m_choices. clickChoice fills m_view with the current row's description,
 * price and picture. selectChoice appends the chosen rows to m_history and loads the next
 * question. START_GUIDE, backOneSelection and clearAllSelections set currentQuestion from the
 * history and its HIST_Q table. All of them share currentQuestion, descriptionRecord, loaderChoice
 * and clickedPosition, and each visible change ends with changed(), the signal the window redraws
 * from.
 */
#include "guide/Guide.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "platform/SystemFormat.h"

#include <QHash>

namespace vantora {

namespace {

// clang-format off
constexpr CaptionRow MainCaptionRows[] = {
    {"mnuHelp",      "&Help",                 2},
    {"mnuHelpAbout", "&About ",               3},
    {"mnuHelpLang",  "&Languages",            4},
    {"mnuHelpprc",   "&Prices",               5},
    {"mnuHelpDeal",  "&Dealer Information"},  // fixed, not translated
    {"Command1",     "Back one selection",    6},
    {"Command2",     "Clear All Selections",  7},
    {"Command3",     "Summary Page",          11},
    {"Command4",     "QUIT",                  8},
    {"Command5",     "Command5",              51},
    {"Command6",     "Command6",              27},
    {"Frame1",       "Dealer Information",    50},
    {"Label5",       "List Price",            39},
    {"Label7",       "Single click above to see description of item.", 48},
    {"Label8",       "Double click to select item.",                   49},
    {"Label9",       "",                      prompts::LanguageName, 0, 20}, // the working language's name
};
// clang-format on

} // namespace

std::span<const CaptionRow> mainCaptionRows()
{
    return MainCaptionRows;
}

// Captions start from the English table; translated texts arrive only when loadPrompts runs.
Guide::Guide(Catalogue& catalogue, const SystemFormat& format)
    : m_catalogue(catalogue), m_format(format), m_captions(MainCaptionRows)
{
}

namespace {

// One field of every choice, as a list box holds it.
template <class Field> QStringList column(const ChoiceList& choices, Field field)
{
    // Entry i of every such list belongs to choice i, so the list boxes built from them stay
    // row-aligned.
    QStringList list;
    list.reserve(choices.size());
    for (const Choice& c : choices)
        list.append(field(c));
    return list;
}

} // namespace

QStringList Guide::choiceTexts() const
{
    return column(m_choices, [](const Choice& c) { return c.text; });
}

QStringList Guide::nextQuestions() const
{
    return column(m_choices, [](const Choice& c) { return c.next; });
}

QStringList Guide::choiceRecords() const
{
    return column(m_choices, [](const Choice& c) { return QString::number(c.record); });
}

QStringList Guide::pictureNumbers() const
{
    return column(m_choices, [](const Choice& c) { return c.picture; });
}

void ChoiceList::clear()
{
    // Resetting m_from and m_size as well drops any wrap-around set by goRound.
    m_read.clear();
    m_from = 0;
    m_size = 0;
}

void ChoiceList::append(const Choice& choice)
{
    m_read.append(choice);
    // Until goRound is called, the size is just the number of records read.
    m_size = m_read.size();
}

void ChoiceList::goRound(qsizetype from, qsizetype total)
{
    // Ignored unless from indexes a record already read and total is larger than the records read.
    // Example: records A B C D read, D leads back to B: goRound(1, 2501) makes the list 2501 long,
    // going round from B.
    if (from < 0 || from >= m_read.size() || total <= m_read.size())
        return;
    m_from = from;
    m_size = total;
}

const Choice* Guide::currentChoice() const
{
    const int i = m_view.currentChoice;
    // Null when no row is current (-1) or the row lies beyond the list.
    return i >= 0 && i < m_choices.size() ? &m_choices[i] : nullptr;
}

void Guide::loadPrompts(Catalogue& catalogue)
{
    // Language "A" gets a larger and taller heading label than every other language.
    if (catalogue.language() == QLatin1String("A")) {
        m_view.label1FontSize = 14;
        m_view.label1Height = 375;
    } else {
        m_view.label1FontSize = 10;
        m_view.label1Height = 255;
    }
    m_captions.loadPrompts(catalogue);
}

void Guide::SHOW_DESC()
{
    // All three lines are cleared first, so a chain shorter than three leaves the remaining labels
    // empty.
    QString* labels[] = {&m_view.Label2, &m_view.Label3, &m_view.Label4};
    for (QString* label : labels)
        label->clear();
    FileSlots& f = m_catalogue.files();
    for (QString* label : labels) {
        // Record 0 ends the chain; descriptionRecord is left at the record after the last line
        // shown, or 0.
        if (descriptionRecord == 0)
            break;
        const LinkRecord link = f.getRecord<LinkRecord>(Catalogue::LinkSlot, descriptionRecord);
        const DescriptionRecord line =
            f.getRecord<DescriptionRecord>(Catalogue::DescriptionSlot, descriptionRecord);
        descriptionRecord = fieldNumber(link.nextLine.view());
        *label = m_catalogue.decode(line.text.view());
    }
}

void Guide::SHOW_SUMBTN()
{
    m_view.Command3Visible = true;
}

void Guide::LOAD_NEW_TABLE()
{
    // A terminal code keeps the choices on show and only reveals the summary button.
    if (currentQuestion >= FirstTerminalCode) {
        SHOW_SUMBTN();
        emit changed();
        return;
    }
    // Question 0 changes nothing, and no changed() is sent.
    if (currentQuestion == 0)
        return;

    FileSlots& f = m_catalogue.files();
    // The question, its choices, their items and the first description are
    // read in blocks of many records.
    const FileSlots::CachedReads cachedReads(f);
    const QuestionRecord question = f.getRecord<QuestionRecord>(Catalogue::QuestionSlot, currentQuestion);
    // The question's head record is not listed as a choice: it gives the heading Text2, and its
    // nextChoice starts the list.
    loaderChoice = fieldNumber(question.headRecord.view());
    m_view.Label1 = m_catalogue.prompt(fieldNumber(question.promptNumber.view()));

    const ChoiceRecord head = f.getRecord<ChoiceRecord>(Catalogue::ChoiceSlot, loaderChoice);
    const ItemRecord headItem =
        f.getRecord<ItemRecord>(Catalogue::ItemSlot, fieldNumber(head.itemRecord.view()));
    loaderChoice = fieldNumber(head.nextChoice.view());
    m_view.Text2 = m_catalogue.decode(head.partCode.view()) + m_catalogue.decode(headItem.text.view());

    m_choices.clear();
    // Where each choice record stands in the list, for a list that leads back
    // into itself.
    QHash<int, qsizetype> listed;
    // A list holds at most 2501 choices; one that leads back into itself ends there.
    while (loaderChoice != 0 && m_choices.size() < MaxChoices) {
        if (const auto seen = listed.constFind(loaderChoice); seen != listed.constEnd()) {
            // The records from the one read before on come again in the same
            // order: the list goes round them without reading them anew.
            m_choices.goRound(*seen, MaxChoices);
            break;
        }
        // The index is stored before the append, so it equals the position this choice takes.
        listed.insert(loaderChoice, m_choices.size());
        Choice c;
        c.record = loaderChoice;
        const ChoiceRecord choice = f.getRecord<ChoiceRecord>(Catalogue::ChoiceSlot, loaderChoice);
        const ItemRecord item =
            f.getRecord<ItemRecord>(Catalogue::ItemSlot, fieldNumber(choice.itemRecord.view()));
        loaderChoice = fieldNumber(choice.nextChoice.view());

        const QString itemText = m_catalogue.decode(item.text.view());
        // c.item is trimmed for the history source, while c.text keeps the item text as it stands.
        c.item = trimBlanks(itemText);
        // With a blank part code the row shows the item text alone; otherwise the trimmed part
        // code, a blank, then the item text.
        if (choice.partCode.isBlank()) {
            c.text = itemText;
        } else {
            c.part = trimBlanks(m_catalogue.decode(choice.partCode.view()));
            c.text = c.part + QLatin1Char(' ') + itemText;
        }
        c.price = FN_LIST_value(m_catalogue.decode(item.price.view()), m_catalogue.listPricesShown());
        c.priceFlag = m_catalogue.decode(choice.priceFlag.view());
        c.autoAdd = m_catalogue.decode(choice.autoAdd.view());
        c.picture = m_catalogue.decode(choice.picture.view());
        c.description = fieldNumber(choice.description.view());
        c.next = m_catalogue.decode(choice.nextQuestion.view());
        m_choices.append(c);
    }
    // Cleared whether the loop ended on 0, on a loop back or on the MaxChoices limit.
    loaderChoice = 0;

    m_view.highlighted.clear();
    if (!m_choices.isEmpty()) {
        clickChoice(0);
        descriptionRecord = m_choices[0].description;
        SHOW_DESC();
    } else {
        // A question without choices: nothing to describe, price or picture.
        m_view.currentChoice = -1;
        m_view.Label2.clear();
        m_view.Label3.clear();
        m_view.Label4.clear();
        m_view.Label5Visible = false;
        m_view.Label6Visible = false;
        m_view.Text1Visible = false;
        m_view.Image1Visible = false;
        m_view.Image1File.clear();
        m_view.List4Visible = true;
    }
    // The highlight set on row 0 is what the next click removes.
    clickedPosition = 0;
    emit changed();
}

void Guide::clickChoice(int row)
{
    MainView& v = m_view;
    const int count = int(m_choices.size());
    if (row < 0 || row >= count)
        return;
    // clickedPosition may still point past a shorter new list, so it is removed only when in
    // range.
    if (clickedPosition < count)
        v.highlighted.remove(clickedPosition);
    clickedPosition = row;
    v.currentChoice = row;
    v.highlighted.insert(row);

    const Choice& c = m_choices[row];
    descriptionRecord = c.description;
    SHOW_DESC();

    // Both price labels are hidden first, so a choice whose price flag is not "L" shows no price.
    v.Label5Visible = false;
    v.Label6Visible = false;
    if (c.priceFlag == QLatin1String("L")) {
        v.Label6 = MONYFMT(c.price, 8, m_catalogue.moneyMode(), m_format.decimalSeparator());
        v.Label5Visible = true;
        // Either the formatted list price is shown in Label6, or Text1 is shown in its place.
        if (m_catalogue.listPricesShown()) {
            v.Label6Visible = true;
            v.Text1Visible = false;
        } else {
            v.Text1Visible = true;
        }
    }

    QString picture;
    // The documents question shows no pictures, and picture code "00" means none.
    if (currentQuestion != DocumentsQuestion && c.picture != QLatin1String("00"))
        picture = m_catalogue.folder().find(files::picture(c.picture));
    if (!picture.isEmpty()) {
        v.Image1File = picture;
        v.Image1Visible = true;
        v.List4Visible = false;
    } else {
        // No picture, or its file is missing: the history list stays on show.
        v.Image1File.clear();
        v.Image1Visible = false;
        v.List4Visible = true;
    }
    emit changed();
}

void Guide::selectChoice(int i)
{
    const int count = int(m_choices.size());
    if (i < 0 || i >= count)
        return;
    // The choice and up to two below it that its auto-add flag brings along.
    int group = 1;
    if (m_choices[i].autoAdd == QLatin1String("1") && i + 1 < count) {
        group = 2;
        if (m_choices[i + 1].autoAdd == QLatin1String("1") && i + 2 < count)
            group = 3;
    }
    // The whole group is refused, so the history never holds part of one.
    if (m_history.size() + group > MaxHistory)
        return; // no room left in the history: the guide stays where it is

    // Only the chosen row's next question counts; brought-along rows do not move the guide.
    currentQuestion = toInt16(textValue(m_choices[i].next));
    for (int k = i; k < i + group; ++k) {
        const Choice& c = m_choices[k];
        const auto how = k == i ? EntrySource::How::Chosen : EntrySource::How::BroughtAlong;
        m_history.record(c.text, c.price, c.autoAdd, {how, c.record, c.part, c.item});
    }
    // Example: history of 1, group of 2: HIST_Q[3] takes the new question, which backOneSelection
    // reads again when the history is back at 3.
    m_history.setQuestionAfter(m_history.size(), currentQuestion);
    LOAD_NEW_TABLE();
}

GuideOutcome Guide::doubleClickChoice()
{
    const Choice* c = currentChoice();
    if (!c)
        return GuideOutcome::None;
    if (currentQuestion == DocumentsQuestion)
        return GuideOutcome::OpenDocument;
    // A choice whose next question is 0 leads nowhere and is not selected.
    if (textValue(c->next) == 0)
        return GuideOutcome::None;
    // Here m_choices still holds the last real question's list, since LOAD_NEW_TABLE left it in
    // place.
    if (currentQuestion >= FirstTerminalCode) {
        SHOW_SUMBTN();
        emit changed();
        return GuideOutcome::None;
    }
    selectChoice(m_view.currentChoice);
    return GuideOutcome::None;
}

Guide::KeyResult Guide::keyDownChoice(int keyCode)
{
    // Escape is always handled here and goes back one selection.
    if (keyCode == KeyEscape)
        return {true, backOneSelection()};
    const Choice* c = currentChoice();
    // With no current choice, Enter is still reported handled, so the list does nothing with it.
    if (!c)
        return {keyCode == KeyEnter, GuideOutcome::None};
    // Any other key shows the current choice's description again.
    descriptionRecord = c->description;
    SHOW_DESC();
    if (keyCode != KeyEnter)
        return {false, GuideOutcome::None};
    // While the summary button shows, Enter is swallowed.
    if (m_view.Command3Visible)
        return {true, GuideOutcome::None};
    // A choice that leads nowhere is not selected, as for the double click.
    if (textValue(c->next) != 0)
        selectChoice(m_view.currentChoice);
    else
        emit changed();
    return {true, GuideOutcome::None};
}

void Guide::START_GUIDE()
{
    // The cache covers both loads below.
    const FileSlots::CachedReads cachedReads(m_catalogue.files());
    // The first load only lists the start question's choices; its first choice becomes history
    // entry 0.
    currentQuestion = StartQuestion;
    LOAD_NEW_TABLE();
    if (!m_choices.isEmpty()) {
        m_view.highlighted = {0};
        m_view.currentChoice = 0;
        const Choice& first = m_choices[0];
        const int next = toInt16(textValue(first.next));
        // If the first choice leads nowhere, the guide stays on the start question.
        if (next != 0)
            currentQuestion = next;
        m_history.record(first.text, first.price, first.autoAdd,
                         {EntrySource::How::Started, first.record, first.part, first.item});
        // The start entry is shown under the language's name, trimmed and cut to 20 characters.
        m_history.setText(0, trimBlanks(m_catalogue.prompt(prompts::LanguageName)).left(20));
    }
    // With no start choices this stores HIST_Q[0]; otherwise HIST_Q[1], where going back returns
    // to.
    m_history.setQuestionAfter(m_history.size(), currentQuestion);
    LOAD_NEW_TABLE();
}

void Guide::hideSummaryButton()
{
    m_view.Command3Visible = false;
}

GuideOutcome Guide::backOneSelection()
{
    hideSummaryButton();
    if (!m_history.isEmpty()) {
        m_history.removeLast();
        // Entries whose flag is "1" brought the removed one along: they go too.
        for (int i = 0; i < 2; ++i) {
            if (m_history.isEmpty() || m_history.flag(m_history.size() - 1) != QLatin1String("1"))
                break;
            m_history.removeLast();
        }
    }
    // questionAfter(n) is the question that was shown when the history last had n entries.
    currentQuestion = m_history.isEmpty() ? StartQuestion : m_history.questionAfter(m_history.size());
    LOAD_NEW_TABLE();
    return GuideOutcome::HideSummary;
}

GuideOutcome Guide::clearAllSelections()
{
    hideSummaryButton();
    // Emptied first so START_GUIDE records the start entry at position 0.
    m_history.clear();
    START_GUIDE();
    return GuideOutcome::HideSummary;
}

void Guide::showNotice(const QString& text)
{
    m_view.Text9 = text;
    m_view.Frame2Visible = true;
    emit changed();
}

void Guide::hideNotice()
{
    m_view.Frame2Visible = false;
    emit changed();
}

} // namespace vantora
