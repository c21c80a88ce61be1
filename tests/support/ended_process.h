// A process id that no process has any more, as a writer that was killed
// leaves behind in the name of its temporary file.
#pragma once

#include <sys/types.h>

namespace zelk::test {

// The id of a child process that has ended and been waited for.
pid_t EndedProcess();

}  // namespace zelk::test
