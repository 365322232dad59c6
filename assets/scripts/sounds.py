"""Synthesises every clip in sounds/: mallets, bells and brushed noise, all in C major so that they mix well."""

import math
import random
import struct
import wave
from pathlib import Path

SOUNDS = Path(__file__).resolve().parent.parent / "sounds"
RATE = 22050
PEAK_LIMIT = 0.7

# Loudness, as the RMS of a clip's loudest 50 ms. The more often a sound is heard, the softer it is.
SOFT, NORMAL, FESTIVE = 0.07, 0.11, 0.15


def times(seconds):
    return (i / RATE for i in range(round(seconds * RATE)))


def pitch(note):
    """The frequency of a natural note such as "C5"."""
    semitones = "C D EF G A B".index(note[0]) + 12 * int(note[1])
    return 440 * 2 ** ((semitones - 57) / 12)


def envelope(t, seconds, attack):
    """Rises smoothly from silence and dies away to exactly nothing, so that no voice clicks."""
    rise = math.sin(math.pi / 2 * min(1, t / attack)) ** 2
    return rise * math.exp(-4 * t / seconds) * (1 - (t / seconds) ** 4)


def struck(note, seconds, partials, attack=0.004):
    """A note from (frequency ratio, level) partials, of which the higher fade sooner."""
    base = pitch(note)
    audible = [(ratio, level) for ratio, level in partials if base * ratio < 0.4 * RATE]
    return [envelope(t, seconds, attack) * sum(
        level * math.exp(-2 * (ratio - 1) * t / seconds) * math.sin(math.tau * base * ratio * t)
        for ratio, level in audible) for t in times(seconds)]


def mallet(note, seconds=0.22):
    return struck(note, seconds, [(1, 1), (2, 0.12), (4, 0.22)])


def bell(note, seconds=0.5):
    return struck(note, seconds, [(1, 1), (2, 0.3), (3, 0.1), (4.2, 0.06)])


def keys(note, seconds=0.6):
    return struck(note, seconds, [(1, 1), (2, 0.45), (3, 0.2), (4, 0.07)], attack=0.014)


def glide(start, end, seconds):
    """A sine that slides between two frequencies: a bubble going up, a thump going down."""
    growth = math.log(end / start) / seconds
    return [envelope(t, seconds, 0.004) * math.sin(math.tau * start * math.expm1(growth * t) / growth)
            for t in times(seconds)]


def brush(start, end, seconds, attack):
    """Noise through a band-pass filter whose centre slides between two frequencies."""
    noise = random.Random(1)
    low = band = smooth = 0
    samples = []
    for t in times(seconds):
        step = 2 * math.sin(math.pi * start * (end / start) ** (t / seconds) / RATE)
        low += step * band
        band += step * (2 * noise.random() - 1 - low - 0.9 * band)
        smooth += 0.6 * (band - smooth)
        samples.append(2 * smooth * envelope(t, seconds, attack))
    return samples


def mix(*layers):
    """Sums (start in seconds, level, samples) layers."""
    result = []
    for start, level, samples in layers:
        offset = round(start * RATE)
        result += [0] * (offset + len(samples) - len(result))
        for i, sample in enumerate(samples, offset):
            result[i] += level * sample
    return result


def run(voice, notes, step, seconds):
    return mix(*((i * step, 1, voice(note, seconds)) for i, note in enumerate(notes.split())))


def echo(samples):
    return mix((0, 1, samples), (0.07, 0.2, samples), (0.15, 0.1, samples))


def count_up(seconds, scale):
    """Ticks that climb the scale over and over, quickening, and end on a bell a fifth above where they began."""
    notes = scale.split()
    ticks = []
    t, step, i = 0.0, 0.09, 0
    while t < seconds - 0.15:
        ticks.append((t, 0.7 + 0.3 * (i % 2), mallet(notes[i % len(notes)], 0.07)))
        t, step, i = t + step, max(0.05, step * 0.96), i + 1
    return mix(*ticks, (seconds - 0.15, 1, bell(notes[-1], 0.4)))


