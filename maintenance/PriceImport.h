#pragma once

#include "maintenance/EditorSupport.h"
#include "maintenance/PriceList.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vantora {

class SettingsStore;

// One row of the preview of a price import: a catalogue item that the price
// list names, an item it leaves out, or a part code it names that the
// catalogue lacks.
struct PriceImportRow
{
    // Without an underlying type: lupdate cannot read a header that gives one,
    // and would not know the class whose texts this file translates.
    enum Flag {
        NotInCatalogue = 1u << 0, // a part code of the list that no choice carries
        NotInList = 1u << 1,      // an item whose part code the list does not name
        TwoPrices = 1u << 2,      // the list gives the item different prices
        Unreadable = 1u << 3,     // a price of the item cannot be read
        DoesNotFit = 1u << 4,     // a price below zero or above 99999.99
        NoPriceHere = 1u << 5,    // the item takes no typed price (no price in the English master)
        LargeChange = 1u << 6,    // the price changes by more than 30 per cent, or from zero
    };
    static constexpr int FlagCount = 7;
    // The flags that keep a price from being written.
    static constexpr unsigned Blocking =
        NotInCatalogue | NotInList | TwoPrices | Unreadable | DoesNotFit | NoPriceHere;

    int item = 0;      // the item record; 0 for a part code the catalogue lacks
    QString partCode;  // the part codes of the item that the list names (all of them if none), ", " between
    QString text;      // the working language's item text
    QString priceNow;  // the price the item holds, as its price box shows it
    QString newPrice;  // the price to be stored, as its price box would show it; empty when none
    QString filePrice; // the price as the list writes it, on the first line naming the item
    // The change in per cent from the price now to the new one; none without a
    // new price, or from a price of zero.
    std::optional<double> change;
    QList<int> lines; // the lines of the list naming the item
    unsigned flags = 0;
    bool accepted = false; // written at Apply
    QByteArray storedNow;  // the stored list price the item holds
    QByteArray storedNew;  // the stored list price to be written

    bool writable() const { return (flags & Blocking) == 0 && !newPrice.isEmpty(); }
    bool changes() const { return writable() && storedNew != storedNow; }
};

// Import Price List (cmdImportPrices) of the price conversion: a maker's price
// list, a CSV file, read by part code into the working language's prices.
// The format is detected and may be corrected; the dealer chooses the part
// code and price columns (remembered in the settings for the next import);
// a preview shows every item the list names with its price now and the new
// one, flagged where a price cannot or should not be written; Apply writes
// every accepted price or none, in the form a typed price takes, keeps the
// prices it replaced in a backup beside the catalogue and writes a report
// there; Undo Last Import puts them back once. The English master's prices
// are never changed.
class PriceImport
{
    Q_DECLARE_TR_FUNCTIONS(PriceImport)

public:
    // The rows the preview shows.
    enum class Show {
        All,
        ToWrite, // accepted rows whose price changes
        NotInCatalogue,
        NotInList,
        TwoPrices,
        Unreadable,
        DoesNotFit,
        NoPriceHere,
        LargeChange,
    };
    // The order of the rows: as the list names the items, or by the change.
    enum class Order { List, ChangeAscending, ChangeDescending };

    PriceImport(LanguageFiles& files, MaintenanceHost& host, EditorFrame& frame, SettingsStore& settings);

    // The backup and report files of the working language.
    static QString backupName(QChar language);

    // Choose File: the file chooser, from the folder of the last import; then
    // openFile. False when it is cancelled or the file cannot be read.
    bool chooseFile();
    // Reads a price list, detects its format and takes the remembered columns
    // (or those that look right). False (and a message naming the file) when it
    // cannot be read.
    bool openFile(const QString& path);
    // The same for the bytes of a file of that name.
    bool openBytes(const QByteArray& bytes, const QString& path);

