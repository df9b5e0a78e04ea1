// Intent: the one loudness shape every voice of every sound uses, built so that a voice always
// starts and ends at exact silence and never clicks.
//
// Rules kept:
// - Attack rises from 0 to 1 along a half cosine (no corner at the start), decay falls from 1
//   towards `sustain` exponentially, release falls from wherever the note was let go to exactly 0
//   along a half cosine over `release` seconds.
// - A note is held for `gate` seconds; it is silent from gate + release on.
#pragma once

namespace art::synth {

struct Envelope {
  double attack = 0.005;  // seconds from silence to the peak
  double decay = 0.2;     // time constant (seconds) of the fall from the peak to `sustain`
  double sustain = 0.0;   // level kept while the note is held, 0..1
  double release = 0.05;  // seconds from the level at note-off to silence

  // Level at `t` seconds after the note starts, for a note held `gate` seconds.
  double At(double t, double gate) const;
  // Seconds until the note is silent.
  double Length(double gate) const { return gate + release; }

 private:
  double Held(double t) const;
};

}  // namespace art::synth
