// Quote files as earlier VANTORAs wrote them, one folder a case, with the quote
// each must give or the reason it is refused.
#include "quote/QuoteFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vantora;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The quote in the words of the cases' quote.txt.
QString describe(const QuoteFile& q)
{
    QStringList lines{QStringLiteral("data version: \"%1\"").arg(q.dataVersion),
                      QStringLiteral("language: %1").arg(q.language)};
    for (qsizetype i = 0; i < q.selections.size(); ++i) {
        const QuoteSelection& s = q.selections[i];
        lines << QStringLiteral("selection %1: record %2%3, part \"%4\", text \"%5\"")
                     .arg(i + 1)
                     .arg(s.record)
                     .arg(s.start ? QStringLiteral(", start") : QString(), s.part, s.text);
    }
    if (!q.quantities) {
        lines << QStringLiteral("quantities: not kept (no page laid out)");
    } else if (q.quantities->isEmpty()) {
        lines << QStringLiteral("quantities: (none)");
    } else {
        QStringList numbers;
        for (int n : *q.quantities)
            numbers << QString::number(n);
        lines << QStringLiteral("quantities: ") + numbers.join(QLatin1Char(' '));
    }
    lines << QStringLiteral("reference: \"%1\"").arg(q.reference)
          << QStringLiteral("saved: %1").arg(q.saved.toString(Qt::ISODate));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

// Each version-1 file gives its quote, and the writer writes that quote back
// byte for byte, still as version 1; a field version 1 does not have, and a
// newer version, are refused with the reason.
TEST(QuoteFileCases, VersionOneFilesGiveTheirQuotes)
{
    const QDir cases(QStringLiteral(VANTORA_QUOTE_CASES));
    const QStringList names = cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(names.isEmpty()) << "no cases in " VANTORA_QUOTE_CASES;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QDir folder(cases.filePath(name));
        const QByteArray bytes = contents(folder.filePath(QStringLiteral("quote.vqt")));
        ASSERT_FALSE(bytes.isEmpty());
        const QuoteReading reading = readQuote(bytes);
        if (folder.exists(QStringLiteral("refused.txt"))) {
            EXPECT_FALSE(reading.quote);
            EXPECT_EQ((reading.problem + QLatin1Char('\n')).toStdString(),
                      contents(folder.filePath(QStringLiteral("refused.txt"))).toStdString());
            continue;
        }
        ASSERT_TRUE(reading.quote) << reading.problem.toStdString();
        EXPECT_EQ(describe(*reading.quote).toStdString(),
                  contents(folder.filePath(QStringLiteral("quote.txt"))).toStdString());
        EXPECT_EQ(quoteJson(*reading.quote).toStdString(), bytes.toStdString());
    }
}
