#pragma once

#include "printing/LinePrinter.h"
#include "printing/qt/QtPagePrinters.h"

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace vantora::printtest {

// A word of a PDF file as pdftotext -bbox reads it: its sheet (from 0) and its
// box in points from the sheet's top left corner.
struct PaperWord
{
    int sheet = 0;
    double xMin = 0;
    double yMin = 0;
    QString text;
};

struct Paper
{
    int sheets = 0;
    QList<PaperWord> words;
    QString error; // pdftotext failed
};

inline Paper readPaper(const QString& pdfPath)
{
    Paper paper;
    QProcess tool;
    // The numbers of its output are read: in the C locale's form, whatever the machine's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        paper.error = QStringLiteral("pdftotext failed: ") +
                      QString::fromLocal8Bit(tool.readAllStandardError()) + tool.errorString();
        return paper;
    }
    QXmlStreamReader xml(tool.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++paper.sheets;
        } else if (xml.name() == QLatin1String("word")) {
            PaperWord word;
            word.sheet = paper.sheets - 1;
            word.xMin = xml.attributes().value(QLatin1String("xMin")).toDouble();
            word.yMin = xml.attributes().value(QLatin1String("yMin")).toDouble();
            word.text = xml.readElementText();
            paper.words.append(word);
        }
    }
    if (xml.hasError())
        paper.error = QStringLiteral("unreadable pdftotext output: ") + xml.errorString();
    return paper;
}

// A line of text on paper: its sheet, and its words put back into columns.
struct PaperLine
{
    int sheet = 0;
    QString text;
};

// The lines of the page that carry text, as they stand on paper: the words of
// each line put at the column their left edge stands in, counted from the left
// margin (in points) in the column width of the line's font as it was drawn.
// The paper's lines are taken in order and paired with the page's lines that
// carry text; where the paper holds more or fewer lines, the extra ones come
// out with the last font's columns so the comparison shows them.
inline QList<PaperLine> paperLines(const Paper& paper, const PrintedPage& page, const DrawnPage& drawn,
                                   double leftMargin)
{
    QList<PaperWord> words = paper.words;
    std::stable_sort(words.begin(), words.end(), [](const PaperWord& a, const PaperWord& b) {
        if (a.sheet != b.sheet)
            return a.sheet < b.sheet;
        if (std::abs(a.yMin - b.yMin) > 1)
            return a.yMin < b.yMin;
        return a.xMin < b.xMin;
    });
    QList<QList<PaperWord>> grouped;
    for (const PaperWord& w : words) {
        if (grouped.isEmpty() || grouped.last().first().sheet != w.sheet ||
            std::abs(grouped.last().first().yMin - w.yMin) > 1)
            grouped.append(QList<PaperWord>());
        grouped.last().append(w);
    }

    QList<int> withText;
    for (int i = 0; i < page.lines.size(); ++i) {
        if (page.hasText(i))
            withText.append(i);
    }
    const auto columnOf = [&](const PrintFont& font) {
        for (const DrawnPage::Font& f : drawn.fonts) {
            if (f.font == font)
                return f.column;
        }
        return drawn.fonts.isEmpty() ? 6.0 : drawn.fonts.last().column;
    };

    QList<PaperLine> result;
    for (qsizetype k = 0; k < grouped.size(); ++k) {
        PrintFont font;
        if (k < withText.size()) {
            const PrintedLine& line = page.lines.at(withText.at(k));
            font = line.runs.isEmpty() ? line.font : line.runs.first().font;
        }
        const double column = columnOf(font);
        PrintedLine line;
        for (const PaperWord& w : grouped.at(k))
            line.runs.append(
                {std::max(1, int(std::lround((w.xMin - leftMargin) / column)) + 1), w.text, font});
        result.append({grouped.at(k).first().sheet, line.text()});
    }
    return result;
}

// The page's lines that carry text, without blanks at their ends.
inline QStringList textLinesOf(const PrintedPage& page)
{
    QStringList result;
    for (int i = 0; i < page.lines.size(); ++i) {
        if (!page.hasText(i))
            continue;
        QString text = page.lines.at(i).text();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        result.append(text);
    }
    return result;
}

inline QStringList textsOf(const QList<PaperLine>& lines)
{
    QStringList result;
    for (const PaperLine& line : lines)
        result.append(line.text);
    return result;
}

} // namespace vantora::printtest
