#!/usr/bin/env bash
# Lists the C++ files that do not follow .clang-format; exits non-zero when there are any.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 2; }
bad=0
while IFS= read -r file; do
    if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
        echo "$file"
        bad=1
    fi
done < <(git ls-files '*.cpp' '*.h')
exit $bad
