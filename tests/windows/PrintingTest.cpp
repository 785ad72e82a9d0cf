// Printing the profile in the real main window, into a PDF file: one
// landscape page with the drawn profile and the footer lines of the visible
// range (read back with pdftotext, the page turned into a picture with
// pdftoppm), the two footer modes, a cancelled dialog, and the print set-up
// window that hides instead of closing and keeps its choices.
#include <QButtonGroup>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <qcustomplot.h>

#include "app/charts/widgets/MainCharts.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/StatusBar.h"
#include "WindowTestFixture.h"
#include "windows/PrintSetupForm/PrintSetupForm.h"

using shell::TCmd;

namespace {

// The print dialog as a user who prints into a PDF file and picks portrait.
class TPdfSetup : public IPrinterSetup {
public:
    QString Path;
    bool Answer = true;
    int Runs = 0;
    bool Run(QPrinter& Printer, QWidget*) override {
        ++Runs;
        if (!Answer) return false;
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(Path);
        Printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    }
};

QString RunTool(const QString& Program, const QStringList& Args) {
    QProcess p;
    p.start(Program, Args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PrintingTest : public TWindowTest {
protected:
    TfrmPrintSetup* setup = nullptr;
    TPdfSetup pdf;

    void Open(const QStringList& Params) {
        w = Start(Params);
        setup = w->findChild<TfrmPrintSetup*>();
        ASSERT_NE(setup, nullptr);
        pdf.Path = Tours.filePath(QStringLiteral("profil.pdf"));
        setup->Printing().SetPrinterSetup(&pdf);
    }
    QString Panel(TStatPanel P) const { return w->StatisticsRows()->Rows[0].Panels[P]->text(); }
    // The lines of the printed page's text that hold something.
    QStringList PdfLines() const {
        QStringList lines;
        for (const QString& l : RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf.Path, QStringLiteral("-")})
                                    .split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) lines << l.simplified();
        return lines;
    }
    int PdfPages() const {
        const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf.Path});
        for (const QString& l : info.split(QLatin1Char('\n')))
            if (l.startsWith(QStringLiteral("Pages:"))) return l.mid(6).trimmed().toInt();
        return -1;
    }
    // The first page as a picture, kept for a person to look at.
    QImage PdfPage(const QString& Name) const {
        const QString base = ScreenshotPath(Name);
        RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                         QStringLiteral("-singlefile"), pdf.Path, base});
        return QImage(base + QStringLiteral(".png"));
    }
};

}  // namespace

TEST_F(PrintingTest, PrintsTheProfileOnALandscapePageWithTheFiguresOfTheVisibleRange) {
    Open({Tour("Rundfahrt", 900, 5, "Muster")});
    // The figures of a zoomed range, as the panels show them.
    const double length = w->Charts()->Series().Series(ctMain, sr::Profile).Points.back().X;
    w->Charts()->SetKmRange(0.2 * length, 0.7 * length);
    Settle();
    const QString d = Panel(spDist), t = Panel(spRideTime), v = Panel(spAveSpeed), u = Panel(spUphill),
                  r = Panel(spAveVUphill), g = Panel(spAveSlope);
    ASSERT_TRUE(d.endsWith(QStringLiteral(" km")) && !d.startsWith(QStringLiteral("---")));
    QCPLayoutGrid* layout = w->Charts()->Chart(ctMain)->plotLayout();
    const int rows = layout->rowCount();
    EXPECT_EQ(setup->PrintContentMode(), 1) << "with personal data at start";
    EXPECT_EQ(setup->PrintDetailValue(), -51);

    w->Actions()[TCmd::Print]->trigger();
    ASSERT_EQ(pdf.Runs, 1);
    EXPECT_EQ(w->StatusPanels()->PanelText(0), QStringLiteral("Tour wird gedruckt"));
    EXPECT_EQ(PdfPages(), 1);

    // Two footer lines in their order, then nothing but the chart's labels.
    // (A text line of the page may begin with an axis label beside the footer.)
    const QStringList lines = PdfLines();
    const QString line1 = QStringLiteral("Distanz: %1 Zeit: %2 Schnitt: %3").arg(d, t, v).simplified();
    const QString line2 = QStringLiteral("Bergauf: %1 Steigrate: %2 durchschn. Steigung: %3").arg(u, r, g).simplified();
    const auto lineWith = [&](const QString& text) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].endsWith(text)) return i;
        return -1;
    };
    const int at1 = lineWith(line1), at2 = lineWith(line2);
    EXPECT_GE(at1, 0) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(at2, at1 + 1) << "the second line right under the first";
    EXPECT_EQ(at2, lines.size() - 1) << "the footer ends the page";
    EXPECT_TRUE(lines.contains(QStringLiteral("Rundfahrt"))) << "the chart's title";

    // Landscape, with the profile drawn over a good part of the page.
    const QImage page = PdfPage(QStringLiteral("printed-page"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "landscape although portrait was chosen";
    const int profile = CountColour(page, qRgb(0xC4, 0x99, 0xF5));  // the area under the reference profile
    EXPECT_GT(profile, page.width() * page.height() / 20) << "the profile area is drawn";

    // The screen chart as before: no footer, the title shown.
    EXPECT_EQ(layout->rowCount(), rows);
    EXPECT_TRUE(w->Charts()->ChartTitle(ctMain).Visible);
}

// "nur neutrale Tourdaten": exactly one footer line.
TEST_F(PrintingTest, NeutralDataPrintOneLine) {
    Open({Tour("Rundfahrt", 400, 5, "Muster")});
    Settle();
    setup->DetailItems()->button(0)->click();
    setup->Resolution()->setValue(100);
    EXPECT_EQ(setup->PrintDetailValue(), -101);
    w->Actions()[TCmd::Print]->trigger();
    const QStringList lines = PdfLines();
    const QString footer =
        QStringLiteral("Distanz: %1 Bergauf: %2").arg(Panel(spDist), Panel(spUphill)).simplified();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().endsWith(footer)) << lines.join(QLatin1Char('|')).toStdString();
    for (const QString& l : lines) {
        EXPECT_FALSE(l.contains(QStringLiteral("Zeit:")));
        EXPECT_FALSE(l.contains(QStringLiteral("Steigrate:")));
    }
    PdfPage(QStringLiteral("printed-page-neutral"));
}

