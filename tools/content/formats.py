"""How each kind of source text becomes a resource file."""

import json
import re
import subprocess
import tempfile
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


class ContentError(Exception):
    pass


def run(*command, feed=b""):
    done = subprocess.run(list(map(str, command)), input=feed, capture_output=True)
    if done.returncode != 0:
        raise ContentError(done.stderr.decode(errors="replace").strip() or f"{command[0]} failed")
    return done.stdout


def keep_text(text, target):
    target.write_text(text)


def draw_picture(text, target):
    target.with_suffix(".png").write_bytes(run("rsvg-convert", feed=text.encode()))


def encode_sound(signal, rate, target):
    raw = "-t", "f32", "-r", rate, "-c", signal.ndim, "-"
    run("sox", "-R", *raw, "-C", 4, target.with_suffix(".ogg"), feed=signal.astype("<f4").tobytes())


def synthesise_effect(text, target):
    import sound  # NumPy takes longer to load than a build with nothing to do.

    try:
        encode_sound(sound.synthesise(**json.loads(text)), sound.RATE, target)
    except (KeyError, TypeError, ValueError) as error:
        raise ContentError(f"{target.name} is no sound recipe: {error}") from error


def perform_tune(text, target):
    import sound

    header = re.search(r"^% loop of (\d+) bars$.*^M:(\d)/4$.*^Q:1/4=(\d+)$", text, re.MULTILINE | re.DOTALL)
    if not header:
        raise ContentError('a tune needs the lines "% loop of N bars", "M:N/4" and "Q:1/4=N", in that order')
    bars, beats, tempo = map(int, header.groups())
    with tempfile.TemporaryDirectory() as scratch:
        score, midi, samples = (Path(scratch, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        score.write_text(text)
        if complaints := re.findall(r"^(?:Error|Warning).*", run("abc2midi", score, "-o", midi).decode(), re.MULTILINE):
            raise ContentError("\n".join(complaints))
        run("fluidsynth", "-ni", "-r", sound.RATE, "-T", "raw", "-O", "float", "-F", samples, SOUND_FONT, midi)
        encode_sound(sound.finish_music(samples.read_bytes(), bars * beats * 60 / tempo), sound.RATE, target)


CONVERTERS = {
    ".abc": perform_tune,
    ".sfx": synthesise_effect,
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
