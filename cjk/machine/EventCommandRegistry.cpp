// The event and command vocabulary of a CJK machine.

#include "cjk/machine/EventCommandRegistry.h"

#include "text/constants/GlobalConstants.h"
#include "text/charset/CharsetCodes.h"

namespace QV {

const StrategyEventId NotFoundEventId = kStrategyEventNone;
const CommandBinding NotFoundCommandBinding{kStrategyEventNone, nullptr};

namespace {

const char* const kNames[kStrategyEventIdCount] = {
    "START_PARSING", "RESET", "TOKEN_FOUND", "TOKEN_NOT_FOUND", "SKIP", "TOKEN_OK",
    "TOKEN_ERROR", "END_PARSING", "EVAL_SCAN_TOKEN", "LINES_FOUND", "NEXT_LINE",
    "REPEAT_NEXT_LINE", "SUCCESS", "START_STRATEGY", "END_STRATEGY", "TOKENIZE",
    // 16: commands
    "SCAN_LINE_CMD", "SCAN_CNTR_CMD", "SCAN_PC_CMD", "SCAN_PV_CMD", "SCAN_LOC_CMD",
    "SCAN_DLOC_CMD", "SCAN_DDLOC_CMD", "SCAN_STREET_CMD", "SCAN_HNO_CMD", "SCAN_BLD_CMD",
    "SCAN_SBLD_CMD", "SCAN_DELIVERYSERVICE_CMD", "SCAN_COMPANY_CMD", "SCAN_CONTACT_CMD",
    "SCAN_REST_CMD", "STORE_TOKENLIST_CMD", "STORE_TOKENCOUNT_CMD", "CHECK_LINE_CMD",
    "SCAN_STREET_CHN_CMD", "SCAN_BLD_CHN_CMD", "SCAN_SBLD_CHN_CMD", "CHECK_CNTR_CMD",
    "CHECK_PC_CMD", "CHECK_PV_CMD", "CHECK_PV_LO_DDLO_HNO", "CHECK_LOC_CMD", "CHECK_DLOC_CMD",
    "CHECK_DDLOC_CMD", "CHECK_STREET_CMD", "CHECK_HNO_CMD", "CHECK_BLD_CMD", "CHECK_SBLD_CMD",
    "CHECK_DELIVERYSERVICE_CMD", "CHECK_COMPANY_CMD", "CHECK_CONTACT_CMD", "CHECK_PC_CNTR_CMD",
    "CHECK_PC_PV_CMD", "CHECK_PC_HNO_ST_DLO_DDLO_CMD", "CHECK_PV_PC_CMD",
    "CHECK_LO_PV_CNTR_PC_CMD", "CHECK_LO_DLO_CMD", "CHECK_DLO_LO_CMD", "CHECK_DLO_ST_HNO_CMD",
    "CHECK_DDLO_DLO_CMD", "CHECK_DDLO_LO_CMD", "CHECK_HNO_ST_DDLO_CMD", "CHECK_HNO_ST_DLO_CMD",
    "CHECK_HNO_DLO_CMD", "CHECK_HNO_DDLO_DLO_BLDG_SBLDG_CMD", "CHECK_HNO_DDLO_CMD",
    "CHECK_HNO_DDLO_LO_CMD", "CHECK_HNO_SBLDG_ST_DDLO_CMD", "CHECK_HNO_SBLDG_DDLO_ST_CMD",
    "CHECK_BLDG_SBLDG_CMD", "CHECK_BLDG_SBLDG_REST_CMD", "CHECK_SBLDG_BLDG_SBLDG_ST_CMD",
    "CHECK_BLDG_SBLDG_HNO_ST_DDLO_CMD", "CHECK_CNT_BLDG_SBLDG_CMP_CMD",
    "CHECK_SBLDG_BLDG_HNO_ST_DDLO_DLO", "CHECK_SBLDG_BLDG", "CHECK_LO_ST_HNO_SBLDG",
    "CHECK_REST_CMD", "EVALUATE_TOKENS_CMD", "EVAL_SCAN_TOKEN_CMD", "SCAN_EMAIL_CMD",
    "CHECK_EMAIL_CMD", "PARSE_STRATEGY_CMD", "INIT_STATES_CMD", "GENERATE_PERMUTATION_CMD",
    "GET_TOKEN_COMB_CMD", "SCAN_TOKEN_CMD", "SORT_TOKEN_CMD", "STORE_TOKEN_CMD",
    "SCAN_RESULT_AND_CMD", "SCAN_RESULT_OR_CMD", "NONE",
};

// An 8-bit text (bytes as U+0000 to U+00FF) on the default allocator; a
// null text gives the empty string.
UniString Latin(const char* text) {
  return UniString::ConstructFromText(text, kCharsetLatin1);
}

constexpr std::uint64_t kExponent = 6;

}  // namespace

const char* StrategyEventName(StrategyEventId id) {
  return id >= 0 && id < kStrategyEventIdCount ? kNames[id] : nullptr;
}

EventCommandRegistry::EventCommandRegistry(ZBRL::Allocator* allocator)
    : m_events(allocator, allocator, kExponent),
      m_commandNames(allocator, allocator, kExponent),
      m_commandIds(allocator, allocator, kExponent) {}

void EventCommandRegistry::Destroy() {
  m_commandIds.Destroy();
  m_commandNames.Destroy();
  m_events.Destroy();
}

const StrategyEventId& EventCommandRegistry::AddEvent(const UniString& name, StrategyEventId id) {
  m_events.MakeRoom();
  return m_events.GetTable()->Insert(name, id);
}

const CommandBinding& EventCommandRegistry::AddCommand(StrategyEventId id,
                                                       CommandHandler* handler) {
  const UniString name = Latin(StrategyEventName(id));
  const CommandBinding binding{id, handler};
  m_commandIds.MakeRoom();
  m_commandIds.GetTable()->Insert(id, binding);
  m_commandNames.MakeRoom();
  return m_commandNames.GetTable()->Insert(name, binding);
}

const StrategyEventId& EventCommandRegistry::FindEvent(const UniString& name) const {
  const auto* table = m_events.GetTable();
  const StrategyEventId* found = table != nullptr ? table->Find(name) : nullptr;
  return found != nullptr ? *found : NotFoundEventId;
}

const CommandBinding& EventCommandRegistry::FindCommand(const UniString& name) const {
  const auto* table = m_commandNames.GetTable();
  const CommandBinding* found = table != nullptr ? table->Find(name) : nullptr;
  return found != nullptr ? *found : NotFoundCommandBinding;
}

const CommandBinding& EventCommandRegistry::FindCommandById(StrategyEventId id) const {
  const auto* table = m_commandIds.GetTable();
  const CommandBinding* found = table != nullptr ? table->Find(id) : nullptr;
  return found != nullptr ? *found : NotFoundCommandBinding;
}

void EventCommandRegistry::RegisterEventsAndCommands(const MachineCommandHandlers& handlers) {
  // Display names of events 0-3, 5-8 and 10 are the program's constant
  // machine names (member order: Start, Reset, TokenFound, Skip,
  // TokenNotFound, TokenOk, TokenError, EndParsing, EvaluationScanToken,
  // LinesFound, NextLine).
  const StrategyMachineNames& names = GlobalConstants::MachineNames();
  const std::size_t first = kStrategyEventNameFirst;
  struct Constant {
    StrategyEventId id;
    std::size_t member;
  };
  for (const Constant& c : {Constant{0, 0}, Constant{1, 1}, Constant{2, 2}, Constant{3, 4},
                            Constant{5, 5}, Constant{6, 6}, Constant{7, 7}, Constant{8, 8},
                            Constant{10, 10}}) {
    AddEvent(names[first + c.member], c.id);
  }
  AddEvent(Latin("SkipEvent"), 4);
  AddEvent(Latin("RepeatNextLineEvent"), 11);
  AddEvent(Latin("SuccessEvent"), 12);
  AddEvent(Latin("StartStrategyEvent"), 13);
  AddEvent(Latin("EndStrategyEvent"), 14);

  for (StrategyEventId id = 16; id <= 30; ++id) AddCommand(id, handlers.scan);
  AddCommand(31, handlers.check);
  AddCommand(32, handlers.check);
  AddCommand(33, handlers.lineCheck);
  for (StrategyEventId id = 37; id <= 78; ++id) AddCommand(id, handlers.check);
  AddCommand(79, handlers.tokenStrategy);
  AddCommand(80, handlers.scan);
  AddCommand(81, handlers.check);
  AddCommand(82, handlers.parseStrategy);
  for (StrategyEventId id = 83; id <= 88; ++id) AddCommand(id, handlers.tokenStrategy);
}

}  // namespace QV
