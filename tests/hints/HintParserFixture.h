// The hint parser's test fixture: a DEU reference file of a few postal
// codes, a general parser for the country and one parser run per text.
#ifndef QV_TESTS_HINTS_HINTPARSERFIXTURE_H
#define QV_TESTS_HINTS_HINTPARSERFIXTURE_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/HeapManager.h"
#include "hints/HintContext.h"
#include "hints/HintParser.h"
#include "hints/correctors/HintCorrector.h"
#include "parse/GeneralParser.h"
#include "refdata/DatabaseFileTestSupport.h"
#include "support/refdb/HintReferenceWriter.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace hinttesting {

// The texts of an element list joined, as 8-bit text.
inline std::string Text(const ElementItemList& list) { return Testing::Narrow(list.JoinText()); }

}  // namespace hinttesting

class HintParserTest : public Testing::FileObjectFixture {
 protected:
  HintParserTest() : heap(1 << 26, "hint parser") {}

  void SetUp() override { Open(Reference()); }
  // The fixture's data: three postal codes of 2, 5 and 11 characters.
  static Testing::HintReference Reference() {
    Testing::HintReference r;
    r.postalCodes = {"12", "10115", "12345678901", "1010"};
    r.shortestPostalCode = 4;
    r.longestPostalCode = 5;
    return r;
  }
  void Open(const Testing::HintReference& r) {
    hints.reset();
    context.reset();
    file = OpenAddress(r.Build().Write(temp, "DEU5FC.MD"), kNone);
    ASSERT_EQ(file->GetStatus(), 0);
  }

  // Runs the parser over `text` for `country` and keeps its results.
  void Run(const std::string& text, std::int32_t country = Country::kDEU) {
    hints.reset();
    context.reset();
    parser = std::make_unique<GeneralParser>(&heap);
    parser->SetCountryIndex(country);
    parser->LoadCountryRuleLists(country);
    input = std::make_unique<AddressRecord>(&heap);
    const std::uint64_t e = input->AddAddressCompleteEntry(0, 0);
    input->SetAddressCompleteElementList(e, 0, ElementItemList(&heap, Testing::Wide(text), 0, 0, UniString()));
    context = std::make_unique<HintContext>(&heap, file.get(), nullptr, parser.get(), country,
                                            nullptr);
    hints = std::make_unique<HintParser>(&heap, *parser, *context, country, *input);
    hints->Run();
  }
  // Checks that `text` is read as `without` is (the same tokens and
  // combinations) when `left`, and as more tokens otherwise.
  void ExpectReadAs(const char* text, const char* without, std::int32_t country, bool left) {
    Run(without, country);
    const std::uint64_t tokens = hints->GetTokenCount();
    const auto combinations = Combinations();
    Run(text, country);
    if (left) {
      EXPECT_EQ(hints->GetTokenCount(), tokens) << text;
      EXPECT_EQ(Combinations(), combinations) << text;
    } else {
      EXPECT_GT(hints->GetTokenCount(), tokens) << text;
    }
  }
  // Runs the parser and makes sure the store holds the tagged hints (a
  // text answered directly is not tagged by the run).
  void Tag(const std::string& text, std::int32_t country = Country::kDEU) {
    Run(text, country);
    HintStore& store = hints->GetHintStore();
    if (store.GetPositionCount() == 0) store.TagHints(hints->GetRange(), hints->GetTokenCount());
  }
  // Group masks of every combination, with its score.
  std::vector<std::pair<std::vector<ElementHintMask>, std::int32_t>> Combinations() const {
    std::vector<std::pair<std::vector<ElementHintMask>, std::int32_t>> out;
    const CombinationList& list = hints->GetCombinations();
    for (std::uint64_t i = 0; i < list.GetCount(); ++i) {
      std::vector<ElementHintMask> masks;
      for (std::uint64_t g = 0; g < list.GetAt(i).GetGroupCount(); ++g) {
        masks.push_back(list.GetAt(i).GetGroup(g).GetHintMask());
      }
      out.emplace_back(masks, list.GetAt(i).GetScore());
    }
    return out;
  }

  Testing::TempFiles temp;
  ZBRL::HeapManager heap;
  std::unique_ptr<AddressDatabaseFile> file;
  std::unique_ptr<GeneralParser> parser;
  std::unique_ptr<AddressRecord> input;
  std::unique_ptr<HintContext> context;
  std::unique_ptr<HintParser> hints;
};

// A corrector over a tagged input whose own hints are switched off, so that
// only the markers and the hints a case sets count.
class CorrectionRuleTest : public HintParserTest {
 protected:
  void Prepare(const std::string& text, std::int32_t country = Country::kDEU) {
    Tag(text, country);
    count = hints->GetTokenCount();
    results = std::make_unique<CombinationList>(&heap, hints->GetRange());
    corrector = std::make_unique<HintCorrector>(&heap, hints->GetHintStore(), hints->GetRange(),
                                                &count, *context, *results);
    for (std::uint64_t p = 0; p < Store().GetPositionCount(); ++p) {
      HintList& list = Store().GetList(p);
      for (std::uint64_t i = 0; i < list.Count(); ++i) list[i].Deactivate();
    }
  }
  HintStore& Store() { return hints->GetHintStore(); }
  void Set(std::int32_t source, ElementHintMask mask, std::int32_t first, std::int32_t n,
           std::int32_t percent = 1000000) {
    Store().SetHint(source, mask, first, n, percent);
  }
  bool Corrected(ElementHintMask mask, std::int64_t first, std::int32_t n) {
    return Store().Has(HS_CORRECTION, mask, first, n);
  }
  bool Active(std::int32_t source, ElementHintMask mask, std::int64_t first, std::int32_t n) {
    return Store().Has(source, mask, first, n);
  }
  std::uint64_t Corrections() {
    std::uint64_t k = 0;
    for (std::uint64_t p = 0; p < Store().GetPositionCount(); ++p) {
      const HintList& list = Store().GetList(p);
      for (std::uint64_t i = 0; i < list.Count(); ++i) k += list[i].GetSource() == HS_CORRECTION;
    }
    return k;
  }

  std::uint64_t count = 0;
  std::unique_ptr<CombinationList> results;
  std::unique_ptr<HintCorrector> corrector;
};

}  // namespace QV

#endif  // QV_TESTS_HINTS_HINTPARSERFIXTURE_H
