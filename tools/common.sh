# Shared by ./run, ./test, ./bench and .ci/run, which source it from the project's root.

fail() {
    echo "error: $*" >&2
    exit 1
}

# install_packages LIST...: installs whatever the given package lists name and the machine lacks.
install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "this is no Debian system; install the equivalents of $* and use CMake's presets"
    local package missing=() as_root=()
    for package in $(grep -hv '^#' "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ ^installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "without root or sudo, these cannot be installed: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" tools/install-quietly "${missing[@]}" || fail "could not install: ${missing[*]}"
}

# configure PRESET [CMAKE OPTION...]
configure() {
    local log
    log=$(cmake --preset "$@" 2>&1) || fail "configuring the $1 build failed:"$'\n'"$log"
}

# configure_with_tests PRESET: ./run may have configured the preset without them.
configure_with_tests() {
    grep -qs '^QORVEX_TESTS:BOOL=ON' "build/$1/CMakeCache.txt" && [[ -f build/$1/build.ninja ]] ||
        configure "$1" -DQORVEX_TESTS=ON
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the $preset build failed; see above"
}
