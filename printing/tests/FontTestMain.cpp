// Test entry for the font rule: the font system is pointed at a private
// configuration before the application starts, in which the fonts the machine
// happens to have do not count. It knows only the DejaVu faces (installed by
// scripts/install-deps.sh) and answers "Courier", "Courier New" and "monospace"
// with DejaVu Sans, a proportional face that it flags as monospaced. Its cache
// lives in a temporary folder, removed at the end.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const char* const Configuration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>%1</cachedir>
  <match target="pattern">
    <test name="family" compare="eq" ignore-blanks="true"><string>Courier</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family" compare="eq" ignore-blanks="true"><string>Courier New</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>monospace</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="scan">
    <test name="family"><string>DejaVu Sans</string></test>
    <edit name="spacing" mode="assign"><int>100</int></edit>
  </match>
</fontconfig>
)";

} // namespace

int main(int argc, char** argv)
{
    qputenv("VANTORA_SETTINGS", QByteArray("/nonexistent/vantora-test-settings.ini"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "No temporary folder for the font configuration\n");
        return 1;
    }
    const QString file = folder.filePath(QStringLiteral("fonts.conf"));
    QFile conf(file);
    if (!conf.open(QIODevice::WriteOnly) ||
        conf.write(
            QString::fromLatin1(Configuration).arg(folder.filePath(QStringLiteral("cache"))).toUtf8()) < 0) {
        std::fprintf(stderr, "The font configuration could not be written\n");
        return 1;
    }
    conf.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file));
    qunsetenv("FONTCONFIG_PATH");

    int status = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    return status;
}
