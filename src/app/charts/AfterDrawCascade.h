#pragma once
// The after-draw cascade: what has to follow every redraw of the profile
// chart, whatever caused it, in a fixed order of stages. Views register once
// with the stage they belong to and are called after each redraw; nothing
// calls them from the places that change the charts.
//
// A run carries its causes: whoever changes the charts may note why before
// the redraw, and the next run hands every cause noted since the last run to
// its steps. Redraws of one change are coalesced into one run, so a run can
// have several causes; a step that must skip the redraws it caused itself
// looks whether its cause was the only one.
#include <array>
#include <cstdint>
#include <functional>

#include "app/common/Notifier.h"

enum class TCascadeStage {
    ClimbCategories,    // the category bar over the profile chart
    SyncRanges,         // the other charts take the profile chart's km range
    VisibleStatistics,  // statistics and copies of the visible range
    AnalysisWindows,    // open analysis windows recompute from those copies
    ZoomWindow,         // the zoom window's frame and auto-show check
};
constexpr int CascadeStageCount = 5;

// Why the profile chart was redrawn.
enum class TRedrawCause : uint8_t {
    Other = 1 << 0,       // nothing noted (a resize, a view switch, ...)
    UserZoom = 1 << 1,    // rectangle, wheel, "Total", arrow keys, pan
    FrameDrag = 1 << 2,   // the zoom window's frame was dragged
    ClimbZoom = 1 << 3,   // "->Anstieg" or a click on a climb's label
    Load = 1 << 4,        // a tour was loaded, removed or mirrored
    Options = 1 << 5,     // the options were accepted
    CurveMove = 1 << 6,   // curves moved or a move undone
};

class TRedrawCauses {
public:
    constexpr TRedrawCauses() = default;
    constexpr TRedrawCauses(TRedrawCause Cause) : bits_(static_cast<uint8_t>(Cause)) {}
    constexpr bool Has(TRedrawCause Cause) const { return bits_ & static_cast<uint8_t>(Cause); }
    // Cause was noted and nothing else.
    constexpr bool Only(TRedrawCause Cause) const { return bits_ == static_cast<uint8_t>(Cause); }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TRedrawCauses& operator|=(TRedrawCauses Other) {
        bits_ |= Other.bits_;
        return *this;
    }
    constexpr bool operator==(const TRedrawCauses&) const = default;

private:
    uint8_t bits_ = 0;
};

class TAfterDrawCascade {
public:
    using TStep = std::function<void(TRedrawCauses)>;
    using TToken = std::pair<TCascadeStage, TNotifier<TRedrawCauses>::TToken>;

    TToken Register(TCascadeStage Stage, TStep Step) {
        if (Stage == TCascadeStage::AnalysisWindows)
            // A window that fails to recompute keeps what it showed; the
            // other windows and the zoom window still follow the range.
            return {Stage, stages_[Index(Stage)].Subscribe([step = std::move(Step)](TRedrawCauses causes) {
                        try {
                            step(causes);
                        } catch (...) {
                        }
                    })};
        return {Stage, stages_[Index(Stage)].Subscribe(std::move(Step))};
    }
    // A step that does not ask why.
    TToken Register(TCascadeStage Stage, std::function<void()> Step) {
        return Register(Stage, TStep([step = std::move(Step)](TRedrawCauses) { step(); }));
    }
    void Unregister(const TToken& Token) { stages_[Index(Token.first)].Unsubscribe(Token.second); }

    // Why the next redraw happens; kept until the next run.
    void NoteCause(TRedrawCause Cause) { pending_ |= Cause; }

    // One run: every stage in order, with the causes noted since the last
    // run (Other when none was). A redraw caused by a step of the run does
    // not start a second run inside it.
    void Run() {
        if (running_) return;
        running_ = true;
        ++runs_;
        TRedrawCauses causes = pending_.Empty() ? TRedrawCauses(TRedrawCause::Other) : pending_;
        pending_ = {};
        try {
            for (auto& stage : stages_) stage.Notify(causes);
        } catch (...) {
            running_ = false;
            throw;
        }
        running_ = false;
    }
    int Runs() const { return runs_; }

private:
    static size_t Index(TCascadeStage s) { return static_cast<size_t>(s); }
    std::array<TNotifier<TRedrawCauses>, CascadeStageCount> stages_;
    TRedrawCauses pending_;
    bool running_ = false;
    int runs_ = 0;
};
