"""Synthesises effects from recipes, and finishes them and the music to a common loudness.

A recipe is {"layers": [...], "level": dB, "echo": 0..1, "loop": seconds}. A layer is one event:

    wave      a key of HARMONICS, "bell", "noise" or "voice"
    at        when it starts, and `length` how long it lasts, in seconds
    pitch     in hertz: a number, or a list that it glides through; for noise, the middle of its band
    attack    seconds to full strength; `decay` then shapes the fall (0 holds, 1 is even, more is plucked)
    vibrato   [hertz, share of the pitch]; `tremolo` is [hertz, depth]
    width     of the noise band, in octaves
    formants  for a voice, the [first, second] resonances in hertz that the mouth passes through
    gain      its share of the mix
"""

import numpy as np

RATE = 44100
PEAK = 0.84  # Leaves room for the overshoot of the Vorbis decoder.

# The strength of the n-th harmonic.
HARMONICS = {
    "sine": lambda n: float(n == 1),
    "triangle": lambda n: n % 2 / n**2,
    "square": lambda n: n % 2 / n,
    "saw": lambda n: 1 / n,
    "pluck": lambda n: 1 / n**1.8,
}
# The partials of a struck bar: (ratio, strength, extra decay).
BELL = (1, 1, 0), (2.76, 0.4, 4), (5.4, 0.18, 9), (8.93, 0.07, 16)


def glide(points, count):
    points = np.log(np.atleast_1d(points).astype(float))
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points))


def partial(ratio, phase, pitch):
    """Fades out toward the top of hearing, which also keeps it from aliasing."""
    return np.sin(phase * ratio) * np.clip((14000 - pitch * ratio) / 6000, 0, 1)


def band_noise(centres, width, random):
    size = 512
    window = np.hanning(size + 1)[:-1]
    octaves = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 20))
    source = random.standard_normal(len(centres) + 2 * size)
    result = np.zeros_like(source)
    for start in range(0, len(centres) + size, size // 4):
        centre = centres[np.clip(start - size // 2, 0, len(centres) - 1)]
        band = np.exp(-(((octaves - np.log2(centre)) / width) ** 2))
        grain = np.fft.irfft(np.fft.rfft(source[start : start + size] * window) * band / np.sqrt(np.mean(band**2)))
        result[start : start + size] += grain * window
    return result[size:-size] * 0.3


def voice(phase, pitch, formants):
    first, second = (glide(track, len(pitch)) for track in zip(*formants))
    result = np.zeros_like(pitch)
    for n in range(1, 20):
        resonance = 1 / (1 + ((pitch * n - first) / 260) ** 2) + 0.7 / (1 + ((pitch * n - second) / 380) ** 2)
        result += partial(n, phase, pitch) * (resonance + 0.15 / n) / n**0.6
    return result


def render_layer(random, wave, length, pitch, attack=0.004, decay=2, vibrato=(0, 0), tremolo=(0, 0), width=1, formants=(), gain=1):
    time = np.arange(int(length * RATE)) / RATE
    pitch = glide(pitch, len(time)) * (1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * time))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    if wave == "noise":
        signal = band_noise(pitch, width, random)
    elif wave == "voice":
        signal = voice(phase, pitch, formants)
    elif wave == "bell":
        signal = sum(partial(ratio, phase, pitch) * strength * np.exp(-fall * time / length) for ratio, strength, fall in BELL)
    else:
        signal = sum(partial(n, phase, pitch) * HARMONICS[wave](n) for n in range(1, 25) if HARMONICS[wave](n))

    fall = np.clip((length - time) / (length - attack), 0, 1) ** decay
    envelope = np.minimum(time / attack, 1) * fall * np.minimum((length - time) / 0.01, 1)
    return signal * envelope * gain * (1 - tremolo[1] * np.sin(np.pi * tremolo[0] * time) ** 2)


def add_echo(signal, amount):
    result = np.pad(signal, (0, int(0.45 * RATE)))
    for index, delay in enumerate((0.061, 0.107, 0.173, 0.251, 0.337, 0.443)):
        start = int(delay * RATE)
        result[start : start + len(signal)] += signal * amount * 0.6**index
    return result


def fold(signal, seconds):
    """Lays what rings on past the end over the beginning, so that the loop has no seam."""
    count = round(seconds * RATE)
    padding = [(0, -len(signal) % count)] + [(0, 0)] * (signal.ndim - 1)
    return np.pad(signal, padding).reshape(-1, count, *signal.shape[1:]).sum(axis=0)


def match_level(signal, level, window):
    """Brings the loudest `window` seconds to `level` decibels, as far as the peaks allow."""
    energy = np.cumsum(np.pad((signal**2).reshape(len(signal), -1).mean(axis=1), (1, int(window * RATE))))
    loudest = np.sqrt(np.max(energy[int(window * RATE) :] - energy[: -int(window * RATE)]) / (window * RATE))
    return signal * min(10 ** (level / 20) / loudest, PEAK / np.max(np.abs(signal)))


def synthesise(layers, level=-17, echo=0, loop=None):
    random = np.random.default_rng(1)
    mix = np.zeros(int(max(layer.get("at", 0) + layer["length"] for layer in layers) * RATE) + 2)
    for layer in layers:
        start = int(layer.pop("at", 0) * RATE)
        signal = render_layer(random, **layer)
        mix[start : start + len(signal)] += signal
    if echo:
        mix = add_echo(mix, echo)
    return match_level(fold(mix, loop) if loop else mix, level, 0.1)


def finish_music(samples, seconds):
    return match_level(fold(np.frombuffer(samples, "<f4").reshape(-1, 2).astype(float), seconds), -21, 3)
