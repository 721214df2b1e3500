// The catalogue tool's source reader over fuzzed source text: whatever the text,
// reading and building end without a crash or a hang, and a catalogue that
// builds comes back byte for byte when it is dumped and built again.
#include "fuzz/FuzzSupport.h"
#include "tools/sgdecat/Compiler.h"
#include "tools/sgdecat/Decompiler.h"
#include "tools/sgdecat/SourceReader.h"
#include "tools/sgdecat/SourceWriter.h"

#include <cstdio>
#include <cstdlib>

using namespace vantora;
using namespace vantora::sgdecat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QList<Problem> problems;
    const auto source =
        readSource(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), problems);
    if (!source)
        return 0;
    const auto image = compileCatalogue(*source, problems);
    if (!image)
        return 0;

    // Dumped and built again, the catalogue must be the same files.
    QList<Problem> again;
    const auto dumped = decompileCatalogue(*image, source->codePage, again);
    if (!dumped)
        return 0;
    const auto reread = readSource(writeSource(*dumped, {}), again);
    const auto rebuilt = reread ? compileCatalogue(*reread, again) : std::nullopt;
    if (!rebuilt || rebuilt->files != image->files) {
        std::fprintf(stderr, "a built catalogue does not come back the same after a dump\n");
        std::abort();
    }
    return 0;
}
