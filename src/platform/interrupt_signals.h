// A long job that the user may interrupt (Ctrl+C, or a request to stop from
// the system) without the program dying before it has cleaned up: while an
// InterruptSignals object lives, SIGINT and SIGTERM only raise a flag that
// the job looks at; the job then ends what it started and returns.
#pragma once

namespace zelk {

class InterruptSignals {
public:
    InterruptSignals();
    ~InterruptSignals();  // the previous handling comes back
    InterruptSignals(const InterruptSignals&) = delete;
    InterruptSignals& operator=(const InterruptSignals&) = delete;

    // True once either signal came while an object was alive.
    static bool Received();
};

}  // namespace zelk
