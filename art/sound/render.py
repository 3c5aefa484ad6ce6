#!/usr/bin/env python3
"""Renders the scores and the foley into res/sound/, all at one loudness, and prints what it measures in the
finished files. Arguments limit it to the files whose paths contain one of them.

Needs: abcmidi fluidsynth fluid-soundfont-gm sox lame. The build does not: the results are committed.
"""

import array
import math
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import foley
from foley import RATE

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "res" / "sound"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RAW = f"-t f32 -r {RATE} -c 1 -".split()

LOUDNESS = -18  # dB below full scale
KNEE, CEILING = 0.5, 0.8  # peaks are rounded off between these
TAIL = 0.004  # an effect ends where it has faded to this share of its peak


def run(*command, feed=None):
    return subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=True).stdout


def sox(samples, *effects):
    return list(array.array("f", run("sox", *RAW, *RAW, *effects, feed=array.array("f", samples).tobytes())))


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak(samples):
    return max(map(abs, samples))


def loudness(samples):
    """The mean level of the 50 ms blocks within 15 dB of the loudest, so that pauses and tails do not count."""
    size = RATE // 20
    powers = [sum(s * s for s in samples[i : i + size]) / size for i in range(0, len(samples), size)]
    loudest = max(powers)
    body = [power for power in powers if power > loudest / 10**1.5]
    return decibels(math.sqrt(sum(body) / len(body)))


def scale(samples, target):
    gain = 10 ** ((target - loudness(samples)) / 20)
    return [s * gain for s in samples]


def limit(sample):
    over = abs(sample) - KNEE
    room = CEILING - KNEE
    return sample if over <= 0 else math.copysign(KNEE + room * math.tanh(over / room), sample)


def perform(tune, work):
    (work / "tune.abc").write_text(tune)
    for line in run("abc2midi", work / "tune.abc", "-o", work / "tune.mid").decode().splitlines():
        if line.startswith(("Error", "Warning")) and "notes long" not in line:  # voices may end apart
            print("   ", line)
    run("fluidsynth", "-ni", "-R0", "-C0", "-r", RATE, "-O", "float", "-F", work / "tune.wav", SOUND_FONT,
        work / "tune.mid")
    return list(array.array("f", run("sox", work / "tune.wav", *RAW)))


def close_loop(samples, length):
    """What rings on past the end sounds over the beginning, as it will when the loop comes round."""
    return foley.mix(samples[:length], samples[length : 2 * length])


def trim(samples):
    floor = peak(samples) * TAIL
    end = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    fade = min(end // 4, RATE // 5)
    return [s * min(1, (end - i) / fade) for i, s in enumerate(samples[:end])]


def render(tune, noises, work):
    layers = [scale(layer, -36) for layer in (tune and perform(tune, work), noises) if layer]
    space = [] if "%dry" in tune else ["reverb", 55, 50, 80, 0, 10, -5]
    samples = sox(foley.mix(*layers), "pad", 0, 2, "highpass", 45, *space)
    if loop := re.search(r"^%loop (\d+)", tune, re.M):
        tempo = int(re.search(r"^Q:.*=(\d+)", tune, re.M)[1])
        samples = close_loop(samples, round(int(loop[1]) * 60 / tempo * RATE))
    else:
        samples = trim(samples)
    for _ in range(3):  # the limiter takes a little of the loudness back
        samples = [limit(s) for s in scale(samples, LOUDNESS)]
    return samples


def save(samples, file):
    file.parent.mkdir(parents=True, exist_ok=True)
    pcm = array.array("h", (round(s * 32767) for s in samples)).tobytes()
    # From 64 kbit/s up, the first frame has room for the tag that lets a decoder loop without a gap.
    run("lame", "-r", "-s", RATE / 1000, "--resample", RATE / 1000, "-m", "m", "-b", 64, "-q", 2, "-", file, feed=pcm)


def report(name):
    samples = [s / 32768 for s in array.array("h", run("lame", "--mp3input", "--decode", "-t", OUTPUT / name, "-"))]
    print(f"{name:30} {len(samples) / RATE:6.2f} s  loudness {loudness(samples):5.1f} dB  "
          f"peak {decibels(peak(samples)):5.1f} dB  step from end to start {abs(samples[0] - samples[-1]):.4f}")


def main():
    tunes = {re.search(r"^T:(.+)", tune, re.M)[1]: tune
             for book in sorted(HERE.glob("*.abc")) for tune in re.split(r"^(?=X:)", book.read_text(), flags=re.M)[1:]}
    noises = foley.sounds()
    with tempfile.TemporaryDirectory() as work:
        for name in sorted(tunes.keys() | noises.keys()):
            if any(word in name for word in sys.argv[1:] or [""]):
                save(render(tunes.get(name, ""), noises.get(name), Path(work)), OUTPUT / name)
                report(name)


if __name__ == "__main__":
    main()
