// Intent: the small band every sound and both tracks are played on. Each instrument is a voice
// description tuned once here, so a jingle and the music share one plucked string, one bell and
// one pad instead of near-copies scattered through the recipes.
//
// Rules kept: pitch in Hz, lengths in seconds; `gate` is how long the note is held (struck
// instruments ignore it past their own ring). Levels are relative: the mixdown sets the peak.
#pragma once

#include <cstdint>

#include "art/synth/voice.h"

namespace art::synth {

Tone PluckedString(double hz, double ring = 0.6);  // harp-like, bright then mellow
Tone Bell(double hz, double ring = 0.9);           // glassy, clean partials
Tone Mallet(double hz);                            // soft marimba knock
Tone ElectricPiano(double hz, double gate);        // round, a touch of bark
Tone Pad(double hz, double gate);                 // slow, soft, dark
Tone Brass(double hz, double gate);                // warm, opening up as it sounds
Tone Bass(double hz, double gate);                 // round low sine with a little body
Tone SoftBlip(double fromHz, double toHz, double length);  // a sine sliding between two pitches

// A card's paper sliding: noise in a band moving from fromHz to toHz over `length` seconds.
Swish CardSlide(std::uint32_t seed, double fromHz, double toHz, double length);

}  // namespace art::synth
