#!/usr/bin/python3
"""Compiles the text under content/ into the resources that the game reads.

Each source is compiled once for each version of itself and of what it imports. The results are kept in a
cache that all build folders share, and copied from there into place.
"""

import hashlib
import json
import os
import re
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from functools import cache
from pathlib import Path

import formats

# Where the outputs of each folder of content/ go, below the resources. Those under "tables/" are not
# resources yet: they go beside them, for the table packer.
MOUNTS = {
    "art": "",
    "config": "",
    "scenes": "Scenes",
    "skills": "SkillSaveData",
    "sound": "",
    "tables": "tables",
    "text": "tables/text",
    "ui": "UI",
    "units": "",
}

COMPILER = sorted(Path(__file__).parent.glob("*.py"))
IMPORT = re.compile(r"""\bimport(?:str)?\s+['"]([^'"]+)['"]""")


@cache
def imports_of(file, content):
    if file.suffix not in (".jsonnet", ".libsonnet"):
        return []
    found = []
    for name in IMPORT.findall(file.read_text()):
        places = [folder / name for folder in (file.parent, *formats.import_folders(content))]
        found += [place.resolve() for place in places if place.is_file()][:1]
    return found


@cache
def digest_of(file):
    return hashlib.sha256(file.read_bytes()).digest()


def fingerprint(source, content):
    inputs = [source]
    for file in inputs:
        inputs += [imported for imported in imports_of(file, content) if imported not in inputs]
    inputs += COMPILER
    name = str(source.relative_to(content)).encode()
    return hashlib.sha256(name + b"".join(map(digest_of, inputs))).hexdigest()[:32]


def compile_source(source, content, result):
    """Fills the cache folder `result` with the outputs of one source, unless it is there already."""
    if result.is_dir():
        return
    folder, *rest = source.relative_to(content).parts
    with tempfile.TemporaryDirectory(dir=result.parent) as scratch:
        draft = Path(scratch, "outputs")
        draft.mkdir()
        formats.compile_file(source, content, draft, Path(MOUNTS[folder], *rest))
        try:
            draft.rename(result)
        except OSError:
            if not result.is_dir():  # Otherwise another build was quicker.
                raise


def compile_all(results, content):
    def attempt(source):
        try:
            compile_source(source, content, results[source])
        except formats.ContentError as error:
            return f"content/{source.relative_to(content)}: {error}"

    with ThreadPoolExecutor(int(os.environ.get("VELMORA_CONTENT_JOBS", os.cpu_count()))) as pool:
        return [problem for problem in pool.map(attempt, results) if problem]


def gather_outputs(results):
    """Maps each path in the build folder to the cached file that belongs there."""
    outputs, makers = {}, {}
    for source, result in results.items():
        for file in filter(Path.is_file, result.rglob("*")):
            path = file.relative_to(result)
            path = str(path if path.parts[0] == "tables" else "resources" / path)
            if path in outputs:
                sys.exit(f"{path} is made by both {makers[path]} and {source}")
            outputs[path], makers[path] = str(file), source
    return outputs


def install(outputs, build):
    manifest = build / "content.json"
    installed = json.loads(manifest.read_text()) if manifest.exists() else {}
    for path in installed.keys() - outputs.keys():
        (build / path).unlink(missing_ok=True)
    for path, cached in outputs.items():
        target = build / path
        if installed.get(path) != cached or not target.exists():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(cached, target)
    manifest.write_text(json.dumps(outputs))


def main(content, build):
    store = Path(os.environ.get("VELMORA_CONTENT_CACHE", build.parent / "content-cache"))
    store.mkdir(parents=True, exist_ok=True)
    sources = [file for folder in MOUNTS for file in sorted((content / folder).rglob("*")) if formats.is_source(file)]
    results = {source: store / fingerprint(source, content) for source in sources}
    if problems := compile_all(results, content):
        sys.exit("\n".join(problems))
    install(gather_outputs(results), build)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: compile.py CONTENT_FOLDER BUILD_FOLDER")
    main(*(Path(argument).resolve() for argument in sys.argv[1:]))
