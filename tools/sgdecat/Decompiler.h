#pragma once

#include "tools/sgdecat/Compiler.h"
#include "tools/sgdecat/SourceModel.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantora::sgdecat {

// Turns the data files of a catalogue back into a source: every question with
// its heading and choices in list order, the texts of all languages beside each
// other, the prompts, items and description lines that no question names, and
// whatever the friendly form cannot say (odd padding, header texts, stray bytes,
// records with broken links) kept as raw text. Building the result gives back
// every file byte for byte; a result that would not is refused with a problem.
std::optional<CatalogueSource> decompileCatalogue(const CatalogueImage& image, const QString& codePage,
                                                  QList<Problem>& problems);

} // namespace vantora::sgdecat
