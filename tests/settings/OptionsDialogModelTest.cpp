// The options dialog without its widgets: every validation rule with the
// edits it marks, the validity that enables "OK" and "Übernehmen", the
// riders that count by LoadState, birth dates, the modified flag, filling,
// resetting and reading back.
#include <gtest/gtest.h>

#include <set>

#include "app/settings/OptionsDialogModel.h"
#include "data/DateTimeUtils.h"

using namespace optdlg;

namespace {

// The optional result is dereferenced unchecked, so the arguments must form a real calendar date.
TDateTime Date(int y, int m, int d) { return *TryEncodeDate(y, m, d); }
// 15 June 2024, 14:00.
const TDateTime kNow = Date(2024, 6, 15) + 14.0 / 24.0;

// The firmware is the same for each rider made here, so the firmware text cannot tell which rider
// it was taken from; the weights and names can.
TBikerInfo Biker(const std::string& last, const std::string& first, uint8_t weight, uint8_t material) {
    TBikerInfo b;
    b.LastName = last;
    b.FirstName = first;
    b.BikerWeight = weight;
    b.MaterialWeight = material;
    b.Firmware = "3.1.1";
    return b;
}

// The index is the rider number used by the model: 0 belongs to the reference tour, 1 and 2 to the
// comparison tours. The weights differ so that a mixed-up index shows in the texts.
const std::array<TBikerInfo, 3> kBikers = {Biker("Muster", "Max", 75, 10), Biker("Berg", "Anna", 58, 8),
                                           Biker("Tal", "Otto", 90, 12)};

// The defaults with birth dates the age check accepts.
TOptions Defaults() {
    TOptions o;
    for (int r = 0; r < 3; ++r) {
        o.Riders[static_cast<size_t>(r)].BirthDate = Date(1978, 7, 25);
        // Last name before first name; the captions are expected in this order, for example "Berg
        // Anna".
        o.Riders[static_cast<size_t>(r)].DisplayName = kBikers[static_cast<size_t>(r)].LastName + " " +
                                                        kBikers[static_cast<size_t>(r)].FirstName;
    }
    return o;
}

// Fills a new model at the fixed time kNow, so age checks do not depend on the day the tests run.
// LoadState 0 means no tour, and 10, 20 and 30 mean one, two and three loaded riders.
TOptionsDialogModel Filled(int LoadState, const TOptions& Options = Defaults()) {
    TOptionsDialogModel m;
    m.Fill(LoadState, Options, kBikers, kNow);
    return m;
}

// Collects the marks of the whole dialog, so that comparing the set also catches an edit marked by
// mistake. The loop needs the TEdit values to run without gaps from 0 to kEditCount - 1.
std::set<TEdit> Marked(const TOptionsDialogModel& m) {
    std::set<TEdit> out;
    for (int i = 0; i < kEditCount; ++i)
        if (m.Invalid(static_cast<TEdit>(i))) out.insert(static_cast<TEdit>(i));
    return out;
}

struct TRule {
    // Becomes part of the gtest test name, so it has to be unique and made of letters and digits.
    const char* Name;
    TEdit Edit;
    QString Text;
    bool Accepted;
    QString Reason;                 // of a rejection
    // A broken relation or pulse limit marks both edits of a pair, but text that is no number
    // marks only the edit it was typed in: "5,5" in RestPulse1 leaves MaxPulse1 unmarked.
    std::set<TEdit> Marked;         // yellow afterwards
    bool SelectText;                // a rejected single edit selects its text
};

// Partners hold their defaults: filter 70..200, pulses 50..200, HR axis
// 80..200, power 0..400, effectiveness 10..50, slope -25..25.
const TRule kRules[] = {
    {"WKgTwo", TEdit::WKgMax, "2", true, {}, {}, false},
    {"WKgNine", TEdit::WKgMax, "9", true, {}, {}, false},
    {"WKgOne", TEdit::WKgMax, "1", false, reason::WKgRange, {TEdit::WKgMax}, true},
    {"WKgTen", TEdit::WKgMax, "10", false, reason::WKgRange, {TEdit::WKgMax}, true},
    {"PauseOne", TEdit::MinPauseTimeDiff, "1", true, {}, {}, false},
    {"PauseLong", TEdit::MinPauseTimeDiff, "86400", true, {}, {}, false},
    {"PauseZero", TEdit::MinPauseTimeDiff, "0", false, reason::PauseRange, {TEdit::MinPauseTimeDiff}, true},
    {"LowerOne", TEdit::LowerFilterLimit, "1", true, {}, {}, false},
    {"LowerAboveUpper", TEdit::LowerFilterLimit, "250", false, reason::LowerNotBelowUpper,
     {TEdit::LowerFilterLimit, TEdit::UpperFilterLimit}, false},
    {"LowerEqualUpper", TEdit::LowerFilterLimit, "200", false, reason::LowerNotBelowUpper,
     {TEdit::LowerFilterLimit, TEdit::UpperFilterLimit}, false},
    {"LowerZero", TEdit::LowerFilterLimit, "0", false, reason::InvalidPulse,
     {TEdit::LowerFilterLimit, TEdit::UpperFilterLimit}, false},
    {"UpperAtLower", TEdit::UpperFilterLimit, "70", false, reason::LowerNotBelowUpper,
     {TEdit::LowerFilterLimit, TEdit::UpperFilterLimit}, false},
    {"UpperByteEnd", TEdit::UpperFilterLimit, "255", true, {}, {}, false},
    {"UpperBeyondByte", TEdit::UpperFilterLimit, "256", false, reason::InvalidPulse,
     {TEdit::LowerFilterLimit, TEdit::UpperFilterLimit}, false},
    {"BeforeCountEnd", TEdit::HideGoDownPulseCount, "255", true, {}, {}, false},
    {"BeforeCountZero", TEdit::HideGoDownPulseCount, "0", true, {}, {}, false},
    {"BeforeCountBeyond", TEdit::HideGoDownPulseCount, "256", false, reason::CountRange,
     {TEdit::HideGoDownPulseCount}, true},
    {"AfterCountNegative", TEdit::HideGoUpPulseCount, "-1", false, reason::CountRange, {TEdit::HideGoUpPulseCount},
     true},
    {"JumpZero", TEdit::ImpossibleHRDelta, "0", true, {}, {}, false},
    {"JumpEnd", TEdit::ImpossibleHRDelta, "200", true, {}, {}, false},
    {"JumpBeyond", TEdit::ImpossibleHRDelta, "201", false, reason::DeltaRange, {TEdit::ImpossibleHRDelta}, true},
    {"RestAtMax", TEdit::RestPulse0, "200", false, reason::RestNotBelowMax, {TEdit::RestPulse0, TEdit::MaxPulse0},
     false},
    {"RestZero", TEdit::RestPulse0, "0", false, reason::InvalidPulse, {TEdit::RestPulse0, TEdit::MaxPulse0}, false},
    {"MaxAtRest", TEdit::MaxPulse2, "50", false, reason::RestNotBelowMax, {TEdit::RestPulse2, TEdit::MaxPulse2},
     false},
    {"MaxAboveRest", TEdit::MaxPulse1, "51", true, {}, {}, false},
    {"SlopeMinNegative", TEdit::MinSlope, "-24", true, {}, {}, false},
    {"SlopeMinAtMax", TEdit::MinSlope, "25", false, reason::MinAboveMax, {TEdit::MinSlope, TEdit::MaxSlope}, false},
    {"HRMaxAtMin", TEdit::MaxHR, "80", false, reason::MinAboveMax, {TEdit::MaxHR, TEdit::MinHR}, false},
    {"PowerMinNegative", TEdit::MinPower, "-99", true, {}, {}, false},
    {"FitnessMinAboveMax", TEdit::MinFitness, "51", false, reason::MinAboveMax,
     {TEdit::MinFitness, TEdit::MaxFitness}, false},
    {"NotANumber", TEdit::MaxPower, "abc", false, QStringLiteral("'abc' is not a valid integer value"),
     {TEdit::MaxPower}, true},
    {"Empty", TEdit::ImpossibleHRDelta, "", false, QStringLiteral("'' is not a valid integer value"),
     {TEdit::ImpossibleHRDelta}, true},
    {"Decimal", TEdit::RestPulse1, "5,5", false, QStringLiteral("'5,5' is not a valid integer value"),
     {TEdit::RestPulse1}, true},
};

class ValidationRule : public ::testing::TestWithParam<TRule> {};

}  // namespace

