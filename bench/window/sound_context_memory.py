#!/usr/bin/env python3
"""What a sound context costs in resident memory, under OpenAL Soft's settings and attributes.

Each case runs in a fresh process: it opens OpenAL Soft's default device (the null one unless
ALSOFT_DRIVERS says otherwise), makes a context, and prints how much VmRSS grew across
alcCreateContext. A case sets one configuration key through a per-process config file
(ALSOFT_CONF) or passes context attributes. Medians of --turns runs taken in turns:

    python3 bench/window/sound_context_memory.py [--turns 5]
"""

import argparse
import ctypes
import os
import statistics
import subprocess
import sys
import tempfile

ALC_MONO_SOURCES = 0x1010
ALC_STEREO_SOURCES = 0x1011
ALC_MAX_AUXILIARY_SENDS = 0x20003

CASES = [
    ("as the game made it before (no attributes)", "", []),
    ("config sources=16", "sources=16", []),
    ("config channels=mono", "channels=mono", []),
    ("config channels=stereo", "channels=stereo", []),
    ("config hrtf=false", "hrtf=false", []),
    ("config frequency=22050", "frequency=22050", []),
    ("config period_size=256", "period_size=256", []),
    ("config sends=0", "sends=0", []),
    ("config all of the above", "sources=16\nchannels=mono\nhrtf=false\nfrequency=22050\nperiod_size=256\nsends=0", []),
    ("attributes 16 mono, 4 stereo sources", "", [ALC_MONO_SOURCES, 16, ALC_STEREO_SOURCES, 4]),
    ("attribute no effect sends (the game now)", "", [ALC_MAX_AUXILIARY_SENDS, 0]),
]


def resident_kb():
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def child(attributes):
    """Runs in the measured process: the context's growth in kB on standard output."""
    al = ctypes.CDLL("libopenal.so.1")
    al.alcOpenDevice.restype = ctypes.c_void_p
    al.alcOpenDevice.argtypes = [ctypes.c_char_p]
    al.alcCreateContext.restype = ctypes.c_void_p
    al.alcCreateContext.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    al.alcDestroyContext.argtypes = [ctypes.c_void_p]
    al.alcCloseDevice.argtypes = [ctypes.c_void_p]
    device = al.alcOpenDevice(None)
    if not device:
        sys.exit("sound_context_memory: no OpenAL device (try ALSOFT_DRIVERS=null)")
    values = (ctypes.c_int * (len(attributes) + 1))(*attributes, 0)
    before = resident_kb()
    context = al.alcCreateContext(device, ctypes.cast(values, ctypes.c_void_p) if attributes else None)
    grown = resident_kb() - before
    if not context:
        sys.exit("sound_context_memory: no context")
    al.alcDestroyContext(context)
    al.alcCloseDevice(device)
    print(grown)


def measure(config_dir, index):
    _, setting, attributes = CASES[index]
    env = dict(os.environ, ALSOFT_DRIVERS=os.environ.get("ALSOFT_DRIVERS", "null"))
    conf = os.path.join(config_dir, "case%d.conf" % index)
    with open(conf, "w") as out:
        out.write("[general]\n%s\n" % setting)
    env["ALSOFT_CONF"] = conf
    args = [sys.executable, __file__, "--child"] + [str(a) for a in attributes]
    done = subprocess.run(args, env=env, capture_output=True, text=True, check=True)
    return int(done.stdout.strip())


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--child":
        child([int(a) for a in sys.argv[2:]])
        return
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--turns", type=int, default=5)
    args = parser.parse_args()
    grown = {i: [] for i in range(len(CASES))}
    with tempfile.TemporaryDirectory(prefix="ringfall-sound-context-") as config_dir:
        for _ in range(args.turns):
            for i in range(len(CASES)):
                grown[i].append(measure(config_dir, i))
    first = statistics.median(grown[0])
    print("resident growth of alcCreateContext, medians of %d turns" % args.turns)
    for i, (name, _, _) in enumerate(CASES):
        kb = statistics.median(grown[i])
        print("%-46s %6d kB (%.2f)" % (name, kb, kb / first))


if __name__ == "__main__":
    main()
