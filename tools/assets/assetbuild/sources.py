"""Gathers the sources: the files of the source folder, and what its generators yield."""

import hashlib
import importlib
import json
import re
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import PurePosixPath

from .errors import AssetError

ROOTS = ("Builtin", "Art", "UI")
GENERATORS = "generators"
IGNORED = re.compile(r"^\.|~$|\.pyc$")


@dataclass(frozen=True)
class Source:
    """One source. `label` names it in messages, with its generator if it has one."""

    path: PurePosixPath
    content: bytes
    label: str

    def json(self):
        try:
            return json.loads(self.content, object_pairs_hook=_unique_members, parse_constant=_no_constant)
        except ValueError as error:
            raise AssetError(f"{self.label}: malformed JSON: {error}") from None


def fingerprint(*folders):
    """A hash of the name and content of every file in the folders."""
    digest = hashlib.sha256()
    for folder in folders:
        for path in _files(folder):
            digest.update(bytes(path.relative_to(folder)) + b"\0")
            digest.update(hashlib.sha256(path.read_bytes()).digest())
    return digest.hexdigest()


def collect(folder):
    """Every source, in the order of their paths."""
    found = []
    for root in ROOTS:
        for path in _files(folder / root):
            name = path.relative_to(folder).as_posix()
            found.append(Source(PurePosixPath(name), path.read_bytes(), name))

    generators = folder / GENERATORS
    names = sorted([path.stem for path in generators.glob("*.py")] +
                   [path.parent.name for path in generators.glob("*/__init__.py")])
    with ProcessPoolExecutor() as pool:
        for generated in pool.map(_run_generator, [generators] * len(names), names):
            found += generated
    return sorted(found, key=lambda source: source.path)


def _files(folder):
    """The files below a folder, less hidden ones, editors' backups and Python's caches."""
    return sorted(path for path in folder.rglob("*") if path.is_file() and not IGNORED.search(path.name))


def _run_generator(folder, name):
    sys.path.insert(0, str(folder))
    try:
        generate = getattr(importlib.import_module(name), "generate", tuple)
        return [_generated_source(name, path, content) for path, content in generate()]
    except Exception:
        raise AssetError(f"{GENERATORS}/{name} failed:\n{traceback.format_exc()}") from None


def _generated_source(generator, name, content):
    path = PurePosixPath(name)
    if len(path.parts) < 2 or path.parts[0] not in ROOTS or ".." in path.parts:
        raise ValueError(f"{name} is not below one of {', '.join(ROOTS)}")
    if isinstance(content, (dict, list)):
        content = json.dumps(content, ensure_ascii=False, separators=(",", ":"))
    if isinstance(content, str):
        content = content.encode()
    return Source(path, bytes(content), f"{path} (from {GENERATORS}/{generator})")


def _unique_members(pairs):
    members = {}
    for name, value in pairs:
        if name in members:
            raise ValueError(f'the member "{name}" appears twice')
        members[name] = value
    return members


def _no_constant(name):
    raise ValueError(f"{name} is not a number")
