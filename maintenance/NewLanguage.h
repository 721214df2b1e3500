#pragma once

#include "catalogue/DataFolder.h"
#include "catalogue/FileSlots.h"

#include <QByteArray>
#include <QChar>

#include <optional>

namespace vantora {

// Makes the three files of the language with this letter as copies of the
// master files "sgdec1a.dat", "sgdec2a.dat" and "sgdec3a.dat" as they are on
// disk, with nameField (45 bytes) as the text of record 201 of the new prompt
// file.
//
// The language is made whole or not at all: each copy is written to a
// temporary name in the data folder and the name is written there; only when
// all three are complete are they renamed into place, the prompt file last,
// since its presence is what makes the language exist. A leftover item or
// description file of the letter is replaced only then. On a failure every file
// made is removed, leftovers are put back, and the error names the file.
std::optional<FileError> makeLanguage(const DataFolder& folder, QChar letter, const QByteArray& nameField);

} // namespace vantora
