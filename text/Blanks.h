#pragma once

#include <QString>
#include <QStringView>

namespace vantora {

// Trims blanks only: the text without the space characters at its start and end.
// A tab, a line break or a no-break space that is part of a text stays.
QString trimBlanks(QStringView text);

} // namespace vantora
