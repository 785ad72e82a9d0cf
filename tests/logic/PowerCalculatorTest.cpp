// The power calculator without its window: the three powers and their sum
// for the stored defaults and for every input that cannot be read, the
// labels of the formulas, the mass handed over by the main window, the
// start values from the configuration file and where the window opens.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/common/ScreenPlacement.h"
#include "app/settings/IniFile.h"
#include "app/slots/PowerCalculator.h"
#include "data/RovantaError.h"

namespace {

// The calculator after showing with Start, counting the status texts.
struct TShownCalculator {
    TPowerCalculator Calc;
    QStringList Status;
    explicit TShownCalculator(const TPowerCalcSettings& Start = {}) {
        Calc.ShowStatus = [this](const QString& s) { Status << s; };
        Calc.Show(Start);
    }
    std::vector<std::string> Results() const {
        return {Calc.PSteig.toStdString(), Calc.PLuft.toStdString(), Calc.PRoll.toStdString(),
                Calc.PSum.toStdString()};
    }
    std::vector<std::string> Labels() const {
        return {Calc.SteigDiff.toStdString(), Calc.SteigMass.toStdString(), Calc.SteigTime.toStdString(),
                Calc.LuftSpeed.toStdString(), Calc.RollSpeed.toStdString(), Calc.RollMass.toStdString()};
    }
};

using TStrings = std::vector<std::string>;
const QString kFailed = QStringLiteral("Punkt als Trennzeichen verwendet?");

}  // namespace

// 83 kg, 500 m to 505 m in 40 s at 25 km/h (6.9444 m/s):
//   climbing 5 * 9.81 * 83 / 40            = 101.77875 W
//   air      6.9444^3 * 0.2440125          =  81.7193 W
//   rolling  6.9444 * 83 * 0.0051 * 9.81   =  28.8373 W
//   sum                                    = 212.3354 W
TEST(PowerCalculator, TheStoredDefaults) {
    TShownCalculator c;
    EXPECT_EQ(c.Results(), (TStrings{"101.8", "81.7", "28.8", "212.3"}));
    EXPECT_EQ(c.Labels(), (TStrings{"5", "83", "40 sec", "25.0 km/h", "25.0 km/h", "83"}));
    EXPECT_TRUE(c.Status.isEmpty());
    EXPECT_FALSE(c.Calc.TimeInvalid);
    EXPECT_FALSE(c.Calc.SpeedInvalid);
    EXPECT_FALSE(c.Calc.Initializing);
    EXPECT_EQ(c.Calc.Mass, 83);
    EXPECT_EQ(c.Calc.Height1, 500);
    EXPECT_EQ(c.Calc.Height2, 505);
}

TEST(PowerCalculator, EachInputThatCannotBeReadZeroesItsTerms) {
    const struct {
        const char* what;
        TPowerCalcSettings start;
        TStrings results;
        int failedSteps;
        bool timeYellow, speedYellow;
    } cases[] = {
        // 0 s: no climbing power; the sum holds air and rolling (110.5566).
        {"no time", {"83", "500", "505", "25.0", "00:00:00", 0}, {"0.0", "81.7", "28.8", "110.6"}, 1, false, false},
        // "40" is no time: yellow and 0 s.
        {"time 40", {"83", "500", "505", "25.0", "40", 0}, {"0.0", "81.7", "28.8", "110.6"}, 1, true, false},
        // A decimal comma: air and rolling fail, the sum is the climbing.
        {"comma", {"83", "500", "505", "25,0", "00:00:40", 0}, {"101.8", "0.0", "0.0", "101.8"}, 2, false, true},
        // Downhill: -101.77875 + 81.7193 + 28.8373 = 8.7779.
        {"downhill", {"83", "505", "500", "25.0", "00:00:40", 0}, {"-101.8", "81.7", "28.8", "8.8"}, 0, false,
         false},
        // 2147483647 - (-2147483648) does not fit: no difference.
        {"overflow", {"83", "-2147483648", "2147483647", "25.0", "00:00:40", 0}, {"0.0", "81.7", "28.8", "110.6"},
         1, false, false},
        // 1 h 2 min 3 s: 5 * 9.81 * 83 / 3723 = 1.0935 W; sum 111.6501.
        {"long time", {"83", "500", "505", "25.0", " 01 : 02 : 03 ", 0}, {"1.1", "81.7", "28.8", "111.7"}, 0, false,
         false},
    };
    for (const auto& k : cases) {
        TShownCalculator c(k.start);
        EXPECT_EQ(c.Results(), k.results) << k.what;
        EXPECT_EQ(c.Status.size(), k.failedSteps) << k.what;
        for (const QString& s : c.Status) EXPECT_EQ(s, kFailed) << k.what;
        EXPECT_EQ(c.Calc.TimeInvalid, k.timeYellow) << k.what;
        EXPECT_EQ(c.Calc.SpeedInvalid, k.speedYellow) << k.what;
    }

    // A mass beyond 65535 typed after showing: climbing and rolling fail.
    TShownCalculator c;
    c.Calc.Fields.Mass = QStringLiteral("70000");
    c.Calc.MassChanged();
    EXPECT_EQ(c.Results(), (TStrings{"0.0", "81.7", "0.0", "81.7"}));
    EXPECT_EQ(c.Status.size(), 2);
    EXPECT_EQ(c.Calc.SteigMass.toStdString(), "70000");
    EXPECT_EQ(c.Calc.SteigDiff.toStdString(), "5");
}

