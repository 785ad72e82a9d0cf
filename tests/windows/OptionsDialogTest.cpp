// "Programmoptionen" in the real main window: OK and "Übernehmen" reach
// every kind of open view, "Abbrechen" leaves the configuration file as it
// was, the pages follow LoadState, rejected values are marked, a value out
// of range in the file is reported instead of opening, and every page is
// looked at.
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <qcustomplot.h>
#include <functional>
#include <set>

#include "app/charts/widgets/MainCharts.h"
#include "app/settings/IniFile.h"
#include "app/shell/WindowHost.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/StatusBar.h"
#include "WindowTestFixture.h"
#include "windows/OptionsForm/OptionsForm.h"
#include "windows/ZoomWindow/ZoomMainForm.h"

using optdlg::TEdit;
using shell::TCmd;

namespace {

QString IniPath() { return ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath; }
QByteArray IniBytes() {
    QFile f(IniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Types Text into an edit as the user does: the old text replaced.
void Type(QLineEdit* Edit, const QString& Text) {
    Edit->selectAll();
    Edit->insert(Text);
}

bool Yellow(const QWidget* Control) { return Control->styleSheet().contains(QStringLiteral("#FFFF00")); }

// An analysis window that keeps what it heard of the options.
class TOptionsListener : public QWidget {
public:
    int Notices = 0;
    bool ShowMaxHR = true;
    explicit TOptionsListener(shell::TWindowHost& Host) : QWidget(Host.Context().MainWindow, Qt::Tool) {
        shell::TWindowHooks hooks;
        hooks.OptionsChanged = [this, &Host] {
            ++Notices;
            ShowMaxHR = Host.Context().Options().ShowMaxHR;
        };
        link_ = Host.Register(*this, std::move(hooks));
    }

private:
    std::unique_ptr<shell::TWindowLink> link_;
};

class OptionsDialogTest : public TWindowTest {
protected:

    // "Optionen..." with Inside run while the modal dialog is open; a dialog
    // that Inside left open is cancelled.
    void RunDialog(const std::function<void(TfrmOptions&)>& Inside) {
        bool ran = false;
        QTimer::singleShot(0, w.get(), [&] {
            auto* d = qobject_cast<TfrmOptions*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ran = true;
            Inside(*d);
            if (d->isVisible()) d->reject();
        });
        w->Actions().actOptions->trigger();
        EXPECT_TRUE(ran) << "the dialog was shown";
        EXPECT_EQ(w->findChild<TfrmOptions*>(), nullptr) << "released after closing";
    }


    const QCustomPlot* Chart(TChartId Id) const { return w->Charts()->Chart(Id); }
    int InvalidHeartRates() const {
        int n = 0;
        for (const THacSet& s : w->Slots().Ref().HacBase) n += s.HRValid ? 0 : 1;
        return n;
    }
};

}  // namespace

// OK: the options go to the file, and the charts, scales, statistics, zoom
// window, analysis windows, calculation settings and the reference heart
// rates follow.
TEST_F(OptionsDialogTest, OkReachesEveryKindOfOpenView) {
    w = Start({Tour("Runde", 800, 3, "Muster")});
    ASSERT_EQ(w->Slots().LoadState, 10);
    auto* listener = new TOptionsListener(w->Windows());
    w->Actions()[TCmd::ShowHR]->trigger();
    w->Actions()[TCmd::ScaleStandard]->trigger();
    // Zoomed in so that the zoom window shows itself.
    const double length = w->Charts()->Series().Series(ctMain, sr::Profile).Points.back().X;
    w->Charts()->SetKmRange(0.3 * length, 0.6 * length);
    Settle();
    auto* zoom = w->findChild<TfrmZoomMain*>();
    ASSERT_TRUE(zoom && zoom->isVisible());
    w->Actions()[TCmd::Unzoom]->trigger();
    Settle();
    const auto shownAveHR = [&] {
        const QString text = w->StatisticsRows()->Rows[0].Panels[spAveHR]->text();
        EXPECT_TRUE(text.endsWith(QStringLiteral(" bpm"))) << text.toStdString();
        return text.section(QLatin1Char(' '), 0, 0).toInt();
    };
    const int aveHRBefore = shownAveHR();
    // An upper filter limit below the average heart rate shown.
    const int limit = aveHRBefore - 10;
    ASSERT_TRUE(Chart(ctMain)->xAxis->grid()->visible());
    const auto hrColoursBefore = [&] {
        std::set<QRgb> colours;
        for (const TSeriesPoint& p : w->Charts()->Series().Series(ctHR, SlotRef).Points) colours.insert(p.Color.rgb());
        return colours;
    };
    const std::set<QRgb> zonesBefore = hrColoursBefore();
    listener->Notices = 0;

    RunDialog([&](TfrmOptions& d) {
        d.Switch(&TOptions::ShowGridLines)->click();
        d.Switch(&TOptions::ShowMaxHR)->click();
        d.Switch(&TOptions::AutoZoomWindow)->click();
        Type(d.Edit(TEdit::MaxHR), QStringLiteral("180"));
        Type(d.Edit(TEdit::MinHR), QStringLiteral("60"));
        Type(d.Edit(TEdit::MinPauseTimeDiff), QStringLiteral("100"));
        Type(d.Edit(TEdit::UpperFilterLimit), QString::number(limit));
        Type(d.Edit(TEdit::MaxPulse0), QStringLiteral("160"));
        ASSERT_TRUE(d.OkButton()->isEnabled());
        d.OkButton()->click();
    });
    Settle();

    // The file.
    const TIniFile ini(IniPath());
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("APPLICATION"), QStringLiteral("ShowGridLines"), true));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("CHARTS"), QStringLiteral("MaxHRAxisValue"), 0), 180);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("APPLICATION"), QStringLiteral("MinPauseTimeDiff"), 0), 100);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Muster_Max"), QStringLiteral("MaxPuls"), 0), 160);
    // Charts and scales.
    EXPECT_FALSE(Chart(ctMain)->xAxis->grid()->visible());
    EXPECT_FALSE(Chart(ctHR)->yAxis->grid()->visible());
    EXPECT_DOUBLE_EQ(Chart(ctHR)->yAxis->range().lower, 60);
    EXPECT_DOUBLE_EQ(Chart(ctHR)->yAxis->range().upper, 180);
    // The calculation settings of the tour; the statistics of the visible
    // range filtered with the new limit: no valid heart rate lies above it,
    // so neither does their average, which was 10 bpm above it before.
    EXPECT_EQ(w->Slots().Ref().CalcSettings.MinPauseTimeDiff, 100);
    EXPECT_EQ(w->Slots().Ref().CalcSettings.UpperFilterLimit, limit);
    EXPECT_LE(shownAveHR(), limit);
    // The reference heart rates filtered with the new upper limit, the zone
    // colours of the new maximum pulse.
    int above = 0;
    for (const THacSet& s : w->Slots().Ref().HacBase) {
        if (s.HeartRate <= limit) continue;
        ++above;
        EXPECT_FALSE(s.HRValid) << s.HeartRate;
    }
    EXPECT_GT(above, 0) << "the tour reaches above the limit";
    EXPECT_NE(hrColoursBefore(), zonesBefore);
    // Zoom window and analysis windows.
    w->Charts()->SetKmRange(0.3 * length, 0.6 * length);
    Settle();
    EXPECT_FALSE(zoom->isVisible()) << "no longer shown automatically";
    // Told when the dialog read the options and when they were confirmed;
    // the last notice carries the new values.
    EXPECT_GE(listener->Notices, 1);
    EXPECT_FALSE(listener->ShowMaxHR);
}

