#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   ./test.sh [--sanitize] [ctest options]
# --sanitize builds into build/sanitize with AddressSanitizer and UBSan. CMAKE_BUILD_PARALLEL_LEVEL holds the
# build's jobs and the tests run at once; by default, one for each core.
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
ctest --test-dir "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --no-tests=error "$@"
