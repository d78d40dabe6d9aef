// A result value source for the tests of the result getters and the result
// XML writer: every value is set by the test, per result, element, item and
// type, and the source records which result was made current.

#ifndef QV_TESTS_SUPPORT_RESULTSOURCEFAKE_H
#define QV_TESTS_SUPPORT_RESULTSOURCEFAKE_H

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "QV_XMLParser/ResultTables.h"
#include "QV_XMLParser/ResultValueSource.h"
#include "model/AddressRecord.h"
#include "text/UniString.h"

namespace QV::Testing {

// Answers result queries from maps that a test fills beforehand. PrepareForOutput stores the
// address of a record, and the per-result getters then go through Current() to find that record's
// entry and look up their key in it. A missing entry or key yields a count of 0 or empty text,
// except that an enrichment status falls back to a code from the enrichment table. Country code,
// country type and switches sit outside the entries and stay the same whichever record is current.
inline std::u16string Text(const UniString& s) {
  return std::u16string(s.GetUnits(), s.GetUnitLength());
}

inline void Assign(UniString& out, const std::u16string& text) {
  out.AssignUnits(text.data(), static_cast<std::uint32_t>(text.size()));
}

class ResultSourceFake : public ResultValueSource {
 public:
  // Values of one result.
  struct Result {
    std::map<std::uint32_t, std::uint64_t> itemCounts;  // by element
    // Keyed by element, item index and type. Filling it does not raise itemCounts: with texts at
    // indexes 0 and 1 but no count set, ItemCount still returns 0.
    std::map<std::tuple<std::uint32_t, std::uint64_t, std::uint32_t>, std::u16string> items;
    std::map<std::uint32_t, std::uint64_t> lineCounts;
    std::map<std::pair<std::uint32_t, std::uint64_t>, std::u16string> lines;
    std::u16string addressComplete;
    std::map<std::uint32_t, std::u16string> data;        // by eVarAttr
    std::map<std::uint32_t, std::u16string> statuses;    // by enrichment element
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::u16string> enrichmentValues;
  };

  // Results are told apart by the record's address.
  std::map<const AddressRecord*, Result> results;
  std::u16string countryCode = u"DEU";
  std::int32_t countryType = 16;  // NAME_EN
  std::map<std::uint32_t, bool> switches;
  // Null until the first PrepareForOutput; unless a test files an entry under the null key,
  // getters called before that read an empty result.
  const AddressRecord* current = nullptr;
  int prepareCalls = 0;

  // The record must be the same object whose address keys `results`; an equal copy finds no entry.
  // The second record is ignored.
  void PrepareForOutput(const AddressRecord& result, const AddressRecord&) override {
    current = &result;
    ++prepareCalls;
  }
  void CountryCode(UniString& out) const override { Assign(out, countryCode); }
  std::uint64_t ItemCount(std::uint32_t element) const override {
    const auto& m = Current().itemCounts;
    auto it = m.find(element);
    return it == m.end() ? 0 : it->second;
  }
  void ItemText(UniString& out, std::uint32_t element, std::uint64_t index,
                std::uint32_t type) const override {
    const auto& m = Current().items;
    auto it = m.find({element, index, type});
    Assign(out, it == m.end() ? u"" : it->second);
  }
  std::uint64_t LineCount(std::uint32_t element) const override {
    const auto& m = Current().lineCounts;
    auto it = m.find(element);
    return it == m.end() ? 0 : it->second;
  }
  void LineText(UniString& out, std::uint32_t element, std::uint64_t index) const override {
    const auto& m = Current().lines;
    auto it = m.find({element, index});
    Assign(out, it == m.end() ? u"" : it->second);
  }
  // Builds nothing: the count comes from lineCounts under the FormattedAddressLine element, and
  // FormattedLineText reads `lines` under that same element, so a test sets both.
  std::uint64_t BuildAddressLines() override {
    return LineCount(ResultElementOf("FormattedAddressLine"));
  }
  void FormattedLineText(UniString& out, std::uint64_t index) const override {
    LineText(out, ResultElementOf("FormattedAddressLine"), index);
  }
  void AddressCompleteText(UniString& out) override { Assign(out, Current().addressComplete); }
  void ResultDataText(UniString& out, std::uint32_t varAttr) const override {
    const auto& m = Current().data;
    auto it = m.find(varAttr);
    Assign(out, it == m.end() ? u"" : it->second);
  }
  // A status set by the test wins, even an empty one; otherwise the first four characters of the
  // element's notProcessedCode are given.
  void EnrichmentStatus(UniString& out, std::uint32_t element) const override {
    const auto& m = Current().statuses;
    auto it = m.find(element);
    if (it != m.end()) {
      Assign(out, it->second);
      return;
    }
    const EnrichmentInfo* info = FindEnrichmentByElement(element);
    out.AssignLatin1(info->notProcessedCode, 4);
  }
  bool EnrichmentSwitch(std::uint32_t element) const override {
    auto it = switches.find(element);
    return it != switches.end() && it->second;
  }
  void EnrichmentValue(UniString& out, std::uint32_t element, std::uint32_t type) const override {
    const auto& m = Current().enrichmentValues;
    auto it = m.find({element, type});
    Assign(out, it == m.end() ? u"" : it->second);
  }
  std::int32_t CountryType() const override { return countryType; }

 private:
  // Returns a reference, so the empty fallback is static and outlives the call. Using find rather
  // than operator[] keeps this const and adds no entry for an unknown record.
  const Result& Current() const {
    static const Result kNone;
    auto it = results.find(current);
    return it == results.end() ? kNone : it->second;
  }
};

}  // namespace QV::Testing

#endif  // QV_TESTS_SUPPORT_RESULTSOURCEFAKE_H
