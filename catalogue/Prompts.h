#pragma once

#include "catalogue/CodePage.h"
#include "catalogue/FileSlots.h"

#include <QString>
#include <QStringView>

namespace vantora {

// The slot that holds the working language's prompt file.
inline constexpr int PromptSlot = 4;

// RDRES: the whole 45-character text of prompt record RDRESN of the prompt file
// in slot 4, trailing blanks included. A prompt set other than "4" gives the
// sample text; a record outside the prompt file gives 45 blanks.
QString RDRES(FileSlots& files, const CodePage& codePage, QStringView RDRESF, int RDRESN);

} // namespace vantora
