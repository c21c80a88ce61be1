#!/bin/sh
# Lists the C++ files that clang-format (with the project's .clang-format)
# would change, and exits 1 when there is any; `make format` formats them.
# Usage: scripts/check-format.sh [CLANG_FORMAT]
cd "$(dirname "$0")/.." || exit 2
format=${1:-${CLANG_FORMAT:-clang-format}}
if ! command -v "$format" >/dev/null 2>&1; then
    echo "check-format: $format not found (Debian package clang-format)" >&2
    exit 2
fi
unformatted=0
for file in $(git ls-files '*.cpp' '*.h'); do
    if ! "$format" --style=file "$file" | cmp -s - "$file"; then
        echo "$file"
        unformatted=1
    fi
done
exit $unformatted
