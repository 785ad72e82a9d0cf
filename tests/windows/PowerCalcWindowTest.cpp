// The power calculator in the real main window: opened by its command, which
// is disabled while it exists; placed at the main window's top right; the
// reference rider's weight taken over; every input with its message; the
// hints in its status bar; its settings read when it opens and written when
// it goes.
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSpinBox>

#include "app/common/ScreenPlacement.h"
#include "app/settings/IniFile.h"
#include "app/shell/RovantaApplication.h"
#include "app/shell/WhatIfStrip.h"
#include "app/slots/TourSlots.h"
#include "WindowTestFixture.h"
#include "windows/PowerCalcForm/PowerCalcForm.h"

namespace {

const QString kStepFailed = QStringLiteral("Punkt als Trennzeichen verwendet?");

class PowerCalcWindowTest : public TWindowTest {
protected:

    QAction* Command() const { return w->Actions()[shell::TCmd::PowerCalc]; }
    TfrmPowerCalc* Calc() const { return WindowOf<TfrmPowerCalc>(shell::TCmd::PowerCalc); }
    TfrmPowerCalc* Open() { return OpenByCommand<TfrmPowerCalc>(shell::TCmd::PowerCalc); }
    static std::vector<QString> Results(const TfrmPowerCalc* c) {
        return {c->lePSteig->text(), c->lePLuft->text(), c->lePRoll->text(), c->lePSum->text()};
    }
    static bool Yellow(const QLineEdit* e) { return e->palette().color(QPalette::Base) == QColor(Qt::yellow); }
    static QString IniPath() { return ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath; }
    // Types one character at the end of an edit, as a key press.
    static void Type(QLineEdit* e, const QString& text) {
        e->setFocus();
        e->end(false);
        for (QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(e, &press);
        }
    }
    QImage Screen(const QString& Name, QWidget* Tool) {
        QImage shot = Shot(*w, Name, QSize(1024, 700));
        QPainter p(&shot);
        const QPoint at = Tool->mapToGlobal(QPoint(0, 0)) - w->mapToGlobal(QPoint(0, 0));
        const QImage image = Tool->grab().toImage();
        p.fillRect(QRect(at - QPoint(1, 1), image.size() + QSize(2, 2)), Qt::darkGray);
        p.drawImage(at, image);
        p.end();
        shot.save(ScreenshotPath(Name));
        return shot;
    }
};

}  // namespace

