/*
 * Holds the Help menu's actions: the About text, the dealer panel and the list-price switch. The
 * dealer panel keeps six lines and a visible flag, and announces both through its changed signal.
 * It loads the lines from the catalogue's prompts and writes them back as one batch of prompt
 * records. The price switch checks a typed code against the stored access code, then flips a
 * marker in the master item file's header record. Afterwards it reopens the working language's
 * item file.
 */
#include "help/HelpMenu.h"

#include "catalogue/Catalogue.h"
#include "catalogue/PriceCoding.h"
#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>

namespace vantora {

namespace {

const QString Title = QStringLiteral("VANTORA");

// The maker's contact lines of the About box.
const QString MakerEmail = QStringLiteral("dealer.support@vantora-inc.com");
const QString MakerPhone1 = QStringLiteral("1-800-555-0142");
const QString MakerPhone2 = QStringLiteral("(414) 555-0187");
const QString MakerFax = QStringLiteral("(414) 555-0199");

} // namespace

// The three numbers come from build-time macros.
ProgramVersion programVersion()
{
    return {VANTORA_VERSION_MAJOR, VANTORA_VERSION_MINOR, VANTORA_VERSION_PATCH};
}

// Each line is trimmed of blanks. The changed signal is emitted even when nothing differs.
void DealerPanel::loadPrompts(Catalogue& catalogue)
{
    for (int i = 0; i < LineCount; ++i)
        m_lines[std::size_t(i)] = trimBlanks(catalogue.prompt(prompts::FirstDealerLine + i));
    emit changed();
}

// An index outside 0 to 5 is ignored. No changed signal is sent for typed lines.
void DealerPanel::setLine(int i, const QString& text)
{
    if (i >= 0 && i < LineCount)
        m_lines[std::size_t(i)] = text;
}

void DealerPanel::show()
{
    m_visible = true;
    emit changed();
}

void DealerPanel::close()
{
    m_visible = false;
    emit changed();
}

// The panel stays open unless the write succeeds.
bool DealerPanel::save(Catalogue& catalogue, Dialogs& dialogs)
{
    FileSlots& f = catalogue.files();
    constexpr int slot = Catalogue::PromptSlot;
    const int count = f.recordCount(slot);
    // Clearing first means only errors from the reads and the write below count.
    f.clearError();
    // The six lines go in as one change: a failure leaves the file as it was.
    QList<std::pair<int, QByteArray>> records;
    for (int i = 0; i < LineCount; ++i) {
        const int n = prompts::FirstDealerLine + i;
        PromptRecord record = f.getRecord<PromptRecord>(slot, n);
        // A record past the file's end gets its number right-justified in five characters, for
        // example 191 becomes "  191", plus a line end.
        if (n > count) {
            // A prompt file that ends before the dealer lines grows by whole records.
            record.number.set(QByteArray::number(n).rightJustified(5, ' '));
            setLineEnd(record.end);
        }
        // Each line is encoded in the catalogue's code page and fitted to the 45-character text
        // field.
        record.text.set(catalogue.codePage().encodeField(m_lines[std::size_t(i)], 45));
        records.append({n, recordToBytes(record)});
    }
    // A failed read, or a failed batch write, stops the save. If the write left no error, the
    // message carries an empty reason.
    if (f.lastError() || !f.putAll(slot, records)) {
        const QString error = f.lastError() ? f.lastError()->text() : QString();
        dialogs.message(
            QCoreApplication::translate("HelpMenu", "The dealer information cannot be saved.\n\n%1")
                .arg(error),
            Title, MessageIcon::Warning);
        return false;
    }
    close();
    return true;
}

QString aboutText(const Catalogue& catalogue, const QString& choiceRecord)
{
    const ProgramVersion v = programVersion();
    const QStringList lines{
        QCoreApplication::translate("HelpMenu", "Version %1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision),
        QString(),
        QCoreApplication::translate("HelpMenu", "E-mail: %1").arg(MakerEmail),
        QString(),
        QCoreApplication::translate("HelpMenu", "Phone: %1 (toll free)").arg(MakerPhone1),
        QCoreApplication::translate("HelpMenu", "Phone: %1").arg(MakerPhone2),
        QCoreApplication::translate("HelpMenu", "Fax: %1").arg(MakerFax),
        QCoreApplication::translate("HelpMenu", "Data file Version: %1").arg(catalogue.dataVersion()),
        QCoreApplication::translate("HelpMenu", "Data folder: %1")
            .arg(QDir::toNativeSeparators(catalogue.folder().path())),
        QCoreApplication::translate("HelpMenu", "Record: %1").arg(choiceRecord),
    };
    // The empty strings become blank lines between the groups once joined with CR LF.
    return lines.join(QStringLiteral("\r\n"));
}

void showAbout(const Catalogue& catalogue, const QString& choiceRecord, Dialogs& dialogs)
{
    dialogs.message(aboutText(catalogue, choiceRecord), Title, MessageIcon::None);
}

QString accessCode(const SettingsStore& settings)
{
    const QString code = settings.value(QStringLiteral("VANTORA"), QStringLiteral("Prices"),
                                        QStringLiteral("AccessCode"), QString());
    // An empty code would let every answer through.
    return code.isEmpty() ? QStringLiteral("hIvo") : code;
}

// Always returns ClearSelections, whether the code matched, was wrong or the prompt was cancelled.
HelpOutcome switchListPrices(Catalogue& catalogue, Dialogs& dialogs, const QString& code)
{
    FileSlots& f = catalogue.files();
    constexpr int slot = Catalogue::ItemSlot;
    const std::optional<QString> answer =
        dialogs.input(trimBlanks(catalogue.prompt(9)), trimBlanks(catalogue.prompt(10)), QString(), true);
    // A cancelled prompt gives an empty answer, which matches no non-empty code.
    const QString PRCPASS = answer.value_or(QString());

    QString problem;
    // Slot 5 is taken over by the master item file, with language letter A, for the switch.
    f.close(slot);
    if (!f.open(slot, files::itemFile(QLatin1Char('A')), recordLength<ItemRecord>)) {
        problem = f.lastError()->text();
    } else if (!code.isEmpty() && PRCPASS.left(code.size()).toUpper() == code.toUpper()) {
        ItemRecord header = f.getRecord<ItemRecord>(slot, 1);
        // Record 1's price field holds the marker. Whichever value is found, the other is written,
        // and the catalogue's flag follows only if the write succeeds.
        const bool shown = header.price.view() == QByteArrayView(ListPricesShownSwitch);
        header.price.set(shown ? ListPricesHiddenSwitch : ListPricesShownSwitch);
        if (f.putRecord(slot, 1, header))
            catalogue.setListPricesShown(!shown);
        else
            problem = f.lastError()->text();
    }

    f.close(slot);
    // The working language's item file, named by the first letter of the language, always goes
    // back into slot 5. Its error is appended after any earlier one, with a blank line between.
    if (!f.open(slot, files::itemFile(catalogue.language().at(0)), recordLength<ItemRecord>))
        problem += (problem.isEmpty() ? QString() : QStringLiteral("\n\n")) + f.lastError()->text();
    if (!problem.isEmpty())
        dialogs.message(
            QCoreApplication::translate("HelpMenu", "The list prices cannot be switched.\n\n%1").arg(problem),
            Title, MessageIcon::Warning);
    return HelpOutcome::ClearSelections;
}

} // namespace vantora
