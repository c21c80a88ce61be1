// Texts at the Qt boundary. The record's texts are 8-bit: one character, one
// byte (Latin-1), so a field's width holds whatever the user can type into a
// box limited to it. Folder settings are file-system paths and travel in the
// local 8-bit encoding instead, so that a picked or typed folder names the
// folder on disk.
#pragma once

#include <QString>
#include <cstddef>
#include <cstring>
#include <string>

#include "core/field_text.h"

namespace zelk {

// A record text. Reads at most `size` bytes, so an unterminated field is safe.
QString FromLatin1(const char* text, std::size_t size);
template <std::size_t N>
QString FromField(const char (&field)[N]) {
    return FromLatin1(field, N);
}
inline QString FromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters beyond Latin-1 become '?'.
std::string ToLatin1(const QString& text);

// Stores a text into a field of `size` bytes: at most size - 1 characters and
// the terminator; the bytes after the terminator are cleared, so that text
// the user deleted does not stay in the project file.
void CopyToField(const QString& text, char* field, std::size_t size);
template <std::size_t N>
void CopyToField(const QString& text, char (&field)[N]) {
    CopyToField(text, field, N);
}

// The same for a text whose leading and trailing blanks (spaces and tabs)
// the game would keep though nobody means them: names, model, skin and file
// names (core/text_rules.h: IsTrimmedField). They are left out.
void CopyTrimmedToField(const QString& text, char* field, std::size_t size);
template <std::size_t N>
void CopyTrimmedToField(const QString& text, char (&field)[N]) {
    CopyTrimmedToField(text, field, N);
}

// The bytes of a field up to its terminator (or its whole width).
template <std::size_t N>
std::string FieldBytes(const char (&field)[N]) {
    return std::string(FieldText(field, N));
}

// Stores bytes as they are, cut to size - 1 and terminated; the rest of the
// field is cleared.
void CopyBytesToField(const std::string& bytes, char* field, std::size_t size);

// File-system paths in the local 8-bit encoding.
QString FromLocalPath(const std::string& path);
std::string ToLocalPath(const QString& path);

// The longest front part of a path whose encoding takes at most maxBytes
// bytes; never cuts a character in two.
std::string FitLocalPath(const QString& path, std::size_t maxBytes);

// Stores a path into a field of `size` bytes, shortened to fit as above.
void CopyPathToField(const QString& path, char* field, std::size_t size);
template <std::size_t N>
void CopyPathToField(const QString& path, char (&field)[N]) {
    CopyPathToField(path, field, N);
}

// A path field shown in a message: decoded, then as record text.
std::string PathForMessage(const char* path);

}  // namespace zelk
