/*
 * Installs a capturing log sink, then checks the line it received and the sink handed back.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Log, InstalledSinkReceivesLinesAndRestoringReturnsIt) {
  std::vector<std::string> lines;
  engine::LogSink previous = engine::SetLogSink([&](const std::string& l) { lines.push_back(l); });
  engine::Log("Duration = 51");
  // Restored before the checks, since the capturing sink refers to a local vector.
  engine::LogSink mine = engine::SetLogSink(previous);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Duration = 51");
  EXPECT_TRUE(static_cast<bool>(mine));
}
