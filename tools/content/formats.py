"""How each kind of source text becomes a resource file."""

import json
import subprocess


class ContentError(Exception):
    pass


def run(*command, text=""):
    done = subprocess.run(list(map(str, command)), input=text.encode(), capture_output=True)
    if done.returncode != 0:
        raise ContentError(done.stderr.decode(errors="replace").strip() or f"{command[0]} failed")
    return done.stdout


def keep_text(text, target):
    target.write_text(text)


def draw_picture(text, target):
    target.with_suffix(".png").write_bytes(run("rsvg-convert", text=text))


CONVERTERS = {
    ".json": keep_text,
    ".txt": keep_text,
    ".svg": draw_picture,
}


def is_source(file):
    return file.suffix in CONVERTERS or file.suffix == ".jsonnet"


def import_folders(content):
    return content / "lib", content


def evaluate(source, content):
    folders = [argument for folder in reversed(import_folders(content)) for argument in ("-J", folder)]
    # Collecting garbage less eagerly makes large pages several times quicker.
    return json.loads(run("jsonnet", "--gc-min-objects", 1_000_000, "--max-stack", 2000, *folders, source))


def convert(value, target):
    if target.suffix not in CONVERTERS:
        raise ContentError(f"{target.name} is of no known kind")
    if not isinstance(value, str):
        value = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    target.parent.mkdir(parents=True, exist_ok=True)
    CONVERTERS[target.suffix](value, target)


def compile_file(source, content, root, path):
    """Writes what `source` makes below `root`: at `path`, or for a pack at the paths that it names."""
    if source.name.endswith(".pack.jsonnet"):
        for name, value in evaluate(source, content).items():
            convert(value, root / name)
    elif source.suffix == ".jsonnet":
        convert(evaluate(source, content), root / path.with_suffix(".json"))
    else:
        convert(source.read_text(), root / path)
