// An address's result never depends on the address processed before it on
// the same object: every validation row of every country and every address
// of the parse set is processed once on a fresh address object (taken from
// the engine for that address alone and released after it), then all of
// them in one sequence on one object, ordered so that each address follows
// one of another country or mode, with failing addresses in between (a
// country without a database, a mode whose file is missing, an empty
// input). Each result document of the sequence must equal the fresh
// object's, and the failing addresses must fail alike each time.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/QualitySetCases.h"

namespace {

using qv_quality_cases::Case;
using qv_quality_cases::Config;
using qv_quality_cases::Parameters;
using qv_quality_cases::Process;
using qv_quality_cases::ReadParseSet;
using qv_quality_cases::ReadValidationRows;
using qv_quality_cases::ValidationInput;

// Addresses that fail: stopped before the processor step, or neither
// verified nor corrected by it.
std::vector<Case> FailingCases() {
  struct Row {
    const char* mode;
    const char* country;
    const char* input;
  };
  const Row rows[] = {
      {"BATCH", "ITA", "VIA ROMA 10, 00184 ROMA"},            // no database for the country
      {"FASTCOMPLETION", "FRA", "12 RUE DE LA PAIX, PARIS"},  // no file for the mode
      {"BATCH", "DEU", ""},                                   // nothing to process
      {"BATCH", "DEU", "@@@ ### !!!, %%% &&&"},               // nothing to find
  };
  std::vector<Case> out;
  for (const Row& r : rows) {
    Case c;
    c.where = std::string("failing ") + r.mode + " " + r.country + " \"" + r.input + "\"";
    c.parameters = Parameters(r.mode, r.country);
    c.address = ValidationInput(r.input);
    out.push_back(c);
  }
  return out;
}

// The order of the sequence: the cases grouped by their Parameters (mode and
// country), the groups taken in turn one case each, and after every fifth
// case one of the failing ones.
std::vector<std::size_t> Interleaved(const std::vector<Case>& cases, std::size_t failingFirst) {
  std::map<std::string, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < failingFirst; ++i) groups[cases[i].parameters].push_back(i);
  std::vector<std::size_t> order;
  std::size_t failing = failingFirst;
  for (std::size_t round = 0;; ++round) {
    bool took = false;
    for (const auto& [parameters, members] : groups) {
      if (round >= members.size()) continue;
      took = true;
      order.push_back(members[round]);
      if (order.size() % 6 == 5) {
        order.push_back(failing);
        failing = failing + 1 < cases.size() ? failing + 1 : failingFirst;
      }
    }
    if (!took) break;
  }
  return order;
}

TEST(AddressSequence, EachResultEqualsTheResultOfAFreshObject) {
  std::vector<Case> cases;
  ReadValidationRows(QV_VALIDATION_DIR, cases);
  const std::size_t validationCount = cases.size();
  ReadParseSet(QV_PARSE_QUALITY_SET, cases);
  ASSERT_GT(validationCount, 100u) << "cannot read the rows of " << QV_VALIDATION_DIR;
  ASSERT_GT(cases.size() - validationCount, 500u) << "cannot read " << QV_PARSE_QUALITY_SET;
  const std::size_t failingFirst = cases.size();
  for (Case& c : FailingCases()) cases.push_back(std::move(c));

  const std::string config = Config(4);
  const QV_STATUS init = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(init == 0 || init == 900) << init << " " << QV_GetErrorMsg(init);

  std::vector<char> buffer(1 << 18);
  std::vector<std::string> fresh(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    QV_HANDLE ao = 0;
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
    fresh[i] = Process(ao, cases[i], buffer);
    ASSERT_EQ(QV_ReleaseAddressObject(ao), 0);
  }
  // The comparison means something only when most addresses processed and
  // the failing ones were neither verified nor corrected.
  std::size_t processed = 0;
  for (std::size_t i = 0; i < failingFirst; ++i) {
    if (fresh[i].find("|process 0|<") != std::string::npos) ++processed;
  }
  ASSERT_GE(processed * 10, failingFirst * 9) << "most addresses must process: " << fresh[0];
  for (std::size_t i = failingFirst; i < cases.size(); ++i) {
    const bool failed = fresh[i].find("|process 0|") == std::string::npos ||
                        (fresh[i].find("ProcessStatus=\"V") == std::string::npos &&
                         fresh[i].find("ProcessStatus=\"C") == std::string::npos);
    EXPECT_TRUE(failed) << cases[i].where << ": " << fresh[i];
  }

  const std::vector<std::size_t> order = Interleaved(cases, failingFirst);
  ASSERT_GT(order.size(), cases.size());
  QV_HANDLE ao = 0;
  ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  int differing = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    const std::string result = Process(ao, cases[i], buffer);
    if (result != fresh[i] && ++differing <= 5) {
      ADD_FAILURE() << cases[i].where << " after "
                    << (k == 0 ? std::string("nothing") : cases[order[k - 1]].where)
                    << ":\n  fresh object: " << fresh[i] << "\n  in sequence:  " << result;
    }
  }
  EXPECT_EQ(QV_ReleaseAddressObject(ao), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);
  EXPECT_EQ(differing, 0) << "results that depend on the address processed before";
}

// A run that fails before its processor (a mode whose file is missing)
// leaves nothing behind for the next address on the same object: a
// Brazilian result's formatted line was written abbreviated ("R OSCAR
// FREIRE, 900 - Bl 2") after a failed fast completion in France, where a
// fresh object writes it in full.
TEST(AddressSequence, AFailedRunLeavesTheNextResultAsOnAFreshObject) {
  const std::string config = Config(1);
  const QV_STATUS init = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(init == 0 || init == 900) << init << " " << QV_GetErrorMsg(init);
  Case failed;
  failed.parameters = Parameters("FASTCOMPLETION", "FRA");
  failed.address = ValidationInput("12 RUE DE LA PAIX, PARIS");
  Case next;
  next.parameters = Parameters("CERTIFIED", "BRA");
  next.address = ValidationInput("Rua Oscar Freire 900 Bloco 2 Apto 51, São Paulo - SP, 01426-001");
  std::vector<char> buffer(1 << 18);
  QV_HANDLE ao = 0;
  ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  const std::string fresh = Process(ao, next, buffer);
  ASSERT_EQ(QV_ReleaseAddressObject(ao), 0);
  ASSERT_NE(fresh.find("|process 0|<"), std::string::npos) << fresh;
  ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  Process(ao, failed, buffer);
  EXPECT_EQ(Process(ao, next, buffer), fresh);
  EXPECT_EQ(QV_ReleaseAddressObject(ao), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);
}

}  // namespace
