# shellcheck shell=bash
# Shared by ./run.sh, ./test.sh and scripts/faults.sh, which source it from the project's top folder.

# What `build` gives cmake when it configures; the scripts that source this set their own.
configure=()
# shellcheck disable=SC2034 # for ./test.sh and scripts/faults.sh
sanitize_options=(-DCMAKE_BUILD_TYPE=Debug -DMOONHARBOR_SANITIZE=ON -DMOONHARBOR_WERROR=ON)

install_packages() {
    local missing=() package as_root=()
    while read -r package _; do
        [[ -z $package || $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done < <(sed 's/#.*//' packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        echo "That needs root, so it runs through sudo."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build DIR [TARGET...] builds in DIR, configuring it first with the options in the array `configure`, on
# `build_jobs` cores if it is set, else on CMAKE_BUILD_PARALLEL_LEVEL or every core.
build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja --log-level=WARNING "${configure[@]}"
    cmake --build "$dir" --parallel "${build_jobs:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" ${1:+--target "$@"}
}
