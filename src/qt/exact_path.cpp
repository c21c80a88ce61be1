#include "qt/exact_path.h"

#include <QStringDecoder>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "qt/latin1.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// The entry of folder that shows as `shown`, when exactly one does.
std::string EntryShownAs(const std::string& folder, const QString& shown) {
    std::error_code error;
    std::string found;
    int matches = 0;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().native();
        if (FromLocalPath(name) == shown || DisplayFileName(name) == shown) {
            found = name;
            ++matches;
        }
    }
    return matches == 1 ? found : std::string();
}

}  // namespace

QString DisplayFileName(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return utf8.hasError() ? FromLatin1(bytes) : decoded;
}

bool LocalPathExists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::string ExactLocalPath(const QString& path) {
    const std::string encoded = ToLocalPath(path);
    if (encoded.empty() || LocalPathExists(encoded)) return encoded;

    const QStringList parts = path.split(QChar('/'));
    std::string exact;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) exact += '/';
        const QString& part = parts[i];
        if (part.isEmpty()) continue;  // the root, or a doubled separator
        std::string bytes = ToLocalPath(part);
        if (!LocalPathExists(exact + bytes)) {
            const std::string entry = EntryShownAs(exact, part);
            if (!entry.empty()) bytes = entry;
        }
        exact += bytes;
    }
    return exact;
}

}  // namespace zelk
