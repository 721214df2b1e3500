// The start-up update check over fuzzed language files: the master set and a
// translation "B" come from the input; the check extends what it can, and a
// second opening reads what it left. (The guide's first question, which start-up
// shows next, is the startup target's.)
#include "fuzz/FuzzSupport.h"

using namespace vantora;
using namespace vantora::fuzz;

namespace {

bool openWithCheck(FuzzFolder& folder)
{
    return !folder.newProgram()->open().error;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QStringList names = catalogueNames();
    names << files::promptFile(QLatin1Char('B')) << files::itemFile(QLatin1Char('B'))
          << files::descriptionFile(QLatin1Char('B'));
    FuzzFolder folder(names, splitInput(data, size, int(names.size())));
    if (openWithCheck(folder))
        openWithCheck(folder);
    return 0;
}
