// The postal key form of a British reference file: a file keyed with a form
// above 5 holds its streets under the wildcard pair of each postcode (its
// first three and last three characters), and a BATCH run searches them
// there; a file of the plain form is searched under the compact postcode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/countries/gbr/GbrTestSupport.h"
#include "tests/support/refdb/BritishReferenceWriter.h"

namespace QV::ProcessorTesting {
namespace {

// Records every scope key a group was found under.
class KeyRecordingProbe : public GbrProbe {
 public:
  using GbrProbe::GbrProbe;
  bool AddKeyGroup(const ProcessorToken& token, const UniString& scopeKey, std::uint32_t scopeId,
                   std::uint32_t scopeCount, std::int32_t listKind, bool japan, bool needLong,
                   bool alternate) override {
    const bool found = GbrProbe::AddKeyGroup(token, scopeKey, scopeId, scopeCount, listKind,
                                             japan, needLong, alternate);
    if (found) foundScopes.push_back(Narrow(scopeKey));
    return found;
  }
  std::vector<std::string> foundScopes;
};

class GbrPostalKeyFormTest : public GbrTest {
 protected:
  // "12 HIGH STREET", "MANCHESTER", "M1 1AE" as the parse gives them.
  void SetAddress() {
    parseCandidates.Clear();
    matchedResults.Clear();
    AddressRecord& r = parseCandidates.AppendNew();
    const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
    r.SetStreetElementListText(s, 2, T("HIGH STREET"));
    r.AddStreetPart(s, 0, 0);
    r.SetStreetPartElementListText(s, 0, 0, T("12"));
    r.SetPostalCodeElementListText(r.AddPostalCodeEntry(0x1), 0, T("M1 1AE"));
    r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 1, T("MANCHESTER"));
  }
};

TEST_F(GbrPostalKeyFormTest, StreetsFoundUnderTheScopesOfTheFilesKeyForm) {
  struct Case {
    std::uint16_t keyForm;
    std::vector<std::string> postalScopes;  // the postcode scopes a group was found under
  } cases[] = {
      {7, {"#M11*_", "1AE*#_"}},
      {6, {"#M11*_", "1AE*#_"}},
      {5, {"#M11AE_"}},
      {0, {"#M11AE_"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyForm);
    Testing::BritishReferenceWriter w = Testing::BritishReference(6, c.keyForm);
    w.Build();
    UseDatabase(w.data, "GBR5BI.MD");
    SetAddress();
    KeyRecordingProbe p(Arguments(Country::kGBR, kProcessBatch));
    EXPECT_EQ(p.Run(), 0);
    std::vector<std::string> postal;
    for (const std::string& scope : p.foundScopes) {
      if (scope.find('#') != std::string::npos) postal.push_back(scope);
    }
    std::vector<std::string> distinct;
    for (const std::string& scope : postal) {
      bool seen = false;
      for (const std::string& d : distinct) seen = seen || d == scope;
      if (!seen) distinct.push_back(scope);
    }
    EXPECT_EQ(distinct, c.postalScopes);
    ASSERT_NE(matchedResults.Count(), 0u);
    EXPECT_EQ(Narrow(matchedResults[0].GetStreetElementList(0, 2).JoinText()), "HIGH STREET");
  }
}

}  // namespace
}  // namespace QV::ProcessorTesting
