#!/usr/bin/env bash
# Checks the tree as CI does, and fails on any finding: clang-format over the C++ of the project, shellcheck over
# its shell scripts, and clang-tidy with .clang-tidy over the sources of src/, devserver/, tools/ and bench/.
#   scripts/lint.sh                      everything
#   scripts/lint.sh FILE...              those files, each by the tools that apply to it
#   scripts/lint.sh --changed [BASE]     the files changed since the branch left BASE (default HEAD), untracked
#                                        ones too
# JOBS is the number of cores it uses, all of them by default. clang-tidy reads build/tidy, a build folder of its
# own without precompiled headers, which it cannot read; configuring it is all the build it needs.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
source scripts/common.sh

jobs=${JOBS:-$(nproc)}
tidy_dir=build/tidy
tidy_folders='^(src|devserver|tools|bench)/'

files=()
if [[ ${1:-} == --changed ]]; then
    base=${2:-HEAD}
    mapfile -t files < <({
        git diff --name-only --diff-filter=d "$(git merge-base "$base" HEAD)" --
        git ls-files --others --exclude-standard
    } | sort -u)
    ((${#files[@]})) || {
        echo "lint: nothing differs from $base"
        exit 0
    }
elif (($#)); then
    for file; do
        [[ $file == /* ]] || file=$caller/$file
        files+=("$(realpath -m --relative-to=. -- "$file")")
    done
else
    mapfile -t files < <(git ls-files --cached --others --exclude-standard | sort -u)
fi

is_shell() {
    local first=
    [[ $1 == *.sh ]] && return
    read -r first <"$1" || true
    [[ $first =~ ^\#!.*[/\ ](ba)?sh$ ]]
}

cpp=() shell=() tidy=()
for file in "${files[@]}"; do
    [[ -f $file && $file != build* ]] || continue
    case $file in
        *.cpp | *.h | *.hpp | *.cc)
            cpp+=("$file")
            if [[ $file =~ $tidy_folders ]]; then
                # A header is checked as part of the source of its own name, which includes it first.
                [[ $file == *.cpp ]] || file=${file%.*}.cpp
                [[ -f $file ]] && tidy+=("$file")
            fi
            ;;
        *) if is_shell "$file"; then shell+=("$file"); fi ;;
    esac
done
mapfile -t tidy < <(printf '%s\n' "${tidy[@]}" | sort -u | grep . || true)

install_packages
logs=$tidy_dir/lint
rm -rf "$logs"
mkdir -p "$logs"
summary=()
failed=0

# report TOOL LOG COUNT UNIT prints the findings of one tool and adds its line to the summary.
report() {
    local count
    count=$(grep -c . "$2" || true)
    if ((count)); then
        cat "$2"
        failed=1
    fi
    summary+=("$(printf '%-13s %4d findings in %d %s' "$1:" "$count" "$3" "$4")")
}

# slowest sorts milliseconds.txt, the slowest source first, and adds to the summary what all the sources took
# of a core and the five slowest.
slowest() {
    local milliseconds source total=0 lines=()
    [[ -f $logs/milliseconds.txt ]] || return 0
    sort -rn -o "$logs/milliseconds.txt" "$logs/milliseconds.txt"
    while read -r milliseconds source; do
        total=$((total + milliseconds))
        ((${#lines[@]} == 5)) || lines+=("$(printf '%22.1f s  %s' "${milliseconds}e-3" "$source")")
    done <"$logs/milliseconds.txt"
    summary+=("$(printf '%22.0f s of a core in all; the slowest:' "${total}e-3")" "${lines[@]}")
}

began=$SECONDS
if ((${#cpp[@]})); then
    printf '%s\0' "${cpp[@]}" | xargs -0 -n 16 -P "$jobs" clang-format-16 --dry-run 2>&1 |
        grep -E '^[^ ].*: (warning|error): ' >"$logs/format.txt" || true
    report clang-format "$logs/format.txt" "${#cpp[@]}" files
fi

if ((${#shell[@]})); then
    shellcheck --external-sources --format=gcc "${shell[@]}" >"$logs/shellcheck.txt" || true
    report shellcheck "$logs/shellcheck.txt" "${#shell[@]}" scripts
fi

if ((${#tidy[@]})); then
    cmake -S . -B "$tidy_dir" -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=clang++-16 \
        -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
    # One log a source; a finding in a header comes from every source that includes it, under the name of the
    # link that it was included through, so each is named by its real path and listed once.
    # A source that does not compile, or a clang-tidy that crashes, is a finding too.
    # Each source's time goes to milliseconds.txt, so that a source that holds clang-tidy for long is seen.
    # shellcheck disable=SC2016 # the inner shell expands them
    printf '%s\0' "${tidy[@]}" | xargs -0 -P "$jobs" -I{} sh -c '
        log=$3/$(printf %s "$2" | tr / _).tidy
        began=$(date +%s%N)
        clang-tidy-16 -p "$1" --quiet "$2" >"$log" 2>&1 ||
            echo "$PWD/$2:1:1: error: clang-tidy ended with status $? [clang-tidy]" >>"$log"
        echo "$((($(date +%s%N) - began) / 1000000)) $2" >>"$3/milliseconds.txt"' \
        _ "$tidy_dir" {} "$logs"
    root=$PWD
    cat "$logs"/*.tidy | grep -E '^/.*: (warning|error): ' | while IFS=: read -r path line column message; do
        printf '%s:%s:%s:%s\n' "$(realpath --relative-base="$root" -- "$path")" "$line" "$column" "$message"
    done | sort -u -t: -k1,1 -k2,2n -k3,3n >"$logs/tidy.txt" || true
    report clang-tidy "$logs/tidy.txt" "${#tidy[@]}" sources
    slowest
fi

echo
printf '%s\n' "${summary[@]}"
echo "lint: $((SECONDS - began)) s on $jobs cores; what each tool said is in $logs/"
exit "$failed"
