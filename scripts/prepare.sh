# shellcheck shell=bash
# What ./play, ./test and .ci/run share. They source it from the project's root.

# install_missing LIST...: installs what the machine lacks of each scripts/packages-LIST.txt.
install_missing() {
    local list package missing=() as_root=()
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: going on as if the packages listed in scripts/ were installed." >&2
        return
    fi
    for list in "$@"; do
        while read -r package; do
            [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
                missing+=("$package")
        done < <(grep '^[a-z]' "scripts/packages-$list.txt")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo: install these as root first." >&2 && exit 1; }
        as_root=(sudo)
    fi
    # One unreachable source must not stop an install that the others can serve.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET: configures and builds one of CMakePresets.json.
build() {
    cmake --preset "$1" --log-level=WARNING -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
    cmake --build --preset "$1"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --parallel "$(nproc)" --preset "$@"
}
