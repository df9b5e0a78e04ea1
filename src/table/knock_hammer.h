// Intent: the hammer that strikes when a hand is ended by a knock, a gin or a big gin.
//
// Rules kept: `Play()` shows the hammer and plays its animation from the start; the hammer hides
// itself when the animation ends. `Hide()` hides it at once.
#pragma once

class KnockHammer {
 public:
  virtual ~KnockHammer() = default;
  virtual void Play() = 0;
  virtual void Hide() = 0;
};
