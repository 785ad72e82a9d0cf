#pragma once
// What the options dialog "Programmoptionen" decides without its widgets:
// the texts, choices, switches and birth dates the dialog holds, the
// validation of every change with the controls it marks, the validity that
// enables "OK" and "Übernehmen", the modified flag, which rider groups it
// shows, and the values it reads back into the options. The dialog only
// mirrors this model in its controls.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "app/settings/Options.h"
#include "data/ConvConstTypes.h"

namespace optdlg {

// The numeric edits.
enum class TEdit {
    RestPulse0, MaxPulse0, RestPulse1, MaxPulse1, RestPulse2, MaxPulse2,
    UpperFilterLimit, LowerFilterLimit, HideGoDownPulseCount, HideGoUpPulseCount, ImpossibleHRDelta,
    MinPauseTimeDiff,
    MaxHR, MinHR, MaxPower, MinPower, MaxFitness, MinFitness, MaxSlope, MinSlope,
    WKgMax,
    Count
};
constexpr int kEditCount = static_cast<int>(TEdit::Count);
inline int Index(TEdit Edit) { return static_cast<int>(Edit); }
TEdit RestPulseEdit(int Rider);
TEdit MaxPulseEdit(int Rider);

// The longest text an edit takes; 0 for no limit.
int MaxLength(TEdit Edit);

// The lists and radio groups: an item index each.
enum class TChoice { Sex0, Sex1, Sex2, UsePureRideTime, WKgRelatedTo, Count };
constexpr int kChoiceCount = static_cast<int>(TChoice::Count);
TChoice SexChoice(int Rider);

// The reasons a rejection carries. The dialog does not show them; the
// marked controls are the user's only feedback.
namespace reason {
inline const QString WKgRange = QStringLiteral("Wertebereich 2..9 überschritten");
inline const QString PauseRange = QStringLiteral("Wertebereich unterschritten");
inline const QString InvalidPulse = QStringLiteral("ungültige Pulsangabe");
inline const QString LowerNotBelowUpper = QStringLiteral("LowerLimit größergleich UpperLimit");
inline const QString CountRange = QStringLiteral("Wertebereich 0..255 überschritten");
inline const QString DeltaRange = QStringLiteral("Wertebereich 0..200 überschritten");
inline const QString RestNotBelowMax = QStringLiteral("Ruhepuls größergleich Maxpuls");
inline const QString MinAboveMax = QStringLiteral("Min größer Max");
inline const QString Future = QStringLiteral("Zukunft");
inline const QString UnrealisticAge = QStringLiteral("unrealistisches Alter");
}  // namespace reason

// The outcome of validating a change. Marked: the edits whose colour
// follows it (yellow when rejected, the normal colour when accepted); a
// rejection gives Focus the focus and, for a single edit, selects its text.
struct TVerdict {
    bool Accepted = true;
    QString Reason;
    std::vector<TEdit> Marked;
    std::optional<TEdit> Focus;
    bool SelectText = false;
};

// The rule of one edit on its own: the reason it rejects Value, or none.
// Pairs (the pulses of a rider, the filter limits, an axis group) are
// judged together with their partner by TOptionsDialogModel.
std::optional<QString> Reject(TEdit Edit, int32_t Value);
// The partner of an edit of a pair (the other limit, the other pulse, the
// other end of the axis); none for a single edit.
std::optional<TEdit> PartnerOf(TEdit Edit);

// The age check of a birth date against Now: none when accepted.
std::optional<QString> RejectBirthDate(TDateTime BirthDate, TDateTime Now);

// Error box when the dialog cannot be set up.
QString OpenFailureText(const QString& MainClassName, const QString& Message);

class TOptionsDialogModel {
public:
    // Stores copies of the options and the riders, writes every field into
    // the dialog (each edit whose text changes is validated, Verdicts gets
    // the outcomes), then clears the modified and busy flags.
    void Fill(int LoadState, const TOptions& Options, const std::array<TBikerInfo, 3>& Riders, TDateTime Now,
              std::vector<TVerdict>* Verdicts = nullptr);
    // "Zurücksetzen": Fill from the stored copies; modified afterwards.
    void Reset(TDateTime Now, std::vector<TVerdict>* Verdicts = nullptr);
    // Every control into Options: comparison riders only when LoadState
    // counts them, the reference rider always. Fields without a control
    // (names, zone type) keep their values.
    void ReadBack(TOptions& Options) const;

    // The user's changes. A text change is validated (not while the
    // validation runs already); an accepted one sets the modified flag.
    TVerdict SetText(TEdit Edit, const QString& Text);
    // A birth date change: accepted (modified) or marked.
    std::optional<QString> SetBirthDate(int Rider, TDateTime Date, TDateTime Now);
    // A click on a check box, a radio group or a sex list: modified.
    void SetCheck(bool TOptions::*Field, bool On);
    void SetChoice(TChoice Choice, int Index);
    // "Übernehmen" ran.
    void Applied() { modified_ = false; }

    const QString& Text(TEdit Edit) const { return texts_[static_cast<size_t>(Index(Edit))]; }
    bool Invalid(TEdit Edit) const { return invalid_[static_cast<size_t>(Index(Edit))]; }
    TDateTime BirthDate(int Rider) const { return birth_[static_cast<size_t>(Rider)]; }
    bool BirthDateInvalid(int Rider) const { return birthInvalid_[static_cast<size_t>(Rider)]; }
    bool Check(bool TOptions::*Field) const { return values_.*Field; }
    int Choice(TChoice Choice) const { return choices_[static_cast<size_t>(Choice)]; }

    int LoadState() const { return loadState_; }
    bool Modified() const { return modified_; }
    // No counted control is marked and every counted list and radio group
    // has item 0 or 1 selected. The controls of a rider count only while his
    // tour is loaded.
    bool Valid() const;
    bool CanConfirm() const { return Valid(); }
    bool CanApply() const { return Valid() && modified_; }

    // What the dialog shows besides the fields.
    bool RiderShown(int Rider) const;
    bool NoTourNoteShown() const { return !RiderShown(0); }
    // " " + DisplayName + " "
    QString RiderCaption(int Rider) const;
    // "Referenzfahrer:", ... or "LastName FirstName" of a loaded rider.
    QString WeightRowCaption(int Rider) const;
    // "75 kg", "10 kg"; "--- kg" before filling.
    QString RiderWeightText(int Rider) const;
    QString MaterialWeightText(int Rider) const;
    bool FirmwareShown() const { return RiderShown(0); }
    // "HAC Firmware: " + the reference rider's firmware; dashes before filling.
    QString FirmwareText() const;

private:
    bool Counts(TEdit Edit) const;
    TVerdict Validate(TEdit Edit);
    void Mark(const TVerdict& Verdict);
    void FillFields(std::vector<TVerdict>* Verdicts);

    TOptions stored_;
    std::array<TBikerInfo, 3> riders_{};
    bool filled_ = false;
    int loadState_ = 0;
    std::array<QString, kEditCount> texts_{};
    std::array<bool, kEditCount> invalid_{};
    std::array<TDateTime, 3> birth_{};
    std::array<bool, 3> birthInvalid_{};
    std::array<int, kChoiceCount> choices_{};
    TOptions values_;  // the switches
    bool modified_ = false;
    bool busy_ = false;
};

}  // namespace optdlg
