#pragma once

namespace ruvello {

// This process's id, which names its temporary files so that two running copies never share one.
unsigned long ProcessId();

// Whether a process of that id is running now (on this machine, as any user). A file named after
// a process that is not running is a leftover of a crash.
bool ProcessIsRunning(unsigned long id);

}  // namespace ruvello
