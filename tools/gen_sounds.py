#!/usr/bin/env python3
"""Synthesises every sound of the game into data/sounds/.

Each sound group gets a folder data/sounds/<group>/ with one to three variations 1.wav, 2.wav, ...;
the music tracks and the soundscape go to data/sounds/music/. Everything is mono, 22050 Hz, 16-bit,
made from oscillators and noise with a fixed seed, so running the script again gives the same files.

    python3 tools/gen_sounds.py [output folder]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# --- building blocks: every sound is a list of floats in -1..1 -------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def n_samples(seconds):
    return max(1, int(seconds * RATE))


def env_exp(n, decay):
    """Exponential decay to about e^-decay at the end."""
    return [math.exp(-decay * i / n) for i in range(n)]


def env_adsr(n, attack, release):
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif i > n - r:
            out.append(max(0.0, (n - i) / r))
        else:
            out.append(1.0)
    return out


def sweep(f0, f1, seconds, shape="sine", curve=1.0):
    """An oscillator whose frequency glides from f0 to f1."""
    n = n_samples(seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = (i / n) ** curve
        f = f0 + (f1 - f0) * t
        phase += f / RATE
        out.append(wave_of(shape, phase))
    return out


def tone(freq, seconds, shape="sine", vibrato=0.0, vib_rate=5.0):
    n = n_samples(seconds)
    out, phase = [], 0.0
    for i in range(n):
        f = freq * (1.0 + vibrato * math.sin(TAU * vib_rate * i / RATE))
        phase += f / RATE
        out.append(wave_of(shape, phase))
    return out


def wave_of(shape, phase):
    p = phase - math.floor(phase)
    if shape == "sine":
        return math.sin(TAU * p)
    if shape == "square":
        return 1.0 if p < 0.5 else -1.0
    if shape == "saw":
        return 2.0 * p - 1.0
    if shape == "triangle":
        return 4.0 * abs(p - 0.5) - 1.0
    if shape == "pulse":
        return 1.0 if p < 0.2 else -0.25
    raise ValueError(shape)


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n_samples(seconds))]


def lowpass(signal, cutoff):
    """One-pole low-pass; cutoff may be a number or a list (one value per sample)."""
    out, y = [], 0.0
    for i, x in enumerate(signal):
        c = cutoff[i] if isinstance(cutoff, list) else cutoff
        a = 1.0 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def bandpass(signal, centre, q=4.0):
    """Two-pole resonator (state-variable filter) around centre Hz."""
    out, low, band = [], 0.0, 0.0
    for i, x in enumerate(signal):
        c = centre[i] if isinstance(centre, list) else centre
        f = 2.0 * math.sin(math.pi * min(c, RATE / 6.0) / RATE)
        high = x - low - band / q
        band += f * high
        low += f * band
        out.append(band)
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(signal, g):
    return [x * g for x in signal]


def mix(*signals):
    """Sums signals of any lengths; each entry is a signal or (offset seconds, signal)."""
    parts = [(0.0, s) if isinstance(s, list) else s for s in signals]
    length = max(int(off * RATE) + len(s) for off, s in parts)
    out = [0.0] * length
    for off, s in parts:
        start = int(off * RATE)
        for i, x in enumerate(s):
            out[start + i] += x
    return out


def concat(*signals):
    out = []
    for s in signals:
        out.extend(s)
    return out


def fade_edges(signal, seconds=0.004):
    """Short fades so no variation starts or stops with a click."""
    n = min(len(signal) // 2, int(seconds * RATE))
    out = list(signal)
    for i in range(n):
        out[i] *= i / n
        out[-1 - i] *= i / n
    return out


def normalise(signal, peak=0.8):
    top = max((abs(x) for x in signal), default=0.0)
    return signal if top == 0.0 else [x * peak / top for x in signal]


def pluck(freq, seconds, rng, damping=0.996):
    """Karplus-Strong string: a cable or rope twang."""
    period = max(2, int(RATE / freq))
    buf = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    out = []
    for i in range(n_samples(seconds)):
        x = buf[i % period]
        nxt = buf[(i + 1) % period]
        buf[i % period] = damping * 0.5 * (x + nxt)
        out.append(x)
    return out


def partials(freqs_amps, seconds, decay):
    """Inharmonic partials with their own decays: bells and struck metal."""
    n = n_samples(seconds)
    out = [0.0] * n
    for f, a, d in freqs_amps:
        for i in range(n):
            out[i] += a * math.sin(TAU * f * i / RATE) * math.exp(-decay * d * i / n)
    return out


# --- the sounds -----------------------------------------------------------------------------------

def pop(rng, f0):
    s = mul(sweep(f0, f0 * 0.35, 0.09, curve=0.5), env_exp(n_samples(0.09), 5))
    return mix(s, gain(mul(noise(0.01, rng), env_exp(n_samples(0.01), 4)), 0.2))


def click(rng, centre):
    n = noise(0.03, rng)
    return mul(bandpass(n, centre, q=6), env_exp(len(n), 9))


def knock(rng, centre, seconds=0.25):
    body = bandpass(noise(seconds, rng), centre, q=12)
    thump = mul(sweep(centre * 0.5, centre * 0.3, seconds), env_exp(n_samples(seconds), 10))
    return mul(mix(body, gain(thump, 0.6)), env_exp(n_samples(seconds), 14))


def clank(rng, base):
    ratios = [(1.0, 1.0, 1.0), (2.76, 0.6, 1.4), (5.40, 0.4, 2.0), (8.93, 0.25, 2.6), (1.51, 0.3, 1.2)]
    metal = partials([(base * r * rng.uniform(0.98, 1.02), a, d) for r, a, d in ratios], 0.7, 6)
    hit = mul(highpass(noise(0.02, rng), 2000), env_exp(n_samples(0.02), 5))
    return mix(metal, gain(hit, 0.5))


def hiss(rng, seconds, cutoff, attack=0.02, release=0.1):
    return mul(highpass(noise(seconds, rng), cutoff), env_adsr(n_samples(seconds), attack, release))


def creak(rng, seconds, base):
    """A slow stick-slip: pulses whose rate wanders, through a wooden resonance."""
    n = n_samples(seconds)
    out, phase = [], 0.0
    rate = base
    for i in range(n):
        rate += rng.uniform(-3, 3)
        rate = min(max(rate, base * 0.6), base * 1.6)
        phase += rate / RATE
        out.append(1.0 if (phase % 1.0) < 0.08 else 0.0)
    return mul(bandpass(out, 700, q=5), env_adsr(n, 0.05, 0.1))


def crack(rng, variant):
    snap = mul(highpass(noise(0.05, rng), 1500), env_exp(n_samples(0.05), 6))
    splinters = []
    t = 0.03
    for _ in range(4 + variant):
        t += rng.uniform(0.01, 0.05)
        splinters.append((t, gain(click(rng, rng.uniform(1500, 4000)), rng.uniform(0.2, 0.5))))
    body = knock(rng, 220 + 40 * variant, 0.3)
    return mix(snap, gain(body, 0.7), *splinters)


def engine(rng, rpm_hz, seconds, harmonics, rough):
    """A loopable engine hum: a whole number of firing cycles, so the loop point is seamless."""
    cycles = round(rpm_hz * seconds)
    seconds = cycles / rpm_hz
    n = n_samples(seconds)
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for k, amp in enumerate(harmonics, start=1):
            v += amp * math.sin(TAU * rpm_hz * k * t)
        v += rough * rng.uniform(-1.0, 1.0) * (0.5 + 0.5 * math.sin(TAU * rpm_hz * t))
        out.append(v)
    return lowpass(out, 1800)


def horn(freq, seconds):
    h = lowpass(mix(tone(freq, seconds, "saw"), gain(tone(freq * 1.26, seconds, "saw"), 0.6)), 1500)
    return mul(h, env_adsr(n_samples(seconds), 0.02, 0.05))


def note(freq, seconds, shape="triangle", decay=4.0):
    return mul(tone(freq, seconds, shape), env_exp(n_samples(seconds), decay))


def bell(freq, seconds):
    return partials([(freq, 1.0, 1.0), (freq * 2.0, 0.5, 1.6), (freq * 2.76, 0.35, 2.2), (freq * 5.4, 0.15, 3)],
                    seconds, 5)


def crickets(rng, seconds):
    out = silence(seconds)
    t = 0.05
    while t < seconds - 0.2:
        chirp = mul(tone(rng.uniform(4200, 4800), 0.012), env_adsr(n_samples(0.012), 0.002, 0.004))
        burst = []
        for _ in range(3):
            burst += chirp + silence(0.015)
        start = int(t * RATE)
        for i, x in enumerate(burst):
            if start + i < len(out):
                out[start + i] += x * 0.5
        t += rng.uniform(0.25, 0.45)
    return mix(out, gain(lowpass(noise(seconds, rng), 300), 0.15))


def fire(rng, seconds):
    roar = gain(lowpass(noise(seconds, rng), 200), 1.5)
    pops = []
    for _ in range(int(seconds * 18)):
        pops.append((rng.uniform(0, seconds - 0.05), gain(click(rng, rng.uniform(800, 3500)), rng.uniform(0.1, 0.6))))
    return mix(roar, *pops)


def goat(rng):
    seconds = 0.75
    n = n_samples(seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        f = 420 * (1.0 - 0.25 * t) * (1.0 + 0.07 * math.sin(TAU * 22 * i / RATE))
        phase += f / RATE
        out.append(wave_of("saw", phase))
    voiced = mix(bandpass(out, 800, 3), gain(bandpass(out, 1900, 4), 0.7))
    return mul(voiced, env_adsr(n, 0.04, 0.2))


def mumble(rng, seconds):
    n = n_samples(seconds)
    voices = [0.0] * n
    for v in range(3):
        base = rng.uniform(110, 190)
        syllable = rng.uniform(3.5, 5.5)
        phase = 0.0
        for i in range(n):
            t = i / RATE
            f = base * (1.0 + 0.08 * math.sin(TAU * 0.7 * t + v))
            phase += f / RATE
            amp = max(0.0, math.sin(TAU * syllable * t + v * 1.3)) ** 2
            voices[i] += wave_of("saw", phase) * amp
    formants = mix(bandpass(voices, 500, 3), gain(bandpass(voices, 1100, 4), 0.5))
    return mul(lowpass(formants, 1500), env_adsr(n, 0.2, 0.3))


def splash(rng, variant):
    seconds = 0.9
    n = n_samples(seconds)
    cutoff = [3000 * math.exp(-3 * i / n) + 300 for i in range(n)]
    body = mul(lowpass(noise(seconds, rng), cutoff), env_exp(n, 4))
    bubbles = []
    for _ in range(8 + 3 * variant):
        f = rng.uniform(400, 1200)
        bubbles.append((rng.uniform(0.15, 0.8), gain(mul(sweep(f, f * 1.8, 0.05), env_exp(n_samples(0.05), 4)), 0.2)))
    return mix(gain(body, 1.5), *bubbles)


def whoosh(rng, seconds, up=True):
    n = n_samples(seconds)
    centre = [(300 + 2500 * (i / n if up else 1 - i / n)) for i in range(n)]
    w = bandpass(noise(seconds, rng), centre, q=2)
    shape = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    return mul(w, shape)


def scribble(rng, variant):
    seconds = 0.3
    n = n_samples(seconds)
    strokes = [abs(math.sin(TAU * (6 + variant) * i / RATE)) ** 3 for i in range(n)]
    scratch = bandpass(noise(seconds, rng), 2500 + 400 * variant, q=3)
    return mul(mul(scratch, strokes), env_adsr(n, 0.01, 0.05))


def hydraulic_start(rng):
    seconds = 1.6
    n = n_samples(seconds)
    whine = mul(sweep(90, 160, seconds, "saw", curve=0.6), env_adsr(n, 0.15, 0.2))
    pump = mul(lowpass(whine, 900), [0.7 + 0.3 * math.sin(TAU * 9 * i / RATE) for i in range(n)])
    return mix(gain(pump, 0.8), gain(hiss(rng, seconds, 3000, 0.3, 0.3), 0.3))


def hydraulic_close(rng):
    release = mul(hiss(rng, 0.5, 2500, 0.005, 0.4), env_exp(n_samples(0.5), 4))
    return mix(release, (0.05, gain(knock(rng, 180, 0.2), 0.8)))


def effects(rng):
    """Every group of the audio package with its variations."""
    g = {}
    g["ui_popmouth"] = [pop(rng, 900), pop(rng, 1100)]
    g["ui_button_press"] = [mix(click(rng, 2500), gain(note(1200, 0.06, "sine", 8), 0.4))]
    g["SFX_UI_CLICK"] = [click(rng, 3500), click(rng, 3000)]
    g["SFX_UI_SELECT"] = [concat(note(880, 0.05, "sine", 3), note(1320, 0.08, "sine", 4))]
    g["ui_error"] = [concat(gain(lowpass(note(220, 0.12, "square", 2), 1200), 0.6),
                            gain(lowpass(note(165, 0.18, "square", 2), 1200), 0.6))]
    g["ui_undo"] = [mul(sweep(900, 450, 0.15), env_exp(n_samples(0.15), 3))]
    g["ui_redo"] = [mul(sweep(450, 900, 0.15), env_exp(n_samples(0.15), 3))]
    g["ui_appear"] = [mul(sweep(400, 1200, 0.18, "triangle"), env_exp(n_samples(0.18), 2))]
    g["ui_disappear"] = [mul(sweep(1200, 400, 0.18, "triangle"), env_exp(n_samples(0.18), 2))]
    g["SFX_LEVEL_WIN_51_53"] = [mix(*[(0.11 * k, note(f, 0.6, "triangle", 3)) for k, f in
                                      enumerate([523.25, 659.25, 783.99, 1046.5])])]
    g["SFX_LEVELSWAP"] = [whoosh(rng, 0.5, True), whoosh(rng, 0.5, False)]
    g["SFX_UI_HORN_DOUBLE"] = [concat(horn(440, 0.16), silence(0.06), horn(440, 0.22))]
    g["UI_checkpoint_collect"] = [mix(bell(1318.5, 0.6), (0.07, gain(bell(1975.5, 0.5), 0.6)))]
    g["UI_sharereplay"] = [mix(click(rng, 2000), (0.05, gain(bell(1046.5, 0.5), 0.7)))]
    for k in range(1, 5):
        g["UI_sandbox_mode_scribble_R%d" % k] = [scribble(rng, k)]

    g["SFX_MATERIAL_ROAD"] = [mix(knock(rng, 140, 0.3), gain(hiss(rng, 0.15, 1200, 0.002, 0.12), 0.3)),
                              mix(knock(rng, 160, 0.3), gain(hiss(rng, 0.12, 1000, 0.002, 0.1), 0.3))]
    g["SFX_MATERIAL_WOOD"] = [knock(rng, 420), knock(rng, 500), knock(rng, 360)]
    g["SFX_MATERIAL_STEEL"] = [clank(rng, 520), clank(rng, 610), clank(rng, 470)]
    g["SFX_MATERIAL_CABLE"] = [mul(pluck(196, 0.7, rng), env_exp(n_samples(0.7), 3)),
                               mul(pluck(220, 0.7, rng), env_exp(n_samples(0.7), 3))]
    g["SFX_MATERIAL_HYDRAULIC"] = [mix(gain(clank(rng, 300), 0.6), (0.03, gain(hiss(rng, 0.35, 2500, 0.01, 0.3), 0.5)))]
    g["SFX_MATERIAL_HYDRAULIC_JOINT"] = [mix(knock(rng, 250, 0.2), gain(clank(rng, 900), 0.4))]
    g["SFX_MATERIAL_SUSPENSION"] = [mix(mul(pluck(110, 0.8, rng, 0.998), env_exp(n_samples(0.8), 3)),
                                        gain(creak(rng, 0.5, 35), 0.5))]
    g["hydro_start"] = [hydraulic_start(rng)]
    g["hydro_close"] = [hydraulic_close(rng)]
    for k in range(1, 5):
        g["crack_%d" % k] = [crack(rng, k)]

    g["SFX_CAR_HIT_ROCK"] = [mix(knock(rng, 90, 0.5), gain(mul(noise(0.4, rng), env_exp(n_samples(0.4), 7)), 0.6),
                                 (0.04, gain(clank(rng, 380), 0.3))),
                             mix(knock(rng, 110, 0.5), gain(mul(noise(0.35, rng), env_exp(n_samples(0.35), 8)), 0.6))]
    g["SFX_CAR_SPLASH"] = [splash(rng, 0), splash(rng, 1)]
    g["SFX_INTRO_CRICKETS"] = [crickets(rng, 2.5)]
    g["SFX_INTRO_FIRECRACKLE"] = [fire(rng, 2.5)]
    g["SFX_INTRO_GOAT"] = [goat(rng)]
    g["SFX_INTRO_MUMBLE"] = [mumble(rng, 2.0)]

    g["engine_01"] = [engine(rng, 38.0, 1.0, [1.0, 0.7, 0.5, 0.35, 0.2], 0.15)]
    g["engine_02"] = [engine(rng, 24.0, 1.0, [1.0, 0.8, 0.6, 0.3], 0.25)]
    g["engine_barge"] = [engine(rng, 14.0, 1.5, [1.0, 0.9, 0.4, 0.2], 0.3)]
    return g


# --- music ----------------------------------------------------------------------------------------

def midi(n):
    return 440.0 * 2.0 ** ((n - 69) / 12.0)


def arrangement(progression, bpm, bars, lead_shape, rng, arpeggio):
    """Bass, a pad and an arpeggio over a chord progression; each chord lasts one bar of 4 beats."""
    beat = 60.0 / bpm
    bar = 4 * beat
    out = silence(bars * bar)
    parts = []
    for b in range(bars):
        chord = progression[b % len(progression)]
        start = b * bar
        parts.append((start, gain(note(midi(chord[0] - 12), bar, "triangle", 1.5), 0.5)))
        for n in chord:
            parts.append((start, gain(mul(tone(midi(n), bar, "sine"), env_adsr(n_samples(bar), 0.3, 0.4)), 0.12)))
        step = beat / 2
        for s in range(8):
            n = chord[arpeggio[s % len(arpeggio)]] + (12 if s >= 4 and rng.random() < 0.5 else 0)
            parts.append((start + s * step, gain(note(midi(n + 12), step * 1.5, lead_shape, 5), 0.18)))
    # The last notes ring past the loop end; folding the tail onto the start keeps the loop seamless.
    full = mix(out, *parts)
    length = len(out)
    looped = full[:length]
    for i, x in enumerate(full[length:]):
        looped[i % length] += x
    return looped


def soundscape(rng, seconds):
    n = n_samples(seconds)
    wind_level = [0.6 + 0.4 * math.sin(TAU * i / n) ** 2 for i in range(n)]
    wind = mul(lowpass(noise(seconds, rng), [400 + 300 * w for w in wind_level]), wind_level)
    birds = []
    for _ in range(int(seconds * 0.8)):
        f = rng.uniform(2200, 3400)
        tweet = concat(*[mul(sweep(f, f * rng.uniform(1.1, 1.4), 0.07), env_adsr(n_samples(0.07), 0.01, 0.03)) +
                         silence(0.04) for _ in range(rng.randint(2, 4))])
        birds.append((rng.uniform(0.2, seconds - 1.0), gain(tweet, 0.12)))
    scape = mix(gain(wind, 2.0), *birds)[:n]
    # Cross-fade the end into the start so the loop has no seam.
    fade = n_samples(0.5)
    for i in range(fade):
        w = i / fade
        scape[i] = scape[i] * w + scape[n - fade + i] * (1 - w)
    return scape[:n - fade]


def music(rng):
    construction = arrangement(
        [[60, 64, 67], [55, 59, 62], [57, 60, 64], [53, 57, 60]], 100, 6, "triangle", rng, [0, 1, 2, 1])
    simulation = arrangement(
        [[62, 66, 69], [59, 62, 66], [55, 59, 62], [57, 61, 64]], 124, 8, "pulse", rng, [0, 2, 1, 2])
    return {
        "construction_1": construction,
        "construction_2": simulation,
        "soundscape_alpine": soundscape(rng, 12.5),
    }


# --- output ---------------------------------------------------------------------------------------

# Loops must keep their first and last samples as made: a fade would dip at every repeat.
LOOPING = {"engine_01", "engine_02", "engine_barge"}


def write_wav(path, signal, peak, loop=False):
    signal = normalise(signal if loop else fade_edges(signal), peak)
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, x)) * 32767)) for x in signal)
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    os.replace(tmp, path)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "sounds")
    rng = random.Random(20240607)
    for group, variations in effects(rng).items():
        folder = os.path.join(root, group)
        os.makedirs(folder, exist_ok=True)
        for i, signal in enumerate(variations, start=1):
            write_wav(os.path.join(folder, "%d.wav" % i), signal, 0.8, group in LOOPING)
    folder = os.path.join(root, "music")
    os.makedirs(folder, exist_ok=True)
    for name, signal in music(rng).items():
        write_wav(os.path.join(folder, name + ".wav"), signal, 0.6, True)


if __name__ == "__main__":
    main()
