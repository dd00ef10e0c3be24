"""A small project that ./play builds as it builds the game: a few of the real assets and one source to compile.

The commands and scripts/prepare.sh are the project's own. The assets are rendered by the real asset build, run
as assets/CMakeLists.txt runs it.
"""

import filecmp
import os
import re
import shutil
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(os.environ.get("DRUVANE_ASSETS", ROOT / "build" / "assets"))  # an uninterrupted build's
SOURCES = "horse/"  # enough pictures and sounds to take a few seconds
PLAYING = "the game starts"

CMAKE_LISTS = f"""cmake_minimum_required(VERSION 3.25)
project(Fixture LANGUAGES CXX)
find_package(Python3 REQUIRED)
add_custom_command(OUTPUT rendered.stamp
  COMMAND env --block-signal=INT,TERM,HUP "${{Python3_EXECUTABLE}}" "{ROOT / 'assets' / 'build.py'}" {SOURCES}
          --output "${{PROJECT_BINARY_DIR}}/assets"
  COMMAND "${{CMAKE_COMMAND}}" -E touch rendered.stamp
  USES_TERMINAL)
add_custom_target(render_assets ALL DEPENDS rendered.stamp)
add_executable(druvane druvane.cpp)
"""
PRESETS = """{
  "version": 6,
  "configurePresets": [{"name": "play", "generator": "Ninja", "binaryDir": "${sourceDir}/build",
                        "cacheVariables": {"CMAKE_BUILD_TYPE": "Release"}}],
  "buildPresets": [{"name": "play", "configurePreset": "play"}]
}
"""
# Slow enough to compile that a Ctrl-C can find the compiler at work.
DRUVANE_CPP = f"""#include <iostream>
#include <regex>
int main() {{
  const std::regex playing("[a-z ]+");
  std::cout << (std::regex_match("{PLAYING}", playing) ? "{PLAYING}" : "") << std::endl;
}}
"""


def make_project(folder):
    """Writes the project into the folder, with the project's own commands."""
    (folder / "scripts").mkdir(parents=True)
    for command in ("play", "test", "scripts/prepare.sh"):
        shutil.copy2(ROOT / command, folder / command)
    (folder / "scripts" / "packages-play.txt").write_text("cmake\n")
    for name, text in [
        ("CMakeLists.txt", CMAKE_LISTS),
        ("CMakePresets.json", PRESETS),
        ("druvane.cpp", DRUVANE_CPP),
    ]:
        (folder / name).write_text(text)


def play(folder, **options):
    """Starts ./play as a terminal does: in a process group of its own, with both outputs captured."""
    return subprocess.Popen(
        ["./play"],
        cwd=folder,
        start_new_session=True,
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        **options,
    )


def differing_files(assets, log):
    """Names the files that differ from what an uninterrupted build renders, given the log of the run that made
    them. The count of files it logged stands for those that are missing."""
    made = int(re.findall(r"^assets: (\d+) files", log, re.MULTILINE)[-1])
    files = list(assets.iterdir())
    differing = [file.name for file in files if not filecmp.cmp(file, ASSETS / file.name, shallow=False)]
    return differing + ([f"{made - len(files)} of {made} files"] if len(files) != made else [])
