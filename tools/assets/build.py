#!/usr/bin/python3
"""Builds the asset packages from their sources, as docs/asset-formats.md describes."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from assetbuild import catalogue, references, sources  # noqa: E402
from assetbuild.errors import AssetError  # noqa: E402
from assetbuild.output import OutputFolder  # noqa: E402

TOOL_FOLDER = Path(__file__).resolve().parent
DEFAULT_CACHE = TOOL_FOLDER.parent.parent / "out" / "asset-cache"


def build(source_folder, output_folder, cache_folder):
    """Brings the packages up to date, or raises AssetError before it has changed them."""
    if not source_folder.is_dir():
        raise AssetError(f"{source_folder}: no such folder")
    fingerprint = sources.fingerprint(source_folder, TOOL_FOLDER)
    with OutputFolder(output_folder, cache_folder) as output:
        if output.is_current(fingerprint):
            return
        assets = catalogue.Catalogue(sources.collect(source_folder))
        dangling = references.dangling(assets)
        if dangling:
            raise AssetError("\n".join(dangling))
        output.update(assets.products(), fingerprint)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the folder of sources")
    parser.add_argument("--output", type=Path, required=True, help="the folder that gets the packages")
    parser.add_argument("--cache", type=Path, default=os.environ.get("ORVO_ASSET_CACHE") or DEFAULT_CACHE,
                        help="where converted files are kept (default: $ORVO_ASSET_CACHE or out/asset-cache)")
    options = parser.parse_args()
    try:
        build(options.source.resolve(), options.output, options.cache)
    except AssetError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
