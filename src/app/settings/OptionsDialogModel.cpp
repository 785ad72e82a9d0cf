/*
 * Keeps the state of the options dialog without its widgets: edit texts, switches, choices, birth
 * dates and the marks of what is invalid. Fill loads a TOptions record, the setters change single
 * fields, Valid judges the fields that count, and ReadBack writes into a record. A new text runs
 * through SetText, Validate and Mark; Validate asks PartnerOf for the other end of a pair and
 * Reject for the range. The order of TEdit matters: the six pulse edits come first, resting and
 * maximum pulse alternating by rider.
 */
#include "app/settings/OptionsDialogModel.h"

#include <algorithm>
#include <cmath>

#include "data/Numbers.h"
#include "data/RovantaError.h"
#include "data/TextCodec.h"

namespace optdlg {

namespace {

// The switches of the dialog, each a check box.
constexpr bool TOptions::*kSwitches[] = {
    &TOptions::ShowGridLines,  &TOptions::UnzoomAfterLoad, &TOptions::actDispPos,        &TOptions::actDispHeight,
    &TOptions::actDispSpeed,   &TOptions::actDispHRate,    &TOptions::actDispPower,      &TOptions::actDispCadence,
    &TOptions::ShowMaxHR,      &TOptions::ShowMaxSlope,    &TOptions::ShowMaxPower,      &TOptions::ShowMaxHeight,
    &TOptions::ShowMaxSpeed,   &TOptions::ShowMaxCadence,  &TOptions::ShowMaxTemp,       &TOptions::ShowMinTemp,
    &TOptions::HideStartScreen, &TOptions::AutoZoomWindow, &TOptions::SynchronizeDialogs, &TOptions::ShowExtendedHints,
};

constexpr int kDaysPerYear4 = 1461;  // 4 * 365.25

// Counterpart of SetField; a new edit needs its case in both, or Fill would show 0 for it and
// ReadBack would drop it.
int32_t FieldValue(const TOptions& o, TEdit e) {
    switch (e) {
        case TEdit::RestPulse0: return o.Riders[0].RestPulse;
        case TEdit::MaxPulse0: return o.Riders[0].MaxPulse;
        case TEdit::RestPulse1: return o.Riders[1].RestPulse;
        case TEdit::MaxPulse1: return o.Riders[1].MaxPulse;
        case TEdit::RestPulse2: return o.Riders[2].RestPulse;
        case TEdit::MaxPulse2: return o.Riders[2].MaxPulse;
        case TEdit::UpperFilterLimit: return o.UpperFilterLimit;
        case TEdit::LowerFilterLimit: return o.LowerFilterLimit;
        case TEdit::HideGoDownPulseCount: return o.HideGoDownPulseCount;
        case TEdit::HideGoUpPulseCount: return o.HideGoUpPulseCount;
        case TEdit::ImpossibleHRDelta: return o.ImpossibleHRDelta;
        case TEdit::MinPauseTimeDiff: return o.MinPauseTimeDiff;
        case TEdit::MaxHR: return o.MaxHRAxisValue;
        case TEdit::MinHR: return o.MinHRAxisValue;
        case TEdit::MaxPower: return o.MaxPowerAxisValue;
        case TEdit::MinPower: return o.MinPowerAxisValue;
        case TEdit::MaxFitness: return o.MaxFitnessAxisValue;
        case TEdit::MinFitness: return o.MinFitnessAxisValue;
        case TEdit::MaxSlope: return o.MaxSlopeAxisValue;
        case TEdit::MinSlope: return o.MinSlopeAxisValue;
        case TEdit::WKgMax: return o.WKgMaxAxisValue;
        case TEdit::Count: break;
    }
    return 0;
}

// The one-byte fields take only values their validation accepted (0..255).
uint8_t Byte(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// The 32-bit fields take v unchanged; the one-byte fields go through Byte, which turns 300 into
// 255 and -5 into 0 where a bare cast would wrap.
void SetField(TOptions& o, TEdit e, int32_t v) {
    switch (e) {
        case TEdit::RestPulse0: o.Riders[0].RestPulse = v; break;
        case TEdit::MaxPulse0: o.Riders[0].MaxPulse = v; break;
        case TEdit::RestPulse1: o.Riders[1].RestPulse = v; break;
        case TEdit::MaxPulse1: o.Riders[1].MaxPulse = v; break;
        case TEdit::RestPulse2: o.Riders[2].RestPulse = v; break;
        case TEdit::MaxPulse2: o.Riders[2].MaxPulse = v; break;
        case TEdit::UpperFilterLimit: o.UpperFilterLimit = Byte(v); break;
        case TEdit::LowerFilterLimit: o.LowerFilterLimit = Byte(v); break;
        case TEdit::HideGoDownPulseCount: o.HideGoDownPulseCount = Byte(v); break;
        case TEdit::HideGoUpPulseCount: o.HideGoUpPulseCount = Byte(v); break;
        case TEdit::ImpossibleHRDelta: o.ImpossibleHRDelta = Byte(v); break;
        case TEdit::MinPauseTimeDiff: o.MinPauseTimeDiff = v; break;
        case TEdit::MaxHR: o.MaxHRAxisValue = v; break;
        case TEdit::MinHR: o.MinHRAxisValue = v; break;
        case TEdit::MaxPower: o.MaxPowerAxisValue = v; break;
        case TEdit::MinPower: o.MinPowerAxisValue = v; break;
        case TEdit::MaxFitness: o.MaxFitnessAxisValue = v; break;
        case TEdit::MinFitness: o.MinFitnessAxisValue = v; break;
        case TEdit::MaxSlope: o.MaxSlopeAxisValue = v; break;
        case TEdit::MinSlope: o.MinSlopeAxisValue = v; break;
        case TEdit::WKgMax: o.WKgMaxAxisValue = Byte(v); break;
        case TEdit::Count: break;
    }
}

// The rider an edit belongs to, or -1.
int RiderOf(TEdit e) {
    // Indices 0 to 5 are the pulse edits, two per rider: index 3 gives 3 / 2 = 1, the first
    // comparison rider.
    const int i = Index(e);
    return i <= Index(TEdit::MaxPulse2) ? i / 2 : -1;
}

bool IsFilterLimit(TEdit e) { return e == TEdit::UpperFilterLimit || e == TEdit::LowerFilterLimit; }

// Of a pair, the edit whose value must be the smaller one.
bool IsLowerOfPair(TEdit e) {
    if (RiderOf(e) >= 0) return (Index(e) % 2) == 0;  // the resting pulse
    if (e == TEdit::LowerFilterLimit) return true;
    return e == TEdit::MinHR || e == TEdit::MinPower || e == TEdit::MinFitness || e == TEdit::MinSlope;
}

// TryStrToInt yields no reason, so the conversion is repeated with the throwing StrToInt for its
// message. A text that does convert gives an empty string.
QString ConversionFailure(const QString& Text) {
    try {
        StrToInt(Text.toStdString());
    } catch (const ERovanta& e) {
        return QString::fromStdString(e.Message());
    }
    return {};
}

std::optional<int32_t> ToInt(const QString& Text) { return TryStrToInt(Text.toStdString()); }

}  // namespace

// Rider has to be 0..2: a 3 would give index 6, past the pulse edits.
TEdit RestPulseEdit(int Rider) { return static_cast<TEdit>(2 * Rider); }
TEdit MaxPulseEdit(int Rider) { return static_cast<TEdit>(2 * Rider + 1); }
TChoice SexChoice(int Rider) { return static_cast<TChoice>(Rider); }

// Three characters hold 255 and also the default lowest slope of -25. The pause time, for which
// Reject sets no upper end, gets 0.
int MaxLength(TEdit Edit) {
    if (Edit == TEdit::WKgMax) return 2;
    if (Edit == TEdit::MinPauseTimeDiff) return 0;
    return 3;
}

std::optional<TEdit> PartnerOf(TEdit Edit) {
    // Flipping the lowest bit swaps the two pulse edits of a rider, 2 with 3 and 3 with 2, because
    // each pair starts at an even index.
    if (RiderOf(Edit) >= 0) return static_cast<TEdit>(Index(Edit) ^ 1);
    switch (Edit) {
        case TEdit::UpperFilterLimit: return TEdit::LowerFilterLimit;
        case TEdit::LowerFilterLimit: return TEdit::UpperFilterLimit;
        case TEdit::MaxHR: return TEdit::MinHR;
        case TEdit::MinHR: return TEdit::MaxHR;
        case TEdit::MaxPower: return TEdit::MinPower;
        case TEdit::MinPower: return TEdit::MaxPower;
        case TEdit::MaxFitness: return TEdit::MinFitness;
        case TEdit::MinFitness: return TEdit::MaxFitness;
        case TEdit::MaxSlope: return TEdit::MinSlope;
        case TEdit::MinSlope: return TEdit::MaxSlope;
        default: return std::nullopt;
    }
}

// Judges one value alone, nullopt meaning acceptable; the order within a pair is left to Validate.
// For WKgMax 2 and 9 pass, 1 and 10 do not.
std::optional<QString> Reject(TEdit Edit, int32_t Value) {
    if (RiderOf(Edit) >= 0) return Value > 0 ? std::nullopt : std::optional(reason::InvalidPulse);
    switch (Edit) {
        case TEdit::WKgMax:
            return Value >= 2 && Value <= 9 ? std::nullopt : std::optional(reason::WKgRange);
        case TEdit::MinPauseTimeDiff:
            return Value > 0 ? std::nullopt : std::optional(reason::PauseRange);
        // The limits are held in one byte: a value above 255 would come back
        // from the configuration file as a range error.
        case TEdit::UpperFilterLimit:
        case TEdit::LowerFilterLimit:
            return Value > 0 && Value <= 255 ? std::nullopt : std::optional(reason::InvalidPulse);
        case TEdit::HideGoDownPulseCount:
        case TEdit::HideGoUpPulseCount:
            return Value >= 0 && Value <= 255 ? std::nullopt : std::optional(reason::CountRange);
        case TEdit::ImpossibleHRDelta:
            return Value >= 0 && Value <= 200 ? std::nullopt : std::optional(reason::DeltaRange);
        default:
            return std::nullopt;  // axis ends: only their order counts
    }
}

std::optional<QString> RejectBirthDate(TDateTime BirthDate, TDateTime Now) {
    if (BirthDate > Now) return reason::Future;
    // Whole years of 365.25 days between the date and this moment.
    const double years = std::trunc((Now - BirthDate) * 4.0 / kDaysPerYear4);
    // 366 days give 366 * 4 / 1461 = 1.002, cut to 1 and accepted; 365 days give 0.999, cut to 0
    // and refused. An age of 120 years and some months still counts as 120.
    if (years < 1 || years > 120) return reason::UnrealisticAge;
    return std::nullopt;
}

QString OpenFailureText(const QString& MainClassName, const QString& Message) {
    return QStringLiteral("Fenster konnte nicht aufgebaut werden!\r\nFunktion: \r\n") + MainClassName +
           QStringLiteral(".actOptionsExecute()\r\nUrsache:\r\n") + Message;
}

// --- the model -------------------------------------------------------------------

void TOptionsDialogModel::Fill(int LoadState, const TOptions& Options, const std::array<TBikerInfo, 3>& Riders,
                               TDateTime Now, std::vector<TVerdict>* Verdicts) {
    // Set before FillFields, which reads stored_. Reset passes these very members, which the
    // assignments then leave as they are.
    loadState_ = LoadState;
    stored_ = Options;
    riders_ = Riders;
    filled_ = true;
    FillFields(Verdicts);
    // Dates of riders not shown are set as well; a rejection stays in birthInvalid_, which Valid
    // ignores for them.
    for (int r = 0; r < 3; ++r) SetBirthDate(r, stored_.Riders[static_cast<size_t>(r)].BirthDate, Now);
    // Has to follow the setters above, which set modified_ themselves; a freshly filled dialog
    // then counts as unchanged.
    modified_ = false;
    busy_ = false;
}

void TOptionsDialogModel::Reset(TDateTime Now, std::vector<TVerdict>* Verdicts) {
    Fill(loadState_, stored_, riders_, Now, Verdicts);
    // After Fill, which clears the flag: going back to the stored values counts as a change.
    modified_ = true;
}

void TOptionsDialogModel::FillFields(std::vector<TVerdict>* Verdicts) {
    for (int i = 0; i < kEditCount; ++i) {
        const auto e = static_cast<TEdit>(i);
        const QString text = QString::number(FieldValue(stored_, e));
        if (text == Text(e)) continue;
        // Pairs are filled one end at a time, so a rejection can be temporary: with MaxPulse0
        // still empty, RestPulse0 = 50 is rejected; setting MaxPulse0 to 200 then accepts the pair
        // and clears both marks. Verdicts gets both results, unless it is null.
        const TVerdict v = SetText(e, text);
        if (Verdicts) Verdicts->push_back(v);
    }
    // Only the members listed in kSwitches are moved here and in ReadBack, so a new check box
    // needs its entry there.
    for (bool TOptions::*field : kSwitches) values_.*field = stored_.*field;
    for (int r = 0; r < 3; ++r) choices_[static_cast<size_t>(r)] = stored_.Riders[static_cast<size_t>(r)].Sex;
    choices_[static_cast<size_t>(TChoice::UsePureRideTime)] = stored_.UsePureRideTime;
    choices_[static_cast<size_t>(TChoice::WKgRelatedTo)] = stored_.WKgRelatedTo;
}

// Fields the dialog does not edit, such as HRZoneCalcType and the rider names, keep what Options
// holds, and so does a field whose text is no number. The invalid marks are not consulted; Valid
// has to be asked first.
void TOptionsDialogModel::ReadBack(TOptions& Options) const {
    for (int i = 0; i < kEditCount; ++i) {
        const auto e = static_cast<TEdit>(i);
        const int rider = RiderOf(e);
        if (rider > 0 && !RiderShown(rider)) continue;
        if (const auto v = ToInt(Text(e))) SetField(Options, e, *v);
    }
    for (int r = 0; r < 3; ++r) {
        if (r > 0 && !RiderShown(r)) continue;
        TRiderOptions& rider = Options.Riders[static_cast<size_t>(r)];
        rider.BirthDate = birth_[static_cast<size_t>(r)];
        // Relies on an index of 0 or 1, as Valid demands for shown riders; -1 would turn into 255.
        rider.Sex = static_cast<uint8_t>(Choice(SexChoice(r)));
    }
    for (bool TOptions::*field : kSwitches) Options.*field = values_.*field;
    Options.UsePureRideTime = static_cast<uint8_t>(Choice(TChoice::UsePureRideTime));
    Options.WKgRelatedTo = static_cast<uint8_t>(Choice(TChoice::WKgRelatedTo));
}

TVerdict TOptionsDialogModel::SetText(TEdit Edit, const QString& Text) {
    // Stored before the busy_ test, so a nested call still leaves its text behind, though it gets
    // no validation and changes no mark.
    texts_[static_cast<size_t>(Index(Edit))] = Text;
    if (busy_) return {};
    busy_ = true;
    const TVerdict v = Validate(Edit);
    Mark(v);
    if (v.Accepted) modified_ = true;
    busy_ = false;
    return v;
}

// Three steps, each ending the check on failure: Edit must be a number, pass its own range, and
// stand in the right order to its partner. Focus goes to Edit even when the partner's text is the
// cause.
TVerdict TOptionsDialogModel::Validate(TEdit Edit) {
    TVerdict v;
    const auto reject = [&](const QString& Reason) {
        v.Accepted = false;
        v.Reason = Reason;
        v.Focus = Edit;
    };
    const std::optional<int32_t> value = ToInt(Text(Edit));
    if (!value) {
        reject(ConversionFailure(Text(Edit)));
        v.Marked = {Edit};
        v.SelectText = true;
        return v;
    }
    const std::optional<TEdit> partner = PartnerOf(Edit);
    if (!partner) {
        v.Marked = {Edit};
        if (const auto r = Reject(Edit, *value)) {
            reject(*r);
            v.SelectText = true;
        }
        return v;
    }
    // From here the verdict speaks for both ends: acceptance clears both marks, a rejection sets
    // both.
    v.Marked = {Edit, *partner};
    if (const auto r = Reject(Edit, *value)) {
        reject(*r);
        return v;
    }
    const std::optional<int32_t> other = ToInt(Text(*partner));
    if (!other) {
        reject(ConversionFailure(Text(*partner)));
        return v;
    }
    // Sorted by role, so one comparison serves whichever end was edited: MaxPulse0 = 180 against
    // RestPulse0 = 50 gives low 50 and high 180. Equal values are refused too.
    const int32_t low = IsLowerOfPair(Edit) ? *value : *other;
    const int32_t high = IsLowerOfPair(Edit) ? *other : *value;
    if (low >= high) {
        reject(RiderOf(Edit) >= 0   ? reason::RestNotBelowMax
               : IsFilterLimit(Edit) ? reason::LowerNotBelowUpper
                                     : reason::MinAboveMax);
    }
    return v;
}

void TOptionsDialogModel::Mark(const TVerdict& Verdict) {
    for (TEdit e : Verdict.Marked) invalid_[static_cast<size_t>(Index(e))] = !Verdict.Accepted;
}

// The date is stored even when refused; only the flag and the returned reason tell of it. A
// refused date leaves modified_ as it was.
std::optional<QString> TOptionsDialogModel::SetBirthDate(int Rider, TDateTime Date, TDateTime Now) {
    birth_[static_cast<size_t>(Rider)] = Date;
    const std::optional<QString> rejected = RejectBirthDate(Date, Now);
    birthInvalid_[static_cast<size_t>(Rider)] = rejected.has_value();
    if (!rejected) modified_ = true;
    return rejected;
}

void TOptionsDialogModel::SetCheck(bool TOptions::*Field, bool On) {
    values_.*Field = On;
    modified_ = true;
}

void TOptionsDialogModel::SetChoice(TChoice Choice, int Index) {
    choices_[static_cast<size_t>(Choice)] = Index;
    modified_ = true;
}

// Slot 0 needs a load state of 10, slot 1 needs 20 and slot 2 needs 30.
bool TOptionsDialogModel::RiderShown(int Rider) const { return loadState_ >= (Rider + 1) * 10; }

bool TOptionsDialogModel::Counts(TEdit Edit) const {
    const int rider = RiderOf(Edit);
    return rider < 0 || RiderShown(rider);
}

bool TOptionsDialogModel::Valid() const {
    for (int i = 0; i < kEditCount; ++i)
        if (invalid_[static_cast<size_t>(i)] && Counts(static_cast<TEdit>(i))) return false;
    // Accepts 0 and 1; an index of -1 or 2 makes the whole dialog invalid.
    const auto pick = [](int index) { return index == 0 || index == 1; };
    for (int r = 0; r < 3; ++r) {
        if (!RiderShown(r)) continue;
        if (birthInvalid_[static_cast<size_t>(r)] || !pick(Choice(SexChoice(r)))) return false;
    }
    return pick(Choice(TChoice::UsePureRideTime)) && pick(Choice(TChoice::WKgRelatedTo));
}

// DisplayName is Windows-1252 while fromStdString expects UTF-8, hence the conversion first;
// without it umlauts would be garbled.
QString TOptionsDialogModel::RiderCaption(int Rider) const {
    return QStringLiteral(" ") +
           QString::fromStdString(Win1252ToUtf8(stored_.Riders[static_cast<size_t>(Rider)].DisplayName)) +
           QStringLiteral(" ");
}

QString TOptionsDialogModel::WeightRowCaption(int Rider) const {
    // Before the first Fill, or for a rider not loaded, a general caption takes the place of the
    // name. Rider must be 0..2, as it indexes the array.
    if (!filled_ || !RiderShown(Rider)) {
        static const QString captions[3] = {QStringLiteral("Referenzfahrer:"), QStringLiteral("Zusatzfahrer 1:"),
                                            QStringLiteral("Zusatzfahrer 2:")};
        return captions[Rider];
    }
    const TBikerInfo& b = riders_[static_cast<size_t>(Rider)];
    return QString::fromStdString(Win1252ToUtf8(b.LastName + " " + b.FirstName));
}

QString TOptionsDialogModel::RiderWeightText(int Rider) const {
    // Tests filled_ alone: a rider who is not shown still gets the weight from the record passed
    // to Fill.
    if (!filled_) return QStringLiteral("--- kg");
    return QString::number(riders_[static_cast<size_t>(Rider)].BikerWeight) + QStringLiteral(" kg");
}

QString TOptionsDialogModel::MaterialWeightText(int Rider) const {
    if (!filled_) return QStringLiteral("--- kg");
    return QString::number(riders_[static_cast<size_t>(Rider)].MaterialWeight) + QStringLiteral(" kg");
}

QString TOptionsDialogModel::FirmwareText() const {
    if (!filled_) return QStringLiteral("HAC Firmware: -----");
    return QStringLiteral("HAC Firmware: ") + QString::fromStdString(Win1252ToUtf8(riders_[0].Firmware));
}

}  // namespace optdlg
