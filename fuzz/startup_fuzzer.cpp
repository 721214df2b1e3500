// Start-up over six fuzzed catalogue files: the record readers, the header
// records and the first question.
#include "fuzz/FuzzSupport.h"

using namespace vantora;
using namespace vantora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder folder(catalogueNames(), splitInput(data, size, 6));
    folder.newProgram()->start();
    return 0;
}
