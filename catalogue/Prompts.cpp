/*
 * Reads one prompt text from the prompt file in slot 4 and turns its bytes into text through the
 * given code page.
 */
#include "catalogue/Prompts.h"

namespace vantora {

QString RDRES(FileSlots& files, const CodePage& codePage, QStringView RDRESF, int RDRESN)
{
    if (RDRESF != u"4")
        return QStringLiteral("THIS IS A SAMPLE OF THE WORK");
    const auto record = files.getRecord<PromptRecord>(PromptSlot, RDRESN);
    return codePage.decode(record.text.view());
}

} // namespace vantora