// Changes one edit of a freshly filled dialog and compares the verdict, the marks and the button
// states. For UpperAtLower, 70 is typed as the upper limit while the lower one is 70 too: the
// lower is not below the upper, so both are marked, the focus goes to the upper edit and its text
// is not selected.
TEST_P(ValidationRule, AcceptsOrMarksAsTheRuleSays) {
    const TRule& rule = GetParam();
    // All three riders must be loaded, because the table also has rules for rider 2; at a lower
    // LoadState his rejected pulse would leave CanConfirm true.
    TOptionsDialogModel m = Filled(30);
    // The dialog has to start clean and unmodified, otherwise the marks and flags below could stem
    // from filling and not from the one change.
    ASSERT_TRUE(Marked(m).empty());
    ASSERT_FALSE(m.Modified());

    const TVerdict v = m.SetText(rule.Edit, rule.Text);
    EXPECT_EQ(v.Accepted, rule.Accepted);
    EXPECT_EQ(v.Reason, rule.Reason);
    EXPECT_EQ(Marked(m), rule.Marked);
    EXPECT_EQ(m.CanConfirm(), rule.Accepted);
    EXPECT_EQ(m.CanApply(), rule.Accepted) << "a valid change enables Übernehmen";
    EXPECT_EQ(m.Modified(), rule.Accepted) << "only a valid change counts as modified";
    if (!rule.Accepted) {
        // Fatal, because the next line dereferences the optional focus.
        ASSERT_TRUE(v.Focus.has_value());
        EXPECT_EQ(*v.Focus, rule.Edit) << "the changed edit takes the focus";
        EXPECT_EQ(v.SelectText, rule.SelectText);
    }
}

