// vantora-icons: draws the programs' icons, as their windows show them, into
// the hicolor icon theme under the folder given:
//   <folder>/<n>x<n>/apps/<id>.png   for n = 48, 128 and 256
#include "platform/ui/Logo.h"
#include "readme/ui/ReadMeWindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    // Exactly one argument after the program file is accepted; anything else prints the usage and
    // exits with status 2. A folder that cannot be made or a file that cannot be written exits
    // with 1.
    if (arguments.size() != 2) {
        err << "usage: vantora-icons <folder>\n";
        return 2;
    }
    // Each entry pairs the file name stem with a function that draws the pixmap at a given pixel
    // size, so every icon is drawn once per size.
    const struct
    {
        const char* id;
        QPixmap (*draw)(int);
    } icons[] = {
        {"com.vantora.SelectionGuide", vantora::programIconPixmap},
        {"com.vantora.ReadMe", vantora::readMeIconPixmap},
    };
    for (const int size : {48, 128, 256}) {
        // For size 128 this gives "<folder>/128x128/apps". mkpath also succeeds when the folder
        // already exists.
        const QString folder = arguments[1] + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder)) {
            err << "vantora-icons: cannot make " << folder << '\n';
            return 1;
        }
        for (const auto& icon : icons) {
            const QString file =
                folder + QLatin1Char('/') + QString::fromLatin1(icon.id) + QStringLiteral(".png");
            if (!icon.draw(size).save(file, "PNG")) {
                err << "vantora-icons: cannot write " << file << '\n';
                return 1;
            }
        }
    }
    return 0;
}
