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

QString Summary::amountText(double amount) const
{
    return generalNumber(amount, m_format.decimalSeparator());
}

QString Summary::pageMoney(QStringView amount, int width) const
{
    return MONYFMT(amount, width, m_catalogue.moneyMode(), m_format.decimalSeparator());
}

double moneyValue(QStringView moneyText)
{
    if (!moneyText.contains(QLatin1Char(',')))
        return textValue(moneyText);
    QString text = moneyText.toString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return textValue(text);
}

void Summary::setQuantityText(int line0, const QString& text)
{
    SummaryPage& page = m_quotation.page;
    if (line0 < 0 || line0 >= SummaryPage::LineCount)
        return;
    QuantityBox& box = page.quantityBoxes[std::size_t(line0)];
    if (box.text == text)
        return;
    box.text = text;
    quantityChanged(line0);
}

void Summary::quantityChanged(int line0)
{
    SummaryPage& page = m_quotation.page;
    QuantityBox& box = page.quantityBoxes[std::size_t(line0)];
    box.caret = int(std::min<qsizetype>(10, box.text.size()));
    if (!page.rewritingBoxes)
        QTY_NORM();
    if (!page.rewritingBoxes)
        RECALC();
}

namespace {

// The number of priced lines of the first option: the entries of List2, at
// most one per quantity box.
int pricedLines(const SummaryPage& page)
{
    return int(std::min<qsizetype>(page.first.eachPrices.size(), SummaryPage::LineCount));
}

} // namespace

void Summary::QTY_NORM()
{
    SummaryPage& page = m_quotation.page;
    page.first.quantities.clear();
    page.rewritingBoxes = true;
    const int n = pricedLines(page);
    for (int i = 0; i < n; ++i) {
        const QString form = quantityForm(textValue(page.quantityBoxes[std::size_t(i)].text));
        setQuantityText(i, form);
        page.first.quantities.append(form);
    }
    page.rewritingBoxes = false;
}

void Summary::RECALC()
{
    SummaryPage& page = m_quotation.page;
    page.first.extendedPrices.clear();
    page.second.quantities.clear();
    page.second.extendedPrices.clear();
    m_quotation.firstTotal = 0.0;
    page.secondPageTotal = 0.0;

    const int n = pricedLines(page);
    for (int i = 0; i < n; ++i) {
        const double q = textValue(page.quantityBoxes[std::size_t(i)].text);
        const double e = moneyValue(page.first.eachPrices.at(i));
        page.first.extendedPrices.append(pageMoney(amountText(e * q), 9));
        m_quotation.firstTotal += e * q;
    }
    page.firstTotal = pageMoney(amountText(m_quotation.firstTotal), 10);

    if (m_quotation.secondOptionState < 3)
        return;

    // One quantity for every priced line of the second option: the kit line and
    // the part line follow line 1, the copied lines follow the last lines of the
    // first option, from which they were copied (one fewer of each after the
    // last line was dropped).
    const int m = int(std::min<qsizetype>(page.second.eachPrices.size(), SummaryPage::SecondLineCount));
    for (int k = 0; k < m; ++k) {
        const int source = k < 2 ? 0 : n - (m - k);
        page.second.quantities.append(quantityForm(textValue(page.first.quantities.value(source))));
    }
    for (int k = 0; k < m; ++k) {
        const double extended =
            moneyValue(page.second.eachPrices.at(k)) * textValue(page.second.quantities.at(k));
        page.second.extendedPrices.append(pageMoney(amountText(extended), 9));
        page.secondPageTotal += extended;
    }
    page.secondTotal = pageMoney(amountText(page.secondPageTotal), 10);
}

} // namespace vantora
