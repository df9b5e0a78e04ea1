// The pieces a hint shows on the table: the glow round the card it points at.
#include "art/drawings.h"

namespace art {

void DrawCardGlow(Canvas& c) {
  // The card's own box sits 40 units in from every edge; the glow is its outline blurred outwards
  // in gold, and the card drawn over it hides the inner part.
  c.UseDesignSize(kCardDesignW + 80, kCardDesignH + 80);
  const Rect card{40, 40, kCardDesignW, kCardDesignH};
  c.Shadow(Path().AddRoundRect(card.Inset(-6), kCardRadius + 6), {0, 0}, 22,
           Rgba{1, 0.84f, 0.3f, 0.95f});
}

}  // namespace art
