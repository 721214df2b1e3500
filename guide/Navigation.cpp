#include "guide/Navigation.h"

#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "guide/History.h"
#include "platform/SystemFormat.h"

namespace vantora {

namespace {

int choiceCount(const AppState& state)
{
    return int(state.List3.size());
}

QString text(const AppState& state, QByteArrayView bytes)
{
    return state.codePage.decode(bytes);
}

} // namespace

void SHOW_DESC(AppState& state)
{
    MainView& v = state.view;
    QString* labels[] = {&v.Label2, &v.Label3, &v.Label4};
    for (QString* label : labels)
        label->clear();
    for (QString* label : labels) {
        if (state.REC3RD == 0)
            break;
        const LinkRecord link = state.files.getRecord<LinkRecord>(AppState::F_N3, state.REC3RD);
        const DescriptionRecord line = state.files.getRecord<DescriptionRecord>(AppState::F_N6, state.REC3RD);
        state.REC3RD = fieldNumber(link.nextLine.view());
        *label = text(state, line.text.view());
    }
}

void SHOW_SUMBTN(AppState& state)
{
    state.view.Command3Visible = true;
}

void LOAD_NEW_TABLE(AppState& state)
{
    if (state.REC1RD >= FirstTerminalCode) {
        SHOW_SUMBTN(state);
        emit state.events.guideChanged();
        return;
    }
    if (state.REC1RD == 0)
        return;

    FileSlots& f = state.files;
    // The question, its choices, their items and the first description are
    // read in blocks of many records.
    const FileSlots::CachedReads cachedReads(f);
    const QuestionRecord question = f.getRecord<QuestionRecord>(AppState::F_N1, state.REC1RD);
    state.REC2RD = fieldNumber(question.headRecord.view());
    state.view.Label1 = state.prompt(fieldNumber(question.promptNumber.view()));

    const ChoiceRecord head = f.getRecord<ChoiceRecord>(AppState::F_N2, state.REC2RD);
    const ItemRecord headItem = f.getRecord<ItemRecord>(AppState::F_N5, fieldNumber(head.itemRecord.view()));
    state.REC2RD = fieldNumber(head.nextChoice.view());
    state.view.Text2 = text(state, head.partCode.view()) + text(state, headItem.text.view());

    state.List2.clear();
    state.List3.clear();
    state.List7.clear();
    state.List8.clear();
    // A list holds at most 2501 choices; one that leads back into itself ends there.
    while (state.REC2RD != 0 && state.List3.size() < MaxChoices) {
        state.List7.append(QString::number(state.REC2RD));
        const ChoiceRecord choice = f.getRecord<ChoiceRecord>(AppState::F_N2, state.REC2RD);
        const ItemRecord item = f.getRecord<ItemRecord>(AppState::F_N5, fieldNumber(choice.itemRecord.view()));
        state.REC2RD = fieldNumber(choice.nextChoice.view());

        const QString itemText = text(state, item.text.view());
        if (choice.partCode.isBlank())
            state.List3.append(itemText);
        else
            state.List3.append(text(state, choice.partCode.view()).trimmed() + QLatin1Char(' ') + itemText);
        const auto i = std::size_t(state.List3.size() - 1);
        state.CH_PRICE[i] = FN_LIST_value(text(state, item.price.view()), state.nolist);
        state.CH_PFLAG[i] = text(state, choice.priceFlag.view());
        state.CH_ADD[i] = text(state, choice.autoAdd.view());
        state.List8.append(text(state, choice.picture.view()));
        state.CH_DESC[i] = fieldNumber(choice.description.view());
        state.List2.append(text(state, choice.nextQuestion.view()));
    }
    state.REC2RD = 0;

    state.view.highlighted.clear();
    if (choiceCount(state) > 0) {
        clickChoice(state, 0);
        state.REC3RD = state.CH_DESC[0];
        SHOW_DESC(state);
    } else {
        // A question without choices: nothing to describe, price or picture.
        state.view.currentChoice = -1;
        state.view.Label2.clear();
        state.view.Label3.clear();
        state.view.Label4.clear();
        state.view.Label5Visible = false;
        state.view.Label6Visible = false;
        state.view.Text1Visible = false;
        state.view.Image1Visible = false;
        state.view.Image1File.clear();
        state.view.List4Visible = true;
    }
    state.RP_L = 0;
    emit state.events.guideChanged();
}

void clickChoice(AppState& state, int row)
{
    MainView& v = state.view;
    const int count = choiceCount(state);
    if (row < 0 || row >= count)
        return;
    if (state.RP_L < count)
        v.highlighted.remove(state.RP_L);
    state.RP_L = row;
    v.currentChoice = row;
    v.highlighted.insert(row);

    const auto i = std::size_t(row);
    state.REC3RD = state.CH_DESC[i];
    SHOW_DESC(state);

    v.Label5Visible = false;
    v.Label6Visible = false;
    if (state.CH_PFLAG[i] == QLatin1String("L")) {
        v.Label6 = MONYFMT(state.CH_PRICE[i], 8, state.moneyMode(), state.format.decimalSeparator());
        v.Label5Visible = true;
        if (state.nolist == 1) {
            v.Label6Visible = true;
            v.Text1Visible = false;
        } else {
            v.Text1Visible = true;
        }
    }

    QString picture;
    const QString number = state.List8.value(row);
    if (state.REC1RD != DocumentsQuestion && number != QLatin1String("00"))
        picture = state.files.folder().find(QStringLiteral(".\\SGDEBMP\\SGDE") + number + QStringLiteral(".BMP"));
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
    emit state.events.guideChanged();
}

void selectChoice(AppState& state, int i)
{
    const int count = choiceCount(state);
    if (i < 0 || i >= count)
        return;
    // The choice and up to two below it that its auto-add flag brings along.
    int group = 1;
    if (state.CH_ADD[std::size_t(i)] == QLatin1String("1") && i + 1 < count) {
        group = 2;
        if (state.CH_ADD[std::size_t(i + 1)] == QLatin1String("1") && i + 2 < count)
            group = 3;
    }
    if (state.List4.size() + group > MaxHistory)
        return; // no room left in the history: the guide stays where it is

    state.REC1RD = toInt16(textValue(state.List2[i]));
    for (int k = i; k < i + group; ++k)
        recordChoice(state, state.List3[k], state.CH_PRICE[std::size_t(k)], state.CH_ADD[std::size_t(k)]);
    state.HIST_Q[std::size_t(state.List4.size())] = state.REC1RD;
    LOAD_NEW_TABLE(state);
}

void doubleClickChoice(AppState& state)
{
    const int i = state.view.currentChoice;
    if (i < 0 || i >= choiceCount(state))
        return;
    if (state.REC1RD == DocumentsQuestion) {
        if (state.hooks.OPNDOC)
            state.hooks.OPNDOC();
        return;
    }
    if (textValue(state.List2[i]) == 0)
        return;
    if (state.REC1RD >= FirstTerminalCode) {
        SHOW_SUMBTN(state);
        emit state.events.guideChanged();
        return;
    }
    selectChoice(state, i);
}

bool keyDownChoice(AppState& state, int keyCode)
{
    if (keyCode == KeyEscape) {
        backOneSelection(state);
        return true;
    }
    const int count = choiceCount(state);
    const int i = state.view.currentChoice;
    if (count == 0 || i < 0 || i >= count)
        return keyCode == KeyEnter;
    state.REC3RD = state.CH_DESC[std::size_t(i)];
    SHOW_DESC(state);
    if (keyCode != KeyEnter)
        return false;
    if (state.view.Command3Visible)
        return true;
    // A choice that leads nowhere is not selected, as for the double click.
    if (textValue(state.List2[i]) != 0)
        selectChoice(state, i);
    else
        emit state.events.guideChanged();
    return true;
}

void START_GUIDE(AppState& state)
{
    const FileSlots::CachedReads cachedReads(state.files);
    state.REC1RD = StartQuestion;
    LOAD_NEW_TABLE(state);
    if (!state.List3.isEmpty()) {
        state.view.highlighted = {0};
        state.view.currentChoice = 0;
        const int next = toInt16(textValue(state.List2[0]));
        if (next != 0)
            state.REC1RD = next;
        recordChoice(state, state.List3[0], state.CH_PRICE[0], state.CH_ADD[0]);
        state.List4[0] = state.prompt(prompts::LanguageName).trimmed().left(20);
    }
    state.HIST_Q[std::size_t(state.List4.size())] = state.REC1RD;
    LOAD_NEW_TABLE(state);
}

} // namespace vantora
