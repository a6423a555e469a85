#pragma once
// A PDF file read back with poppler's tools, for the tests of the printed sheet and the booklet:
// pdfinfo's fields, and pdftotext -bbox's words with their boxes, page by page.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtDebug>
#include <algorithm>

#include "sheet/PuzzleSheet.h"

namespace pdf {

inline constexpr double PointsPerMillimetre = 72 / 25.4;
inline constexpr double MarginPoints = sheet::PageMarginMillimetres * PointsPerMillimetre;
// pdftotext's boxes are font boxes: they may stand this far past what Qt laid out.
inline constexpr double BoxSlackPoints = 1;

// The output of `program` run on `arguments`; empty, with a warning, when it does not run cleanly.
inline QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning().noquote() << program << "failed:" << process.errorString()
                         << process.readAllStandardError();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// "Pages:           3" -> "3".
inline QString InfoField(const QString& info, const QString& field) {
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                QRegularExpression::MultilineOption);
  return line.match(info).captured(1).trimmed();
}

// The part of a page of `size` (in points) inside the sheet's margins, less the boxes' slack.
inline QRectF InsideMargins(const QSizeF& size) {
  const double inset = MarginPoints - BoxSlackPoints;
  return QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
}

struct TWord {
  QString Text;
  QRectF Box;  // in points from the page's top-left corner
};
struct TPage {
  QSizeF Size;
  QList<TWord> Words;
  QStringList Texts() const {
    QStringList texts;
    for (const TWord& word : Words) texts << word.Text;
    return texts;
  }
};

// `words` in reading order: by lines, a line being the words whose middles stand at one
// height, from the top, each from the left. pdftotext's own order may take a word out of its
// line.
inline void ReadingOrder(QList<TWord>& words) {
  std::sort(words.begin(), words.end(),
            [](const TWord& a, const TWord& b) { return a.Box.center().y() < b.Box.center().y(); });
  for (qsizetype start = 0; start < words.size();) {
    qsizetype end = start + 1;
    while (end < words.size() && words[end].Box.center().y() - words[start].Box.center().y() <
                                     words[start].Box.height() / 3)
      ++end;
    std::sort(words.begin() + start, words.begin() + end,
              [](const TWord& a, const TWord& b) { return a.Box.left() < b.Box.left(); });
    start = end;
  }
}

// Every page of `pdf` with its words and their boxes, in pdftotext's reading order.
inline QList<TPage> ReadPages(const QString& pdf) {
  QXmlStreamReader xml(Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"}));
  QList<TPage> pages;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    auto number = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
    if (xml.name() == QLatin1String("page")) {
      pages.append({QSizeF(number("width"), number("height")), {}});
    } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
      const QRectF box(QPointF(number("xMin"), number("yMin")),
                       QPointF(number("xMax"), number("yMax")));
      // A typeface may set "ff" as one ligature glyph, which pdftotext gives as U+FB00.
      pages.last().Words.append(
          {xml.readElementText().normalized(QString::NormalizationForm_KC), box});
    }
  }
  return pages;
}

}  // namespace pdf
