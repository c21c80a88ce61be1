// The bytes of a path that a file dialog chose. File names on disk are
// bytes: the game's files of a bot named "Zo\xEB" carry that Latin-1 byte,
// which is no UTF-8, and Qt shows such a name with a replacement character
// and would encode it back to other bytes. The chosen path is matched
// against the folder's entries instead, so the file opened is the one shown.
#pragma once

#include <QString>
#include <string>

namespace zelk {

// The path's bytes on disk: each part of it as the local encoding gives it
// when that exists, else the one entry of its folder that shows as that part;
// a part that matches no entry (or several) stays as encoded.
std::string ExactLocalPath(const QString& path);

// Whether the path's bytes name something on disk (a broken link included).
bool LocalPathExists(const std::string& path);

}  // namespace zelk