// Turns each table row into a test of its own, named after the row, so a failure points at the
// rule.
INSTANTIATE_TEST_SUITE_P(OptionsDialog, ValidationRule, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.Name); });

// Typing "250" as the lower limit marks both limits; correcting either one
// clears both.
TEST(OptionsDialogModel, APairIsClearedByCorrectingEitherEdit) {
    // With 250 as the lower limit the upper one is still 200. Correcting the lower to 60 gives 60
    // < 200, correcting the upper to 251 gives 250 < 251. Both ways have to clear the mark on the
    // edit that was not touched as well.
    for (const TEdit corrected : {TEdit::LowerFilterLimit, TEdit::UpperFilterLimit}) {
        TOptionsDialogModel m = Filled(10);
        m.SetText(TEdit::LowerFilterLimit, QStringLiteral("250"));
        ASSERT_FALSE(m.CanConfirm());
        const TVerdict v = m.SetText(corrected, corrected == TEdit::LowerFilterLimit ? QStringLiteral("60")
                                                                                     : QStringLiteral("251"));
        EXPECT_TRUE(v.Accepted);
        EXPECT_TRUE(Marked(m).empty());
        EXPECT_TRUE(m.CanConfirm());
        EXPECT_TRUE(m.CanApply());
    }
}

// A partner that is no number keeps the pair rejected.
TEST(OptionsDialogModel, APartnerThatIsNoNumberKeepsThePairRejected) {
    TOptionsDialogModel m = Filled(10);
    m.SetText(TEdit::MinSlope, QStringLiteral("x"));
    // The value 20 is fine by itself, but there is no minimum to compare it with. Accepting it
    // would enable "OK" while the other edit still holds "x".
    const TVerdict v = m.SetText(TEdit::MaxSlope, QStringLiteral("20"));
    EXPECT_FALSE(v.Accepted);
    EXPECT_EQ(Marked(m), (std::set<TEdit>{TEdit::MinSlope, TEdit::MaxSlope}));
    EXPECT_FALSE(m.CanConfirm());
}

// The controls of a rider count only while his tour is loaded; the others
// always.
TEST(OptionsDialogModel, RidersCountByLoadState) {
    struct TCase {
        int LoadState;
        int Rider;
        bool Counts;
    };
    // The cases sit on both sides of each step: rider 0 starts to count between 0 and 10, rider 1
    // between 10 and 20, rider 2 between 20 and 30.
    for (const TCase c : {TCase{0, 0, false}, TCase{10, 0, true}, TCase{10, 1, false}, TCase{20, 1, true},
                          TCase{20, 2, false}, TCase{30, 2, true}}) {
        TOptionsDialogModel m = Filled(c.LoadState);
        // A resting pulse of 0 breaks the rule in any LoadState; only its effect on CanConfirm
        // depends on the loaded tours.
        m.SetText(RestPulseEdit(c.Rider), QStringLiteral("0"));
        EXPECT_TRUE(m.Invalid(RestPulseEdit(c.Rider))) << "marked all the same";
        EXPECT_EQ(m.CanConfirm(), !c.Counts) << "LoadState " << c.LoadState << " rider " << c.Rider;
        EXPECT_EQ(m.RiderShown(c.Rider), c.Counts);
    }
    // Another page's edit counts without any tour.
    TOptionsDialogModel none = Filled(0);
    // The pause belongs to no rider, so a value of 0 blocks confirming even at LoadState 0.
    none.SetText(TEdit::MinPauseTimeDiff, QStringLiteral("0"));
    EXPECT_FALSE(none.CanConfirm());
}