    bool hasFile() const { return m_hasFile; }
    const QString& filePath() const { return m_path; }
    const PriceListFormat& format() const { return m_format; }
    // The name of the catalogue's code page, one of the encodings a list may have.
    QString codePageName() const;
    const PriceListFormat& detectedFormat() const { return m_detected; }
    // Why the list cannot be read in this format; empty when it can.
    const QString& problem() const { return m_problem; }
    // The dealer corrects the format: the list is read again.
    void setFormat(const PriceListFormat& format);

    // The columns of the list: the number from 1 and the heading of each.
    QStringList columnNames() const;
    int partColumn() const { return m_partColumn; } // from 0; -1 none
    int priceColumn() const { return m_priceColumn; }
    // The dealer chooses the columns; they are remembered for the next import.
    void setColumns(int partColumn, int priceColumn);

    const std::vector<PriceImportRow>& rows() const { return m_rows; }
    // The rows on show, by index into rows(), in the order chosen.
    const std::vector<int>& shownRows() const { return m_shown; }
    Show show() const { return m_showing; }
    void setShow(Show show);
    Order order() const { return m_order; }
    void setOrder(Order order);
    // A row is accepted or not; only a writable row can be.
    void setAccepted(int row, bool accepted);
    // Every row on show is accepted, or none.
    void acceptShown(bool accepted);
    // The rows that the choice shows.
    int count(Show show) const;
    bool matches(const PriceImportRow& row, Show show) const;
    // Lines of the list without a part code (a heading of a group, a blank code).
    int linesWithoutCode() const { return m_linesWithoutCode; }

    // Apply: writes every accepted price that changes, or none. True when the
    // prices are written; the report is then on show and in its file.
    bool apply();
    bool applied() const { return m_applied; }
    const QString& report() const { return m_report; }
    const QString& reportName() const { return m_reportName; }

    // Undo Last Import: there is a backup of the working language's last import.
    bool canUndo() const;
    // Puts back the prices the last import replaced, once; an item whose price
    // was changed since keeps it. True when the backup was used; report() then
    // says what was put back.
    bool undo();

    // The texts of the flags of a row, "; " between them.
    static QString flagTexts(unsigned flags);
    // The change of a row as the preview shows it: "+12.5 %", "from zero" or empty.
    QString changeText(const PriceImportRow& row) const;

private:
    struct ListLine
    {
        int line = 0;
        QString code;
        QString price; // as the list writes it
        bool hasPrice = false;
    };
    struct Backup;

    bool refuseNow();
    void buildIndex();
    void readRows();
    void chooseColumns();
    void rememberColumns();
    void buildRows();
    void sortAndFilter();
    QString columnKey(int column) const;
    QString formatText() const;
    QString composeReport(const QString& when, const QString& backup, int changed) const;
    void leaveConversion();
    std::optional<Backup> readBackup(QString* why) const;

    LanguageFiles& m_files;
    MaintenanceHost& m_host;
    EditorFrame& m_frame;
    SettingsStore& m_settings;

    bool m_indexed = false;
    QHash<QString, QList<int>> m_itemsOfCode; // part code -> item records
    QHash<int, QStringList> m_codesOfItem;    // item record -> part codes
    QList<int> m_codedItems;                  // items with a part code, ascending

    bool m_hasFile = false;
    QString m_path;
    QByteArray m_bytes;
    PriceListFormat m_format;
    PriceListFormat m_detected;
    QString m_problem;
    QList<PriceListRow> m_table;
    QStringList m_headings;
    int m_columns = 0;
    int m_partColumn = -1;
    int m_priceColumn = -1;

    QList<ListLine> m_lines;
    int m_linesWithoutCode = 0;
    std::vector<PriceImportRow> m_rows;
    std::vector<int> m_shown;
    Show m_showing = Show::All;
    Order m_order = Order::List;

    bool m_applied = false;
    QString m_report;
    QString m_reportName;
};

} // namespace vantora
