#include "catalogue/PriceCoding.h"

namespace vantora {

namespace {
// The pairing of price characters with code letters.
constexpr char16_t Plain[12] = {u' ', u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u'.'};
constexpr char16_t Coded[12] = {u'W', u'K', u'P', u'T', u'R', u'H', u'M', u'D', u'F', u'B', u'X', u'Z'};
} // namespace

QString FN_LIST(QString& WK, int nolist)
{
    if (WK == QLatin1String(NoStock))
        WK = QString::fromLatin1(ZeroPrice);
    QString r = WK;
    for (QChar& c : r) {
        for (int i = 0; i < 12; ++i) {
            if (c.unicode() == Coded[i]) {
                c = QChar(Plain[i]);
                break;
            }
        }
    }
    if (nolist == 0)
        r = QString::fromLatin1(ZeroPrice);
    return r;
}

QString FN_LIST_value(QString WK, int nolist)
{
    return FN_LIST(WK, nolist);
}

QString FN_LISTL(QStringView WK, int nolist)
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
    if (nolist == 0)
        r = QString::fromLatin1(NoStock);
    return r;
}

} // namespace vantora
