#include "summary/Summary.h"

#include "catalogue/Catalogue.h"
#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
#include "platform/SystemFormat.h"

#include <algorithm>
#include <cmath>

namespace vantora {

QString quantityForm(double x)
{
    const double whole = std::round(x); // halves away from zero
    const QString digits = (whole == 0.0 || std::isnan(whole)) ? QString() : QString::number(whole, 'f', 0);
    // The last three characters of the digits behind blanks.
    QString form(3, QLatin1Char(' '));
    const qsizetype n = std::min<qsizetype>(3, digits.size());
    std::copy(digits.cend() - n, digits.cend(), form.end() - n);
    return form;
}

int quantityValue(double x)
{
    // The form is three characters the program wrote itself: blanks, digits
    // and a minus sign.
    return int(textValue(quantityForm(x)));
}

PricedLine pricedLine(Currency each, int quantity)
{
    constexpr int ExtendedWidth = 9;
    return {each, quantity, shownAmount(each * quantity, ExtendedWidth)};
}

QString Summary::moneyText(Currency amount, int width) const
{
    return vantora::moneyText(amount, width, m_catalogue.moneyMode(), m_format.decimalSeparator());
}

// Writes the money texts of the page from the quotation's amounts: the each
// prices, extended prices and total of the first option, and with a second
// option its each prices, quantities, extended prices and total.
void Summary::showAmounts()
{
    SummaryPage& page = m_quotation.page;
    page.first.eachPrices.clear();
    page.first.extendedPrices.clear();
    for (const PricedLine& line : m_quotation.firstLines) {
        page.first.eachPrices.append(moneyText(line.each, 8));
        page.first.extendedPrices.append(moneyText(line.extended, 9));
    }
    page.firstTotal = moneyText(m_quotation.firstTotal(), 10);

    page.second.eachPrices.clear();
    page.second.quantities.clear();
    page.second.extendedPrices.clear();
    if (!m_quotation.hasSecondOption())
        return;
    for (const PricedLine& line : m_quotation.secondLines) {
        page.second.eachPrices.append(moneyText(line.each, 8));
        page.second.quantities.append(quantityForm(line.quantity));
        page.second.extendedPrices.append(moneyText(line.extended, 9));
    }
    page.secondTotal = moneyText(m_quotation.secondTotal(), 10);
}

void Summary::setQuantityText(int line0, const QString& text)
{
    SummaryPage& page = m_quotation.page;
    if (line0 < 0 || line0 >= SummaryPage::LineCount)
        return;
    QuantityBox& box = page.quantityBoxes[std::size_t(line0)];
    if (box.text == text)
        return;
    const ChangeBatch batch(*this);
    box.text = text;
    quantityChanged(line0);
}

void Summary::quantityChanged(int line0)
{
    const ChangeBatch batch(*this);
    SummaryPage& page = m_quotation.page;
    QuantityBox& box = page.quantityBoxes[std::size_t(line0)];
    box.caret = int(std::min<qsizetype>(10, box.text.size()));
    if (!page.rewritingBoxes)
        QTY_NORM();
    if (!page.rewritingBoxes)
        RECALC();
}

void Summary::QTY_NORM()
{
    const ChangeBatch batch(*this);
    SummaryPage& page = m_quotation.page;
    page.first.quantities.clear();
    page.rewritingBoxes = true;
    const int n = m_quotation.pricedLineCount();
    for (int i = 0; i < n; ++i) {
        const QString form = quantityForm(textValue(page.quantityBoxes[std::size_t(i)].text));
        setQuantityText(i, form);
        page.first.quantities.append(form);
    }
    page.rewritingBoxes = false;
}

void Summary::RECALC()
{
    const ChangeBatch batch(*this);
    SummaryPage& page = m_quotation.page;
    QList<PricedLine>& first = m_quotation.firstLines;
    for (qsizetype i = 0; i < first.size(); ++i)
        first[i] =
            pricedLine(first[i].each, quantityValue(textValue(page.quantityBoxes[std::size_t(i)].text)));

    // One quantity for every priced line of the second option: the kit line and
    // the part line follow line 1, the copied lines follow the last lines of the
    // first option, from which they were copied (one fewer of each after the
    // last line was dropped).
    if (m_quotation.hasSecondOption()) {
        QList<PricedLine>& second = m_quotation.secondLines;
        const qsizetype n = first.size();
        const qsizetype m = second.size();
        for (qsizetype k = 0; k < m; ++k) {
            const qsizetype source = k < 2 ? 0 : n - (m - k);
            second[k] = pricedLine(second[k].each, first.value(source).quantity);
        }
    }
    showAmounts();
}

} // namespace vantora
