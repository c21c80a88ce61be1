#include "qt/latin1.h"

#include <QFile>
#include <cstring>
#include <algorithm>

#include "core/number_text.h"

namespace zelk {

QString FromLatin1(const char* text, std::size_t size) {
    const std::string_view bytes = FieldText(text, size);
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToLatin1(const QString& text) {
    QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void CopyBytesToField(const std::string& bytes, char* field, std::size_t size) {
    std::memset(field, 0, size);
    StoreFieldTextCut(field, size, bytes);
}

void CopyToField(const QString& text, char* field, std::size_t size) { CopyBytesToField(ToLatin1(text), field, size); }

void CopyTrimmedToField(const QString& text, char* field, std::size_t size) {
    // Latin-1 keeps every blank where it stood.
    CopyBytesToField(std::string(TrimBlanks(ToLatin1(text))), field, size);
}

QString FromLocalPath(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string ToLocalPath(const QString& path) {
    QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string FitLocalPath(const QString& path, std::size_t maxBytes) {
    QString text = path;
    std::string bytes = ToLocalPath(text);
    // The text is encoded again after each cut, since a character may take several bytes. In UTF-8
    // "aé" takes 3 bytes, so a limit of 2 leaves "a".
    while (bytes.size() > maxBytes) {
        // A character stored as a surrogate pair is removed as two units; removing one would leave
        // half a character.
        text.chop(text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = ToLocalPath(text);
    }
    return bytes;
}

void CopyPathToField(const QString& path, char* field, std::size_t size) {
    // Without this test, size - 1 would wrap round to a huge limit.
    if (size == 0) return;
    CopyBytesToField(FitLocalPath(path, size - 1), field, size);
}

std::string PathForMessage(const char* path) { return ToLatin1(FromLocalPath(path)); }

}  // namespace zelk
