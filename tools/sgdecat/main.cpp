// sgdecat: builds a catalogue's data files from its source and dumps them back.
#include "tools/sgdecat/Commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return vantora::sgdecat::runSgdecat(app.arguments().mid(1), out, err);
}
