/*
 * Converts list prices between their stored coded form and plain price texts through one pair of
 * twelve-entry tables, where a character and its code share an index. FN_LIST decodes,
 * FN_LIST_value decodes a copy, and FN_LISTL encodes; each replaces its result with a fixed text
 * while list prices are hidden.
 */
#include "catalogue/PriceCoding.h"

namespace vantora {

namespace {
// The pairing of price characters with code letters.
constexpr char16_t Plain[12] = {u' ', u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'.'};
constexpr char16_t Coded[12] = {u'W', u'K', u'P', u'T', u'R', u'H', u'M', u'D', u'F', u'B', u'X', u'Z'};
} // namespace

QString FN_LIST(QString& WK, bool listPricesShown)
{
    // The caller's own string is rewritten here, before decoding, so later uses of WK also see the
    // zero price.
    if (WK == QLatin1String(NoStock))
        WK = QString::fromLatin1(ZeroPrice);
    QString r = WK;
    for (QChar& c : r) {
        for (int i = 0; i < 12; ++i) {
            // A character that has no code in the table is kept unchanged.
            if (c.unicode() == Coded[i]) {
                c = QChar(Plain[i]);
                break;
            }
        }
    }
    // Checked after decoding, so the decoded text is thrown away.
    if (!listPricesShown)
        r = QString::fromLatin1(ZeroPrice);
    return r;
}

QString FN_LIST_value(QString WK, bool listPricesShown)
{
    return FN_LIST(WK, listPricesShown);
}

QString FN_LISTL(QStringView WK, bool listPricesShown)
{
    QString r = WK.toString();
    for (QChar& c : r) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        for (int i = 0; i < 12; ++i) {
            if (c.unicode() == Plain[i]) {
                c = QChar(Coded[i]);
                break;
            }
        }
    }
    if (!listPricesShown)
        r = QString::fromLatin1(NoStock);
    return r;
}

} // namespace vantora
