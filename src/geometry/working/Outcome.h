#pragma once
// How a command's evaluation ends. Every computing command has one function of
// the geometry library, Evaluate…(const T…Input&) -> T…Outcome: it reads no
// widget, no store and no global; it fills the outcome's values, the texts its
// fields and lists receive, and its working (a TWorkingSection) as it goes; and
// a fault of the program's own kind ends it with the fault kept in the outcome's
// TStop, next to the stage it was in. The window's handler then applies the
// outcome in the command's order and raises the fault where the command raises
// it, so the fields written before a fault are exactly those the outcome holds.
#include "geometry/working/WorkingSection.h"
#include "platform/core/Errors.h"

#include <exception>
#include <utility>

// Where an evaluation stopped. `Stage` is the command's own enum of its stages.
template <class Stage>
struct TStop {
    // The stage the evaluation was in when the fault came; when none came, the
    // last stage it reached.
    Stage At{};
    // The fault exactly as raised, so the error box shows the same message; null
    // when the evaluation finished.
    std::exception_ptr Fault;

    bool Faulted() const { return Fault != nullptr; }
    // Raises the fault again, unchanged; nothing when the evaluation finished.
    void Raise() const
    {
        if (Fault) std::rethrow_exception(Fault);
    }
};

// Runs an evaluation's steps. A fault of the program's own kind ends them: it is
// kept in `stop` (the steps set stop.At as they go) and its cause, in plain
// words, closes the working, which keeps every step reached before it.
template <class Stage, class Steps>
void RunEvaluation(TWorkingSection& working, TStop<Stage>& stop, Steps&& steps)
{
    try {
        std::forward<Steps>(steps)();
    } catch (const platform::Error& e) {
        stop.Fault = std::current_exception();
        working.Failure = FailureInWords(e.Message());
    }
}
