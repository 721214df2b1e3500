#pragma once

#include <QString>

namespace vantora {

// FNCTR: CTR without blanks at either end, with blanks put in front so that it
// stands centred in a field of ML characters. The number of blanks is
// (ML - length) / 2 rounded to a whole number, halves to the even neighbour
// (7.5 gives 8, 8.5 gives 8, -0.5 gives 0). A text longer than the field gets no
// blanks at all: it begins where the field begins and runs on past its end.
QString FNCTR(const QString& CTR, int ML);

} // namespace vantora