// The synthetic tours' rider weighs 75 kg with 10 kg of material: at 85 kg
//   climbing 5 * 9.81 * 85 / 40          = 104.23125 W
//   air      (25 / 3.6)^3 * 0.2440125    =  81.71932 W
//   rolling  6.94444 * 85 * 0.0051 * 9.81 =  29.53220 W
//   sum                                   = 215.48277 W
TEST_F(PowerCalcWindowTest, OpensOnceAtTheTopRightWithTheRiderWeight) {
    w = Start({Tour("Referenz", 400, 3, "Erster"), Tour("Vergleich A", 500, 7, "Zweiter"),
               Tour("Vergleich B", 300, 11, "Dritter")});
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(1024, 700);
    QApplication::processEvents();
    ASSERT_TRUE(Command()->isEnabled());
    TfrmPowerCalc* c = Open();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(Command()->isEnabled()) << "disabled while the calculator exists";
    EXPECT_TRUE(c->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(c->windowTitle(), QCoreApplication::applicationName() + QStringLiteral(": \"Power Calculator\""));
    EXPECT_EQ(c->size(), QSize(350, 253));
    EXPECT_EQ(c->maximumSize(), QSize(358, 280));

    EXPECT_EQ(c->leMass->text(), QStringLiteral("85"));
    EXPECT_EQ(c->leHeight1->text(), QStringLiteral("500"));
    EXPECT_EQ(c->leHeight2->text(), QStringLiteral("505"));
    EXPECT_EQ(c->leSpeed->text(), QStringLiteral("25.0"));
    EXPECT_EQ(c->leTimeDiff->text(), QStringLiteral("00:00:40"));
    EXPECT_EQ(c->cobSpeedUnit->currentText(), QStringLiteral("km/h"));
    EXPECT_FALSE(c->cobSpeedUnit->isEnabled());
    EXPECT_EQ(Results(c), (std::vector<QString>{"104.2", "81.7", "29.5", "215.5"}));
    EXPECT_EQ(c->lbPSteigDiff->text(), QStringLiteral("5"));
    EXPECT_EQ(c->lbPSteigMass->text(), QStringLiteral("85"));
    EXPECT_EQ(c->lbPSteigTime->text(), QStringLiteral("40 sec"));
    EXPECT_EQ(c->lbPLuftSpeed->text(), QStringLiteral("25.0 km/h"));
    EXPECT_EQ(c->lbPRollSpeed->text(), QStringLiteral("25.0 km/h"));
    EXPECT_EQ(c->lbPRollMass->text(), QStringLiteral("85"));

    // Its right edge 10 px left of the main window's (or the screen's),
    // 20 px below the screen's top, kept on the screen.
    const QRect screen = c->screen()->geometry();
    const QPoint anchor = PowerCalcAnchor(w->frameGeometry(), screen);
    const QRect frame = c->frameGeometry();
    EXPECT_EQ(frame.topLeft(),
              KeepOnScreen(QRect(QPoint(anchor.x() - frame.width(), anchor.y()), frame.size()), screen));

    // The formulas' hints: the short part as tool tip, the long one in the
    // status bar when the pointer comes onto the row.
    EXPECT_EQ(c->lePSteig->toolTip(), QStringLiteral("P = (m*g*h)/t     (z.B.: Psteig = deltah * 9.81 * m / 20sec)"));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(c->lePLuft, &enter);
    EXPECT_EQ(c->StatusText(0), QStringLiteral("P = 0.5 * 1.205 * 0.9 * 0.45 * v^3"));
    QApplication::sendEvent(c->lbPRollMass->parentWidget(), &enter);  // the formula row
    EXPECT_EQ(c->StatusText(0), QStringLiteral("P = 9.81 * 0.0051 * v * m"));

    Screen(QStringLiteral("power-calculator-1024x700.png"), c);
    c->grab().save(ScreenshotPath(QStringLiteral("power-calculator.png")));

    // A second open command does nothing; closing releases it and enables
    // the command again.
    EXPECT_EQ(w->Windows().Open(shell::CommandWindowId(shell::TCmd::PowerCalc)), c);
    EXPECT_EQ(w->findChildren<TfrmPowerCalc*>().size(), 1);
    QPointer<TfrmPowerCalc> gone = c;
    c->close();
    QApplication::processEvents();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(Command()->isEnabled());
}

TEST_F(PowerCalcWindowTest, EveryInputWithItsMessage) {
    w = Start({Tour("Referenz", 400, 3, "Erster")});
    TfrmPowerCalc* c = Open();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->StatusText(0).isEmpty());

    // A decimal comma: the speed field turns yellow, air and rolling fail,
    // the sum is the climbing alone.
    c->leSpeed->setText(QStringLiteral("25,0"));
    EXPECT_TRUE(Yellow(c->leSpeed));
    EXPECT_EQ(Results(c), (std::vector<QString>{"104.2", "0.0", "0.0", "104.2"}));
    EXPECT_EQ(c->StatusText(0), kStepFailed);
    EXPECT_EQ(c->lbPLuftSpeed->text(), QStringLiteral("25,0 km/h"));
    c->grab().save(ScreenshotPath(QStringLiteral("power-calculator-comma.png")));
    c->leSpeed->setText(QStringLiteral("25.0"));
    EXPECT_FALSE(Yellow(c->leSpeed));
    EXPECT_EQ(c->lePSum->text(), QStringLiteral("215.5"));
    EXPECT_EQ(c->StatusText(0), kStepFailed) << "stays until a hint replaces it";

    // No time: climbing fails, the field keeps its colour; "40" is no time
    // and turns it yellow. 81.71932 + 29.53220 = 111.25152.
    c->leTimeDiff->setText(QStringLiteral("00:00:00"));
    EXPECT_FALSE(Yellow(c->leTimeDiff));
    EXPECT_EQ(Results(c), (std::vector<QString>{"0.0", "81.7", "29.5", "111.3"}));
    c->leTimeDiff->setText(QStringLiteral("40"));
    EXPECT_TRUE(Yellow(c->leTimeDiff));
    EXPECT_EQ(c->lbPSteigTime->text(), QStringLiteral("0 sec"));
    c->leTimeDiff->setText(QStringLiteral("00:01:20"));
    EXPECT_FALSE(Yellow(c->leTimeDiff));
    // 5 * 9.81 * 85 / 80 = 52.115625
    EXPECT_EQ(c->lePSteig->text(), QStringLiteral("52.1"));

    // Downhill: -5 * 9.81 * 85 / 80 = -52.115625; sum 59.13589.
    c->leHeight2->setText(QStringLiteral("495"));
    EXPECT_EQ(c->lbPSteigDiff->text(), QStringLiteral("-5"));
    EXPECT_EQ(Results(c), (std::vector<QString>{"-52.1", "81.7", "29.5", "59.1"}));
    // An altitude that is no number becomes 500.
    c->leHeight1->setText(QStringLiteral("abc"));
    EXPECT_EQ(c->leHeight1->text(), QStringLiteral("500"));
    EXPECT_EQ(c->lbPSteigDiff->text(), QStringLiteral("-5"));

    Screen(QStringLiteral("power-calculator-downhill.png"), c);

    // Typing stops at the field's length: the mass has 3 characters.
    c->leMass->setText(QStringLiteral("8"));
    Type(c->leMass, QStringLiteral("0"));
    Type(c->leMass, QStringLiteral("12"));
    EXPECT_EQ(c->leMass->text(), QStringLiteral("801"));
    EXPECT_EQ(c->lbPRollMass->text(), QStringLiteral("801"));
}

