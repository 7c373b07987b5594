"""Turns a source's bytes into a built file's bytes with the help of installed programs."""

import json
import os
import subprocess
import tempfile
from array import array
from pathlib import Path

from . import midi, rasteriser
from .errors import AssetError

JPEG_QUALITY = 84
PALETTE_SPEED = 5  # From 1, the finest palette, to 11, the quickest.
# Files are converted side by side already, and a program's own threads would only spin waiting for a core.
ONE_THREAD = {"OMP_NUM_THREADS": "1"}

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
SAMPLE_RATE = 44100
CHANNELS = 2
REVERB_TAIL_SECONDS = 4
MUSIC_PEAK = 0.17  # Leaves room for the effects, which are mixed on top.
VORBIS_QUALITY = 4
SYNTH_SETTINGS = {"player.reset-synth": 0, "synth.chorus.active": 0, "synth.reverb.room-size": 0.6,
                  "synth.reverb.damp": 0.4, "synth.reverb.width": 0.9, "synth.reverb.level": 0.7}


def rasterise_jpeg(svg, width, height):
    pixels = rasteriser.to_ppm(svg, width, height)
    # Colour is kept at full resolution, because flat shapes show its bleeding at their edges.
    return _run(["pnmtojpeg", f"--quality={JPEG_QUALITY}", "--sample=1x1", "--optimize"], pixels)


def rasterise_palette_png(svg, width, height):
    true_colour = rasteriser.to_png(svg, width, height)
    return _run(["pngquant", f"--speed={PALETTE_SPEED}", "--strip", "-"], true_colour)


# For each `data-format`, the file's extension and what makes the file.
RASTERISERS = {"png": ("png", rasteriser.to_png), "jpg": ("jpg", rasterise_jpeg),
               "png8": ("png", rasterise_palette_png)}


def cut_font(description):
    """The installed font of the described `family` and `style`, with only the `unicodes` listed."""
    font = json.loads(description)
    try:
        pattern, unicodes = f"{font['family']}:style={font['style']}", ",".join(font["unicodes"])
    except (KeyError, TypeError):
        raise AssetError("expected the members family, style and unicodes") from None
    faces = _run(["fc-list", "--format=%{index} %{file}\n", pattern]).decode().splitlines()
    if not faces:
        raise AssetError(f'family: the font "{pattern}" is not installed')
    index, file = min(faces).split(" ", 1)
    with tempfile.TemporaryDirectory() as folder:
        cut = Path(folder, "cut.otf")
        _run(["hb-subset", f"--font-file={file}", f"--face-index={index}", f"--unicodes={unicodes}",
              "--layout-features=kern", "--name-IDs=*", f"--output-file={cut}"])
        return cut.read_bytes()


def render_music(score):
    """A MIDI file as an Ogg Vorbis loop. What rings on past its end is mixed into its beginning."""
    if not SOUND_FONT.exists():
        raise AssetError(f"{SOUND_FONT} is not installed; run scripts/setup")
    length = round(midi.duration(score) * SAMPLE_RATE) * CHANNELS
    with tempfile.TemporaryDirectory() as folder:
        music, rest, raw, ogg = (Path(folder, name) for name in ("music.mid", "rest.mid", "raw", "loop.ogg"))
        music.write_bytes(score)
        rest.write_bytes(midi.silence(REVERB_TAIL_SECONDS))
        settings = [word for name, value in SYNTH_SETTINGS.items() for word in ("-o", f"{name}={value}")]
        _run(["fluidsynth", "-niq", "-r", str(SAMPLE_RATE), "-T", "raw", "-O", "float", "-F", raw, *settings,
              SOUND_FONT, music, rest])

        samples = array("f", raw.read_bytes())
        loop = samples[:length]
        for position in range(length, len(samples)):
            loop[position % length] += samples[position]
        peak = max(map(abs, loop), default=0)
        if peak == 0:
            raise AssetError("the score is silent")
        _run(["sox", "-R", "-v", str(MUSIC_PEAK / peak), "-t", "f32", "-r", str(SAMPLE_RATE), "-c",
              str(CHANNELS), "-", "-C", str(VORBIS_QUALITY), ogg], loop.tobytes())
        return ogg.read_bytes()


def _run(command, given=b""):
    try:
        result = subprocess.run(command, input=given, capture_output=True, env=os.environ | ONE_THREAD)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed; run scripts/setup") from None
    if result.returncode != 0:
        raise AssetError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