// A list or radio group without item 0 or 1 selected makes the dialog invalid
// (a stored sex of 256 reads as 0, one of 5 stays 5).
TEST(OptionsDialogModel, ListsAndRadioGroupsNeedItemZeroOrOne) {
    TOptions o = Defaults();
    // Neither item 0 nor item 1 matches 5, so nothing is selected for this rider. That blocks
    // confirming at LoadState 20, where he counts, but not at 10.
    o.Riders[1].Sex = 5;
    EXPECT_TRUE(Filled(10, o).CanConfirm()) << "comparison rider 1 not loaded";
    EXPECT_FALSE(Filled(20, o).CanConfirm());
    TOptionsDialogModel m = Filled(20, o);
    // Choosing an existing item is enough to make the dialog valid again; no refill is needed.
    m.SetChoice(SexChoice(1), 1);
    EXPECT_TRUE(m.CanConfirm());

    TOptions anim = Defaults();
    // One past the last item. This choice and the one below belong to no rider and therefore count
    // without a tour.
    anim.UsePureRideTime = 2;
    EXPECT_FALSE(Filled(0, anim).CanConfirm());
    TOptions wkg = Defaults();
    wkg.WKgRelatedTo = 3;
    EXPECT_FALSE(Filled(0, wkg).CanConfirm());
}

TEST(OptionsDialogModel, BirthDatesMustGiveAnAgeFromOneTo120Years) {
    struct TCase {
        const char* Name;
        TDateTime Birth;
        // Holds the expected reason, or nothing when the date is accepted.
        std::optional<QString> Rejected;
    };
    // Ages: days since the date / 365.25, truncated; now is 15 June 2024 14:00.
    const TCase cases[] = {
        {"today", Date(2024, 6, 15), reason::UnrealisticAge},       // 0.58 days: 0 years
        {"tomorrow", Date(2024, 6, 16), reason::Future},
        {"a leap year ago", Date(2023, 6, 15), std::nullopt},       // 366.58 days: 1.004 years
        {"365 days ago", Date(2023, 6, 16), std::nullopt},          // 365.58 days: 1.0009 years
        {"364 days ago", Date(2023, 6, 17), reason::UnrealisticAge},  // 364.58 days: 0.998 years
        {"thirty", Date(1994, 3, 1), std::nullopt},
        // 120 * 365 + 30 leap days + 14 days + 0.58 = 43 844.58 days: 120.04 years
        {"120 years", Date(1904, 6, 1), std::nullopt},
        // 121 * 365 + 31 leap days + 0.58 = 44 196.58 days: 121.003 years
        {"121 years", Date(1903, 6, 15), reason::UnrealisticAge},
    };
    // Tests the rule as a free function first; the model's SetBirthDate below has to give the same
    // reasons and also keep the mark and the modified flag.
    for (const TCase& c : cases) EXPECT_EQ(RejectBirthDate(c.Birth, kNow), c.Rejected) << c.Name;

    TOptionsDialogModel m = Filled(10);
    // A rejected date is marked and blocks confirming, but does not count as a modification. The
    // valid date that follows clears the mark and sets the flag.
    EXPECT_EQ(m.SetBirthDate(0, Date(2024, 6, 15), kNow), reason::UnrealisticAge);
    EXPECT_TRUE(m.BirthDateInvalid(0));
    EXPECT_FALSE(m.CanConfirm());
    EXPECT_FALSE(m.Modified());
    EXPECT_EQ(m.SetBirthDate(0, Date(1980, 1, 1), kNow), std::nullopt);
    EXPECT_FALSE(m.BirthDateInvalid(0));
    EXPECT_TRUE(m.CanConfirm());
    EXPECT_TRUE(m.Modified());
    // A comparison rider's date does not count before his tour is loaded.
    m.SetBirthDate(1, Date(2030, 1, 1), kNow);
    // The date in 2030 lies in the future and would be rejected, yet at LoadState 10 only rider 0
    // has a say.
    EXPECT_TRUE(m.CanConfirm());
}

