#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it against a dev server of its own.
#   ./run.sh [client options]      see ./run.sh --help
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
source scripts/common.sh

install_packages
build build moonharbor moonharbor-devserver
programs=$PWD/build
cd "$caller"

# The accounts live beside the client's own data, so that its stored login stays valid.
data_dir=${XDG_DATA_HOME:-$HOME/.local/share}/moonharbor
previous=
for option; do
    [[ $previous == --data-dir ]] && data_dir=$option
    [[ $option == --data-dir=* ]] && data_dir=${option#*=}
    previous=$option
done
mkdir -p "$data_dir/devserver"
server_log=$data_dir/devserver/log.txt

trap 'kill $(jobs -p) 2>/dev/null || true; wait' EXIT
: >"$server_log"
"$programs/moonharbor-devserver" --http-port 0 --game-port 0 --data-dir "$data_dir/devserver" \
    >>"$server_log" 2>&1 &
server=$!

until [[ $(<"$server_log") =~ listening\ http=([0-9]+)\ game= ]]; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "The dev server did not start: $(<"$server_log")" >&2
        exit 1
    fi
    sleep 0.05
done

# In the background, so that a signal to this script is acted on at once.
"$programs/moonharbor" --descriptor "127.0.0.1:${BASH_REMATCH[1]}" --clock 20:00 "$@" &
wait $!
