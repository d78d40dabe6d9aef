// The province text of a ZIP+4 segment, accepted only when the table text
// proves its key.

#include <gtest/gtest.h>

#include <string>

#include "usa/matcher/UsReferenceFixture.h"
#include "usa/matcher/UsTableRoles.h"

namespace QV {
namespace {

namespace R = UsTableRoles;

class ProvinceTextLookupTest : public Testing::UsReferenceFixture {
 protected:
  // A province key with `count` words whose first word names `text`.
  void Key(const std::string& key, std::uint32_t count, const std::string& text,
           bool throughSingleWord = false) {
    const std::uint32_t id = w.AddText(R::kProvinceTexts, text);
    if (throughSingleWord) {
      w.AddZip(key, {count, w.Words({id}), w.Words({0}), 0});
    } else {
      w.AddZip(key, {count, 0, w.Words({id}), 0});
    }
  }
  // The lookup for ZIP 62701, record type S; the text it leaves.
  std::string Look(const char* copy, const char* addOn, bool* found) {
    LazyByteString out(&working);
    out.SetCString("BEFORE");
    *found = matcher->LookUpProvinceText(ByteString(&working, "62701"),
                                         ByteString(&working, addOn), ByteString(&working, "S"),
                                         ByteString(&working, copy), out);
    const ByteString& t = out.Get();
    return std::string(t.GetBuffer(), t.GetLength());
  }

  Testing::UsReferenceWriter w;
};

TEST_F(ProvinceTextLookupTest, TextsAcceptedByTheirKey) {
  Key("62701IL12S", 3, "SANGAMON#62701IL12S");
  Key("62701MO12S", 3, "GREENE#62701XX12S");  // a text of another key
  Key("62701KS12S", 666, "DOUGLAS");           // no key check for this count
  Key("62701NE12S", 666, "DOUG_LAS");
  Key("62701IA12S", 5, "POLK");                // neither a key nor an unchecked count
  Key("62701OK12S34", 3, "TULSA#62701OK12S34");  // the segment's own key
  Key("62701TX12S", 3, "HARRIS#62701TX12S", /*throughSingleWord=*/true);
  Key("62701AR12S", 0, "PULASKI#62701AR12S");  // no words
  Open(w);
  struct Case {
    const char* copy;
    const char* addOn;
    bool found;
    const char* text;
  } cases[] = {
      {"il", "1234", true, "SANGAMON"},  // the key is upper-cased
      {"MO", "1234", false, "MO"},
      {"KS", "1234", true, "DOUGLAS"},
      {"NE", "1234", false, "NE"},
      {"IA", "1234", false, "IA"},
      {"OK", "1234", true, "TULSA"},   // found on the second try
      {"TX", "1234", true, "HARRIS"},  // the list's first word is 0: the single word
      {"AR", "1234", false, "BEFORE"},
      {"WY", "1234", false, "BEFORE"},  // no key
      {"IL", "", false, "BEFORE"},      // no add-on
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.copy);
    bool found = false;
    EXPECT_EQ(Look(k.copy, k.addOn, &found), k.text);
    EXPECT_EQ(found, k.found);
  }
}

TEST_F(ProvinceTextLookupTest, OldDataHasNoProvinceTexts) {
  w.version = 1283;
  Key("62701IL12S", 3, "SANGAMON#62701IL12S");
  Open(w);
  bool found = true;
  EXPECT_EQ(Look("IL", "1234", &found), "BEFORE");
  EXPECT_FALSE(found);
}

}  // namespace
}  // namespace QV
