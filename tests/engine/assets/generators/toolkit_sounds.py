"""The UI test package's two button sounds: a moment of silence each."""

import io
import wave

SAMPLE_RATE = 44100
SAMPLES = 441


def generate():
    sound = io.BytesIO()
    with wave.open(sound, "wb") as file:
        file.setparams((1, 2, SAMPLE_RATE, SAMPLES, "NONE", ""))
        file.writeframes(bytes(2 * SAMPLES))
    for name in ("click", "ding"):
        yield f"UI/Sounds/{name}.wav", sound.getvalue()
