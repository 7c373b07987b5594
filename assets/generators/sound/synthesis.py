"""A small synthesiser for the sounds of things that are struck and rubbed."""

import io
import math
import random
import struct
import wave

RATE = 44100
FADE_SECONDS = 0.02
DECAYS_HEARD = 7
DRIVE = 2.2  # Rounds off the sharpest peaks, so that a sound is fuller for the same headroom.
# The first reflections of a small room, as (seconds, gain). Without them a knock sounds like a fault.
REFLECTIONS = ((0.011, 0.16), (0.019, -0.11), (0.031, 0.07), (0.047, -0.04))


class Take:
    """A mono recording that sounds are added to. `random` is seeded, so every build is the same."""

    def __init__(self, seconds):
        self.random = random.Random(1)
        self._samples = [0.0] * round(seconds * RATE)

    def strike(self, time, modes, gain=1, tuning=1):
        """A struck body, whose modes are (hertz, seconds to decay to 1/e, gain)."""
        for hertz, decay, level in modes:
            step = math.tau * hertz * tuning / RATE
            level *= self.random.uniform(0.75, 1)
            self._add(time, gain * level, (math.sin(step * index) * math.exp(-index / (decay * RATE))
                                           for index in range(round(DECAYS_HEARD * decay * RATE))))

    def rub(self, time, rise, decay, hertz, gain=1, damping=1.0):
        """Noise that swells and dies away, through a band that glides between the pair `hertz`."""
        count = round((rise + DECAYS_HEARD * decay) * RATE)
        low = band = mellow = 0
        samples = []
        for index in range(count):
            seconds = index / RATE
            centre = hertz[0] + (hertz[1] - hertz[0]) * min(seconds / (rise + decay), 1)
            coefficient = 2 * math.sin(math.pi * centre / RATE)
            low += coefficient * band
            band += coefficient * (self.random.uniform(-1, 1) - low - damping * band)
            envelope = (seconds / rise) ** 2 if seconds < rise else math.exp((rise - seconds) / decay)
            mellow += coefficient * (band - mellow)
            samples.append(mellow * envelope)
        self._add(time, gain, samples)

    def wav(self, peak):
        """The take, heard in the room, as a WAV file whose loudest sample is `peak` of full scale."""
        dry = list(self._samples)
        for delay, gain in REFLECTIONS:
            self._add(delay, gain, dry)
        gain = DRIVE / max(map(abs, self._samples))
        scale = peak * 32767 / math.tanh(DRIVE)
        count = len(self._samples)
        fades = (min(left / (FADE_SECONDS * RATE), 1) for left in reversed(range(count)))
        frames = [round(math.tanh(sample * gain) * scale * fade)
                  for sample, fade in zip(self._samples, fades)]
        file = io.BytesIO()
        with wave.open(file, "wb") as writer:
            writer.setparams((1, 2, RATE, count, "NONE", ""))
            writer.writeframes(struct.pack(f"<{count}h", *frames))
        return file.getvalue()

    def _add(self, time, gain, samples):
        for index, sample in zip(range(round(time * RATE), len(self._samples)), samples):
            self._samples[index] += gain * sample
