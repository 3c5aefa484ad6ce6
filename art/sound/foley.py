"""The untuned effects, made from gliding tones and bands of noise.

A curve is a list of (second, value) points joined by straight lines. A sound is a list of samples.
"""

import itertools
import math
import random

RATE = 48000


def trace(curve):
    for (start, low), (end, high) in itertools.pairwise(curve):
        count = round(end * RATE) - round(start * RATE)
        yield from (low + (high - low) * i / count for i in range(count))
    yield from itertools.repeat(curve[-1][1])


def shape(samples, level):
    count = round(level[-1][0] * RATE)
    return [sample * gain for sample, gain in itertools.islice(zip(samples, trace(level)), count)]


def tone(pitch, level, harmonics=(1,), vibrato=(0, 0)):
    """`vibrato` is its speed in hertz and its depth as a share of the pitch."""

    def samples():
        phase = 0
        for i, hertz in enumerate(trace(pitch)):
            phase += math.tau * hertz / RATE * (1 + vibrato[1] * math.sin(math.tau * vibrato[0] * i / RATE))
            yield sum(weight * math.sin(n * phase) for n, weight in enumerate(harmonics, 1))

    return shape(samples(), level)


def resonate(source, centre, damping):
    low = band = 0
    for sample, hertz in zip(source, trace(centre)):
        step = 2 * math.sin(math.pi * hertz / RATE)
        low += step * band
        band += step * (sample - low - damping * band)
        yield band * math.sqrt(damping / step)


def noise(centre, level, damping=1.0):
    dice = random.Random(1)
    return shape(resonate(iter(lambda: dice.uniform(-0.7, 0.7), None), centre, damping), level)


def rasp(rate, centre, level):
    """Uneven clicks through a resonance: a hinge, or a throat."""

    def clicks():
        dice = random.Random(2)
        phase = 0
        for hertz in trace(rate):
            phase += hertz / RATE
            yield 6 if phase >= 1 else 0
            if phase >= 1:
                phase = dice.uniform(-0.12, 0.12)

    return shape(resonate(clicks(), centre, 0.15), level)


def hit(seconds, peak=1.0):
    """The level of something struck."""
    return [(0, 0)] + [(0.002 + seconds * i / 8, peak * 0.5**i * (i < 8)) for i in range(9)]


def mix(*layers):
    return [sum(samples) for samples in itertools.zip_longest(*layers, fillvalue=0)]


def at(second, sound):
    return [0] * round(second * RATE) + sound


def howl(seconds, pitch):
    def over(*points):
        return [(share * seconds, value) for share, value in points]

    glide = over((0, pitch * 0.55), (0.08, pitch * 0.72), (0.16, pitch), (0.55, pitch * 1.02), (0.8, pitch * 0.9),
                 (1, pitch * 0.62))
    level = over((0, 0), (0.1, 0.45), (0.2, 0.8), (0.6, 0.7), (0.85, 0.35), (1, 0))
    breath = noise([(0, pitch * 2)], [(time, gain * 0.04) for time, gain in level], 0.3)
    return mix(tone(glide, level, (1, 0.3, 0.1, 0.03), (5.2, 0.008)), breath)


def thud(seconds, pitch, peak=1.0):
    return mix(tone([(0, pitch * 1.8), (0.04, pitch), (seconds, pitch * 0.7)], hit(seconds, peak), (1, 0.4, 0.15)),
               noise([(0, pitch * 5)], hit(seconds / 2, peak * 0.7)))


def clack(pitch):
    return mix(noise([(0, pitch)], hit(0.09), 0.25), noise([(0, pitch * 2.3)], hit(0.05, 0.6), 0.2), thud(0.08, 190, 0.5))


def swish(seconds, start, end):
    return noise([(0, start), (seconds, end)], [(0, 0), (seconds * 0.6, 0.7), (seconds, 0)], 0.6)


def bubble(pitch):
    return tone([(0, pitch), (0.09, pitch * 2.2)], [(0, 0), (0.01, 0.6), (0.09, 0)])


def creak(start, end):
    level = [(0, 0), (0.15, 0.6), (0.6, 0.5), (0.88, 0)]
    rate = [(0, start), (0.5, (start + end) * 0.6), (0.88, end)]
    return mix(rasp(rate, [(0, 620), (0.88, 760)], level), rasp(rate, [(0, 1350)], level),
               noise([(0, 160)], [(0, 0), (0.4, 0.2), (0.95, 0)]))


def whimper(pitch):
    return tone([(0, pitch * 0.9), (0.06, pitch), (0.3, pitch * 0.7)], [(0, 0), (0.05, 0.5), (0.3, 0)], (1, 0.25))


def sounds():
    """From the file under res/sound/ to its samples."""
    growl = [(0, 0), (0.25, 1), (0.9, 0.8), (1.4, 0)]
    return {
        "room/night_came.mp3": at(0.5, mix(howl(2.6, 587), at(0.9, [0.3 * s for s in howl(2.1, 440)]))),
        "room/werewolf_victory.mp3": at(0.6, howl(1.4, 587)),
        "room/werewolf_defeat.mp3": mix(at(1.0, whimper(900)), at(1.35, whimper(780))),
        "room/werewolf_act.mp3": mix(rasp([(0, 34), (0.5, 52), (1.4, 30)], [(0, 280), (0.6, 460), (1.4, 260)], growl),
                                     rasp([(0, 68), (0.5, 90), (1.4, 55)], [(0, 800)], growl)),
        "room/werewolf_select.mp3": mix(swish(0.16, 4200, 1100), at(0.04, swish(0.16, 3200, 800))),
        "room/witch_act.mp3": mix(*(at(0.13 * i, bubble(pitch))
                                    for i, pitch in enumerate((300, 420, 260, 510, 350, 600, 320, 460, 700)))),
        "room/vote_act.mp3": mix(*(at(0.25 * i, thud(0.14, 210)) for i in range(3))),
        "room/card_flip.mp3": mix(swish(0.24, 1200, 4200), at(0.24, noise([(0, 2400)], hit(0.05)))),
        "room/open_door.mp3": mix(clack(1300), at(0.1, creak(45, 130))),
        "room/close_door.mp3": mix(creak(120, 50), at(0.95, thud(0.5, 85, 1.6)), at(1.03, clack(1100))),
        "room/pump_shotgun.mp3": mix(clack(1700), at(0.04, swish(0.13, 1800, 2800)), at(0.17, clack(1250)),
                                     at(0.3, swish(0.1, 2800, 1700)), at(0.4, clack(2100))),
        "room/shoot_shotgun.mp3": mix(noise([(0, 3800), (0.25, 700)], hit(0.45, 1.5), 1.2), thud(0.5, 75),
                                      at(0.18, noise([(0, 500)], hit(1.1, 0.22)))),
        "room/explode.mp3": mix(noise([(0, 1800), (0.3, 420), (2.2, 110)], hit(2.4, 1.4), 1.2), thud(1.2, 55),
                                at(0.2, rasp([(0, 40), (1.3, 8)], [(0, 1900)], [(0, 0), (0.1, 0.3), (1.3, 0)]))),
    }