// Stored values that break a rule are marked as soon as the dialog is filled.
TEST(OptionsDialogModel, FillingMarksStoredValuesThatBreakARule) {
    TOptions o = Defaults();
    o.MinSlopeAxisValue = 30;  // above the maximum 25
    // Filling runs the pair rule on the stored texts: 30 is not below 25, so both slope edits are
    // marked although nobody typed anything. Because slopes belong to no rider, this blocks
    // confirming even without a tour.
    const TOptionsDialogModel m = Filled(0, o);
    EXPECT_EQ(Marked(m), (std::set<TEdit>{TEdit::MinSlope, TEdit::MaxSlope}));
    EXPECT_FALSE(m.CanConfirm());
    EXPECT_FALSE(m.Modified()) << "filling is no change";
}

// Follows the modified flag through its life: filling leaves it clear, a switch or a choice sets
// it, Applied clears it, and Reset sets it again.
TEST(OptionsDialogModel, ModifiedBySwitchesChoicesAndResetClearedByFillAndApply) {
    TOptionsDialogModel m = Filled(10);
    EXPECT_FALSE(m.Modified());
    EXPECT_FALSE(m.CanApply());
    m.SetCheck(&TOptions::ShowGridLines, false);
    EXPECT_TRUE(m.Modified());
    EXPECT_TRUE(m.CanApply());
    // Applied clears the flag but keeps the control values; ShowGridLines stays off until the
    // reset.
    m.Applied();
    EXPECT_FALSE(m.Modified());
    m.SetChoice(TChoice::UsePureRideTime, 1);
    EXPECT_TRUE(m.Modified());
    m.Applied();

    // "Zurücksetzen" after several changes: the values of the moment the
    // dialog opened, and "Übernehmen" stays enabled.
    m.SetText(TEdit::MaxHR, QStringLiteral("190"));
    // Marks both filter limits just before the reset, so the check for an empty set shows that
    // resetting also drops old marks.
    m.SetText(TEdit::LowerFilterLimit, QStringLiteral("250"));
    m.SetCheck(&TOptions::AutoZoomWindow, false);
    // Goes back to the values of the last Fill, not to those of the last Applied. ShowGridLines
    // and UsePureRideTime were applied as false and 1 and still return to true and 0.
    m.Reset(kNow);
    EXPECT_EQ(m.Text(TEdit::MaxHR), QStringLiteral("200"));
    EXPECT_EQ(m.Text(TEdit::LowerFilterLimit), QStringLiteral("70"));
    EXPECT_TRUE(m.Check(&TOptions::AutoZoomWindow));
    // The comparison is itself expected to be false, so this holds when the switch is on.
    EXPECT_FALSE(m.Check(&TOptions::ShowGridLines) == false) << "back to the stored true";
    EXPECT_EQ(m.Choice(TChoice::UsePureRideTime), 0);
    EXPECT_TRUE(Marked(m).empty());
    // The controls again show the filled values, but other ones were applied in between. The reset
    // therefore has to count as a change, or "Übernehmen" could not bring the old values back.
    EXPECT_TRUE(m.Modified());
    EXPECT_TRUE(m.CanApply());
}

