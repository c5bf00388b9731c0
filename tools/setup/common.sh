# Shared by ./play and ./check: install what is missing, make the generated
# content, build. Sourced, not run.
set -euo pipefail
HOLDFIRE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$HOLDFIRE_ROOT"

holdfire_install_packages() {
    local wanted missing=()
    wanted=$(grep -v '^\s*#' packages.txt | grep -v '^\s*$')
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Holdfire needs these Debian packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

holdfire_make_content() {
    tools/setup/fonts.sh
    if [ -x art/make ]; then
        art/make
    fi
}

holdfire_build() {
    local preset=$1
    local jobs=${HOLDFIRE_JOBS:-$(nproc)}
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
}
