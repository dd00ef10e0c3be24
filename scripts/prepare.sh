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

# build PRESET: configures and builds one of CMakePresets.json. A build that is stopped, or that fills the disk,
# is told in one line: what is done is kept, and the command carries on from there when it runs again.
build() {
    local failed=0
    trap say_interrupted INT
    {
        cmake --preset "$1" --log-level=WARNING -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null &&
            cmake --build --preset "$1"
    } || failed=1
    trap - INT
    ((!failed)) || {
        say_if_full
        return 1
    }
}

# The shell runs this once the build it waits for has stopped, since Ctrl-C reaches the whole process group.
say_interrupted() {
    trap '' INT # pressed again while this is said
    echo "The build was interrupted: $0 carries on from where it stopped." >&2
    trap - INT
    kill -INT $$ # so that what started this knows how it ended
}

FULL_BELOW_MB=64 # a build that fails with less room than this on its disk is taken to have filled it

say_if_full() {
    local folder=build room
    [[ -d $folder ]] || folder=.
    room=$(df --output=avail -B1M "$folder" | tail -n 1)
    ((room < FULL_BELOW_MB)) || return 0
    echo "The disk that holds $(readlink -f "$folder") is full: $0 carries on once there is room." >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    ctest --parallel "$(nproc)" --preset "$@"
}
