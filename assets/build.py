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
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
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


def render_all(files, folder, cache, pool):
    """Fills the cache. Returns each asset's cached file by name, and how many had to be rendered."""
    listings = {pool.submit(list_assets, file, folder): file for file in files}
    made, makers, jobs = {}, {}, []
    for listing in as_completed(listings):
        file = listings[listing]
        for asset, key in listing.result():
            if asset.name in makers:
                raise BrokenSource(f"{file}: {asset.name} is also made by {makers[asset.name]}")
            makers[asset.name], made[asset.name] = file, cache / key
            if not made[asset.name].exists():
                jobs.append(pool.submit(render, file, asset, cache / key))
    for done, job in enumerate(as_completed(jobs), 1):
        job.result()
        if done % 100 == 0:
            print(f"assets: {done} of {len(jobs)} rendered", flush=True)
    return made, len(jobs)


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

    with ProcessPoolExecutor(os.cpu_count()) as pool:
        try:
            made, rendered = render_all(files, folder, cache, pool)
        except BrokenSource as broken:
            pool.shutdown(cancel_futures=True)
            sys.exit(f"broken asset source {broken}")
    install(made, options.output, prune=not options.only)
    print(f"assets: {len(made)} files, {rendered} rendered")


if __name__ == "__main__":
    main()