// "Übernehmen" applies at once and leaves the dialog open; "Abbrechen"
// afterwards keeps what was applied.
TEST_F(OptionsDialogTest, ApplyKeepsTheDialogOpenAndCancelKeepsWhatWasApplied) {
    w = Start({Tour("Runde", 300, 3, "Muster")});
    RunDialog([&](TfrmOptions& d) {
        EXPECT_FALSE(d.ApplyButton()->isEnabled()) << "nothing changed yet";
        d.Switch(&TOptions::ShowGridLines)->click();
        ASSERT_TRUE(d.ApplyButton()->isEnabled());
        d.ApplyButton()->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.ApplyButton()->isEnabled()) << "no longer modified";
        EXPECT_FALSE(w->Options().ShowGridLines);
        EXPECT_FALSE(Chart(ctMain)->xAxis->grid()->visible());
        EXPECT_FALSE(TIniFile(IniPath()).ReadBool(QStringLiteral("APPLICATION"), QStringLiteral("ShowGridLines"), true));
        d.Switch(&TOptions::ShowExtendedHints)->click();
        d.CancelButton()->click();
    });
    EXPECT_FALSE(w->Options().ShowGridLines) << "applied before the cancel";
    EXPECT_TRUE(w->Options().ShowExtendedHints) << "not applied";
}