TEST_F(PowerCalcWindowTest, FollowsTheReferenceRidersWeight) {
    w = Start({Tour("Referenz", 400, 3, "Erster")});
    TfrmPowerCalc* c = Open();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->leMass->text(), QStringLiteral("85"));
    // The total weight changed in the rider strip.
    w->WhatIf()->Riders[0].sedWeight->setValue(92);
    QApplication::processEvents();
    EXPECT_EQ(c->leMass->text(), QStringLiteral("92"));
    EXPECT_EQ(c->lbPSteigMass->text(), QStringLiteral("92"));

    // A typed mass stays while the rider keeps his weight; a new reference
    // tour brings its rider's.
    c->leMass->setText(QStringLiteral("70"));
    ASSERT_TRUE(w->Slots().DoLoadAdd1TUR(Tour("Vergleich", 300, 5, "Zweiter")));
    EXPECT_EQ(c->leMass->text(), QStringLiteral("70"));
    turgen::TurFileSpec light = turgen::MakeSyntheticTour(300, 9);
    light.WeightLine = "60";
    light.MaterialWeightLine = "8";
    ASSERT_TRUE(w->Slots().DoLoadRefTUR(Write(QStringLiteral("Leicht.tur"), light), false));
    QApplication::processEvents();
    EXPECT_EQ(c->leMass->text(), QStringLiteral("68"));
}

