#pragma once
// The after-draw cascade: what has to follow every redraw of the profile
// chart, whatever caused it, in a fixed order of stages. Views register once
// with the stage they belong to and are called after each redraw; nothing
// calls them from the places that change the charts.
#include <array>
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

class TAfterDrawCascade {
public:
    using TToken = std::pair<TCascadeStage, TNotifier<>::TToken>;

    TToken Register(TCascadeStage Stage, std::function<void()> Step) {
        if (Stage == TCascadeStage::AnalysisWindows)
            // A window that fails to recompute keeps what it showed; the
            // other windows and the zoom window still follow the range.
            return {Stage, stages_[Index(Stage)].Subscribe([step = std::move(Step)] {
                        try {
                            step();
                        } catch (...) {
                        }
                    })};
        return {Stage, stages_[Index(Stage)].Subscribe([step = std::move(Step)] { step(); })};
    }
    void Unregister(const TToken& Token) { stages_[Index(Token.first)].Unsubscribe(Token.second); }

    // One run: every stage in order. A redraw caused by a step of the run
    // does not start a second run inside it.
    void Run() {
        if (running_) return;
        running_ = true;
        ++runs_;
        try {
            for (auto& stage : stages_) stage.Notify();
        } catch (...) {
            running_ = false;
            throw;
        }
        running_ = false;
    }
    int Runs() const { return runs_; }

private:
    static size_t Index(TCascadeStage s) { return static_cast<size_t>(s); }
    std::array<TNotifier<>, CascadeStageCount> stages_;
    bool running_ = false;
    int runs_ = 0;
};
