# shellcheck shell=bash
# What ./play, ./test and .ci/run share. They source it from the project's root.

# install_missing LIST...: installs what the machine lacks of each scripts/packages-LIST.txt.
install_missing() {
    local list package missing=()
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

    local install=(apt-get install -y --no-install-recommends "${missing[@]}")
    # The update and the install are one command, so that sudo asks for the password once. The update may fail:
    # one unreachable source must not stop an install that the others can serve.
    local both=(env DEBIAN_FRONTEND=noninteractive bash -c 'apt-get update; exec "$@"' - "${install[@]}")
    if ((EUID == 0)); then
        echo "Installing ${missing[*]}"
        "${both[@]}"
        return
    fi
    # On standard error, so that it shows beside sudo's prompt even when the output goes to a file.
    echo "Installing these Debian packages needs administrator rights: ${missing[*]}" >&2
    command -v sudo >/dev/null && sudo "${both[@]}" && return
    printf '%s\n' "They are not installed. An administrator can install them with:" "${install[*]}" >&2
    exit 1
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
