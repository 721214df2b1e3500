// The quote file reader over bytes it has never seen: whatever it accepts must
// be written back and read again to the same quote.
#include "quote/QuoteFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace vantora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QuoteReading reading =
        readQuote(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!reading.quote) {
        if (reading.problem.isEmpty())
            std::abort(); // a refusal always gives its reason
        return 0;
    }
    const QuoteFile& quote = *reading.quote;
    if (!acceptableReference(quote.reference) || quote.selections.size() > QuoteFile::MaxSelections)
        std::abort();
    const QuoteReading again = readQuote(quoteJson(quote));
    if (!again.quote || !(*again.quote == quote))
        std::abort();
    return 0;
}
