/*
 * Holds the help screen's wording as a constant table and hands it out by reference. The table is
 * built on the first request and shared by later ones. The figures in it are plain words, not
 * taken from the game's constants, so a change to scoring or knocking must be carried into these
 * strings by hand.
 */
#include "shell/help_text.h"

namespace shell {

// Each call returns the same vector, so a caller may keep the reference, or pointers to its
// sections, for as long as the program runs normally.
const std::vector<HelpSection>& HelpSections() {
  // Built once, on the first call, even if two threads arrive together. The sections hold bare
  // pointers, which stay valid because they point at string literals; text put together at run
  // time would need an owner that lives as long. Neighbouring literals are joined with nothing
  // between them, so a piece that breaks off inside a paragraph ends with its own space.
  static const std::vector<HelpSection> sections = {
      {"The aim",
       "You play against the computer, hand after hand. Each hand won scores points, and the "
       "first to reach 100 points wins the game."},
      {"The deal",
       "Each player gets ten cards and one card is turned face up beside the stock. That card is "
       "offered to one player, then the other; whoever takes it discards a card in its place. If "
       "both pass, the first player starts by drawing from the stock."},
      {"Your turn",
       "Draw one card: tap the stock or the top of the discard pile. Then discard one card: tap "
       "it to raise it and tap it again (or tap the pile), or drag it up onto the pile. Only "
       "cards outside your melds can be discarded."},
      {"Melds",
       "A set is three or four cards of the same rank, such as 7 7 7. A run is three or more cards "
       "of one suit in a row, such as 4 5 6 of hearts. The ace is low: A 2 3 is a run, Q K A is "
       "not. A card belongs to one meld only. Your hand is sorted into its best melds for you, "
       "and a marker shows which meld each card is in."},
      {"Deadwood",
       "Cards that are in no meld are deadwood. An ace counts 1, number cards their number, and "
       "jacks, queens and kings 10 each. The counter by your hand shows your deadwood; the lower "
       "it is, the better."},
      {"Knocking",
       "When, after you draw, throwing away one card would leave you 10 points of deadwood or "
       "less, the Knock button appears. Knocking ends the hand: your highest unmelded card is "
       "discarded and both hands are shown. The knocker scores the difference between the two "
       "deadwood counts."},
      {"Laying off",
       "After a knock, the other player lays off: any of their deadwood cards that fit the "
       "knocker's melds (a fourth card to a set, a card at either end of a run) are added to "
       "those melds and no longer count against them."},
      {"Undercut",
       "If, after laying off, the other player's deadwood is as low as the knocker's or lower, "
       "the knocker is undercut: the other player scores the difference plus a bonus of 25."},
      {"Gin",
       "If throwing away one card would leave you no deadwood at all, you can go gin: you score "
       "the other player's deadwood plus a bonus of 25. Nothing can be laid off against gin."},
      {"Big gin",
       "If all eleven cards in your hand form melds after you draw, you can go big gin without "
       "discarding: you score the other player's deadwood plus a bonus of 31."},
      {"A drawn hand",
       "When the stock runs low before anyone knocks, the hand is drawn and nobody scores."},
      {"Winning the game",
       "The game ends when a player reaches 100 points, and that player gets a game bonus of 100, "
       "or 200 if the other player scored nothing at all. Each player also gets 25 for every hand "
       "they won. The higher total wins the game, so reaching 100 first does not always win it."},
  };
  // The table is static, so the reference outlives this call and no section is copied.
  return sections;
}

}  // namespace shell
