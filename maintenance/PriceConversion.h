#pragma once

#include "maintenance/EditorSupport.h"

#include <QString>
#include <QStringList>

#include <array>
#include <set>
#include <vector>

namespace vantora {

// What the price conversion (Frame1) of the maintenance window shows.
struct PriceConversionView
{
    bool Frame1Visible = false;
    bool Label5Visible = false;
    bool Label6Visible = false;
    std::array<QString, 5> Text7; // master prices of the five rows
    std::array<QString, 5> Text8; // converted prices; Text8(2) is edited
    std::array<bool, 5> Text7Visible{};
    std::array<bool, 5> Text8Visible{};
    ScrollBar VScroll1{0, 723, 1, 10, 0, false};
    QString Text12; // the exchange rate
    bool Text12Visible = false;
    bool Command7Visible = false;
    bool Command8Visible = false;
    bool Command9Visible = false;
    bool cmdImportPricesVisible = false; // "Import Price List..."
    // Grows whenever the keyboard focus is to go to Text8(2).
    int middleRowFocus = 0;
    QStringList List2; // the sorted set of distinct price texts; never shown
};

// The fixed instructions beside the price conversion (Text16), not translated.
extern const char* const PriceInstructions;

// The price conversion: the table of distinct master prices beside their
// converted prices, five rows around the middle one that takes a typed price,
// an exchange rate that converts them all, and UPDATE, which writes the
// converted prices into every item of the working language with that master
// price.
class PriceConversion
{
public:
    PriceConversion(LanguageFiles& files, MaintenanceHost& host, EditorFrame& frame);

    const PriceConversionView& view() const { return m_view; }
    bool isOpen() const { return m_open; }
    // The editor gives up the window.
    void close() { m_open = false; }
    void hideControls();

    // The price tables: distinct master prices ascending, their converted texts.
    std::vector<QString> masterPrices;    // PRCUSA
    std::vector<QString> convertedPrices; // PRCNEW
    int lastPrice = -1;                   // PRCMAX: the last table position; -1 = empty
    int middlePosition = 0;               // REC4CHG: the table position in the middle row

    // Option4: builds the tables and shows them. False (and a message) when the
    // prices cannot be converted now.
    bool open();

    void LDL2();
    void STUFL2();
    void LDL3();
    void typeConvertedPrice(const QString& text); // Text8(2) typed
    void typeRate(const QString& text);           // Text12 typed
    void moveTableScroll(int value);              // VScroll1 moved
    void enterExchangeRate();                     // Command9 "Enter Exchange Rate"
    // Command7 "UPDATE": writes the converted prices and shows the guide's
    // question again. True when it ran (the window's controls are then blank).
    bool updatePrices();
    void cancelPrices(); // Command8 "CANCEL"

private:
    void VScroll1Changed();
    void showRows(int p);
    QString middleRowPrice() const;
    void writeConvertedPrices();

    LanguageFiles& m_files;
    MaintenanceHost& m_host;
    EditorFrame& m_frame;
    PriceConversionView m_view;
    bool m_open = false;

    ItemRecord m_masterItem; // the master item last read
    ItemRecord m_item;       // the item of the working language last written
    // A price row is on show that may be stored back into convertedPrices.
    bool m_rowShown = false;
    // Sorted set of distinct price texts while the tables are built.
    std::set<QString> m_priceSet;
};

} // namespace vantora
