// Laying out and drawing a 15-line help hint (the mountain-category text of
// the program) as the hint window does on every show: the interpreter alone,
// and interpreter plus painter on an image. Run with repetitions; the median
// is reported.
//   QT_QPA_PLATFORM=offscreen bench_markup
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "app/slots/HintTexts.h"
#include "markup/MarkupPainter.h"
#include "markup/MarkupRenderer.h"
#include "markup/QtTextMetrics.h"
#include "BenchSupport.h"

namespace {

const QString& FifteenLines() {
    static const QString text = CategoriesHintText();
    return text;
}

// A hint-sized image and the hint window's renderer measuring for it.
struct THintSurface {
    QImage Image{600, 260, QImage::Format_RGB32};
    TQtTextMetrics Metrics{&Image};
    TMarkupRenderer Renderer{HintWindowDialect(), Metrics, HintWindowDefaults()};

    std::vector<TMarkupLine> LayOut() {
        Renderer.Home();
        return Renderer.DrawText(FifteenLines());
    }
};

void BM_LayOutHint(benchmark::State& state) {
    bench::App<QGuiApplication>();
    THintSurface s;
    for (auto _ : state) {
        auto lines = s.LayOut();
        benchmark::DoNotOptimize(lines);
    }
}

void BM_LayOutAndPaintHint(benchmark::State& state) {
    bench::App<QGuiApplication>();
    THintSurface s;
    for (auto _ : state) {
        const auto lines = s.LayOut();
        QPainter p(&s.Image);
        p.fillRect(s.Image.rect(), kHintColour);
        PaintMarkup(p, lines);
    }
}

}  // namespace

BENCHMARK(BM_LayOutHint)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LayOutAndPaintHint)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
