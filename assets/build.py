"""Renders the game's assets into one flat folder.

Every module below this folder that defines `assets()` is a source. Rendered files are kept in a cache under
a digest of what they are made from, so only what has changed is rendered again. A file enters the cache only
once it is whole, so a build that is stopped, or meets a full disk, carries on from there when it runs again.
"""

import argparse
import errno
import filecmp
import hashlib
import importlib
import multiprocessing
import os
import re
import shutil
import signal
import sys
import tempfile
import time
import traceback
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait
from contextlib import contextmanager, suppress
from pathlib import Path

ROOT = Path(__file__).resolve().parent
BUILDER = os.getpid()  # the main process; its workers are forked, and see another
STOP_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
SCRATCH = "scratch-"  # then the id of the build that renders in it
scratch = None  # the main process's folder of half-rendered files, once it is made


class BrokenSource(Exception):
    pass


class DiskFull(Exception):
    """There is no room for a file of the build; `path` is where it was to go."""

    def __init__(self, path):
        super().__init__(path)
        self.path = path

    def __str__(self):
        return f"the disk is full: there is no room for {self.path}"


def on_stop_signal(number, _frame):
    # A worker leaves the stop to the main process, which ends it at once. It keeps this handler, rather than
    # ignore the signal, so that the tools it runs still stop with the rest of the terminal's process group.
    if os.getpid() != BUILDER:
        return
    for each in STOP_SIGNALS:
        signal.signal(each, signal.SIG_IGN)  # a second Ctrl-C must not cut the stop short
    # It stops here, wherever the main process was, rather than raise an exception there: one raised in the
    # interpreter's own hooks, such as those around a fork, would be printed, then ignored.
    for worker in multiprocessing.active_children():
        worker.kill()
        worker.join()
    if scratch:
        shutil.rmtree(scratch, ignore_errors=True)
    die_of(number)


def die_of(number):
    """Ends this process by the signal that stopped it, as the programs that started it expect."""
    with suppress(RuntimeError, OSError):  # the signal may have come as the output was written
        sys.stdout.flush()
    signal.signal(number, signal.SIG_DFL)
    os.kill(os.getpid(), number)
    os._exit(128 + number)  # not reached: the signal ends the process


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


def is_full(error):
    return isinstance(error, OSError) and error.errno == errno.ENOSPC


@contextmanager
def room_for(path):
    """Tells a full disk as such, naming the folder that a file was to go into."""
    try:
        yield
    except OSError as error:
        if is_full(error):
            raise DiskFull(path) from None
        raise


def render(file, asset, cached, scratch):
    """Renders into the scratch folder, then moves the whole file into the cache."""
    with room_for(cached.parent):
        try:
            with tempfile.TemporaryDirectory(dir=scratch) as folder:
                fresh = Path(folder, asset.name)
                asset.render(fresh, *asset.arguments)
                fresh.replace(cached)
        except Exception as error:
            if is_full(error):
                raise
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


def render_all(files, folder, cache, scratch, pool, progress):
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
                    jobs.add(pool.submit(render, file, asset, cache / key, scratch))
            progress.update(read=1, files=len(assets), done=cached)
    return made, rendered


def install(made, output, prune):
    for name, cached in made.items():
        if not (output / name).exists() or not filecmp.cmp(cached, output / name, shallow=False):
            with room_for(output):
                shutil.copyfile(cached, output / name)
    for file in output.iterdir():
        if prune and file.name not in made:
            file.unlink()


def build(options, cache, scratch):
    folder = options.sources.resolve()
    sys.path.insert(0, str(folder))
    files = modules_defining("assets", folder)
    if options.only:
        files = [file for file in files if str(file.relative_to(folder)).startswith(tuple(options.only))]

    progress = Progress(len(files))
    # Forked, so that the workers have the handler of the stop signals from the start. Not a `with`: on a signal
    # to stop, waiting for the pool would wait for every job it was given.
    pool = ProcessPoolExecutor(os.cpu_count(), mp_context=multiprocessing.get_context("fork"))
    try:
        made, rendered = render_all(files, folder, cache, scratch, pool, progress)
    except Exception:
        pool.shutdown(cancel_futures=True)
        raise
    finally:
        progress.close()
    pool.shutdown()
    install(made, options.output, prune=not options.only)
    print(f"assets: {len(made)} files, {rendered} rendered")


def is_running(pid):
    """Whether the process lives, and is not just waiting for its parent to hear that it ended."""
    try:
        stat = Path(f"/proc/{pid}/stat").read_text()
    except OSError:
        return False
    return stat[stat.rindex(")") + 2 :].split()[0] != "Z"


def remove_abandoned_scratch(cache):
    """Removes what a build that was killed outright left half-done, so that it does not pile up."""
    for folder in cache.glob(f"{SCRATCH}*-*"):
        pid = folder.name[len(SCRATCH) :].split("-")[0]
        if pid.isdigit() and not is_running(int(pid)):
            shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="*", help="render only the sources whose path starts like this")
    parser.add_argument("--sources", type=Path, default=ROOT)
    parser.add_argument("--output", type=Path, default=ROOT.parent / "build" / "assets")
    options = parser.parse_args()

    for number in STOP_SIGNALS:
        signal.signal(number, on_stop_signal)
    global scratch
    cache = options.output.parent / "asset-cache"
    try:
        signal.pthread_sigmask(signal.SIG_UNBLOCK, STOP_SIGNALS)  # held back while Python started, if at all
        with room_for(cache):
            for needed in (options.output, cache):
                needed.mkdir(parents=True, exist_ok=True)
            remove_abandoned_scratch(cache)
            scratch = tempfile.mkdtemp(prefix=f"{SCRATCH}{os.getpid()}-", dir=cache)
        build(options, cache, scratch)
    except BrokenSource as broken:
        sys.exit(f"broken asset source {broken}")
    except DiskFull as full:
        sys.exit(f"assets: {full}")
    finally:
        if scratch:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
