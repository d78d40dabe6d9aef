// The line strategies of the six CJK countries, as tables: the states in
// the order they are created, each with its commands, then the transitions
// in the order they are added ("" stands for the machine's start state).

#include "cjk/machine/LineStrategies.h"

#include <cstdint>
#include <cstring>

#include "cjk/machine/StrategySelection.h"
#include "text/charset/CharsetCodes.h"

namespace QV {
namespace {

// Turns constant tables into the state graphs that parse an address: a line scan, a chain of scan
// and check states for the address elements, then a token evaluation that loops until parsing
// ends. Each builder passes its pair of tables to one template, which adds the states to the
// context's machine, gives them their commands and then links them. State names are the only tie
// between the two kinds of table, so the states must exist before the links are made. Macros hold
// the rows that several graphs share, and static asserts at the end fix the size of each table.
struct StateRow {
  // The key that transition rows refer to, compared letter for letter. It must be unique within
  // its table, because the lookup takes the first match.
  const char* name;
  // Commands are added in this order, so a state with both SCAN_STREET and SCAN_HNO gets the
  // street scan first. Entries not written are zero-initialised, which makes {} a state without
  // commands. A row that uses all 14 entries has no closing 0; there the array bound ends the
  // list.
  std::int32_t commands[14];  // 0 ends the list
};

// One edge of a graph. Within a table a pair of state and event occurs in one row only, so an
// event has a single target from a given state. A new row must keep to that.
struct TransitionRow {
  const char* from;
  const char* event;
  const char* to;
};

// Commands by id (their identifier names are looked up in the registry).
enum : std::int32_t {
  // The scans count up by one from 16, so SCAN_CNTR is 17, SCAN_HNO is 24 and SCAN_REST is 30. A
  // name inserted in the middle would shift the ids after it and make them select other commands.
  SCAN_LINE = 16, SCAN_CNTR, SCAN_PC, SCAN_PV, SCAN_LOC, SCAN_DLOC, SCAN_DDLOC, SCAN_STREET,
  SCAN_HNO, SCAN_BLD, SCAN_SBLD, SCAN_DELSERV, SCAN_COMPANY, SCAN_CONTACT, SCAN_REST,
  // The checks have gaps, such as 33 to 37 and 39 to 41, so each value is written out and none
  // follows from its scan's id by a fixed offset.
  CHECK_LINE = 33, CHECK_CNTR = 37, CHECK_PC = 38, CHECK_PV = 39, CHECK_LOC = 41,
  CHECK_DLOC = 42, CHECK_DDLOC = 43, CHECK_STREET = 44, CHECK_HNO = 45, CHECK_BLD = 46,
  CHECK_SBLD = 47, CHECK_DELSERV = 48, CHECK_COMPANY = 49, CHECK_CONTACT = 50,
  EVALUATE_TOKENS = 78, PARSE_STRATEGY = 82,
};

// The fourteen scans with ids 17 to 30, without SCAN_LINE. They fill StateRow::commands exactly,
// so a fifteenth would not compile until the array is made larger.
#define QV_ALL_SCANS                                                                     \
  SCAN_CNTR, SCAN_PC, SCAN_PV, SCAN_LOC, SCAN_DLOC, SCAN_DDLOC, SCAN_STREET, SCAN_HNO,  \
      SCAN_BLD, SCAN_SBLD, SCAN_DELSERV, SCAN_COMPANY, SCAN_CONTACT, SCAN_REST

// Used only as the source of a transition. The start state is the machine's own and has no row in
// the state tables.
constexpr const char* kStart = "";
constexpr const char* kFound = "TokenFoundEvent";
// Means "go on to the next element" in the scan chain, but it also leads from Check LINE and Parse
// Strategy State into that chain.
constexpr const char* kNotFound = "TokenNotFoundEvent";
constexpr const char* kOk = "TokenOkEvent";
// In these tables an error leads from a check to the same state as an ok. A failed check therefore
// never ends the chain; the next element is still scanned.
constexpr const char* kError = "TokenErrorEvent";
// Its effect depends on the state: from Check LINE it jumps to the evaluation, and from the
// evaluation it goes to the end state.
constexpr const char* kEndParsing = "EndParsingEvent";
constexpr const char* kEvalScan = "EvaluationScanTokenEvent";
constexpr const char* kStartEvent = "StartEvent";
// A second way into the graph, which only the Japanese and the Hong Kong tables accept.
constexpr const char* kStartStrategy = "StartStrategyEvent";
// Leaves Parse Strategy State straight for the evaluation, so the whole element chain is skipped.
constexpr const char* kEndStrategy = "EndStrategyEvent";

// ---- Japan ----

constexpr StateRow kJapaneseStates[] = {
    {"End", {}},
    {"Scan Line", {SCAN_LINE}},
    {"Scan Line Strategy State", {SCAN_LINE}},
    {"Parse Strategy State", {PARSE_STRATEGY}},
    {"Scan Country", {SCAN_CNTR}},
    {"Scan Postal Code", {SCAN_PC}},
    {"Scan Province", {SCAN_PV}},
    {"Scan Locality", {SCAN_LOC}},
    {"Scan Dependent Locality", {SCAN_DLOC}},
    {"Scan Double Dependent Locality", {SCAN_DDLOC}},
    {"Scan House Number", {SCAN_STREET, SCAN_HNO}},
    {"Scan Building", {SCAN_BLD}},
    {"Scan Sub Building1", {SCAN_SBLD}},
    {"Scan Delivery Service", {SCAN_DELSERV}},
    {"Scan Company", {SCAN_COMPANY}},
    {"Scan Contact", {SCAN_CONTACT}},
    {"Scan Rest", {SCAN_REST}},
    {"Check Country", {CHECK_CNTR}},
    {"Check Postal Code", {CHECK_PC}},
    {"Check Province", {CHECK_PV}},
    {"Check Locality", {CHECK_LOC}},
    {"Check Dependent Locality", {CHECK_DLOC}},
    {"Check Double Dependent Locality", {CHECK_DDLOC}},
    {"Check Street", {CHECK_STREET}},
    {"Check House Number", {CHECK_HNO}},
    {"Check Building", {CHECK_BLD}},
    {"Check Sub Building1", {CHECK_SBLD}},
    {"Check Delivery Service", {CHECK_DELSERV}},
    {"Check Company", {CHECK_COMPANY}},
    {"Check Contact", {CHECK_CONTACT}},
    {"Evaluate All Tokens", {EVALUATE_TOKENS}},
    {"Evaluation Scan Token", {QV_ALL_SCANS}},
};

// Both results of Scan Line lead to Parse Strategy State, while the strategy entry goes to End
// when its line scan finds nothing. If the strategy finds nothing, the chain runs from Scan
// Country to Scan Rest, with delivery service before building. Street and house number share one
// scan state: found goes to Check House Number, not found to Check Street, which has three exits,
// all to Scan Delivery Service. Evaluate All Tokens then alternates with Evaluation Scan Token,
// which returns to it on either result, until EndParsingEvent leads to End.
constexpr TransitionRow kJapaneseTransitions[] = {
    {kStart, kStartEvent, "Scan Line"},
    {"Scan Line", kFound, "Parse Strategy State"},
    {kStart, kStartStrategy, "Scan Line Strategy State"},
    {"Scan Line Strategy State", kFound, "Parse Strategy State"},
    {"Scan Line", kNotFound, "Parse Strategy State"},
    {"Parse Strategy State", kNotFound, "Scan Country"},
    {"Scan Country", kFound, "Check Country"},
    {"Scan Country", kNotFound, "Scan Postal Code"},
    {"Check Country", kOk, "Scan Postal Code"},
    {"Check Country", kError, "Scan Postal Code"},
    {"Scan Postal Code", kFound, "Check Postal Code"},
    {"Scan Postal Code", kNotFound, "Scan Province"},
    {"Check Postal Code", kOk, "Scan Province"},
    {"Check Postal Code", kError, "Scan Province"},
    {"Scan Province", kFound, "Check Province"},
    {"Scan Province", kNotFound, "Scan Locality"},
    {"Check Province", kOk, "Scan Locality"},
    {"Check Province", kError, "Scan Locality"},
    {"Scan Locality", kFound, "Check Locality"},
    {"Scan Locality", kNotFound, "Scan Dependent Locality"},
    {"Check Locality", kOk, "Scan Dependent Locality"},
    {"Check Locality", kError, "Scan Dependent Locality"},
    {"Scan Dependent Locality", kFound, "Check Dependent Locality"},
    {"Scan Dependent Locality", kNotFound, "Scan Double Dependent Locality"},
    {"Check Dependent Locality", kOk, "Scan Double Dependent Locality"},
    {"Check Dependent Locality", kError, "Scan Double Dependent Locality"},
    {"Scan Double Dependent Locality", kFound, "Check Double Dependent Locality"},
    {"Scan Double Dependent Locality", kNotFound, "Scan House Number"},
    {"Check Double Dependent Locality", kOk, "Scan House Number"},
    {"Check Double Dependent Locality", kError, "Scan House Number"},
    {"Check Street", kOk, "Scan Delivery Service"},
    {"Check Street", kError, "Scan Delivery Service"},
    {"Scan House Number", kFound, "Check House Number"},
    {"Scan House Number", kNotFound, "Check Street"},
    {"Check Street", kNotFound, "Scan Delivery Service"},
    {"Check House Number", kOk, "Scan Delivery Service"},
    {"Check House Number", kError, "Scan Delivery Service"},
    {"Scan Delivery Service", kFound, "Check Delivery Service"},
    {"Scan Delivery Service", kNotFound, "Scan Building"},
    {"Check Delivery Service", kOk, "Scan Building"},
    {"Check Delivery Service", kError, "Scan Building"},
    {"Scan Building", kFound, "Check Building"},
    {"Scan Building", kNotFound, "Scan Sub Building1"},
    {"Check Building", kOk, "Scan Sub Building1"},
    {"Check Building", kError, "Scan Sub Building1"},
    {"Scan Sub Building1", kFound, "Check Sub Building1"},
    {"Scan Sub Building1", kNotFound, "Scan Company"},
    {"Check Sub Building1", kOk, "Scan Company"},
    {"Check Sub Building1", kError, "Scan Company"},
    {"Scan Company", kFound, "Check Company"},
    {"Scan Company", kNotFound, "Scan Contact"},
    {"Check Company", kOk, "Scan Contact"},
    {"Check Company", kError, "Scan Contact"},
    {"Scan Contact", kFound, "Check Contact"},
    {"Scan Contact", kNotFound, "Scan Rest"},
    {"Check Contact", kOk, "Scan Rest"},
    {"Check Contact", kError, "Scan Rest"},
    {"Scan Rest", kFound, "Evaluate All Tokens"},
    {"Scan Rest", kNotFound, "Evaluate All Tokens"},
    {"Evaluate All Tokens", kEvalScan, "Evaluation Scan Token"},
    {"Evaluate All Tokens", kEndParsing, "End"},
    {"Evaluation Scan Token", kFound, "Evaluate All Tokens"},
    {"Evaluation Scan Token", kNotFound, "Evaluate All Tokens"},
    {"Parse Strategy State", kEndStrategy, "Evaluate All Tokens"},
    {"Scan Line Strategy State", kNotFound, "End"},
};

// ---- China and Macau ----

// The states from the country's scan to the evaluation, the same in the
// Chinese and the Hong Kong graph.
#define QV_CHINESE_CHAIN_STATES \
    {"Scan CNTR", {SCAN_CNTR}}, \
    {"Check CNTR", {CHECK_CNTR}}, \
    {"Scan PC", {SCAN_PC}}, \
    {"Check PC", {CHECK_PC}}, \
    {"Scan PV", {SCAN_PV}}, \
    {"Check PV", {CHECK_PV}}, \
    {"Scan LO", {SCAN_LOC}}, \
    {"Check LO", {CHECK_LOC}}, \
    {"Scan DLO", {SCAN_DLOC}}, \
    {"Scan DDLO", {SCAN_DDLOC}}, \
    {"Scan ST + HNO", {SCAN_STREET, SCAN_HNO}}, \
    {"Scan BLDG", {SCAN_BLD}}, \
    {"Scan SBLDG", {SCAN_SBLD}}, \
    {"Scan DELSERV", {SCAN_DELSERV}}, \
    {"Scan CMP", {SCAN_COMPANY}}, \
    {"Scan CNT", {SCAN_CONTACT}}, \
    {"Scan REST", {SCAN_REST}}, \
    {"Check DLO", {CHECK_DLOC}}, \
    {"Check DDLO", {CHECK_DDLOC}}, \
    {"Check ST + HNO", {CHECK_HNO}}, \
    {"Check BLDG", {CHECK_BLD}}, \
    {"Check SBLDG", {CHECK_SBLD}}, \
    {"Check DELSERV", {CHECK_DELSERV}}, \
    {"Check CMP", {CHECK_COMPANY}}, \
    {"Check CNT", {CHECK_CONTACT}}, \
    {"Eval All Token", {EVALUATE_TOKENS}}, \
    {"Eval Scan Token", {QV_ALL_SCANS}}


// Check LINE and Scan LINE stand outside the shared 27 chain states because Hong Kong has no Check
// LINE. That makes 1 + 1 + 27 + 1 = 30 states.
constexpr StateRow kChineseStates[] = {
    {"EndState", {}},
    {"Check LINE", {CHECK_LINE}},
    QV_CHINESE_CHAIN_STATES,
    {"Scan LINE", {SCAN_LINE}},
};

// The chain from "Scan PV" on is the same in the Chinese and the Hong Kong
// graph; these rows are shared.
#define QV_CHINESE_CHAIN_FROM_PC                                                          \
  {"Scan PC", kFound, "Check PC"}, {"Scan PC", kNotFound, "Scan PV"},                     \
      {"Eval Scan Token", kFound, "Eval All Token"},                                      \
      {"Eval Scan Token", kNotFound, "Eval All Token"}, {"Check PC", kError, "Scan PV"},  \
      {"Check PC", kOk, "Scan PV"}, {"Scan PV", kNotFound, "Scan LO"},                    \
      {"Scan PV", kFound, "Check PV"}, {"Scan LO", kNotFound, "Scan DLO"},                \
      {"Scan LO", kFound, "Check LO"}, {"Check PV", kError, "Scan LO"},                   \
      {"Check PV", kOk, "Scan LO"}, {"Scan DLO", kNotFound, "Scan DDLO"},                 \
      {"Scan DLO", kFound, "Check DLO"}, {"Check LO", kError, "Scan DLO"},                \
      {"Check LO", kOk, "Scan DLO"}

// Holds only the two exits of the scan; those of Check DELSERV are in QV_CHAIN_FROM_BLDG, so a
// graph needs both macros. Between them each table puts the exits of the check before DELSERV,
// whose name differs: "Check ST + HNO" or "Check HNO".
#define QV_CHAIN_FROM_DELSERV                                                             \
  {"Scan DELSERV", kNotFound, "Scan BLDG"}, {"Scan DELSERV", kFound, "Check DELSERV"}

// Carries the chain to its end: building, sub-building, company, contact, rest. Scan REST has no
// check state and goes to the evaluation on either result, so a run through the chain always
// reaches Eval All Token. The macro names neither street nor house number, which lets all three
// graphs with these state names use it.
#define QV_CHAIN_FROM_BLDG                                                                \
  {"Scan BLDG", kNotFound, "Scan SBLDG"}, {"Scan BLDG", kFound, "Check BLDG"},            \
      {"Check DELSERV", kError, "Scan BLDG"}, {"Check DELSERV", kOk, "Scan BLDG"},        \
      {"Scan SBLDG", kNotFound, "Scan CMP"}, {"Scan SBLDG", kFound, "Check SBLDG"},       \
      {"Check BLDG", kError, "Scan SBLDG"}, {"Check BLDG", kOk, "Scan SBLDG"},            \
      {"Scan CMP", kNotFound, "Scan CNT"}, {"Scan CMP", kFound, "Check CMP"},             \
      {"Check SBLDG", kError, "Scan CMP"}, {"Check SBLDG", kOk, "Scan CMP"},              \
      {"Scan CNT", kNotFound, "Scan REST"}, {"Scan CNT", kFound, "Check CNT"},            \
      {"Check CMP", kError, "Scan CNT"}, {"Check CMP", kOk, "Scan CNT"},                  \
      {"Scan REST", kFound, "Eval All Token"}, {"Scan REST", kNotFound, "Eval All Token"}, \
      {"Check CNT", kError, "Scan REST"}, {"Check CNT", kOk, "Scan REST"}

// For graphs that have a Check LINE state, here the Chinese and the Taiwanese one. Hong Kong
// writes out its own country and evaluation rows instead, since a row naming Check LINE would have
// no state to attach to there.
#define QV_LINE_CHECK_HEAD                                                                \
  {"Check LINE", kNotFound, "Scan CNTR"}, {"Check LINE", kEndParsing, "Eval All Token"},  \
      {"Scan CNTR", kFound, "Check CNTR"}, {"Scan CNTR", kNotFound, "Scan PC"},           \
      {"Eval All Token", kEvalScan, "Eval Scan Token"},                                   \
      {"Eval All Token", kEndParsing, "EndState"}, {"Check CNTR", kOk, "Scan PC"},        \
      {"Check CNTR", kError, "Scan PC"}

// The entry rows. A found line is checked first, whereas a line scan without a result skips Check
// LINE and starts the chain at Scan CNTR.
#define QV_LINE_CHECK_TAIL                                                                \
  {kStart, kStartEvent, "Scan LINE"}, {"Scan LINE", kFound, "Check LINE"},                \
      {"Scan LINE", kNotFound, "Scan CNTR"}

// Only the part from Scan DDLO to Check ST + HNO is written out, as it names the combined street
// and house number state. For example, a run that finds just a postal code goes Scan PC, Check PC,
// Scan PV, and then along the not-found edges to Scan REST and Eval All Token.
constexpr TransitionRow kChineseTransitions[] = {
    QV_LINE_CHECK_HEAD,
    QV_CHINESE_CHAIN_FROM_PC,
    {"Scan DDLO", kNotFound, "Scan ST + HNO"},
    {"Scan DDLO", kFound, "Check DDLO"},
    {"Check DLO", kError, "Scan DDLO"},
    {"Check DLO", kOk, "Scan DDLO"},
    {"Scan ST + HNO", kNotFound, "Scan DELSERV"},
    {"Scan ST + HNO", kFound, "Check ST + HNO"},
    {"Check DDLO", kError, "Scan ST + HNO"},
    {"Check DDLO", kOk, "Scan ST + HNO"},
    QV_CHAIN_FROM_DELSERV,
    {"Check ST + HNO", kError, "Scan DELSERV"},
    {"Check ST + HNO", kOk, "Scan DELSERV"},
    QV_CHAIN_FROM_BLDG,
    QV_LINE_CHECK_TAIL,
};

// ---- Taiwan and Korea ----

constexpr StateRow kTaiwaneseStates[] = {
    {"EndState", {}},
    {"Check LINE", {CHECK_LINE}},
    {"Scan CNTR", {SCAN_CNTR}},
    {"Check CNTR", {CHECK_CNTR}},
    {"Scan PC", {SCAN_PC}},
    {"Check PC", {CHECK_PC}},
    {"Scan PV", {SCAN_PV}},
    {"Check PV", {CHECK_PV}},
    {"Scan LO", {SCAN_LOC}},
    {"Check LO", {CHECK_LOC}},
    {"Scan DLO", {SCAN_DLOC}},
    {"Scan DDLO", {SCAN_DDLOC}},
    {"Scan ST", {SCAN_STREET}},
    {"Scan BLDG", {SCAN_BLD}},
    {"Scan SBLDG", {SCAN_SBLD}},
    {"Scan DELSERV", {SCAN_DELSERV}},
    {"Scan CMP", {SCAN_COMPANY}},
    {"Scan CNT", {SCAN_CONTACT}},
    {"Scan REST", {SCAN_REST}},
    {"Check DLO", {CHECK_DLOC}},
    {"Check DDLO", {CHECK_DDLOC}},
    {"Check ST", {CHECK_STREET}},
    {"Check BLDG", {CHECK_BLD}},
    {"Check SBLDG", {CHECK_SBLD}},
    {"Check DELSERV", {CHECK_DELSERV}},
    {"Check CMP", {CHECK_COMPANY}},
    {"Check CNT", {CHECK_CONTACT}},
    {"Eval All Token", {EVALUATE_TOKENS}},
    {"Eval Scan Token", {QV_ALL_SCANS}},
    {"Scan LINE", {SCAN_LINE}},
    {"Scan HNO", {SCAN_HNO}},
    {"Check HNO", {CHECK_HNO}},
};

// Differs from the Chinese table only around the street. Scan ST and Check ST both lead on to Scan
// HNO, so a house number is looked for whether or not a street was found. The extra scan and check
// add two exits each, which gives 59 + 4 = 63 rows.
constexpr TransitionRow kTaiwaneseTransitions[] = {
    QV_LINE_CHECK_HEAD,
    QV_CHINESE_CHAIN_FROM_PC,
    {"Scan DDLO", kNotFound, "Scan ST"},
    {"Scan DDLO", kFound, "Check DDLO"},
    {"Check DLO", kError, "Scan DDLO"},
    {"Check DLO", kOk, "Scan DDLO"},
    {"Scan ST", kNotFound, "Scan HNO"},
    {"Scan ST", kFound, "Check ST"},
    {"Check DDLO", kError, "Scan ST"},
    {"Check DDLO", kOk, "Scan ST"},
    {"Scan HNO", kNotFound, "Scan DELSERV"},
    {"Scan HNO", kFound, "Check HNO"},
    {"Check ST", kError, "Scan HNO"},
    {"Check ST", kOk, "Scan HNO"},
    QV_CHAIN_FROM_DELSERV,
    {"Check HNO", kError, "Scan DELSERV"},
    {"Check HNO", kOk, "Scan DELSERV"},
    QV_CHAIN_FROM_BLDG,
    QV_LINE_CHECK_TAIL,
};

// ---- Hong Kong ----

constexpr StateRow kHongKongStates[] = {
    {"EndState", {}},
    {"Parse Strategy State", {PARSE_STRATEGY}},
    {"Scan Line Strategy State", {SCAN_LINE}},
    QV_CHINESE_CHAIN_STATES,
    {"Scan LINE", {SCAN_LINE}},
};

// Replaces the line check by Parse Strategy State, which is entered from Scan LINE on either
// result. From there the strategy's end goes to the evaluation, and not found goes to Scan CNTR
// and the Chinese chain. On the separate strategy entry a line scan without a result goes to
// EndState, and no element is scanned.
constexpr TransitionRow kHongKongTransitions[] = {
    {kStart, kStartEvent, "Scan LINE"},
    {kStart, kStartStrategy, "Scan Line Strategy State"},
    {"Scan Line Strategy State", kFound, "Parse Strategy State"},
    {"Scan Line Strategy State", kNotFound, "EndState"},
    {"Scan LINE", kFound, "Parse Strategy State"},
    {"Scan LINE", kNotFound, "Parse Strategy State"},
    {"Parse Strategy State", kEndStrategy, "Eval All Token"},
    {"Parse Strategy State", kNotFound, "Scan CNTR"},
    {"Scan CNTR", kFound, "Check CNTR"},
    {"Scan CNTR", kNotFound, "Scan PC"},
    {"Eval All Token", kEvalScan, "Eval Scan Token"},
    {"Eval All Token", kEndParsing, "EndState"},
    {"Check CNTR", kOk, "Scan PC"},
    {"Check CNTR", kError, "Scan PC"},
    QV_CHINESE_CHAIN_FROM_PC,
    {"Scan DDLO", kNotFound, "Scan ST + HNO"},
    {"Scan DDLO", kFound, "Check DDLO"},
    {"Check DLO", kError, "Scan DDLO"},
    {"Check DLO", kOk, "Scan DDLO"},
    {"Scan ST + HNO", kNotFound, "Scan DELSERV"},
    {"Scan ST + HNO", kFound, "Check ST + HNO"},
    {"Check DDLO", kError, "Scan ST + HNO"},
    {"Check DDLO", kOk, "Scan ST + HNO"},
    QV_CHAIN_FROM_DELSERV,
    {"Check ST + HNO", kError, "Scan DELSERV"},
    {"Check ST + HNO", kOk, "Scan DELSERV"},
    QV_CHAIN_FROM_BLDG,
};

// Makes a new string at each call from a table text or a command name. The texts are read as
// Latin-1, so a name outside that set cannot be written in the tables.
UniString Latin(const char* text) { return UniString::ConstructFromText(text, kCharsetLatin1); }

// NS and NT are deduced from the arrays, so a table can grow without a length being passed along.
// Works in three passes: create the states, fill in their commands, link them. The last pass must
// come last because rows point forward as well as back; Scan PC, for instance, names Scan PV,
// which is created later.
template <std::size_t NS, std::size_t NT>
bool BuildGraph(StrategyBuildContext& context, const StateRow (&states)[NS],
                const TransitionRow (&transitions)[NT]) {
  StrategyMachine& machine = context.Machine();
  // Parallel to the table: built[i] is the machine's state for states[i]. The lookup below relies
  // on this shared index, and the array is needed only during the build.
  StrategyState* built[NS];
  for (std::size_t i = 0; i < NS; ++i) built[i] = machine.AddState(Latin(states[i].name));
  for (std::size_t i = 0; i < NS; ++i) {
    for (std::int32_t id : states[i].commands) {
      // Stops at the first 0, so an id placed after a 0 in a row would be ignored.
      if (id == 0) break;
      // The machine finds commands by name, not by number, so the id is first turned into its
      // registered name. Id 16, for example, becomes the name of the line scan command.
      built[i]->AddCommand(machine.GetCommand(Latin(StrategyEventName(id))));
    }
  }
  // A linear search by name, run twice for each transition. With some 30 states and 60 rows that
  // is a small cost, paid once per build.
  auto find = [&](const char* name) -> StrategyState* {
    // Tested before the search, since the start state is not in built and no table row would match
    // it.
    if (name[0] == '\0') return &machine.GetStartState();
    for (std::size_t i = 0; i < NS; ++i) {
      if (std::strcmp(states[i].name, name) == 0) return built[i];
    }
    return &NullState::Instance();  // every name of the tables is a state
  };
  // Adds the rows in table order, with those of a macro at the place where it is used. Source and
  // target are looked up in the same way, so a row may lead back to an earlier state, as the
  // evaluation loop does.
  for (const TransitionRow& t : transitions) {
    // The row {"Scan PC", kFound, "Check PC"} becomes a transition on the Scan PC state, keyed by
    // the id the machine gives for "TokenFoundEvent" and pointing to Check PC.
    find(t.from)->AddTransition(machine.GetEventId(Latin(t.event)), find(t.to));
  }
  // No step above returns early, so the result is true for each table.
  return true;
}

}  // namespace

bool BuildJapaneseLineStrategy(StrategyBuildContext& c) {
  return BuildGraph(c, kJapaneseStates, kJapaneseTransitions);
}
bool BuildHongKongLineStrategy(StrategyBuildContext& c) {
  return BuildGraph(c, kHongKongStates, kHongKongTransitions);
}
bool BuildChineseLineStrategy(StrategyBuildContext& c) {
  return BuildGraph(c, kChineseStates, kChineseTransitions);
}
// Has no tables of its own, so an edit to the Chinese ones changes this graph as well.
bool BuildMacaneseLineStrategy(StrategyBuildContext& c) { return BuildChineseLineStrategy(c); }
bool BuildTaiwaneseLineStrategy(StrategyBuildContext& c) {
  return BuildGraph(c, kTaiwaneseStates, kTaiwaneseTransitions);
}
// Follows the Taiwanese tables in the same way; a rule for Korea alone would need separate tables.
bool BuildKoreanLineStrategy(StrategyBuildContext& c) { return BuildTaiwaneseLineStrategy(c); }

// The Japanese tables use none of the shared row macros, so these counts change only when the
// tables themselves are edited.
static_assert(std::size(kJapaneseStates) == 32 && std::size(kJapaneseTransitions) == 65);
// The rows add up as 8 for the head, 16 from PC, 8 up to the street, 2 + 2 around DELSERV, 20 from
// BLDG and 3 for the tail, 59 in all. A row added to a shared macro changes the counts of each
// graph that uses it.
static_assert(std::size(kChineseStates) == 30 && std::size(kChineseTransitions) == 59);
static_assert(std::size(kTaiwaneseStates) == 32 && std::size(kTaiwaneseTransitions) == 63);
// Fourteen rows of its own take the place of the 8 head and 3 tail rows, so 59 - 11 + 14 = 62.
static_assert(std::size(kHongKongStates) == 31 && std::size(kHongKongTransitions) == 62);

}  // namespace QV
