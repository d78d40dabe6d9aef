// Screening of non-address fields and ZIP code normalisation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "usa/AddressLineScreening.h"
#include "usa/UsTablesFixture.h"

namespace QV {
namespace {

using UsTableTesting::Text;

// Puts address fields and ZIP codes through the screening functions and compares what stays in the
// field with what is handed on as extra lines. SetUp builds the tables before the context is
// initialised with their handle, and the tests share that context. Extra lines arrive through the
// callback from Collector(), which appends them to extra_; a test that runs several cases clears
// it between them.
class AddressLineScreeningTest : public UsTableTesting::UsTablesFixture {
 protected:
  void SetUp() override {
    BuildBuiltIn();
    context_.Init(&allocator_, Handle());
  }
  AddExtraLineFunction Collector() {
    return [this](const ByteString& text) { extra_.push_back(Text(text)); };
  }
  // The field after screening, with "*" before it when it was set aside.
  std::string Screen(const char* text, bool keepLeading = false) {
    // SetAsideNonAddressLine changes the field in place, so Text(field) below is what remains. A
    // plain "*" means the field was moved out and left empty.
    ByteString field(&allocator_, text);
    const bool moved = SetAsideNonAddressLine(context_, keepLeading, field, Collector());
    return (moved ? "*" : "") + Text(field);
  }
  UsLookupContext context_{};
  std::vector<std::string> extra_;
};

TEST_F(AddressLineScreeningTest, NonAddressFieldsAreSetAside) {
  for (const char* text :
       {"N/A", "n/a", "Null", "NULL NULL", "Timed Delivery", "Test", "---", "1.2.-.3---"}) {
    extra_.clear();
    EXPECT_EQ(Screen(text), "*") << text;
    // Stops the test before extra_[0] is read from an empty vector.
    ASSERT_EQ(extra_.size(), 1u) << text;
    EXPECT_EQ(extra_[0], text);
  }
}

TEST_F(AddressLineScreeningTest, AddressFieldsStay) {
  // A blank field is trimmed to nothing but does not count as set aside: no "*" and no extra line.
  EXPECT_EQ(Screen("   "), "");
  EXPECT_TRUE(extra_.empty());
  EXPECT_EQ(Screen("  123 Main St  "), "123 Main St");
  // keepLeading spares the leading blanks; the trailing ones still go.
  EXPECT_EQ(Screen("  123 Main St  ", true), "  123 Main St");
  EXPECT_EQ(Screen("1-2-.."), "1-2-..");      // six characters: not above 6
  // For comparison, "1.2.-.3---" above has 10 characters with 3 digits, 10 / 3 = 3, and is set
  // aside.
  EXPECT_EQ(Screen("A-B-C..."), "A-B-C...");  // 8 / 3 = 2
  EXPECT_TRUE(extra_.empty());
}

struct ZipCase {
  const char *zip, *zip4, *state, *inputState, *stateCode;
  const char *zipOut, *zip4Out, *parsedZip, *parsedZip4, *parsedState;
  std::vector<std::string> extra;
};

TEST_F(AddressLineScreeningTest, NormaliseZipCode) {
  // With CT, 1234 and 5678 stay apart and 1234 is padded to 01234. With CA the same digits are
  // joined to 12345678 and divided anew into 12345 and 678, padded to 0678. A leading NY becomes
  // the state if neither state field is filled, otherwise an extra line.
  const ZipCase cases[] = {
      {"1234", "", "", "", "", "01234", "", "1234", "", "", {}},
      {"1234", "5678", "", "", "CT", "01234", "5678", "1234", "5678", "", {}},
      {"1234", "5678", "", "", "CA", "12345", "0678", "12345", "678", "", {}},
      {"12345", "678", "", "", "", "12345", "0678", "12345", "678", "", {}},
      {"123456789", "", "", "", "", "123456789", "", "123456789", "", "", {}},
      {"NY12345", "", "", "", "", "12345", "", "12345", "", "NY", {}},
      {"NY12345", "", "CA", "", "", "12345", "", "12345", "", "CA", {"NY"}},
      {"NY12345", "", "", "NJ", "", "12345", "", "12345", "", "", {"NY"}},
      {"ABC12345", "", "", "", "", "12345", "", "12345", "", "", {"ABC"}},
      {"NY12345XY", "", "", "", "", "12345", "", "12345", "", "NY", {"XY"}},
      {"1234A", "", "", "", "", "1234A", "", "1234A", "", "", {}},
      {"", "", "", "", "", "OLD", "OLD", "", "", "", {}},
  };
  for (const ZipCase& c : cases) {
    extra_.clear();
    ByteString zip(&allocator_, c.zip), zip4(&allocator_, c.zip4), state(&allocator_, c.state);
    const ByteString code(&allocator_, c.stateCode), input(&allocator_, c.inputState);
    // The old text tells a cleared output from an untouched one: an empty ZIP code leaves both at
    // "OLD", a ZIP code without add-on empties zip4Out.
    ByteString zipOut(&allocator_, "OLD"), zip4Out(&allocator_, "OLD");
    // The state code goes in before the input state, the reverse of their order in ZipCase.
    ZipCodeFields fields{zip, zip4, state, code, input, zipOut, zip4Out, false, false, Collector()};
    NormaliseZipCode(context_, fields);
    EXPECT_EQ(Text(zipOut), c.zipOut) << c.zip;
    EXPECT_EQ(Text(zip4Out), c.zip4Out) << c.zip;
    EXPECT_EQ(Text(zip), c.parsedZip) << c.zip;
    EXPECT_EQ(Text(zip4), c.parsedZip4) << c.zip;
    EXPECT_EQ(Text(state), c.parsedState) << c.zip;
    EXPECT_EQ(extra_, c.extra) << c.zip;
  }
}

TEST_F(AddressLineScreeningTest, FlagsWithoutStateCodeKeepTheRun) {
  ByteString zip(&allocator_, "12345"), zip4(&allocator_, "678"), state(&allocator_);
  const ByteString none(&allocator_);
  ByteString zipOut(&allocator_), zip4Out(&allocator_);
  // Same as above but with the second flag set and both state arguments empty.
  ZipCodeFields fields{zip, zip4, state, none, none, zipOut, zip4Out, false, true, Collector()};
  NormaliseZipCode(context_, fields);
  // No listed state code: the run is still re-divided.
  EXPECT_EQ(Text(zip4Out), "0678");
}

TEST_F(AddressLineScreeningTest, StateNameTest) {
  // Surrounding blanks and lower case are accepted, a misspelling or a digit at either end is not.
  // MAIN shows that the beginning of a name, here Maine, is not enough.
  const struct {
    const char* text;
    bool state;
  } cases[] = {{" NY ", true}, {"Texas", true}, {"CALIFORNA", false}, {"1NY", false},
               {"NY1", false}, {"MAIN", false}, {"NEW YORK", true}};
  for (const auto& c : cases) {
    ByteString text(&allocator_, c.text);
    EXPECT_EQ(context_.IsStateName(text), c.state) << c.text;
  }
}

}  // namespace
}  // namespace QV
