// Tests of EventCommandRegistry: events by display name, commands by
// symbolic name and id with their handlers, the not-found values, first
// registrations kept, and the table counts of the whole vocabulary.

#include "cjk/machine/EventCommandRegistry.h"

#include <gtest/gtest.h>

#include "base/HeapManager.h"
#include "support/Utf16Text.h"

namespace QV {
namespace {

using Testing::U;

// Binds commands to five separate handler objects and checks by address which one a lookup
// returns, so the tests never call Execute themselves. Each registry test creates its own
// EventCommandRegistry on the fixture's heap and queries it around RegisterEventsAndCommands,
// AddEvent, AddCommand and Destroy. The last test needs no registry: it checks the function from
// id to name.
struct NamedHandler : CommandHandler {
  std::int32_t Execute(void*) override { return 0; }
};

class EventCommandRegistryTest : public ::testing::Test {
 protected:
  EventCommandRegistryTest() {
    handlers.scan = &scan;
    handlers.check = &check;
    handlers.lineCheck = &lineCheck;
    handlers.parseStrategy = &parseStrategy;
    handlers.tokenStrategy = &tokenStrategy;
  }
  // The registry is local to each test body and already destroyed here, so a block still in use is
  // one that neither Destroy nor its destructor gave back.
  void TearDown() override { EXPECT_EQ(heap.GetUsed(), 0u) << "blocks leaked"; }

  ZBRL::HeapManager heap{1u << 22, "Registry"};
  NamedHandler scan, check, lineCheck, parseStrategy, tokenStrategy;
  MachineCommandHandlers handlers;
};

TEST_F(EventCommandRegistryTest, LookupsOfTheRegisteredVocabulary) {
  EventCommandRegistry registry(&heap);
  EXPECT_EQ(registry.FindEvent(U(u"StartEvent")), 91);  // no table yet
  // A miss yields a reference to one shared binding, not a null, so callers can read id and
  // handler without testing first.
  EXPECT_EQ(&registry.FindCommandById(16), &NotFoundCommandBinding);
  registry.RegisterEventsAndCommands(handlers);

  struct EventCase {
    std::u16string name;
    StrategyEventId id;
  };
  // Events have their own keys: START_PARSING is the symbolic name of id 0 but no event name, and
  // "startevent" misses because case counts.
  const EventCase events[] = {
      {u"StartEvent", 0},          {u"RepeatNextLineEvent", 11}, {u"SkipEvent", 4},
      {u"TokenNotFoundEvent", 3},  {u"NextLineEvent", 10},       {u"EndStrategyEvent", 14},
      {u"START_PARSING", 91},      {u"LinesFoundEvent", 91},     {u"startevent", 91},
  };
  for (const EventCase& c : events) {
    EXPECT_EQ(registry.FindEvent(U(c.name)), c.id) << Testing::Narrow(c.name);
  }

  struct CommandCase {
    std::u16string name;
    StrategyEventId id;
    CommandHandler* handler;
  };
  // The name's prefix does not decide the handler: of the three CHECK_ and EVALUATE_ rows, 33 goes
  // to lineCheck while 40 and 78 go to check.
  const CommandCase commands[] = {
      {u"SCAN_LINE_CMD", 16, &scan},
      {u"CHECK_LINE_CMD", 33, &lineCheck},
      {u"EVALUATE_TOKENS_CMD", 78, &check},
      {u"CHECK_PV_LO_DDLO_HNO", 40, &check},
      {u"EVAL_SCAN_TOKEN_CMD", 79, &tokenStrategy},
      {u"Scan Line Command", 91, nullptr},
      {u"SCAN_STREET_CHN_CMD", 91, nullptr},
  };
  for (const CommandCase& c : commands) {
    const CommandBinding& b = registry.FindCommand(U(c.name));
    EXPECT_EQ(b.id, c.id) << Testing::Narrow(c.name);
    EXPECT_EQ(b.handler, c.handler) << Testing::Narrow(c.name);
  }
  EXPECT_EQ(registry.FindCommandById(80).handler, &scan);
  EXPECT_EQ(registry.FindCommandById(82).handler, &parseStrategy);
  EXPECT_EQ(registry.FindCommandById(89).id, 91);
  EXPECT_EQ(registry.FindCommandById(89).handler, nullptr);
  EXPECT_EQ(registry.FindCommandById(-3).id, 91);
}

TEST_F(EventCommandRegistryTest, FirstRegistrationStaysAndNamesOutsideTheTable) {
  EventCommandRegistry registry(&heap);
  registry.RegisterEventsAndCommands(handlers);
  EXPECT_EQ(registry.AddEvent(U(u"StartEvent"), 5), 0);
  EXPECT_EQ(registry.AddCommand(16, &check).handler, &scan);
  // Id 91 has the name NONE, so adding it makes a real entry under that name. From then on an id
  // of 91 alone does not prove a miss.
  const CommandBinding& none = registry.AddCommand(91, &check);
  EXPECT_EQ(none.id, 91);
  EXPECT_EQ(registry.FindCommand(U(u"NONE")).handler, &check);
  // StrategyEventName has no name for 200, yet the binding is still reachable by its id.
  registry.AddCommand(200, &lineCheck);
  EXPECT_EQ(registry.FindCommand(U(u"")).id, 200);  // keyed by the empty name
  EXPECT_EQ(registry.FindCommandById(200).handler, &lineCheck);
  registry.AddCommand(-1, &lineCheck);
  EXPECT_EQ(registry.FindCommand(U(u"")).id, 200);  // the empty name was taken
  registry.Destroy();
  EXPECT_EQ(registry.FindEvent(U(u"StartEvent")), 91);
  registry.Destroy();  // nothing is freed twice
}

// Valid ids run from 0 to 91 inclusive; outside them the result is null, which a caller must test
// before reading it as text.
TEST(StrategyEventNameTest, NamesByIdAndNoneOutside) {
  EXPECT_STREQ(StrategyEventName(0), "START_PARSING");
  EXPECT_STREQ(StrategyEventName(40), "CHECK_PV_LO_DDLO_HNO");
  EXPECT_STREQ(StrategyEventName(90), "SCAN_RESULT_OR_CMD");
  EXPECT_STREQ(StrategyEventName(91), "NONE");
  EXPECT_EQ(StrategyEventName(92), nullptr);
  EXPECT_EQ(StrategyEventName(-1), nullptr);
}

}  // namespace
}  // namespace QV
