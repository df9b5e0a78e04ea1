/*
 * Runs the start-up sequence against a real background queue, event log and file-backed remote
 * settings, with only the dependency check replaced. Start begins the work, stepping the world
 * lets the pump hand finished tasks back, and the tests wait on the log or the event log's state
 * before comparing values. The outcomes covered are values applied, values rejected, a failed
 * fetch and unavailable dependencies.
 */
#include "services/service_startup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "services/ad_manager.h"
#include "services/event_log.h"
#include "services/local_remote_config.h"
#include "services_fixture.h"

namespace services_test {
namespace {

class StartupTest : public ServicesTest {
 protected:
  // The members are already built when this body runs, so the pump can safely be given a reference
  // to tasks.
  StartupTest() { world().Root().AddChild<Pump>(tasks); }

  // Hands finished background work back every frame, as the game's services node does.
  class Pump : public engine::Behaviour {
   public:
    explicit Pump(BackgroundTasks& t) : tasks_(t) {}

   protected:
    void Update() override { tasks_.RunPending(); }

   private:
    BackgroundTasks& tasks_;
  };

  // emplace destroys an earlier start-up before building the new one, so a test may call this
  // repeatedly. The status is captured by value because the check may run after this function
  // returns.
  void Start(DependencyStatus status = DependencyStatus::Available) {
    startup.emplace(
        ServiceStartup::Parts{tasks, events, remote, ads, rules, [status] { return status; }});
    startup->Start();
  }
  int Count(const std::string& fragment) {
    int n = 0;
    for (const std::string& line : host.LogLines()) n += line.find(fragment) != std::string::npos;
    return n;
  }
  // Stays true once a fetch has ended, so a test that fetches repeatedly must compare counts
  // instead.
  bool Finished() { return host.Logged("Fetch completed.") || host.Logged("unsuccessful"); }

  // The order matters: remote is constructed from tasks, and startup comes last so that it is
  // destroyed before the parts it was given.
  BackgroundTasks tasks;
  LocalRemoteConfig remote{tasks, folder / "remote.json"};
  EventLog events{folder / "events.jsonl"};
  AdManager ads;
  RemoteRules rules;
  std::optional<ServiceStartup> startup;
};

TEST_F(StartupTest, RemoteValuesArriveOnTheMainThreadAndTakeEffect) {
  Write("remote.json", R"({"ad_interval": 0.5, "min_out_count": 5})");
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id fetchedOn;
  Start();
  ASSERT_TRUE(StepUntil([&] { return events.IsEnabled(); }));
  // A fetch of our own beside the start-up's, to see on which thread its completion runs.
  remote.FetchAsync(0, [&](const FetchTask&) { fetchedOn = std::this_thread::get_id(); });
  // A default-made thread id stands for no thread, so a different value shows that the callback
  // has run.
  ASSERT_TRUE(StepUntil([&] { return Finished() && fetchedOn != std::thread::id(); }));
  EXPECT_EQ(fetchedOn, main);
  EXPECT_FLOAT_EQ(ads.insterstitialAdCD, 0.5f);
  EXPECT_EQ(rules.minOutCount, 5);
  EXPECT_TRUE(host.Logged("Remote data loaded and ready for use. Last fetch time "));
  EXPECT_TRUE(host.Logged("ad cd = 0.5"));
  EXPECT_TRUE(host.Logged("MinOut = 5"));
  const auto lines = Lines("events.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], EventLog::EventLogin);
}

TEST_F(StartupTest, ServedFileWithoutTheValuesGivesTheDefaultsGivenToTheService) {
  Write("remote.json", "{}");
  Start();
  ASSERT_TRUE(StepUntil([&] { return Finished(); }));
  // 1.2 and 2 are the defaults given to the service. They differ from the built-in 1 and 3 that
  // remain when a fetch fails, so the two cases can be told apart.
  EXPECT_FLOAT_EQ(ads.insterstitialAdCD, 1.2f);
  EXPECT_EQ(rules.minOutCount, 2);
}

TEST_F(StartupTest, ValueOfTheWrongKindNegativeOrAbsurdLeavesTheValueInForce) {
  struct Row {
    const char* file;
    const char* reason;
  };
  // Each reason must match the messages for both values of its row. 99999999999, for instance, is
  // a whole number but too large for a 32-bit int.
  const Row rows[] = {
      {R"({"ad_interval": "2", "min_out_count": 2.5})", "not a"},
      {R"({"ad_interval": -1, "min_out_count": -4})", "negative"},
      {R"({"ad_interval": 1e9, "min_out_count": 99999999999})", "stays in force"},
      {R"({"ad_interval": null, "min_out_count": true})", "not a"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    Write("remote.json", row.file);
    // The log keeps growing from row to row, so only lines added after this point are counted.
    const size_t before = host.LogLines().size();
    const int fetches = Count("Fetch completed.");
    Start();
    ASSERT_TRUE(StepUntil([&] { return Count("Fetch completed.") > fetches; }));
    EXPECT_FLOAT_EQ(ads.insterstitialAdCD, 1);
    EXPECT_EQ(rules.minOutCount, 3);
    int rejected = 0;
    for (size_t i = before; i < host.LogLines().size(); ++i) {
      rejected += host.LogLines()[i].find(row.reason) != std::string::npos;
    }
    EXPECT_EQ(rejected, 2) << "one line for each value";
  }
}

TEST_F(StartupTest, UnavailableDependenciesSendNothingAndKeepTheBuiltInValues) {
  Write("remote.json", R"({"ad_interval": 0.5, "min_out_count": 5})");
  Start(DependencyStatus::DataFolderUnwritable);
  ASSERT_TRUE(StepUntil([&] { return host.Logged("Could not resolve all Service dependencies"); }));
  EXPECT_TRUE(host.Logged("Could not resolve all Service dependencies: DataFolderUnwritable"));
  // Gives a fetch started by mistake time to show itself before the checks below.
  host.Step(30);
  events.LogLevelEnd();
  events.LogEvent("show_ads");
  EXPECT_FALSE(events.IsEnabled());
  EXPECT_TRUE(Lines("events.jsonl").empty());
  EXPECT_FLOAT_EQ(ads.insterstitialAdCD, 1);
  EXPECT_EQ(rules.minOutCount, 3);
  EXPECT_FALSE(host.Logged("Fetch completed."));
}

TEST_F(StartupTest, FetchThatFailsOrHasNotFinishedIsLoggedAndChangesNothing) {
  Start();  // no file to serve
  ASSERT_TRUE(StepUntil([&] { return Finished(); }));
  EXPECT_TRUE(host.Logged("FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
  EXPECT_TRUE(host.Logged(std::string(engine::kWarningPrefix) +
                          "the remote settings were not fetched (the remote settings file cannot "
                          "be opened)"));
  // Hands over a task marked as not finished directly, a state that waiting for a real fetch would
  // not produce.
  startup->FetchComplete(FetchTask{false, {}});
  EXPECT_TRUE(host.Logged("Retrieval hasn't finished."));
  EXPECT_FLOAT_EQ(ads.insterstitialAdCD, 1);
  EXPECT_EQ(rules.minOutCount, 3);
  EXPECT_TRUE(events.IsEnabled()) << "the services are up; only the values failed";
}

}  // namespace
}  // namespace services_test
