#pragma once

#include "summary/Summary.h"
#include "summary/SummaryPage.h"
#include "testing/AppFixture.h"

#include <gtest/gtest.h>

namespace vantora::testing {

// The guide's catalogue with what the second purchase option reads: the kit
// prices in item records 725 and 726, and choices of parts whose codes the part
// line looks for.
inline CatalogueBuilder summaryCatalogue()
{
    CatalogueBuilder b = guideCatalogue();
    b.setItem(725, QStringLiteral("Duo-Kit 3000"), QStringLiteral("1500.00"));
    b.setItem(726, QStringLiteral("Duo-Kit 3010"), QStringLiteral("1700.00"));
    b.addQuestion(60, QStringLiteral("Parts"),
                  {{.part = QStringLiteral("KSM-000-2400AB"),
                    .text = QStringLiteral("Mounting part"),
                    .price = QStringLiteral("45.50")},
                   {.part = QStringLiteral("KSM-000-1200AB"),
                    .text = QStringLiteral("Mounting part"),
                    .price = QStringLiteral("61.00")}});
    return b;
}

// A history for the second-option codes: line 1 of the controller family "318-"
// with part "2400AB", each line of the row taking its text from models[k].
class PageTest : public ::testing::Test
{
protected:
    void start(const CatalogueBuilder& catalogue = summaryCatalogue()) { ASSERT_FALSE(app.start(catalogue)); }
    Guide& g() { return app.guide(); }
    const History& h() { return app.history(); }
    Catalogue& catalogue() { return app.catalogue(); }
    Summary& sum() { return app.summary(); }
    Quotation& q() { return app.summary().quotation(); }
    SummaryPage& page() { return app.summary().page(); }

    void setHistory(const QList<HistoryEntry>& entries) { vantora::testing::setHistory(g(), entries); }
    // A history whose positions from `first` on hold the given lines; the
    // positions before them hold "Header p" without price.
    void setLines(int first, const QList<HistoryEntry>& lines)
    {
        QList<HistoryEntry> entries;
        for (int p = 0; p < first; ++p)
            entries.append({QStringLiteral("Header %1").arg(p)});
        entries.append(lines);
        setHistory(entries);
    }
    void show(int code)
    {
        g().currentQuestion = code;
        sum().SHOW_SUMMARY(code, h());
    }
    QStringList boxTexts()
    {
        QStringList texts;
        for (const QuantityBox& b : page().quantityBoxes)
            texts << b.text;
        return texts;
    }
    QList<bool> boxesShown()
    {
        QList<bool> shown;
        for (const QuantityBox& b : page().quantityBoxes)
            shown << b.visible;
        return shown;
    }

    AppFixture app;
};

// A list of n texts.
inline QStringList repeated(const QString& text, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << text;
    return list;
}

} // namespace vantora::testing
