#include "summary/Quantities.h"

#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
#include "platform/SystemFormat.h"

#include <cmath>

namespace vantora {

QString quantityForm(double x)
{
    const double whole = std::round(x); // halves away from zero
    const QString digits = (whole == 0.0 || std::isnan(whole)) ? QString() : QString::number(whole, 'f', 0);
    return (QString(9, QLatin1Char(' ')) + digits).right(3);
}

QString amountText(const AppState& state, double amount)
{
    return generalNumber(amount, state.format.decimalSeparator());
}

QString pageMoney(const AppState& state, QStringView amount, int width)
{
    return MONYFMT(amount, width, state.moneyMode(), state.format.decimalSeparator());
}

double moneyValue(QStringView moneyText)
{
    QString text = moneyText.toString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return textValue(text);
}

void setQuantityText(AppState& state, SummaryPage& page, int line0, const QString& text)
{
    if (line0 < 0 || line0 >= SummaryPage::LineCount)
        return;
    QuantityBox& box = page.quantityBoxes[std::size_t(line0)];
    if (box.text == text)
        return;
    box.text = text;
    quantityChanged(state, page, line0);
}

void quantityChanged(AppState& state, SummaryPage& page, int line0)
{
    QuantityBox& box = page.quantityBoxes[std::size_t(line0)];
    box.caret = int(std::min<qsizetype>(10, box.text.size()));
    if (page.CALCSW == 0)
        QTY_NORM(state, page);
    if (page.CALCSW == 0)
        RECALC(state, page);
}

namespace {

// The number of priced lines of the first option: the entries of List2, at
// most one per quantity box.
int pricedLines(const SummaryPage& page)
{
    return int(std::min<qsizetype>(page.List2.size(), SummaryPage::LineCount));
}

} // namespace

void QTY_NORM(AppState& state, SummaryPage& page)
{
    page.List3.clear();
    page.CALCSW = 1;
    const int n = pricedLines(page);
    for (int i = 0; i < n; ++i) {
        const QString form = quantityForm(textValue(page.quantityBoxes[std::size_t(i)].text));
        setQuantityText(state, page, i, form);
        page.List3.append(form);
    }
    page.CALCSW = 0;
}

void RECALC(AppState& state, SummaryPage& page)
{
    page.List4.clear();
    page.List8.clear();
    page.List9.clear();
    state.SUBTOT1 = 0.0;
    page.PAGETOT2 = 0.0;

    const int n = pricedLines(page);
    for (int i = 0; i < n; ++i) {
        const double q = textValue(page.quantityBoxes[std::size_t(i)].text);
        const double e = moneyValue(page.List2.at(i));
        page.List4.append(pageMoney(state, amountText(state, e * q), 9));
        state.SUBTOT1 += e * q;
    }
    page.Label26 = pageMoney(state, amountText(state, state.SUBTOT1), 10);

    if (state.OP2 < 3)
        return;

    // One quantity for every priced line of the second option: the kit line and
    // the part line follow line 1, the copied lines follow the last lines of the
    // first option, from which they were copied (one fewer of each after the
    // last line was dropped).
    const int m = int(std::min<qsizetype>(page.List7.size(), SummaryPage::SecondLineCount));
    for (int k = 0; k < m; ++k) {
        const int source = k < 2 ? 0 : n - (m - k);
        page.List8.append(quantityForm(textValue(page.List3.value(source))));
    }
    for (int k = 0; k < m; ++k) {
        const double extended = moneyValue(page.List7.at(k)) * textValue(page.List8.at(k));
        page.List9.append(pageMoney(state, amountText(state, extended), 9));
        page.PAGETOT2 += extended;
    }
    page.Label27 = pageMoney(state, amountText(state, page.PAGETOT2), 10);
}

} // namespace vantora
