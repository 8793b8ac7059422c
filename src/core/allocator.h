#pragma once

namespace hw {

// Lets the C library keep and reuse the memory of a run's large, short-lived
// buffers (whole files, their line lists) instead of returning it to the
// system and faulting it in again; a front end calls this once at start.
void TuneAllocatorForRuns();

}  // namespace hw
