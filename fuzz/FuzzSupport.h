#pragma once

#include "app/Program.h"
#include "catalogue/MemoryFiles.h"
#include "platform/Dialogs.h"
#include "platform/ProgramStarter.h"
#include "platform/SystemFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

// What every fuzz target shares. A target is a file <name>_fuzzer.cpp that
// defines LLVMFuzzerTestOneInput; the QCoreApplication is made here, once for
// the whole process, before the first input.
namespace vantora::fuzz {

// One fuzz input holds several files, separated by this line.
inline constexpr char Separator[] = "\n--8<--\n";

// The parts of an input, in order; a missing part is empty. The parts share
// the input's bytes until they are written to.
QList<QByteArray> splitInput(const std::uint8_t* data, std::size_t size, int parts);

// Message and input boxes that nobody answers.
class SilentDialogs final : public Dialogs
{
public:
    void message(const QString&, const QString&, MessageIcon) override {}
    std::optional<QString> input(const QString&, const QString&, const QString&, bool) override
    {
        return std::nullopt;
    }
};

// The data folder of one input: its files in memory, gone with it, so that an
// input leaves nothing allocated behind (libFuzzer takes memory that stays for
// a leak). Drive C: is an empty folder made once for the whole process.
class FuzzFolder
{
public:
    // Sets each named file that has a part.
    FuzzFolder(const QStringList& names, const QList<QByteArray>& parts);
    MemoryFiles& files() { return *m_files; }
    // A fresh program over the folder (the files are not opened yet).
    std::unique_ptr<Program> newProgram();

private:
    std::shared_ptr<MemoryFiles> m_files = std::make_shared<MemoryFiles>();
};

// The six catalogue files in the order of a fuzz input.
QStringList catalogueNames();

} // namespace vantora::fuzz