TEST_F(PowerCalcWindowTest, SettingsAreReadWhenItOpensAndWrittenWhenItGoes) {
    w = Start({});
    TfrmPowerCalc* c = Open();
    ASSERT_NE(c, nullptr);
    // Nothing loaded: no rider weight to take over.
    EXPECT_EQ(c->leMass->text(), QStringLiteral("83"));
    EXPECT_EQ(c->lePSum->text(), QStringLiteral("212.3"));
    c->leMass->setText(QStringLiteral("77"));
    c->leHeight1->setText(QStringLiteral("1200"));
    c->leHeight2->setText(QStringLiteral("1260"));
    c->leSpeed->setText(QStringLiteral("12,5"));
    c->leTimeDiff->setText(QStringLiteral("00:03:00"));
    c->close();
    QApplication::processEvents();
    ASSERT_EQ(Calc(), nullptr);
    {
        const TIniFile ini(IniPath());
        const QString s = QStringLiteral("CALC_CFG");
        EXPECT_EQ(ini.ReadString(s, QStringLiteral("MASS"), {}), QStringLiteral("77"));
        EXPECT_EQ(ini.ReadString(s, QStringLiteral("HEIGHT1"), {}), QStringLiteral("1200"));
        EXPECT_EQ(ini.ReadString(s, QStringLiteral("HEIGHT2"), {}), QStringLiteral("1260"));
        EXPECT_EQ(ini.ReadString(s, QStringLiteral("SPEED"), {}), QStringLiteral("12,5")) << "as the field holds it";
        EXPECT_EQ(ini.ReadString(s, QStringLiteral("TIMEDIFF"), {}), QStringLiteral("00:03:00"));
        EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("SPEEDUNIT"), -1), 0);
    }

    // Opened again: what it wrote. 60 * 9.81 * 77 / 180 = 251.79 W.
    c = Open();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->leMass->text(), QStringLiteral("77"));
    EXPECT_EQ(c->leSpeed->text(), QStringLiteral("12,5"));
    EXPECT_TRUE(Yellow(c->leSpeed));
    EXPECT_EQ(c->lePSteig->text(), QStringLiteral("251.8"));
    EXPECT_EQ(c->StatusText(0), kStepFailed);

    // Still open when the main window goes: written all the same.
    c->leMass->setText(QStringLiteral("66"));
    w.reset();
    EXPECT_EQ(TIniFile(IniPath()).ReadString(QStringLiteral("CALC_CFG"), QStringLiteral("MASS"), {}),
              QStringLiteral("66"));
}

TEST_F(PowerCalcWindowTest, SettingsThatCannotBeUsed) {
    // A unit the list does not have: a warning, then the fallback values,
    // among them a time field of "40".
    WriteIni("[CALC_CFG]\r\nMASS=90\r\nSPEEDUNIT=7\r\n");
    w = Start({});
    TfrmPowerCalc* c = Open();
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(Boxes.Texts.isEmpty());
    EXPECT_EQ(Boxes.Texts.last(), QStringLiteral("Ini-File wurde nicht korrekt ausgelesen!\n\rVerwende default-Werte..."));
    EXPECT_EQ(c->leMass->text(), QStringLiteral("83"));
    EXPECT_EQ(c->leTimeDiff->text(), QStringLiteral("40"));
    EXPECT_TRUE(Yellow(c->leTimeDiff));
    EXPECT_EQ(c->lePSteig->text(), QStringLiteral("0.0"));
    EXPECT_EQ(c->StatusText(0), kStepFailed);
    c->close();
    QApplication::processEvents();

    // A stored mass that is no whole number: the error box of errors no
    // handler caught; the window stays open and computes once corrected.
    WriteIni("[CALC_CFG]\r\nMASS=abc\r\n");
    auto* app = static_cast<shell::TRovantaApplication*>(qApp);
    QStringList errors;
    app->OnUnhandledError = [&errors](const QObject*, const std::exception& e) { errors << e.what(); };
    c = Open();
    app->OnUnhandledError = nullptr;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(errors, QStringList{QStringLiteral("'abc' is not a valid integer value")});
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->leMass->text(), QStringLiteral("abc"));
    EXPECT_TRUE(c->lePSum->text().isEmpty());
    // The altitudes were not read: no difference, no climbing power
    // (81.71932 + 28.83731 = 110.55663).
    c->leMass->setText(QStringLiteral("83"));
    EXPECT_EQ(c->lbPSteigDiff->text(), QStringLiteral("---"));
    EXPECT_EQ(Results(c), (std::vector<QString>{"0.0", "81.7", "28.8", "110.6"}));
    // Touching an altitude reads both.
    c->leHeight2->setText(QStringLiteral("506"));
    EXPECT_EQ(c->lbPSteigDiff->text(), QStringLiteral("6"));
    // 6 * 9.81 * 83 / 40 = 122.1345; sum 232.69114
    EXPECT_EQ(Results(c), (std::vector<QString>{"122.1", "81.7", "28.8", "232.7"}));
}
