// The bytes of a path that a file dialog chose. File names on disk are
// bytes: the game's files of a bot named "Zo\xEB" carry that Latin-1 byte,
// which is no UTF-8, and Qt shows such a name with a replacement character
// and would encode it back to other bytes. The chosen path is matched
// against the folder's entries instead, so the file opened is the one shown.
#pragma once

#include <QString>
#include <string>

namespace zelk {

// A file name's bytes as the user reads them: UTF-8 when they are UTF-8,
// else one Latin-1 character a byte ("Zo\xEB" is "Zoë").
QString DisplayFileName(const std::string& bytes);

// The path's bytes on disk: each part of it as the local encoding gives it
// when that exists, else the one entry of its folder that shows as that part
// (as Qt decodes it, or as DisplayFileName shows it); a part that matches no
// entry (or several) stays as encoded.
std::string ExactLocalPath(const QString& path);

// Whether the path's bytes name something on disk (a broken link included).
bool LocalPathExists(const std::string& path);

}  // namespace zelk