TEST(PowerCalculator, LabelsOfUnreadableAltitudesAndOfTheTime) {
    TShownCalculator c({"83", "abc", "x1", "25.0", "40", 1});
    // Both altitudes fall back to 500 (not 505) and their fields say so.
    EXPECT_EQ(c.Calc.Fields.Height1.toStdString(), "500");
    EXPECT_EQ(c.Calc.Fields.Height2.toStdString(), "500");
    EXPECT_EQ(c.Labels(), (TStrings{"0", "83", "0 sec", "25.0 m/s", "25.0 m/s", "83"}));
    // The unit changes the labels only: the speed is km/h.
    EXPECT_EQ(c.Calc.PLuft.toStdString(), "81.7");

    c.Calc.Fields.Height1 = QStringLiteral("-2147483648");
    c.Calc.Fields.Height2 = QStringLiteral("2147483647");
    c.Calc.HeightsChanged();
    EXPECT_EQ(c.Calc.SteigDiff.toStdString(), "---");
    c.Calc.Fields.TimeDiff = QStringLiteral("00:01:00");
    c.Calc.TimeChanged();
    EXPECT_EQ(c.Calc.SteigTime.toStdString(), "60 sec");
    EXPECT_FALSE(c.Calc.TimeInvalid);
}

TEST(PowerCalculator, WhileInitializingChangesFillTheLabelsOnly) {
    TShownCalculator c;
    c.Calc.Initializing = true;
    c.Calc.Fields.Speed = QStringLiteral("30.0");
    c.Calc.SpeedChanged();
    EXPECT_EQ(c.Calc.LuftSpeed.toStdString(), "30.0 km/h");
    EXPECT_EQ(c.Calc.PLuft.toStdString(), "81.7") << "not computed again";
    c.Calc.Initializing = false;
    c.Calc.SpeedChanged();
    // (30 / 3.6)^3 * 0.2440125 = 141.2109
    EXPECT_EQ(c.Calc.PLuft.toStdString(), "141.2");
}

TEST(PowerCalculator, AFailureIsToldEachTimeASuccessTakesNothingBack) {
    TShownCalculator c;
    c.Calc.Fields.TimeDiff = QStringLiteral("00:00:00");
    c.Calc.TimeChanged();
    EXPECT_EQ(c.Status.size(), 1);
    c.Calc.Fields.TimeDiff = QStringLiteral("00:00:40");
    c.Calc.TimeChanged();
    EXPECT_EQ(c.Status.size(), 1) << "a good run says nothing";
    EXPECT_EQ(c.Calc.PSteig.toStdString(), "101.8");
}

TEST(PowerCalculator, AStoredMassThatIsNoWholeNumberStopsTheShow) {
    for (const char* mass : {"abc", "70000", "-1"}) {
        TPowerCalculator calc;
        TPowerCalcSettings start;
        start.Mass = QString::fromLatin1(mass);
        try {
            calc.Show(start);
            ADD_FAILURE() << mass << " was taken";
        } catch (const ERovanta& e) {
            const std::string expected =
                std::string(mass) == "abc" ? "'abc' is not a valid integer value" : "Range check error";
            EXPECT_EQ(std::string(e.what()), expected);
        }
        EXPECT_TRUE(calc.PSum.isEmpty()) << "nothing computed";
        EXPECT_FALSE(calc.Initializing) << "a corrected mass is computed at once";
        calc.Fields.Mass = QStringLiteral("83");
        calc.MassChanged();
        EXPECT_EQ(calc.PSteig.toStdString(), "0.0") << "the altitudes were not read yet";
    }
}

TEST(PowerCalculator, TheRiderWeightIsTakenOverOnceAndNeverZero) {
    TShownCalculator c;
    EXPECT_FALSE(c.Calc.SetMass(0));
    EXPECT_FALSE(c.Calc.SetMass(83)) << "the mass of the stored field";
    EXPECT_EQ(c.Calc.PSteig.toStdString(), "101.8");
    // 90 kg: climbing 5 * 9.81 * 90 / 40 = 110.3625, rolling 6.9444 * 90 *
    // 0.050031 = 31.2694, sum 110.3625 + 81.7193 + 31.2694 = 223.3512.
    EXPECT_TRUE(c.Calc.SetMass(90));
    EXPECT_EQ(c.Calc.Fields.Mass.toStdString(), "90");
    EXPECT_EQ(c.Results(), (TStrings{"110.4", "81.7", "31.3", "223.4"}));
    EXPECT_EQ(c.Labels()[1], "90");
    // The user types another mass; the same rider weight again changes
    // nothing, another one does.
    c.Calc.Fields.Mass = QStringLiteral("70");
    c.Calc.MassChanged();
    EXPECT_FALSE(c.Calc.SetMass(90));
    EXPECT_EQ(c.Calc.Fields.Mass.toStdString(), "70");
    EXPECT_TRUE(c.Calc.SetMass(95));
    EXPECT_EQ(c.Calc.Fields.Mass.toStdString(), "95");
}

