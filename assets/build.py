"""Renders the game's assets into one flat folder.

Every module below this folder that defines `assets()` is a source. Rendered files are kept in a cache under
a digest of what they are made from, so only what has changed is rendered again.
"""

import argparse
import filecmp
import hashlib
import importlib
import os
import re
import shutil
import sys
import tempfile
import time
import traceback
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait
from pathlib import Path

ROOT = Path(__file__).resolve().parent


class BrokenSource(Exception):
    pass


def modules_defining(function, folder=ROOT):
    pattern = re.compile(rf"^def {function}\(", re.MULTILINE)
    return [file for file in sorted(folder.rglob("*.py")) if pattern.search(file.read_text(encoding="utf-8"))]


def load(file, folder=ROOT):
    return importlib.import_module(".".join(file.relative_to(folder).with_suffix("").parts))


def digest(asset):
    made_from = hashlib.sha256(repr((asset.name, asset.render.__name__, asset.arguments)).encode())
    for source in asset.sources:
        made_from.update(source.read_bytes())
    return made_from.hexdigest()[:32]


def list_assets(file, folder):
    try:
        return [(asset, digest(asset)) for asset in load(file, folder).assets()]
    except Exception:
        raise BrokenSource(f"{file}:\n{traceback.format_exc()}") from None


def render(file, asset, cached):
    try:
        with tempfile.TemporaryDirectory(dir=cached.parent) as scratch:
            fresh = Path(scratch, asset.name)
            asset.render(fresh, *asset.arguments)
            fresh.replace(cached)
    except Exception as error:
        raise BrokenSource(f"{file}: {asset.name}: {error!r}") from None


class Progress:
    """A count of the files done, on one line that is redrawn on a terminal and printed now and then in a log."""

    LOG_EVERY = 10  # seconds between two lines in a log

    def __init__(self, sources, stream=sys.stdout):
        self.stream, self.live, self.shown = stream, stream.isatty(), time.monotonic()
        self.sources, self.read, self.files, self.done = sources, 0, 0, 0

    def __str__(self):
        if self.read < self.sources:
            return f"assets: {self.done} files done, {self.read} of {self.sources} sources read"
        return f"assets: {self.done} of {self.files} files done"

    def update(self, read=0, files=0, done=0):
        self.read, self.files, self.done = self.read + read, self.files + files, self.done + done
        if self.live:
            self.stream.write(f"\r{self}\x1b[K")
            self.stream.flush()
        elif time.monotonic() - self.shown >= self.LOG_EVERY:
            print(self, file=self.stream, flush=True)
            self.shown = time.monotonic()

    def close(self):
        """Clears the line, so that what is printed next stands alone."""
        if self.live:
            self.stream.write("\r\x1b[K")
            self.stream.flush()


def render_all(files, folder, cache, pool, progress):
    """Fills the cache. Returns each asset's cached file by name, and how many had to be rendered.

    Listings and renderings are awaited together, so the count moves from the first file rendered on, while
    the slower sources are still being listed.
    """
    listings = {pool.submit(list_assets, file, folder): file for file in files}
    made, makers, jobs, rendered = {}, {}, set(), 0
    while listings or jobs:
        finished, _ = wait([*listings, *jobs], return_when=FIRST_COMPLETED)
        for future in finished:
            if future in jobs:
                future.result()
                jobs.remove(future)
                rendered += 1
                progress.update(done=1)
                continue
            file, assets, cached = listings.pop(future), future.result(), 0
            for asset, key in assets:
                if asset.name in makers:
                    raise BrokenSource(f"{file}: {asset.name} is also made by {makers[asset.name]}")
                makers[asset.name], made[asset.name] = file, cache / key
                if made[asset.name].exists():
                    cached += 1
                else:
                    jobs.add(pool.submit(render, file, asset, cache / key))
            progress.update(read=1, files=len(assets), done=cached)
    return made, rendered


def install(made, output, prune):
    for name, cached in made.items():
        if not (output / name).exists() or not filecmp.cmp(cached, output / name, shallow=False):
            shutil.copyfile(cached, output / name)
    for file in output.iterdir():
        if prune and file.name not in made:
            file.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="*", help="render only the sources whose path starts like this")
    parser.add_argument("--sources", type=Path, default=ROOT)
    parser.add_argument("--output", type=Path, default=ROOT.parent / "build" / "assets")
    options = parser.parse_args()

    folder, cache = options.sources.resolve(), options.output.parent / "asset-cache"
    sys.path.insert(0, str(folder))
    for needed in (options.output, cache):
        needed.mkdir(parents=True, exist_ok=True)
    files = modules_defining("assets", folder)
    if options.only:
        files = [file for file in files if str(file.relative_to(folder)).startswith(tuple(options.only))]

    progress = Progress(len(files))
    with ProcessPoolExecutor(os.cpu_count()) as pool:
        try:
            made, rendered = render_all(files, folder, cache, pool, progress)
        except BrokenSource as broken:
            pool.shutdown(cancel_futures=True)
            progress.close()
            sys.exit(f"broken asset source {broken}")
    progress.close()
    install(made, options.output, prune=not options.only)
    print(f"assets: {len(made)} files, {rendered} rendered")


if __name__ == "__main__":
    main()
