#include <signal.h>

#include <csignal>

#include "platform/interrupt_signals.h"

namespace zelk {
namespace {

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_previousInterrupt;
struct sigaction g_previousTerminate;

extern "C" void RaiseFlag(int) { g_received = 1; }

}  // namespace

InterruptSignals::InterruptSignals() {
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = RaiseFlag;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &g_previousInterrupt);
    ::sigaction(SIGTERM, &action, &g_previousTerminate);
}

InterruptSignals::~InterruptSignals() {
    ::sigaction(SIGINT, &g_previousInterrupt, nullptr);
    ::sigaction(SIGTERM, &g_previousTerminate, nullptr);
}

bool InterruptSignals::Received() { return g_received != 0; }

}  // namespace zelk