// Every control goes back into the record; comparison riders only while
// loaded; fields without a control keep their values.
TEST(OptionsDialogModel, ReadBackTakesEveryControl) {
    // LoadState 20 loads riders 0 and 1 and leaves rider 2 out, so one run covers both the copied
    // and the skipped case.
    TOptionsDialogModel m = Filled(20);
    m.SetText(TEdit::RestPulse0, QStringLiteral("45"));
    m.SetText(TEdit::MaxPulse0, QStringLiteral("191"));
    m.SetText(TEdit::RestPulse1, QStringLiteral("48"));
    // A valid value, so it does not disturb CanConfirm, but ReadBack has to leave it out.
    m.SetText(TEdit::RestPulse2, QStringLiteral("49"));  // rider 2 not loaded
    m.SetBirthDate(0, Date(1970, 2, 3), kNow);
    m.SetBirthDate(1, Date(1971, 4, 5), kNow);
    m.SetChoice(SexChoice(1), 1);
    // Each text is checked against the partner's current text. 190 is above the lower limit 70,
    // and 60 is then below 190, so no step of this pair is rejected on the way.
    m.SetText(TEdit::UpperFilterLimit, QStringLiteral("190"));
    m.SetText(TEdit::LowerFilterLimit, QStringLiteral("60"));
    m.SetText(TEdit::HideGoDownPulseCount, QStringLiteral("4"));
    m.SetText(TEdit::HideGoUpPulseCount, QStringLiteral("5"));
    m.SetText(TEdit::ImpossibleHRDelta, QStringLiteral("30"));
    m.SetText(TEdit::MinPauseTimeDiff, QStringLiteral("120"));
    m.SetText(TEdit::MaxHR, QStringLiteral("210"));
    m.SetText(TEdit::MinHR, QStringLiteral("60"));
    m.SetText(TEdit::MaxPower, QStringLiteral("800"));
    m.SetText(TEdit::MinPower, QStringLiteral("-5"));
    m.SetText(TEdit::MaxFitness, QStringLiteral("70"));
    m.SetText(TEdit::MinFitness, QStringLiteral("1"));
    m.SetText(TEdit::MaxSlope, QStringLiteral("30"));
    // Uses the full three characters the slope edits allow.
    m.SetText(TEdit::MinSlope, QStringLiteral("-31"));
    m.SetText(TEdit::WKgMax, QStringLiteral("9"));
    m.SetChoice(TChoice::UsePureRideTime, 1);
    m.SetChoice(TChoice::WKgRelatedTo, 0);
    // The pointers to members select switches from different groups. Their neighbours
    // actDispHeight and ShowMaxPower are left on, so a switch bound to the wrong field shows up
    // below.
    for (bool TOptions::*f : {&TOptions::ShowGridLines, &TOptions::UnzoomAfterLoad, &TOptions::actDispPos,
                              &TOptions::actDispCadence, &TOptions::ShowMaxHR, &TOptions::ShowMinTemp,
                              &TOptions::AutoZoomWindow, &TOptions::SynchronizeDialogs,
                              &TOptions::ShowExtendedHints})
        m.SetCheck(f, false);
    m.SetCheck(&TOptions::HideStartScreen, true);
    // Reading back is meant for a dialog that may be confirmed; a rejected text here would make
    // the values below meaningless.
    ASSERT_TRUE(m.CanConfirm());

    // A new record is used, not the one the model was filled from. What ReadBack does not write
    // therefore keeps the values set here or the defaults.
    TOptions o;
    o.Riders[0].DisplayName = "bleibt";
    o.HRZoneCalcType = 2;
    m.ReadBack(o);
    EXPECT_EQ(o.Riders[0].RestPulse, 45);
    EXPECT_EQ(o.Riders[0].MaxPulse, 191);
    EXPECT_EQ(o.Riders[0].BirthDate, Date(1970, 2, 3));
    EXPECT_EQ(o.Riders[0].Sex, 0);
    // The model was filled with "Muster Max"; the name in the target record wins because it has no
    // control.
    EXPECT_EQ(o.Riders[0].DisplayName, "bleibt");
    EXPECT_EQ(o.Riders[1].RestPulse, 48);
    EXPECT_EQ(o.Riders[1].BirthDate, Date(1971, 4, 5));
    EXPECT_EQ(o.Riders[1].Sex, 1);
    EXPECT_EQ(o.Riders[2].RestPulse, 50) << "rider 2 is not loaded";
    // The default of the new record. The model was filled with a date in 1978, so a 0 shows that
    // nothing was copied for rider 2.
    EXPECT_EQ(o.Riders[2].BirthDate, 0);
    EXPECT_EQ(o.UpperFilterLimit, 190);
    EXPECT_EQ(o.LowerFilterLimit, 60);
    EXPECT_EQ(o.HideGoDownPulseCount, 4);
    EXPECT_EQ(o.HideGoUpPulseCount, 5);
    EXPECT_EQ(o.ImpossibleHRDelta, 30);
    EXPECT_EQ(o.MinPauseTimeDiff, 120);
    EXPECT_EQ(o.MaxHRAxisValue, 210);
    EXPECT_EQ(o.MinHRAxisValue, 60);
    EXPECT_EQ(o.MaxPowerAxisValue, 800);
    EXPECT_EQ(o.MinPowerAxisValue, -5);
    EXPECT_EQ(o.MaxFitnessAxisValue, 70);
    EXPECT_EQ(o.MinFitnessAxisValue, 1);
    EXPECT_EQ(o.MaxSlopeAxisValue, 30);
    EXPECT_EQ(o.MinSlopeAxisValue, -31);
    EXPECT_EQ(o.WKgMaxAxisValue, 9);
    EXPECT_EQ(o.UsePureRideTime, 1);
    EXPECT_EQ(o.WKgRelatedTo, 0);
    EXPECT_FALSE(o.ShowGridLines);
    EXPECT_FALSE(o.UnzoomAfterLoad);
    EXPECT_FALSE(o.actDispPos);
    EXPECT_TRUE(o.actDispHeight);
    EXPECT_FALSE(o.actDispCadence);
    EXPECT_FALSE(o.ShowMaxHR);
    EXPECT_TRUE(o.ShowMaxPower);
    EXPECT_FALSE(o.ShowMinTemp);
    EXPECT_FALSE(o.AutoZoomWindow);
    EXPECT_FALSE(o.SynchronizeDialogs);
    EXPECT_FALSE(o.ShowExtendedHints);
    EXPECT_TRUE(o.HideStartScreen);
    EXPECT_EQ(o.HRZoneCalcType, 2) << "no control";
}

