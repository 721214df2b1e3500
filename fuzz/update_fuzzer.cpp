// The start-up update check over fuzzed language files: the master set and a
// translation "B" come from the input; the check extends what it can, and a
// second start reads what it left.
#include "fuzz/FuzzSupport.h"

using namespace vantora;
using namespace vantora::fuzz;

namespace {

bool startWithCheck(FuzzFolder& folder)
{
    return !folder.newProgram()->start().error;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFolder folder;
    QStringList names = catalogueNames();
    names << files::promptFile(QLatin1Char('B')) << files::itemFile(QLatin1Char('B'))
          << files::descriptionFile(QLatin1Char('B'));
    folder.fill(names, splitInput(data, size, int(names.size())));
    if (startWithCheck(folder))
        startWithCheck(folder);
    return 0;
}
