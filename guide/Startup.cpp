#include "guide/Startup.h"

#include "catalogue/Numbers.h"
#include "catalogue/Prompts.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

namespace vantora {

namespace {

const QString SettingsTitle = QStringLiteral("VANTORA");
const QString SettingsSection = QStringLiteral("Settings");

QString trimmedPrompt(AppState& state, int n)
{
    return state.prompt(n).trimmed();
}

// The working-language letter at text position 34 of the master prompt header.
// Anything but a letter names no language file: English is used then.
QString languageLetter(const QString& headerText)
{
    const QString letter = positions(headerText, 34, 34).toUpper();
    if (letter.size() == 1 && letter[0] >= QLatin1Char('A') && letter[0] <= QLatin1Char('Z'))
        return letter;
    return QStringLiteral("A");
}

std::optional<FileError> openOrError(AppState& state, int slot, const QString& name, int length)
{
    if (state.files.open(slot, name, length))
        return std::nullopt;
    return state.files.lastError();
}

} // namespace

QString AppState::prompt(int n)
{
    return RDRES(files, codePage, u"4", n);
}

std::optional<FileError> openLanguage(AppState& state, QChar letter)
{
    if (auto error = openOrError(state, 4, files::promptFile(letter), recordLength<PromptRecord>))
        return error;
    if (auto error = openOrError(state, 5, files::itemFile(letter), recordLength<ItemRecord>))
        return error;
    if (auto error = openOrError(state, 6, files::descriptionFile(letter), recordLength<DescriptionRecord>))
        return error;
    return std::nullopt;
}

void readHeaders(AppState& state)
{
    FileSlots& f = state.files;
    state.LAST_R_1 = fieldNumber(f.getRecord<QuestionRecord>(1, 1).headRecord.view());
    state.LAST_R_2 = fieldNumber(f.getRecord<ChoiceRecord>(2, 1).nextChoice.view());
    state.LAST_R_3 = fieldNumber(f.getRecord<LinkRecord>(3, 1).nextLine.view());

    const QString promptHeader = state.codePage.decode(f.getRecord<PromptRecord>(4, 1).text.view());
    state.LAST_R_4 = toInt16(textValue(positions(promptHeader, 29, 33)));
    state.lang = positions(promptHeader, 34, 34);
    state.DVER = positions(promptHeader, 35, 38);
    state.NDUP = positions(promptHeader, 39, 39);

    const ItemRecord itemHeader = f.getRecord<ItemRecord>(5, 1);
    state.LAST_R_5 = toInt16(textValue(positions(state.codePage.decode(itemHeader.text.view()), 49, 53)));
    state.nolist = itemHeader.price.view() == QByteArrayView("LISTPRIC") ? 1 : 0;

    const QString descriptionHeader = state.codePage.decode(f.getRecord<DescriptionRecord>(6, 1).text.view());
    state.LAST_R_6 = toInt16(textValue(positions(descriptionHeader, 29, 33)));
}

std::optional<FileError> MAIN_OPEN(AppState& state)
{
    state.files.closeAll();
    const struct
    {
        int slot;
        QString name;
        int length;
    } files[] = {
        {1, QString::fromLatin1(files::Questions), recordLength<QuestionRecord>},
        {2, QString::fromLatin1(files::Choices), recordLength<ChoiceRecord>},
        {3, QString::fromLatin1(files::Links), recordLength<LinkRecord>},
        {4, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>},
        {5, files::itemFile(QLatin1Char('A')), recordLength<ItemRecord>},
        {6, files::descriptionFile(QLatin1Char('A')), recordLength<DescriptionRecord>},
    };
    for (const auto& file : files) {
        if (auto error = openOrError(state, file.slot, file.name, file.length)) {
            state.files.closeAll();
            return error;
        }
    }
    readHeaders(state);
    state.files.close(4);
    state.files.close(5);
    state.files.close(6);

    if (state.hooks.CKUPDATE)
        state.hooks.CKUPDATE();

    if (auto error = GETPROMTS(state))
        return error;

    if (state.NDUP == QLatin1String("U") || state.NDUP == QLatin1String("u")) {
        if (state.hooks.showUpdateLog)
            state.hooks.showUpdateLog();
    }
    return std::nullopt;
}

std::optional<FileError> GETPROMTS(AppState& state)
{
    FileSlots& f = state.files;
    const QString previous = state.lang;
    f.close(4);
    f.close(5);
    f.close(6);
    if (auto error = openOrError(state, 4, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>))
        return error;
    const QString header = state.codePage.decode(f.getRecord<PromptRecord>(4, 1).text.view());
    QString lang = languageLetter(header);

    const QString path1 = state.codePage.decode(f.getRecord<PromptRecord>(4, prompts::ReaderPath1).text.view());
    const QString path2 = state.codePage.decode(f.getRecord<PromptRecord>(4, prompts::ReaderPath2).text.view());
    state.ACRORD = path1.trimmed() + path2.trimmed();
    if (state.ACRORD.mid(1, 2) != QLatin1String(":\\"))
        state.ACRORD.clear();
    state.GOTIT = state.ACRORD;
    f.close(4);

    if (auto failure = openLanguage(state, lang.at(0))) {
        // The working language's files are gone (a language removed by hand): go
        // on with the language open before, or with English, and say so.
        QStringList fallbacks;
        if (previous.size() == 1 && previous != lang)
            fallbacks << previous;
        if (lang != QLatin1String("A") && previous != QLatin1String("A"))
            fallbacks << QStringLiteral("A");
        bool opened = false;
        for (const QString& fallback : fallbacks) {
            if (!openLanguage(state, fallback.at(0))) {
                lang = fallback;
                opened = true;
                break;
            }
        }
        if (!opened)
            return failure;
        state.dialogs.message(failure->text() +
                                  QStringLiteral("\n\nThe program goes on in the language with the letter %1.").arg(lang),
                              QStringLiteral("VANTORA"), MessageIcon::Warning);
    }
    state.lang = lang;
    // The captions are read in blocks of many prompt records.
    const FileSlots::CachedReads cachedReads(f);

    MainView& view = state.view;
    if (state.lang == QLatin1String("A")) {
        view.label1FontSize = 14;
        view.label1Height = 375;
    } else {
        view.label1FontSize = 10;
        view.label1Height = 255;
    }

    MainCaptions& m = state.mainCaptions;
    m.mnuHelp = trimmedPrompt(state, 2);
    m.mnuHelpAbout = trimmedPrompt(state, 3);
    m.mnuHelpLang = trimmedPrompt(state, 4);
    m.mnuHelpprc = trimmedPrompt(state, 5);
    m.Command1 = trimmedPrompt(state, 6);
    m.Command2 = trimmedPrompt(state, 7);
    m.Command3 = trimmedPrompt(state, 11);
    m.Command4 = trimmedPrompt(state, 8);
    m.Command5 = trimmedPrompt(state, 51);
    m.Command6 = trimmedPrompt(state, 27);
    m.Frame1 = trimmedPrompt(state, 50);
    m.Label5 = trimmedPrompt(state, 39);
    m.Label7 = trimmedPrompt(state, 48);
    m.Label8 = trimmedPrompt(state, 49);
    for (int i = 0; i < 6; ++i)
        state.dealerLines[std::size_t(i)] = trimmedPrompt(state, prompts::FirstDealerLine + i);

    SummaryCaptions& s = state.summaryCaptions;
    s.Command2 = trimmedPrompt(state, 26);
    s.Command3 = trimmedPrompt(state, 27);
    s.Label1 = trimmedPrompt(state, 52);
    s.Label40 = trimmedPrompt(state, 53);
    s.Label6 = trimmedPrompt(state, 44);
    s.Label7 = trimmedPrompt(state, 45);
    s.Label8 = trimmedPrompt(state, 47);
    s.Label9 = trimmedPrompt(state, 25);
    s.Label18 = trimmedPrompt(state, 38) + QLatin1Char(' ') + trimmedPrompt(state, 46);
    s.Label25 = s.Label18;
    s.Label28 = trimmedPrompt(state, 43);
    s.Text8 = trimmedPrompt(state, 28);

    MaintenanceCaptions& c = state.maintenanceCaptions;
    c.Command1 = trimmedPrompt(state, 29);
    c.Command2 = trimmedPrompt(state, 30);
    c.Command3 = trimmedPrompt(state, 31);
    c.Command4 = trimmedPrompt(state, 27);
    c.Command5 = trimmedPrompt(state, 36);
    c.Command6 = trimmedPrompt(state, 37);
    c.Label4 = trimmedPrompt(state, 38);
    c.Label6 = c.Label4;
    c.Label12 = c.Label4;
    c.Option1 = trimmedPrompt(state, 32);
    c.Option2 = trimmedPrompt(state, 33);
    c.Option3 = trimmedPrompt(state, 34);
    c.Option4 = trimmedPrompt(state, 35);
    c.Option5 = trimmedPrompt(state, 41);

    m.Label9 = state.prompt(prompts::LanguageName).left(20).trimmed();

    emit state.events.captionsChanged();
    return std::nullopt;
}

WindowPlacement loadPlacement(const SettingsStore& settings)
{
    WindowPlacement p;
    auto read = [&](const char* key, double fallback) {
        const QString text = settings.value(SettingsTitle, SettingsSection, QString::fromLatin1(key),
                                            QString::number(fallback));
        return double(float(textValue(text)));
    };
    p.left = read("MainLeft", p.left);
    p.top = read("MainTop", p.top);
    p.width = read("MainWidth", p.width);
    p.height = read("MainHeight", p.height);
    return p;
}

bool savePlacement(SettingsStore& settings, const WindowPlacement& placement, bool minimised)
{
    if (minimised)
        return true;
    bool ok = true;
    ok &= settings.setValue(SettingsTitle, SettingsSection, QStringLiteral("MainLeft"), QString::number(placement.left));
    ok &= settings.setValue(SettingsTitle, SettingsSection, QStringLiteral("MainTop"), QString::number(placement.top));
    ok &= settings.setValue(SettingsTitle, SettingsSection, QStringLiteral("MainWidth"), QString::number(placement.width));
    ok &= settings.setValue(SettingsTitle, SettingsSection, QStringLiteral("MainHeight"), QString::number(placement.height));
    return ok;
}

} // namespace vantora