TEST(OptionsDialogModel, TextsBesideTheFields) {
    // Built without Fill, so the placeholders have to work before there are any riders.
    const TOptionsDialogModel empty;
    EXPECT_EQ(empty.FirmwareText(), QStringLiteral("HAC Firmware: -----"));
    EXPECT_EQ(empty.RiderWeightText(0), QStringLiteral("--- kg"));
    EXPECT_EQ(empty.MaterialWeightText(2), QStringLiteral("--- kg"));
    EXPECT_EQ(empty.WeightRowCaption(1), QStringLiteral("Zusatzfahrer 1:"));

    const TOptionsDialogModel m = Filled(20);
    EXPECT_EQ(m.FirmwareText(), QStringLiteral("HAC Firmware: 3.1.1"));
    // The firmware text and the note about a missing tour take turns: at LoadState 20 the firmware
    // is shown, at 0 the note.
    EXPECT_TRUE(m.FirmwareShown());
    EXPECT_FALSE(m.NoTourNoteShown());
    // The rider caption has a blank on each side, while the caption of the weight row has none.
    EXPECT_EQ(m.RiderCaption(1), QStringLiteral(" Berg Anna "));
    EXPECT_EQ(m.WeightRowCaption(0), QStringLiteral("Muster Max"));
    EXPECT_EQ(m.WeightRowCaption(1), QStringLiteral("Berg Anna"));
    EXPECT_EQ(m.WeightRowCaption(2), QStringLiteral("Zusatzfahrer 2:")) << "not loaded";
    EXPECT_EQ(m.RiderWeightText(1), QStringLiteral("58 kg"));
    EXPECT_EQ(m.MaterialWeightText(1), QStringLiteral("8 kg"));

    const TOptionsDialogModel none = Filled(0);
    EXPECT_TRUE(none.NoTourNoteShown());
    EXPECT_FALSE(none.FirmwareShown());
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(none.RiderShown(r));
}

TEST(OptionsDialogModel, EditLengthsAndTheOpenFailure) {
    EXPECT_EQ(MaxLength(TEdit::MinSlope), 3) << "\"-25\" fits, \"-100\" does not";
    EXPECT_EQ(MaxLength(TEdit::RestPulse2), 3);
    // Two characters still let "10" be typed, which the value rule then rejects; the length alone
    // does not keep the range of 2 to 9.
    EXPECT_EQ(MaxLength(TEdit::WKgMax), 2);
    // Not a length of zero in effect: the rule table accepts the five digits of 86400 for this
    // edit.
    EXPECT_EQ(MaxLength(TEdit::MinPauseTimeDiff), 0);
    // The first argument goes before ".actOptionsExecute()" and the second after the cause line.
    // Lines are separated by CR and LF.
    EXPECT_EQ(OpenFailureText(QStringLiteral("TfrmMain"), QStringLiteral("Fehler bei Bereichsprüfung")),
              QStringLiteral("Fenster konnte nicht aufgebaut werden!\r\nFunktion: \r\nTfrmMain.actOptionsExecute()"
                             "\r\nUrsache:\r\nFehler bei Bereichsprüfung"));
}
