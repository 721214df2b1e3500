#pragma once

#include <QString>
#include <QStringView>

namespace vantora {

// Stored list prices are price texts coded character by character: each of the
// twelve characters blank, "0" to "9" and "." is paired with a capital letter.
// While list prices are hidden (listPricesShown false, nolist = 0) every decoded
// price is zero and every coded price is "NO STOCK".

inline constexpr const char* NoStock = "NO STOCK";
inline constexpr const char* ZeroPrice = "     .00";

// The list-price switch, in the price field of record 1 of the master item
// file: list prices are shown when it reads "LISTPRIC", and hidden otherwise;
// switching them off writes "LOC1LOC2".
inline constexpr const char* ListPricesShownSwitch = "LISTPRIC";
inline constexpr const char* ListPricesHiddenSwitch = "LOC1LOC2";

// FN_LIST: decodes a stored list price into a price text. "NO STOCK" gives
// "     .00" and also sets the caller's variable to that.
QString FN_LIST(QString& WK, bool listPricesShown);
// The same for a value the caller keeps.
QString FN_LIST_value(QString WK, bool listPricesShown);

// FN_LISTL: codes a price text ("." or "," as decimal point) into the stored form.
QString FN_LISTL(QStringView WK, bool listPricesShown);

} // namespace vantora
