# Shared by ./play and ./check: installs what is missing, then configures and builds a preset.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$root/tools/packages.txt")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        command -v cmake >/dev/null && command -v ninja >/dev/null && command -v clang++-19 >/dev/null && return
        echo "This is not a Debian system. Please install its equivalents of these packages and try again:" >&2
        printf '  %s\n' "${wanted[@]}" >&2
        exit 1
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET
build() {
    # Without this the compiler cache passes over everything that uses the precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
    # Updated packages bring headers dated in the past, which the build would not notice.
    if [[ -f /var/lib/dpkg/status ]]; then find "$root/build/$1" -name '*.pch' ! -newer /var/lib/dpkg/status -delete; fi
    cmake --build "$root/build/$1" >&2
}
