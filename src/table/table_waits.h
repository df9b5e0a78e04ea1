// Intent: every wait of a hand's timeline, named once, so the table that schedules its steps and
// the tests that check when they run read the same figures.
//
// Rules kept: a wait runs from the step that schedules it (named in each comment) to the step it
// schedules, in game seconds. The deal's waits are the routine's (double, as its waits take); the
// others are the scheduler's (float). Changing one changes the timeline the presentation is drawn
// against.
#pragma once

namespace waits {

// ---- the deal (a routine): ten pairs, one card each kDealCard, then the face-up card, the
// arranged hands and the first offer.
inline constexpr double kDealCard = 0.12;
inline constexpr double kDealToFaceUp = 0.2;
inline constexpr double kFaceUpToSort = 0.7;
inline constexpr double kSortToOffer = 0.4;
// The deal's start to the face-up card, and to the first offer.
inline constexpr double kDealToFaceUpTurned = 20 * kDealCard + kDealToFaceUp;
inline constexpr double kDealToOffer = kDealToFaceUpTurned + kFaceUpToSort + kSortToOffer;
// The face-up card sounds after it turns.
inline constexpr float kFaceUpSound = 0.2f;
// RestartGame to the next deal.
inline constexpr float kRestartToDeal = 0.5f;

// ---- the offer of the face-up card
// The computer is asked, and answers (passes or takes) after this.
inline constexpr float kComputerAnswersOffer = 1.0f;
// The human passed: the computer is asked, or (asked second) the turns begin.
inline constexpr float kAfterHumanPass = 1.0f;
// The computer passed: the human, asked second, is shown the Pass control.
inline constexpr float kAfterComputerPass = 1.0f;
// Both passed: the human, dealt first, draws from the stock.
inline constexpr float kBothPassedToDraw = 1.2f;

// ---- the turns
// The human took a card (the stock, the pile or the offer): it may discard.
inline constexpr float kHumanTakesToDiscard = 0.3f;
// A card drawn from the stock sounds as it lands.
inline constexpr float kTakeCardSound = 0.2f;
// The computer took a card: it discards, or ends the hand.
inline constexpr float kComputerTakesToDiscard = 0.9f;
// A discard: the turn passes to the other seat.
inline constexpr float kDiscardToTurn = 0.8f;
// A discard sounds as it lands on the pile: the computer's, the human's.
inline constexpr float kComputerDiscardSound = 0.4f;
inline constexpr float kHumanDiscardSound = 0.05f;
// The turn indicator turns to the human, to the computer, after a discard.
inline constexpr float kIndicatorToHuman = 0.7f;
inline constexpr float kIndicatorToComputer = 0.35f;
// The human's cards to act on hop this long into its turn, and again every kHintAgain.
inline constexpr float kHintFirst = 7.0f;
inline constexpr float kHintAgain = 2.0f;

// ---- the end of a hand, from the moment a seat ends it
// The badge of a knock or gin; the hammer (big gin shows its badge at once).
inline constexpr float kEndingBadge = 0.1f;
inline constexpr float kEndingHammer = 0.55f;
inline constexpr float kBigGinHammer = 0.45f;
inline constexpr float kHammerSound = 0.3f;
// Both hands are laid open: after a knock or gin, a big gin, a drawn hand (from GameOver).
inline constexpr float kEndingToShowdown = 2.5f;
inline constexpr float kBigGinToShowdown = 2.4f;
inline constexpr float kDrawnToShowdown = 1.0f;
// The showdown's two sounds.
inline constexpr float kShowdownSound = 0.1f;
inline constexpr float kShowdownSecondSound = 0.45f;
// The showdown to the counters.
inline constexpr float kShowdownToCounters = 1.0f;
// The counters to the score (gin, big gin, drawn), or to the lay-off check (knock).
inline constexpr float kCountersToScore = 1.0f;
inline constexpr float kCountersToLayOff = 0.6f;
// The lay-off check to the score when nothing lays off, or to the cards' lay-off.
inline constexpr float kNoLayOffToScore = 0.4f;
inline constexpr float kLayOffBadgeToCards = 0.6f;
inline constexpr float kLayOffToScore = 1.2f;
// The score to the banner of a bonus hand.
inline constexpr float kScoreToBanner = 1.5f;
// The score to the sheet: after a bonus hand's banner, or at once.
inline constexpr float kBannerScoreToSheet = 4.25f;
inline constexpr float kScoreToSheet = 2.1f;
// A developer's merge of the counters.
inline constexpr float kMergeCounters = 0.4f;

// ---- between hands
// The sheet to the advert and rating check; that check to the advert, to the rating prompt.
inline constexpr float kSheetToAdvert = 2.25f;
inline constexpr float kAdvertShows = 0.75f;
inline constexpr float kRatePrompt = 0.5f;
// The next deal's restart after Continue, Play again, New game confirmed.
inline constexpr float kContinueToRestart = 0.4f;
inline constexpr float kPlayAgainToRestart = 1.3f;
inline constexpr float kNewGameToRestart = 0.3f;

}  // namespace waits
