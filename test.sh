#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   ./test.sh [--sanitize] [ctest options]
# --sanitize builds into build/sanitize with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

dir=build
if [[ ${1:-} == --sanitize ]]; then
    shift
    dir=build/sanitize
    configure=("${sanitize_options[@]}")
fi

install_packages
build "$dir"
ctest --test-dir "$dir" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
