/*
 * Checks the integer and float ranges of the random source, their spread, and that a seed fixes
 * the whole sequence. Most tests draw from a local source with a fixed seed, so a failure repeats
 * exactly. The last one uses the shared global source, whose state lasts from call to call until
 * it is seeded again.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using engine::Random;

TEST(Random, IntegerRangeExcludesTheUpperEnd) {
  struct Row {
    int a, b;
  } rows[] = {{0, 52}, {0, 1}, {-5, 5}, {10, 13}, {0, 10}, {-2147483647 - 1, 2147483647}};
  Random r(123);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.a) + ".." + std::to_string(row.b));
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
      int v = r.Range(row.a, row.b);
      ASSERT_GE(v, row.a);
      ASSERT_LT(v, row.b);
      ++seen[v];
    }
    // Widened before subtracting, since the last row's span is 4294967295 and would overflow an
    // int.
    const long long span = static_cast<long long>(row.b) - row.a;
    // With 4000 draws over 52 values each is expected about 77 times, so a missing one means it
    // cannot be reached. The full int range can't be covered this way.
    if (span <= 60) {
      EXPECT_EQ(static_cast<long long>(seen.size()), span) << "every value reachable";
    }
  }
}

TEST(Random, EmptyIntegerRangeGivesItsLowerEnd) {
  Random r(1);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(7, 3), 7);
}

TEST(Random, FloatRangeIncludesBothEnds) {
  Random r(99);
  // Each starts beyond the opposite end of the range, so the first draw replaces both.
  float lo = 10, hi = -10;
  for (int i = 0; i < 20000; ++i) {
    float v = r.Range(-5.0f, 5.0f);
    ASSERT_GE(v, -5.0f);
    ASSERT_LE(v, 5.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float u = r.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  // A slice of 0.01 out of a width of 10 expects about 20 of the 20000 draws, so both ends should
  // be approached this closely.
  EXPECT_LT(lo, -4.99f);
  EXPECT_GT(hi, 4.99f);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, IntegersAreUniform) {
  Random r(2024);
  std::vector<int> count(52, 0);
  const int draws = 52 * 2000;
  for (int i = 0; i < draws; ++i) ++count[static_cast<size_t>(r.Range(0, 52))];
  double chi2 = 0;
  // Each value is expected 2000 times; one drawn 2100 times would add 100 * 100 / 2000 = 5 to the
  // sum.
  for (int c : count) chi2 += (c - 2000.0) * (c - 2000.0) / 2000.0;
  EXPECT_LT(chi2, 100) << "51 degrees of freedom: 100 is far in the tail";
}

TEST(Random, SeededSourcesReplayAndDoNotDependOnTheLibrary) {
  Random a(42), b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 52), b.Range(0, 52));
  // std::mt19937's sequence is fixed by the standard, and the mapping is ours: these numbers are
  // the same with libstdc++ and libc++ (the browser build). Changing them changes every seeded game.
  Random c(7);
  std::vector<int> got;
  for (int i = 0; i < 8; ++i) got.push_back(c.Range(0, 52));
  Random d(7);
  // 327741615 leaves 19 when divided by 52, which is the first number expected below.
  EXPECT_EQ(d.NextWord(), 327741615u);  // mt19937(7)'s first word
  EXPECT_EQ(got, (std::vector<int>{19, 12, 17, 30, 3, 31, 15, 31}));
}

TEST(Random, GlobalSourceIsSeededOnlyThroughSeed) {
  engine::Seed(5);
  std::vector<int> first;
  for (int i = 0; i < 10; ++i) first.push_back(Random::Global().Range(0, 1000));
  // Seeding again rewinds the shared source, so it must repeat the first ten numbers and match a
  // local source with the same seed.
  engine::Seed(5);
  Random same(5);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Global().Range(0, 1000), first[static_cast<size_t>(i)]);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(same.Range(0, 1000), first[static_cast<size_t>(i)]);
}

}  // namespace
