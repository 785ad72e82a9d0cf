// Laying out and drawing a 15-line help hint (the mountain-category text of
// the program) as the hint window does on every show: the interpreter alone,
// and interpreter plus painter on an image. Run with repetitions; the median
// is reported.
//   QT_QPA_PLATFORM=offscreen bench_markup
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "markup/MarkupPainter.h"
#include "markup/MarkupRenderer.h"
#include "markup/QtTextMetrics.h"

namespace {

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench_markup";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

const QString& FifteenLines() {
    static const QString text = QString::fromUtf8(
        "~Z07~B~CF00B30000Bergkategorien~ \r\n"
        "~Z07~CF00FF0000~UAktion:~. Sucht alle Anstiege und teilt ihnen eine Bergkategoriewertung zu~Z12\r\n"
        "~Z07~K~UFestlegung der Bergkategorien:~.\r\n"
        "~CF005B00B7Ehrenkategorie (HC): ~CF00C08000~P0100franz. \"~BHors Catégorie~.\" - \"Hors\" heißt soviel "
        "wie \"außerhalb\"\r\n"
        "~P0100~K~B1000 hm~. mit mindestens ~B7 %~. Steigung\r\n"
        "~CF005B00B7Kategorie 1:~P0100~KAnstieg mit ~B10 km~. und mehr, ~Bmindestens 7 %~. Steigung\r\n"
        "~P0100Anstieg mit ~B7 .. 10 km~., ~Bmehr~. als ~B7 %~. Steigung\r\n"
        "~CF005B00B7Kategorie 2:~P0100~Kca. ~B7 km~. langer Anstieg mit ~B7 %~. Steigung\r\n"
        "~P0100Anstieg mit ~B5 .. 7 km~., ~Bmehr~. als ~B7 %~. Steigung\r\n"
        "~P0100Anstieg mit ~B10 km~. und mehr, ~Bweniger~. als ~B7 %~. Steigung\r\n"
        "~CF005B00B7Kategorie 3:~P0100~Kca. ~B5 km~. langer Anstieg mit ~B5 %~. Steigung\r\n"
        "~P0100Kurzer Stich mit ca. ~B0,5 km~. mit ~Bmehr~. als ~B12 %~. Steigung \r\n"
        "~P0100Anstieg mit ~B0,5 .. 2 km~., ~Bmehr ~.als ~B5 %~. Steigung\r\n"
        "~CF005B00B7Kategorie 4:~P0100~Kca. ~B2 km~. langer Anstieg mit ~B5 %~. Steigung\r\n"
        "~P0100Kurzer Stich mit ca. ~B0,5 km~. mit ~Bmaximal 12 %~. Steigung ");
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
    App();
    THintSurface s;
    for (auto _ : state) {
        auto lines = s.LayOut();
        benchmark::DoNotOptimize(lines);
    }
}

void BM_LayOutAndPaintHint(benchmark::State& state) {
    App();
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