// "Abbrechen" after changes on every page: the configuration file byte for
// byte as it was, the options as they were.
TEST_F(OptionsDialogTest, CancelChangesNothing) {
    w = Start({Tour("Runde", 300, 3, "Muster")});
    const QByteArray before = IniBytes();
    ASSERT_FALSE(before.isEmpty());
    const TOptions options = w->Options();
    RunDialog([&](TfrmOptions& d) {
        Type(d.Edit(TEdit::RestPulse0), QStringLiteral("44"));
        d.SexList(0)->setCurrentIndex(1);
        Type(d.Edit(TEdit::ImpossibleHRDelta), QStringLiteral("20"));
        d.Switch(&TOptions::UnzoomAfterLoad)->click();
        d.ChoiceButton(optdlg::TChoice::UsePureRideTime, 1)->click();
        d.Switch(&TOptions::ShowMinTemp)->click();
        Type(d.Edit(TEdit::WKgMax), QStringLiteral("5"));
        d.CancelButton()->click();
    });
    EXPECT_EQ(IniBytes(), before);
    EXPECT_EQ(w->Options(), options);
}

// Without a tour: only the note on the rider page, no firmware, no weight
// rows; "Übernehmen" only clears the modified flag; OK writes.
TEST_F(OptionsDialogTest, WithoutATourApplyDoesNothingAndOkWrites) {
    w = Start({});
    ASSERT_EQ(w->Slots().LoadState, 0);
    RunDialog([&](TfrmOptions& d) {
        EXPECT_TRUE(d.NoTourNote()->isVisibleTo(&d));
        for (int r = 0; r < 3; ++r) {
            EXPECT_FALSE(d.RiderGroup(r)->isVisibleTo(&d));
            EXPECT_FALSE(d.WeightCell(r, 1)->isVisibleTo(&d));
        }
        EXPECT_FALSE(d.Firmware()->isVisibleTo(&d));
        EXPECT_TRUE(d.OkButton()->isEnabled());
        d.grab().save(ScreenshotPath(QStringLiteral("options-page-1-no-tour.png")));
        const QByteArray before = IniBytes();
        d.Switch(&TOptions::ShowGridLines)->click();
        ASSERT_TRUE(d.ApplyButton()->isEnabled());
        d.ApplyButton()->click();
        EXPECT_EQ(IniBytes(), before);
        EXPECT_TRUE(w->Options().ShowGridLines);
        EXPECT_FALSE(d.ApplyButton()->isEnabled());
        d.OkButton()->click();
    });
    EXPECT_FALSE(w->Options().ShowGridLines);
    EXPECT_FALSE(TIniFile(IniPath()).ReadBool(QStringLiteral("APPLICATION"), QStringLiteral("ShowGridLines"), true));
    const QStringList sections = TIniFile(IniPath()).ReadSections();
    EXPECT_FALSE(sections.contains(QStringLiteral("HEARTRATEZONES"))) << "no zone type without a tour";
    for (const QString& section : sections) EXPECT_FALSE(section.contains(QStringLiteral("Vorname"))) << "no rider";
}

// Rejected values turn their edits yellow and disable OK and "Übernehmen"
// until one of them is corrected; the rider groups follow LoadState.
TEST_F(OptionsDialogTest, RejectedValuesAreMarkedUntilCorrected) {
    w = Start({Tour("Eins", 200, 1, "Muster"), Tour("Zwei", 200, 2, "Berg")});
    ASSERT_EQ(w->Slots().LoadState, 20);
    RunDialog([&](TfrmOptions& d) {
        EXPECT_TRUE(d.RiderGroup(0)->isVisibleTo(&d));
        EXPECT_TRUE(d.RiderGroup(1)->isVisibleTo(&d));
        EXPECT_FALSE(d.RiderGroup(2)->isVisibleTo(&d));
        EXPECT_FALSE(d.NoTourNote()->isVisibleTo(&d));
        EXPECT_EQ(d.RiderGroup(1)->title(), QStringLiteral(" Berg Max "));
        EXPECT_TRUE(d.Firmware()->text().startsWith(QStringLiteral("HAC Firmware: ")));

        Type(d.Edit(TEdit::LowerFilterLimit), QStringLiteral("250"));
        EXPECT_TRUE(Yellow(d.Edit(TEdit::LowerFilterLimit)));
        EXPECT_TRUE(Yellow(d.Edit(TEdit::UpperFilterLimit)));
        EXPECT_FALSE(d.OkButton()->isEnabled());
        EXPECT_FALSE(d.ApplyButton()->isEnabled());
        d.Pages()->setCurrentIndex(1);
        d.grab().save(ScreenshotPath(QStringLiteral("options-limits-marked.png")));
        Type(d.Edit(TEdit::UpperFilterLimit), QStringLiteral("251"));
        EXPECT_FALSE(Yellow(d.Edit(TEdit::LowerFilterLimit)));
        EXPECT_FALSE(Yellow(d.Edit(TEdit::UpperFilterLimit)));
        EXPECT_TRUE(d.OkButton()->isEnabled());

        Type(d.Edit(TEdit::RestPulse1), QStringLiteral("abc"));
        EXPECT_TRUE(Yellow(d.Edit(TEdit::RestPulse1)));
        EXPECT_EQ(d.Edit(TEdit::RestPulse1)->selectedText(), QStringLiteral("abc"));
        EXPECT_FALSE(d.OkButton()->isEnabled());

        d.BirthDateEdit(0)->setDate(QDate::currentDate());
        EXPECT_TRUE(Yellow(d.BirthDateEdit(0))) << "0 years";

        d.ResetButton()->click();
        EXPECT_FALSE(Yellow(d.Edit(TEdit::RestPulse1)));
        EXPECT_FALSE(Yellow(d.BirthDateEdit(0)));
        EXPECT_EQ(d.Edit(TEdit::LowerFilterLimit)->text(), QStringLiteral("70"));
        EXPECT_TRUE(d.OkButton()->isEnabled());
        EXPECT_TRUE(d.ApplyButton()->isEnabled()) << "Zurücksetzen counts as a change";
    });
}

