#!/usr/bin/env python3
"""Makes the game's spoken clips with the flite speech synthesiser.

    make_speech.py LINES.tsv OUT_DIR TABLE.inc

LINES.tsv holds NAME<TAB>TEXT lines (the signs' words and the screens' lines);
the numbers 0 to 99, "one hundred" and "two hundred" are added here. Each clip
is spoken by flite's slt voice a little slower than its default, trimmed of
the silence around it, normalised, and written as OUT_DIR/NAME.ogg (Vorbis,
mono, 22050 Hz: the mixer's own rate). TABLE.inc gets one line per clip,
{"speech/NAME", SECONDS}, for the game's speech queue, which waits for each
clip to end before it starts the next.
"""

import concurrent.futures
import os
import subprocess
import sys
import tempfile

VOICE = "slt"
# Slower than flite's pace, for children who are learning the words.
STRETCH = "1.15"
RATE = "22050"
# Vorbis quality 0 (about 30 kbit/s at this rate) keeps every clip clear and
# all of them together near 1 MB.
QUALITY = "0"

ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
        "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
        "seventeen", "eighteen", "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]


def words(n):
    if n < 20:
        return ONES[n]
    tens, ones = divmod(n, 10)
    return TENS[tens] + ("" if ones == 0 else "-" + ONES[ones])


def clips(lines_path):
    out = [(str(n), words(n)) for n in range(100)]
    out += [("100", "one hundred"), ("200", "two hundred")]
    with open(lines_path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            name, sep, text = line.partition("\t")
            if not sep or not name.replace("_", "").isalnum() or not text.strip():
                sys.exit(f"{lines_path}:{number}: not NAME<TAB>TEXT: {line!r}")
            out.append((name, text))
    names = [n for n, _ in out]
    if len(set(names)) != len(names):
        sys.exit(f"{lines_path}: a name given twice")
    return out


def make(name, text, out_dir, scratch):
    raw = os.path.join(scratch, name + ".raw.wav")
    trimmed = os.path.join(scratch, name + ".wav")
    subprocess.run(["flite", "-voice", VOICE, "--setf", "duration_stretch=" + STRETCH,
                    "-t", text, "-o", raw], check=True)
    # Silence off both ends (below -55 dB), a breath of it back on.
    subprocess.run(["sox", raw, "-r", RATE, "-c", "1", "-b", "16", trimmed,
                    "silence", "1", "0.005", "-55d", "reverse", "silence", "1", "0.005", "-55d",
                    "reverse", "pad", "0.02", "0.04", "norm", "-1"], check=True)
    seconds = float(subprocess.run(["soxi", "-D", trimmed], check=True, capture_output=True,
                                   text=True).stdout)
    subprocess.run(["oggenc", "-Q", "-q", QUALITY, "-o", os.path.join(out_dir, name + ".ogg"),
                    trimmed], check=True)
    return name, seconds


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    lines_path, out_dir, table = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    todo = clips(lines_path)
    with tempfile.TemporaryDirectory() as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        made = list(pool.map(lambda c: make(c[0], c[1], out_dir, scratch), todo))
    kept = {name + ".ogg" for name, _ in made}
    for old in os.listdir(out_dir):
        if old.endswith(".ogg") and old not in kept:
            os.remove(os.path.join(out_dir, old))
    with open(table + ".tmp", "w", encoding="utf-8") as f:
        f.write("// Made by tools/make_speech.py: each spoken clip and its length in seconds.\n")
        for name, seconds in made:
            f.write(f'{{"speech/{name}", {seconds:.4f}f}},\n')
    os.replace(table + ".tmp", table)


if __name__ == "__main__":
    main()
