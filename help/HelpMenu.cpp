#include "help/HelpMenu.h"

#include "guide/AppState.h"
#include "guide/History.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QList>

namespace vantora {

namespace {

const QString Title = QStringLiteral("VANTORA");
const QByteArray ListPricesShown = "LISTPRIC";
const QByteArray ListPricesHidden = "LOC1LOC2";

// The maker's contact lines of the About box.
const QString MakerEmail = QStringLiteral("E-mail: dealer.support@vantora-inc.com");
const QString MakerPhone1 = QStringLiteral("Phone: 1-800-555-0142 (toll free)");
const QString MakerPhone2 = QStringLiteral("Phone: (414) 555-0187");
const QString MakerFax = QStringLiteral("Fax: (414) 555-0199");

// A dealer line as it may stand in a record: one line of text, no line breaks
// or other control characters, which would split the record's line.
QString oneLine(QString text)
{
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

ProgramVersion programVersion()
{
    return {VANTORA_VERSION_MAJOR, VANTORA_VERSION_MINOR, VANTORA_VERSION_PATCH};
}

void showDealerPanel(AppState& state)
{
    state.view.Frame1Visible = true;
    emit state.events.guideChanged();
}

void closeDealerPanel(AppState& state)
{
    state.view.Frame1Visible = false;
    emit state.events.guideChanged();
}

bool saveDealerLines(AppState& state)
{
    FileSlots& f = state.files;
    constexpr int slot = AppState::F_N4;
    const int count = f.recordCount(slot);
    f.clearError();
    // The six lines go in as one change: a failure leaves the file as it was.
    QList<std::pair<int, QByteArray>> records;
    for (int i = 0; i < 6; ++i) {
        const int n = prompts::FirstDealerLine + i;
        PromptRecord record = f.getRecord<PromptRecord>(slot, n);
        if (n > count) {
            // A prompt file that ends before the dealer lines grows by whole records.
            record.number.set(QByteArray::number(n).rightJustified(5, ' '));
            setLineEnd(record.end);
        }
        record.text.set(state.codePage.encodeField(oneLine(state.dealerLines[std::size_t(i)]), 45));
        records.append({n, recordToBytes(record)});
    }
    if (f.lastError() || !f.putAll(slot, records)) {
        const QString error = f.lastError() ? f.lastError()->text() : QString();
        state.dialogs.message(QStringLiteral("The dealer information cannot be saved.\n\n") + error, Title,
                              MessageIcon::Warning);
        return false;
    }
    closeDealerPanel(state);
    return true;
}

QString aboutText(const AppState& state)
{
    const ProgramVersion v = programVersion();
    const int choice = state.view.currentChoice;
    const QString record = choice >= 0 && choice < state.List7.size() ? state.List7[choice] : QString();
    const QStringList lines{
        QStringLiteral("Version %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision),
        QString(),
        MakerEmail,
        QString(),
        MakerPhone1,
        MakerPhone2,
        MakerFax,
        QStringLiteral("Data file Version: ") + state.DVER,
        QStringLiteral("Data folder: ") + QDir::toNativeSeparators(state.files.folder().path()),
        QStringLiteral("Record: ") + record,
    };
    return lines.join(QStringLiteral("\r\n"));
}

void showAbout(AppState& state)
{
    state.dialogs.message(aboutText(state), Title, MessageIcon::None);
}

QString accessCode(const SettingsStore& settings)
{
    const QString code = settings.value(QStringLiteral("VANTORA"), QStringLiteral("Prices"),
                                        QStringLiteral("AccessCode"), QString());
    // An empty code would let every answer through.
    return code.isEmpty() ? QStringLiteral("hIvo") : code;
}

void switchListPrices(AppState& state, const QString& code)
{
    FileSlots& f = state.files;
    constexpr int slot = AppState::F_N5;
    const std::optional<QString> answer =
        state.dialogs.input(state.prompt(9).trimmed(), state.prompt(10).trimmed(), QString(), true);
    state.PRCPASS = answer.value_or(QString());

    QString problem;
    f.close(slot);
    if (!f.open(slot, files::itemFile(QLatin1Char('A')), recordLength<ItemRecord>)) {
        problem = f.lastError()->text();
    } else if (!code.isEmpty() && state.PRCPASS.left(code.size()).toUpper() == code.toUpper()) {
        ItemRecord header = f.getRecord<ItemRecord>(slot, 1);
        const bool shown = header.price.view() == QByteArrayView(ListPricesShown);
        header.price.set(shown ? ListPricesHidden : ListPricesShown);
        if (f.putRecord(slot, 1, header))
            state.nolist = shown ? 0 : 1;
        else
            problem = f.lastError()->text();
    }

    f.close(slot);
    if (!f.open(slot, files::itemFile(state.lang.at(0)), recordLength<ItemRecord>))
        problem += (problem.isEmpty() ? QString() : QStringLiteral("\n\n")) + f.lastError()->text();
    if (!problem.isEmpty())
        state.dialogs.message(QStringLiteral("The list prices cannot be switched.\n\n") + problem, Title,
                              MessageIcon::Warning);
    clearAllSelections(state);
}

} // namespace vantora
