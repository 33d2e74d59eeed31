#include "engine/core/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace rd {

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void NoteStopSignal(int signal) { caught = signal; }

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    sigaction(signal, nullptr, &before);
    // Started under nohup, a closed terminal is meant to pass unnoticed.
    if (signal == SIGHUP && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

int CaughtStopSignal() { return caught; }

}  // namespace rd
