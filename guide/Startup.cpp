#include "guide/Startup.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Numbers.h"
#include "catalogue/Prompts.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>

#include <cmath>

namespace vantora {

namespace {

const QString SettingsTitle = QStringLiteral("VANTORA");
const QString SettingsSection = QStringLiteral("Settings");

} // namespace

StartupResult MAIN_OPEN(Catalogue& catalogue, Dialogs& dialogs, StartupSteps& steps)
{
    StartupResult result;
    if ((result.error = catalogue.openAndReadHeaders()))
        return result;
    steps.CKUPDATE();
    if ((result.error = GETPROMTS(catalogue, dialogs, steps.promptTexts())))
        return result;
    result.showUpdateLog =
        catalogue.updateMarker() == QLatin1String("U") || catalogue.updateMarker() == QLatin1String("u");
    return result;
}

std::optional<FileError> GETPROMTS(Catalogue& catalogue, Dialogs& dialogs,
                                   std::span<PromptTexts* const> texts)
{
    FileSlots& f = catalogue.files();
    const QString previous = catalogue.language();
    f.close(Catalogue::PromptSlot);
    f.close(Catalogue::ItemSlot);
    f.close(Catalogue::DescriptionSlot);
    if (!f.open(Catalogue::PromptSlot, files::promptFile(QLatin1Char('A')), recordLength<PromptRecord>))
        return f.lastError();
    // The working-language letter is text position 34 of the master prompt
    // header, as it stands; a letter that names no language is met below.
    const QString header = catalogue.decode(f.getRecord<PromptRecord>(Catalogue::PromptSlot, 1).text.view());
    QString lang = positions(header, 34, 34);

    const QString path1 =
        catalogue.decode(f.getRecord<PromptRecord>(Catalogue::PromptSlot, prompts::ReaderPath1).text.view());
    const QString path2 =
        catalogue.decode(f.getRecord<PromptRecord>(Catalogue::PromptSlot, prompts::ReaderPath2).text.view());
    QString reader = trimBlanks(path1) + trimBlanks(path2);
    if (reader.mid(1, 2) != QLatin1String(":\\"))
        reader.clear();
    catalogue.setReaderPath(reader);
    f.close(Catalogue::PromptSlot);

    if (auto failure = catalogue.openLanguage(lang.at(0))) {
        // The working language's files are gone (a language removed by hand): go
        // on with the language open before, or with English, and say so.
        QStringList fallbacks;
        if (previous.size() == 1 && previous != lang)
            fallbacks << previous;
        if (lang != QLatin1String("A") && previous != QLatin1String("A"))
            fallbacks << QStringLiteral("A");
        bool opened = false;
        for (const QString& fallback : fallbacks) {
            if (!catalogue.openLanguage(fallback.at(0))) {
                lang = fallback;
                opened = true;
                break;
            }
        }
        if (!opened)
            return failure;
        dialogs.message(QCoreApplication::translate(
                            "Startup", "%1\n\nThe program goes on in the language with the letter %2.")
                            .arg(failure->text(), lang),
                        QStringLiteral("VANTORA"), MessageIcon::Warning);
    }
    catalogue.setLanguage(lang);
    // The texts are read in blocks of many prompt records.
    const FileSlots::CachedReads cachedReads(f);
    for (PromptTexts* t : texts)
        t->loadPrompts(catalogue);
    return std::nullopt;
}

WindowPlacement loadPlacement(const SettingsStore& settings)
{
    WindowPlacement p;
    // No stored text can hold this character, so it tells a missing key.
    const QString missing(QChar(0xFFFF));
    auto read = [&](const char* key, double& value) {
        const QString text =
            settings.value(SettingsTitle, SettingsSection, QString::fromLatin1(key), missing);
        if (text == missing)
            return false;
        // A value beyond any screen (about 66,000 pixels) is taken as none.
        constexpr double Farthest = 1e6;
        const double number = double(float(textValue(text)));
        if (!std::isfinite(number) || number < -Farthest || number > Farthest)
            return false;
        value = number;
        return true;
    };
    const bool left = read("MainLeft", p.left);
    const bool top = read("MainTop", p.top);
    bool width = read("MainWidth", p.width);
    bool height = read("MainHeight", p.height);
    // A size is whole or not taken: an impossible width or height drops both.
    if ((width && p.width <= 0) || (height && p.height <= 0)) {
        width = height = false;
        p.width = WindowPlacement().width;
        p.height = WindowPlacement().height;
    }
    p.placeStored = left || top;
    p.sizeStored = width || height;
    return p;
}

bool savePlacement(SettingsStore& settings, const WindowPlacement& placement, bool minimised)
{
    if (minimised)
        return true;
    return settings.setValues(SettingsTitle, SettingsSection,
                              {{QStringLiteral("MainLeft"), QString::number(placement.left)},
                               {QStringLiteral("MainTop"), QString::number(placement.top)},
                               {QStringLiteral("MainWidth"), QString::number(placement.width)},
                               {QStringLiteral("MainHeight"), QString::number(placement.height)}});
}

} // namespace vantora