TEST_F(PrintingTest, ACancelledDialogPrintsNothing) {
    Open({Tour("Rundfahrt", 300, 5, "Muster")});
    pdf.Answer = false;
    w->Actions()[TCmd::Print]->trigger();
    EXPECT_EQ(pdf.Runs, 1);
    EXPECT_EQ(w->StatusPanels()->PanelText(0), QStringLiteral("Druck nicht ausgeführt"));
    EXPECT_FALSE(QFile::exists(pdf.Path));
}

// A job that cannot begin (the PDF file cannot be written): the program's
// error box, no footer left on the screen chart, nothing said printed.
TEST_F(PrintingTest, AJobThatFailsGoesToTheErrorBox) {
    Open({Tour("Rundfahrt", 300, 5, "Muster")});
    pdf.Path = Tours.filePath(QStringLiteral("fehlt/profil.pdf"));
    QCPLayoutGrid* layout = w->Charts()->Chart(ctMain)->plotLayout();
    const int rows = layout->rowCount();
    Boxes.Texts.clear();
    w->Actions()[TCmd::Print]->trigger();
    ASSERT_EQ(Boxes.Texts.size(), 1);
    EXPECT_TRUE(Boxes.Texts[0].startsWith(QStringLiteral("Eine bisher unbehandelte 'exception' vom Typ \"ERovanta\"")))
        << Boxes.Texts[0].toStdString();
    EXPECT_TRUE(Boxes.Texts[0].contains(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden!")));
    EXPECT_EQ(layout->rowCount(), rows);
    EXPECT_NE(w->StatusPanels()->PanelText(0), QStringLiteral("Tour wird gedruckt"));
}

// "Druckmenü...": the window hides when closed and comes back with the
// choices of before; its button prints even while the print commands are
// disabled.
TEST_F(PrintingTest, TheSetUpWindowHidesKeepsItsChoicesAndPrintsWithItsButton) {
    Open({});
    EXPECT_FALSE(setup->isVisible()) << "hidden from the start";
    EXPECT_FALSE(w->Actions()[TCmd::PrintSetup]->isEnabled()) << "no tour";
    EXPECT_FALSE(w->Actions()[TCmd::Print]->isEnabled());

    w->Windows().Open(shell::CommandWindowId(TCmd::PrintSetup));
    ASSERT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->windowTitle(), QStringLiteral("Druckmenü"));
    EXPECT_EQ(setup->DetailGroup()->toolTip(),
              QStringLiteral("\"nur neutrale Tourdaten\": Distanz und Gesamthöhenmeter der Referenztour\r\n"
                             "\"zusätzlich persönliche Daten\": weitere Angaben wie Fahrzeit, Steigung, etc."));
    setup->DetailItems()->button(0)->click();
    setup->Resolution()->setValue(0);
    QPointer<TfrmPrintSetup> alive(setup);
    setup->close();
    QApplication::processEvents();
    ASSERT_TRUE(alive) << "hidden, not released";
    EXPECT_FALSE(setup->isVisible());

    w->Windows().Open(shell::CommandWindowId(TCmd::PrintSetup));
    EXPECT_TRUE(setup->isVisible());
    EXPECT_EQ(setup->PrintContentMode(), 0);
    EXPECT_EQ(setup->PrintDetailValue(), -1);

    setup->PrintButton()->click();
    EXPECT_EQ(pdf.Runs, 1) << "the button does not ask the print command";
    EXPECT_TRUE(QFile::exists(pdf.Path));
}

// The set-up window by itself and over the main window at 1024 x 700.
TEST_F(PrintingTest, ScreenshotOfTheSetUpWindow) {
    Open({Tour("Rundfahrt", 300, 5, "Muster")});
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(1024, 700);
    w->Actions()[TCmd::PrintSetup]->trigger();
    ASSERT_TRUE(setup->isVisible());
    setup->move(w->mapToGlobal(QPoint(300, 200)));
    QApplication::processEvents();
    EXPECT_EQ(setup->size(), QSize(335, 165));
    setup->grab().save(ScreenshotPath(QStringLiteral("print-setup.png")));
    QImage scene = w->grab().toImage();
    QPainter p(&scene);
    p.drawImage(QPoint(300, 200), setup->grab().toImage());
    p.end();
    scene.save(ScreenshotPath(QStringLiteral("print-setup-1024x700.png")));
}
