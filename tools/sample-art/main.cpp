// sample-art: draws the product pictures and PDF product sheets of the sample
// catalogue into the SGDEBMP folder of a built data folder; the further pages
// of the sheets come from the catalogue source, when it is named.
#include "tools/sample-art/SampleArt.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // A build step draws without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() != 3) {
        err << "usage: sample-art <data-folder> [<catalogue source>]\n";
        return 2;
    }
    return vantora::sampleart::writeSampleArt(args[1], args.value(2), err) ? 0 : 1;
}
