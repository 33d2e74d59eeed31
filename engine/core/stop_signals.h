#pragma once
// The system's requests to stop (SIGINT from Ctrl+C, SIGTERM from a shutdown or a test harness,
// SIGHUP from a closed terminal) end the frame loop like a closed window, so the game books its
// play time and saves before it exits, instead of dying mid-session.

namespace rd {

// Replaces the default action of the three signals with a note of the latest one.
void CatchStopSignals();
// The latest signal caught since CatchStopSignals, or 0.
int CaughtStopSignal();

}  // namespace rd
