// The printed sheet of the built-in words written as a PDF file, the puzzle's checks and
// explanation included; beside the same three pages left blank, the cost of the PDF writer alone.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "sheet/PuzzleSheet.h"

namespace {

void BM_WritePuzzlePdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
  const sheet::TSheetOptions options;
  for (auto _ : state) {
    const QString problem = sheet::WritePuzzlePdf(path, solver::BuiltInPuzzle(), options);
    if (!problem.isEmpty()) state.SkipWithError(problem.toStdString().c_str());
  }
}
BENCHMARK(BM_WritePuzzlePdf)->Unit(benchmark::kMillisecond);

void BM_WritePuzzlePdf_BlankPagesBaseline(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("blank.pdf"));
  for (auto _ : state) {
    QPdfWriter writer(path);
    writer.setPageLayout(sheet::DefaultPageLayout(sheet::TSheetOptions().PageSize));
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("1"));
    writer.newPage();
    writer.newPage();
  }
}
BENCHMARK(BM_WritePuzzlePdf_BlankPagesBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