TEST(PowerCalculator, ResultTexts) {
    const struct {
        double watts;
        const char* text;
    } cases[] = {
        {101.77875, "101.8"}, {0, "0.0"},         {-0.04, "0.0"},          {-101.77875, "-101.8"},
        {12345.67, "12345.7"}, {123456.74, "123457.0"}, {999999.4, "999999.0"}, {1234567.0, "1.23457E+06"},
    };
    for (const auto& c : cases) EXPECT_EQ(PowerResultText(c.watts).toStdString(), c.text) << c.watts;
}

TEST(PowerCalculator, ReadingTimesAndNumbers) {
    const struct {
        const char* text;
        std::optional<int> seconds;
    } times[] = {{"00:00:40", 40}, {"0:1", 60},       {" 01 : 02 : 03 ", 3723}, {"23:59:59", 86399},
                 {"40", {}},       {"24:00:00", {}}, {"00:60:00", {}},        {"", {}},
                 {"00:00:4O", {}}, {"00:00:40x", {}}};
    for (const auto& t : times) {
        const auto v = ReadTimeDiff(QString::fromLatin1(t.text));
        ASSERT_EQ(v.has_value(), t.seconds.has_value()) << t.text;
        if (v) {
            EXPECT_NEAR(*v * 86400, *t.seconds, 1e-6) << t.text;
        }
    }
    const struct {
        const char* text;
        std::optional<double> value;
    } numbers[] = {{"25.0", 25}, {"25", 25}, {" 7.5 ", 7.5}, {"-3", -3}, {".5", 0.5}, {"1e3", 1000},
                   {"25,0", {}}, {"", {}},   {".", {}},      {"abc", {}}, {"2 5", {}}};
    for (const auto& n : numbers) EXPECT_EQ(ReadPointNumber(QString::fromLatin1(n.text)), n.value) << n.text;
}

TEST(PowerCalculator, StartFieldsFromTheConfigurationFile) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("rovanta.ini"));
    // No file: the defaults of "CALC_CFG".
    TPowerCalcStart start = PowerCalcStartFields(ini);
    EXPECT_FALSE(start.ReadFailed);
    EXPECT_EQ(start.Fields, TPowerCalcSettings{});

    const TPowerCalcSettings stored{"90", "100", "400", "18.5", "00:10:00", 1};
    WritePowerCalcSettings(ini, stored);
    start = PowerCalcStartFields(ini);
    EXPECT_FALSE(start.ReadFailed);
    EXPECT_EQ(start.Fields, stored);

    // A unit the list does not have: the fallback values, "40" for the time.
    TIniFile file(ini);
    file.WriteInteger(QStringLiteral("CALC_CFG"), QStringLiteral("SPEEDUNIT"), 2);
    file.UpdateFile();
    start = PowerCalcStartFields(ini);
    EXPECT_TRUE(start.ReadFailed);
    EXPECT_EQ(start.Fields, (TPowerCalcSettings{"83", "500", "505", "25.0", "40", 0}));

    // A file that cannot be read.
    const QString folder = dir.filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_TRUE(PowerCalcStartFields(folder).ReadFailed);
}

TEST(PowerCalculator, WhereTheWindowOpens) {
    const QRect screen(0, 0, 1920, 1080);
    // Right edge 10 px inside the main window's: 100 + 800 - 10.
    EXPECT_EQ(PowerCalcAnchor(QRect(100, 50, 800, 600), screen), QPoint(890, 20));
    // A main window reaching beyond the screen: 10 px inside the screen.
    EXPECT_EQ(PowerCalcAnchor(QRect(1500, 0, 800, 600), screen), QPoint(1910, 20));
    // A second screen right of the first.
    EXPECT_EQ(PowerCalcAnchor(QRect(2000, 100, 800, 600), QRect(1920, 0, 1280, 1024)), QPoint(2790, 20));
}

TEST(KeepOnScreen, EveryEdge) {
    const QRect screen(0, 0, 1024, 768);
    const struct {
        QRect window;
        QPoint topLeft;
    } cases[] = {
        {{100, 100, 358, 280}, {100, 100}},   // on the screen
        {{-30, -10, 358, 280}, {0, 0}},       // above and left
        {{900, 600, 358, 280}, {661, 483}},   // 1024 - 358 - 5, 768 - 280 - 5
        {{666, 488, 358, 280}, {666, 488}},   // just fits
        {{667, 489, 358, 280}, {661, 483}},   // one pixel beyond
    };
    for (const auto& c : cases) EXPECT_EQ(KeepOnScreen(c.window, screen), c.topLeft) << c.window.x();
}
