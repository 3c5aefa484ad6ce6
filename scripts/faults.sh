#!/usr/bin/env bash
# The long run of the fault campaigns, under AddressSanitizer and UBSan; see docs/robustness.md.
#   scripts/faults.sh [CAMPAIGN...]     default: all of them
# JOBS is the number of cores that the builds and the runs use, FUZZ_SECONDS the time that each fuzz target gets
# on one core. A campaign's logs are in build/faults; see set_aside for those of seeds that failed before.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

jobs=${JOBS:-$(nproc)}
build_jobs=$jobs
fuzz_seconds=${FUZZ_SECONDS:-600}
logs=$PWD/build/faults
(($#)) || set -- play network killed packets descriptor codec

# set_aside NAME moves the logs that failed seeds of the campaign left to earlier/, named by when they were
# written, where they stay until someone deletes them; those of seeds that passed go.
set_aside() {
    local log
    mkdir -p "$logs/earlier"
    for log in "$logs/$1"-*.log; do
        [[ -e $log ]] || continue
        mv "$log" "$logs/earlier/$(basename "${log%.log}").$(date -r "$log" +%Y%m%d-%H%M%S).log"
    done
    rm -f "$logs/$1"-*.passed
}

# run_seed CAMPAIGN FILTER SEED keeps the log, and says how to replay it, when the seed fails.
run_seed() {
    local log=$logs/$1-$3.log
    if MOONHARBOR_SEED=$3 timeout 1800 build/sanitize/faults-tests --gtest_filter="$2" >"$log" 2>&1; then
        mv "$log" "${log%.log}.passed"
    else
        echo "FAILED ($log): MOONHARBOR_SEED=$3 build/sanitize/faults-tests --gtest_filter='$2'"
    fi
}

# campaign NAME FILTER SEEDS [SECONDS] runs seeds from 1 up, until either limit is reached.
campaign() {
    local name=$1 filter=$2 last=$3 deadline=$((${4:+SECONDS + $4 / jobs} + 0)) began=$SECONDS worker seed
    set_aside "$name"
    for ((worker = 1; worker <= jobs; ++worker)); do
        for ((seed = worker; seed <= last && (deadline == 0 || SECONDS < deadline); seed += jobs)); do
            run_seed "$name" "$filter" "$seed"
        done &
    done
    wait
    echo "$name: $(count "$name-*.passed") seeds passed, $(count "$name-*.log") failed, in $((SECONDS - began)) s"
}

# count PATTERN counts this run's logs that match, leaving out those set aside.
count() {
    find "$logs" -maxdepth 1 -name "$1" | wc -l
}

# fuzz_codec gives every target that fuzz/ lists FUZZ_SECONDS, with the options it is listed with, up to JOBS at once.
fuzz_codec() {
    local configure=(-DCMAKE_CXX_COMPILER=clang++-16 -DMOONHARBOR_FUZZ=ON) target options log began
    set_aside codec
    if ! command -v clang++-16 >/dev/null; then
        echo "codec needs clang++-16, which fuzz/README.md says how to install" | tee "$logs/codec-compiler.log"
        return
    fi
    build build/fuzzing fuzzers
    began=$SECONDS
    while read -r target options; do
        while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
        log=$logs/codec-$target.log
        # shellcheck disable=SC2086  # each option is a word of its own
        build/fuzzing/$target -seed=1 -max_total_time="$fuzz_seconds" $options \
            -artifact_prefix="$logs/codec-$target-" >"$log" 2>&1 &&
            echo "$target: $(tail -1 "$log")" && mv "$log" "${log%.log}.passed" || echo "FAILED ($log)" &
    done <build/fuzzing/fuzzers.txt
    wait
    echo "codec: $(count "codec-*.passed") targets passed, $(count "codec-*.log") failed, in $((SECONDS - began)) s"
}

configure=("${sanitize_options[@]}")
install_packages
build build/sanitize faults-tests
mkdir -p "$logs"

for name; do
    case $name in
        play) campaign play 'RandomPlay*' 50 ;;  # four games each
        network) campaign network 'BadNetwork*' 6 ;;
        killed) campaign killed 'Killed*:DataDirectory*:Secrets*' 8 ;;
        packets) campaign packets 'HostileServer*' 100000 "$fuzz_seconds" ;;
        descriptor) campaign descriptor 'HostileDescriptor*' 100000 "$fuzz_seconds" ;;
        codec) fuzz_codec ;;
        *) echo "no such campaign: $name" >&2 && exit 2 ;;
    esac
    failures=$((${failures:-0} + $(count "$name-*.log")))
done
((failures == 0))