def clips():
    """Each clip's loudness and samples, by name."""
    return {
        "card": (SOFT, mix((0, 1, brush(1400, 2800, 0.08, 0.018)), (0.025, 0.3, glide(320, 190, 0.05)))),
        "wrong": (NORMAL, run(mallet, "E4 C4", 0.09, 0.18)),
        "win": (FESTIVE, echo(mix((0, 1, run(mallet, "G4 C5 E5 G5", 0.1, 0.3)), (0.45, 0.9, mallet("E5")),
                                  (0.58, 0.55, run(keys, "C4 G4 E5", 0.01, 1.1)), (0.58, 1, bell("C6", 1.1)),
                                  (0.78, 0.25, run(bell, "E6 G6 C7", 0.09, 0.6))))),
        "lose": (NORMAL, echo(mix((0, 1, run(keys, "E5 D5 C5", 0.19, 0.4)),
                                  (0.6, 0.6, run(keys, "A3 E4 A4", 0.015, 0.75))))),
        "button": (SOFT, glide(480, 760, 0.07)),
        "autoWin": (NORMAL, echo(run(bell, "C5 D5 E5 G5 A5 C6 D6 E6 G6", 0.05, 0.4))),
        "hint": (NORMAL, echo(run(bell, "A5 E6", 0.09, 0.38))),
        "playButton": (NORMAL, mix((0, 0.6, glide(300, 520, 0.07)), (0.02, 1, run(mallet, "C5 G5 C6", 0.06, 0.26)))),
        "cashOutButton": (NORMAL, mix((0, 0.5, brush(2400, 3000, 0.05, 0.004)),
                                      (0.02, 1, run(bell, "G5 C6 G6", 0.055, 0.36)))),
        "moreGamesButton": (NORMAL, run(mallet, "D5 A5 G5", 0.06, 0.2)),
        "surveyButton": (NORMAL, run(mallet, "E5 A5", 0.07, 0.22)),
        "onCashOut": (NORMAL, echo(mix((0, 0.5, brush(500, 2200, 0.5, 0.25)),
                                       (0, 1, run(keys, "G4 C5 D5 G5", 0.1, 0.42))))),
        "onCashOutComplete": (FESTIVE, echo(mix((0, 1, run(bell, "C5 E5 G5", 0.08, 0.35)),
                                                (0.27, 0.6, run(keys, "C4 G4 E5 C6", 0.008, 0.9)),
                                                (0.33, 0.3, run(bell, "G6 E6 A6 G6 C7", 0.075, 0.35))))),
        "uiButton1": (SOFT, glide(540, 860, 0.07)),
        "uiButton3": (SOFT, mallet("E5", 0.1)),
        "uiButton4": (SOFT, glide(720, 440, 0.08)),
        "uiButton6": (SOFT, mallet("A5", 0.1)),
        "uiButton7": (SOFT, run(mallet, "C5 G5", 0.04, 0.1)),
        "uiError": (NORMAL, run(keys, "F4 D4", 0.12, 0.24)),
        "uiAlert": (NORMAL, echo(run(mallet, "G5 C6", 0.085, 0.28))),
        "pageSwitch": (SOFT, brush(600, 2000, 0.2, 0.09)),
        "uiSwitch": (SOFT, run(mallet, "D5 A5", 0.035, 0.055)),
        "gameRewardPanelAppear": (NORMAL, echo(mix((0, 0.7, brush(500, 2400, 0.28, 0.15)),
                                                   (0.08, 1, run(bell, "E5 G5 C6", 0.07, 0.4))))),
        "partyPowerPanelAppear": (NORMAL, echo(mix((0, 0.8, glide(260, 1040, 0.28)),
                                                   (0.1, 1, run(mallet, "A4 D5 A5 D6", 0.055, 0.28))))),
        "partyPowerExplosion": (FESTIVE, mix((0, 1, glide(260, 70, 0.3)), (0, 0.9, brush(1800, 300, 0.45, 0.006)),
                                             (0.06, 0.2, run(bell, "D6 A5 D5", 0.07, 0.35)))),
        "confettiExplosion": (FESTIVE, mix((0, 1, glide(560, 160, 0.09)), (0, 0.5, brush(3000, 1400, 0.4, 0.005)),
                                           (0.07, 0.2, run(bell, "G6 C6 A6 E6 C7 G6", 0.055, 0.3)))),
        "tick": (SOFT, mallet("C6", 0.05)),
        "rewardTickMultiple": (SOFT, run(mallet, "C6 C6 D6 D6 E6 E6 G6 G6", 0.055, 0.06)),
        "applyMultiplier": (FESTIVE, echo(mix((0, 0.8, glide(330, 1000, 0.18)),
                                              (0.1, 1, run(bell, "G5 C6 E6", 0.04, 0.42))))),
        # The coins of each celebration tier: a small shower, a bigger one, and a jackpot's thump and peal.
        "coinBurstSmall": (NORMAL, mix((0, 0.6, brush(1600, 4200, 0.22, 0.008)),
                                       (0.02, 1, run(bell, "E6 G6", 0.05, 0.3)))),
        "coinBurstMedium": (FESTIVE, echo(mix((0, 0.7, brush(1200, 4400, 0.32, 0.006)), (0, 0.5, glide(420, 200, 0.08)),
                                              (0.03, 1, run(bell, "C6 E6 G6 C7", 0.045, 0.32))))),
        "coinBurstLarge": (FESTIVE, echo(mix((0, 1, glide(220, 60, 0.22)), (0, 0.8, brush(900, 4600, 0.5, 0.005)),
                                             (0.04, 0.8, run(bell, "G5 C6 E6 G6 C7 E7", 0.04, 0.36)),
                                             (0.3, 0.6, run(keys, "C4 G4 E5 C6", 0.01, 0.9))))),
        # The balance counting up, as long as each tier's count: coins dropping in, each a step higher.
        "coinCountSmall": (SOFT, count_up(0.9, "C6 D6 E6 G6 A6")),
        "coinCountMedium": (SOFT, count_up(1.5, "C6 D6 E6 F6 G6 A6 B6")),
        "coinCountLarge": (SOFT, count_up(2.2, "G5 A5 C6 D6 E6 G6 A6 C7")),
        "coinImpact": (SOFT, mix((0, 1, bell("A6", 0.12)), (0, 0.4, brush(3000, 5000, 0.04, 0.003)))),
    }


def levelled(samples, loudness):
    window = RATE // 20
    loudest = max(math.sqrt(sum(sample ** 2 for sample in samples[start:start + window]) / window)
                  for start in range(0, len(samples), window // 8))
    gain = min(loudness / loudest, PEAK_LIMIT / max(map(abs, samples)))
    return [round(32767 * gain * sample) for sample in samples]


def main():
    SOUNDS.mkdir(exist_ok=True)
    for name, (loudness, samples) in clips().items():
        with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(struct.pack(f"<{len(samples)}h", *levelled(samples, loudness)))


if __name__ == "__main__":
    main()
