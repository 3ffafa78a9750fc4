#pragma once

#include <AL/alc.h>

// OpenAL Soft's extensions that the output uses: the loopback device (tests render the mix) and
// the pause of a device. A browser's OpenAL (over Web Audio) ships no alext.h; there the names
// are declared here, and the output asks at run time, as everywhere, whether they are present.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_STEREO_SOFT 0x1501
#define ALC_FLOAT_SOFT 0x1406
#define ALC_HRTF_SOFT 0x1992
#define ALC_OUTPUT_LIMITER_SOFT 0x199A
using LPALCLOOPBACKOPENDEVICESOFT = ALCdevice* (*)(const ALCchar*);
using LPALCISRENDERFORMATSUPPORTEDSOFT = ALCboolean (*)(ALCdevice*, ALCsizei, ALCenum, ALCenum);
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
using LPALCDEVICEPAUSESOFT = void (*)(ALCdevice*);
using LPALCDEVICERESUMESOFT = void (*)(ALCdevice*);
#endif

// The game applies no effects. OpenAL Soft keeps every send's filters in each of the 256 voices
// it makes with a context, so a context asks for none (0.7 MB less resident); a browser's OpenAL
// refuses the attribute and has no such voices.
#if __has_include(<AL/efx.h>)
#include <AL/efx.h>
#define RINGFALL_ASK_NO_EFFECT_SENDS 1
#else
#define RINGFALL_ASK_NO_EFFECT_SENDS 0
#endif
