"""Keeps the output folder in step with the planned files, making only those that have changed."""

import fcntl
import hashlib
import json
import os
import sys
import uuid
import zlib
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass
from functools import cached_property
from pathlib import Path

from .errors import AssetError

STATE_FILE = ".build-state.json"
CHECKSUM_FILE = "checksums.json"
PROGRESS_LINES = 10

# A converted file is made again whenever the way of converting changes.
CONVERTER_FILES = [Path(__file__).with_name(name) for name in ("converters.py", "midi.py", "rasteriser.py")]
CONVERTER_VERSION = hashlib.sha256(b"".join(file.read_bytes() for file in CONVERTER_FILES)).hexdigest()


@dataclass(frozen=True)
class Product:
    """A file to be made: `convert(content, *arguments)`, or without a converter the content itself."""

    content: bytes
    label: str
    convert: object = None
    arguments: tuple = ()

    @cached_property
    def key(self):
        recipe = f"{CONVERTER_VERSION} {self.convert.__name__} {self.arguments}" if self.convert else "copy"
        return hashlib.sha256(recipe.encode() + b"\0" + self.content).hexdigest()


class OutputFolder:
    """The built packages and the record of what they were made from, locked against other builds.

    The cache needs no lock: a file there is named for its content and appears whole or not at all.
    """

    def __init__(self, folder, cache):
        self._folder = folder
        self._cache = cache

    def __enter__(self):
        self._folder.mkdir(parents=True, exist_ok=True)
        self._lock = os.open(self._folder, os.O_RDONLY)
        fcntl.flock(self._lock, fcntl.LOCK_EX)
        try:
            state = json.loads((self._folder / STATE_FILE).read_bytes())
            self._fingerprint, self._keys = state["fingerprint"], state["files"]
            self._checksums = json.loads((self._folder / CHECKSUM_FILE).read_bytes())
        except (OSError, ValueError, KeyError):
            self._fingerprint, self._keys, self._checksums = None, {}, {}
        return self

    def __exit__(self, *_):
        os.close(self._lock)

    def is_current(self, fingerprint):
        return fingerprint == self._fingerprint and all((self._folder / name).exists() for name in self._keys)

    def update(self, products, fingerprint):
        for name in self._keys.keys() - products.keys():
            (self._folder / name).unlink(missing_ok=True)
        due = {name: product for name, product in products.items()
               if self._keys.get(name) != product.key or name not in self._checksums
               or not (self._folder / name).exists()}

        # Should the build be interrupted, the record vouches for none of the files that it was replacing.
        self._record(None, {name: None if name in due else product.key for name, product in products.items()})
        self._make_all(due)
        checksums = {name: self._checksums[name] for name in sorted(products)}
        _write(self._folder / CHECKSUM_FILE, json.dumps(checksums, indent=0).encode())
        self._record(fingerprint, {name: product.key for name, product in products.items()})

    def _record(self, fingerprint, keys):
        _write(self._folder / STATE_FILE, json.dumps({"fingerprint": fingerprint, "files": keys}).encode())

    def _make_all(self, due):
        pool = ThreadPoolExecutor(len(os.sched_getaffinity(0)))
        try:
            jobs = [pool.submit(self._make, name, product) for name, product in due.items()]
            for done, job in enumerate(as_completed(jobs), 1):
                job.result()
                _show_progress(done, len(jobs))
        finally:
            pool.shutdown(cancel_futures=True)

    def _make(self, name, product):
        content = self._converted(product) if product.convert else product.content
        _write(self._folder / name, content)
        self._checksums[name] = zlib.crc32(content)

    def _converted(self, product):
        cached = self._cache / product.key[:2] / product.key
        if cached.exists():
            return cached.read_bytes()
        try:
            content = product.convert(product.content, *product.arguments)
        except AssetError as error:
            raise AssetError(f"{product.label}: {error}") from None
        _write(cached, content)
        return content


def _write(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{uuid.uuid4().hex}")
    partial.write_bytes(content)
    partial.replace(path)


def _show_progress(done, total):
    """Counts on one line of a terminal, and on a few lines of a log."""
    line = f"Assets: {done} of {total} files"
    if sys.stdout.isatty():
        print(f"\r{line}", end="\n" if done == total else "", flush=True)
    elif done == total or done % max(total // PROGRESS_LINES, 100) == 0:
        print(line, flush=True)
