// Creating a folder together with the missing folders above it.
#pragma once

namespace zelk {

// Creates the folder and up to 15 missing folders above it, climbing at the
// native separator. Returns 0 when the folder was created; a positive number
// (the folders climbed) when no creation succeeded, which is also the answer
// for a folder that exists already; a negative one when a folder below a
// created one then failed. Callers only want the folder to exist afterwards.
int MakeFolders(const char* path);

}  // namespace zelk