// A one-byte value out of range in the file: the error box of the command,
// no dialog.
TEST_F(OptionsDialogTest, ARangeErrorInTheFileIsReportedInsteadOfOpening) {
    WriteIni("[WKG]\nMaxAxisValue=300\n");
    w = Start({});
    Boxes.Texts.clear();
    w->Actions().actOptions->trigger();
    EXPECT_EQ(w->findChild<TfrmOptions*>(), nullptr);
    ASSERT_EQ(Boxes.Texts.size(), 1);
    EXPECT_EQ(Boxes.Texts[0], QStringLiteral("Fenster konnte nicht aufgebaut werden!\r\nFunktion: \r\n"
                                             "TfrmMain.actOptionsExecute()\r\nUrsache:\r\nFehler bei Bereichsprüfung"));
}

// "Diagrammhöhen zurücksetzen": the stored heights back to their defaults,
// written, the charts arranged.
TEST_F(OptionsDialogTest, ResetChartHeightsWritesTheDefaults) {
    WriteIni("[CHARTSHEIGHT]\nHR=250\nPower=240\nFitness=230\npnCtL0Height=500\npnCtL1Height=400\n");
    w = Start({Tour("Runde", 300, 3, "Muster")});
    ASSERT_EQ(w->Charts()->Heights().HR, 250);
    RunDialog([&](TfrmOptions& d) { d.ResetHeightsButton()->click(); });
    const TIniFile ini(IniPath());
    const QString s = QStringLiteral("CHARTSHEIGHT");
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("HR"), 0), 100);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("Power"), 0), 100);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("Fitness"), 0), 100);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("pnCtL0Height"), 0), 300);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("pnCtL1Height"), 0), 200);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("Main"), 0), w->Charts()->ProfileChartHeight());
    EXPECT_EQ(w->Charts()->Heights().HR, 100);
}

// Every page with three tours, and the dialog over the main window at
// 1024 x 700.
TEST_F(OptionsDialogTest, ScreenshotsOfEveryPage) {
    w = Start({Tour("Eins", 300, 1, "Muster"), Tour("Zwei", 300, 2, "Berg"), Tour("Drei", 300, 3, "Tal")});
    ASSERT_EQ(w->Slots().LoadState, 30);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(1024, 700);
    QApplication::processEvents();
    RunDialog([&](TfrmOptions& d) {
        for (int page = 0; page < d.Pages()->count(); ++page) {
            d.Pages()->setCurrentIndex(page);
            QApplication::processEvents();
            const QImage shot = d.grab().toImage();
            EXPECT_EQ(shot.size(), d.size());
            shot.save(ScreenshotPath(QStringLiteral("options-page-%1.png").arg(page + 1)));
        }
        d.Pages()->setCurrentIndex(0);
        QApplication::processEvents();
        // The dialog where it stands over the main window.
        QImage scene = w->grab().toImage();
        QPainter p(&scene);
        p.drawImage(w->mapFromGlobal(d.geometry().topLeft()), d.grab().toImage());
        p.end();
        scene.save(ScreenshotPath(QStringLiteral("options-over-main-1024x700.png")));
    });
}
