// Whether a matched address qualifies for the address conversion: the
// spellings of its street tried against the conversion key table in their
// order, the spelling written back, the return code, and the refusals.

#include <gtest/gtest.h>

#include <string>

#include "support/usa/CassFileSetWriter.h"
#include "usa/CassCheckTables.h"
#include "usa/CassProcessor.h"
#include "usa/EmbeddedTables.h"
#include "usa/checks/CassRetries.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::CassStreetKeyLine;

// Writes a conversion key table to the temporary directory and tests which spellings of a street
// find a line in it. Each test starts with Attach or Open, then fills the parsed and standard
// spellings and the first candidate of the shared request p. It then calls QualifiesForConversion,
// which reports through its result, the standard street and the candidate's return code. The last
// test asks the table itself through IsKeyLine.
class ConversionQualificationTest : public Testing::UsReferenceFixture {
 protected:
  // The CASS files with `keyLines` as the conversion key table, attached to
  // the matcher.
  void Attach(const std::string& keyLines) {
    Testing::WriteCassFileSet(temp, CassStreetKeyLine("00000", "", "-", "", ""));
    // Written after the full file set and before the views are attached, so the test's own lines
    // are what the table holds when it is opened.
    temp.Write("USA5C111.MD", keyLines);
    Testing::UsReferenceWriter w;
    Open(w);
    tables = std::make_unique<EmbeddedTables>(&objects);
    tables->databasePath.AssignCString((temp.Root() + "/").c_str());
    std::int32_t cells[8];
    tables->AttachUsViews(&objects, &manager, nullptr, 1, false, true, cells);
    // A failed ASSERT leaves just this helper, not the calling test, which would then run with a
    // matcher that has no tables.
    ASSERT_NE(tables->views[EmbeddedTables::kUsSlotIndexView].view, nullptr);
    // The matcher gets a bare pointer; the fixture keeps ownership and must not reset the tables
    // while the matcher is in use.
    matcher->m_pEmbeddedTables = tables.get();
  }
  // Also gives the request its ZIP code, 62701, which Standard does not do. The first check of
  // Refusals depends on this helper not having run yet.
  void Parsed(const char* pre, const char* name, const char* suffix, const char* post) {
    UsAddressParts& parts = p->Parsed.Parts;
    parts.PreDirectional.SetCString(pre);
    parts.StreetName.SetCString(name);
    parts.StreetSuffix.SetCString(suffix);
    parts.PostDirectional.SetCString(post);
    p->Parsed.Zip.AssignCString("62701");
  }
  void Standard(const char* pre, const char* name, const char* suffix, const char* post) {
    UsAddressParts& parts = p->Standard.Parts;
    parts.PreDirectional.SetCString(pre);
    parts.StreetName.SetCString(name);
    parts.StreetSuffix.SetCString(suffix);
    parts.PostDirectional.SetCString(post);
  }
  static std::string Text(const LazyByteString& s) {
    const ByteString& t = s.Get();
    return std::string(t.GetLength() != 0 ? t.GetBuffer() : "", t.GetLength());
  }
  // The bars keep empty parts visible: N, MAIN, ST and no post-directional give "N|MAIN|ST|".
  std::string StandardStreet() {
    const UsAddressParts& s = p->Standard.Parts;
    return Text(s.PreDirectional) + "|" + Text(s.StreetName) + "|" + Text(s.StreetSuffix) + "|" +
           Text(s.PostDirectional);
  }
  CassCandidate& First() { return *p->Candidates[0]; }

  std::unique_ptr<EmbeddedTables> tables;
};

TEST_F(ConversionQualificationTest, InputSpellingQualifiesAndBecomesTheStandardStreet) {
  Attach(CassStreetKeyLine("62701", "N", "MAIN", "ST", "") + "\n");
  Parsed("n", "Main", "st", "");
  Standard("N", "MAINE", "ST", "");  // the standard spelling is not a key line
  // The mixed-case input "n Main st" finds the upper-case key line, and the street is written back
  // in upper case.
  ASSERT_TRUE(QualifiesForConversion(*matcher, *p));
  EXPECT_EQ(StandardStreet(), "N|MAIN|ST|");
  EXPECT_EQ(Text(First().LacsLinkReturnCode), "00");  // no carrier route yet
}

TEST_F(ConversionQualificationTest, StandardSpellingComesBeforeTheInputOne) {
  Attach(CassStreetKeyLine("62701", "", "OAK", "AVE", "") + "\n" +
         CassStreetKeyLine("62701", "", "OKE", "AVE", "") + "\n");
  // Both spellings have a key line, so the street left at the end tells which one was tried first.
  Parsed("", "OKE", "AVE", "");
  Standard("", "OAK", "AVE", "");
  First().CarrierRoute.SetCString("C001");
  ASSERT_TRUE(QualifiesForConversion(*matcher, *p));
  EXPECT_EQ(StandardStreet(), "|OAK|AVE|");
  EXPECT_EQ(Text(First().LacsLinkReturnCode), "");  // the candidate has its route
}

TEST_F(ConversionQualificationTest, BoxAddressQualifiesByItsZipAlone) {
  Attach(CassStreetKeyLine("62701", "", "PO BOX", "", "") + "\n");
  Parsed("", "", "", "");
  Standard("", "", "", "");
  p->RunFlags[kRunHasPoBox] = 1;
  ASSERT_TRUE(QualifiesForConversion(*matcher, *p));
  // "PO BOX" stands in the street name field of the key line but is not copied into the standard
  // street.
  EXPECT_EQ(StandardStreet(), "|||");
  EXPECT_EQ(Text(First().LacsLinkReturnCode), "00");
}

TEST_F(ConversionQualificationTest, Refusals) {
  Attach(CassStreetKeyLine("62701", "", "MAIN", "ST", "") + "\n");
  Standard("", "MAIN", "ST", "");
  // No ZIP code known.
  EXPECT_FALSE(QualifiesForConversion(*matcher, *p));
  // A matching spelling whose candidate lies in another ZIP code.
  Parsed("", "MAIN", "ST", "");
  First().Zip.SetCString("62702");
  EXPECT_FALSE(QualifiesForConversion(*matcher, *p));
  // A candidate with its add-on is not converted.
  First().Zip.SetCString("62701");
  // The ZIP code matches again, so the add-on is the one reason left to refuse.
  First().Zip4.SetCString("1234");
  EXPECT_FALSE(QualifiesForConversion(*matcher, *p));
  // Nothing matches.
  First().Zip4.SetCString("");
  // Both spellings have to change, since MAIN in either one would still find the key line.
  Parsed("", "ELM", "ST", "");
  Standard("", "ELM", "ST", "");
  EXPECT_FALSE(QualifiesForConversion(*matcher, *p));
  EXPECT_EQ(StandardStreet(), "|ELM|ST|");
}

TEST_F(ConversionQualificationTest, ConvertedCandidateQualifiesWithoutTables) {
  Testing::UsReferenceWriter w;
  Open(w);
  // Attach was not called, so the indicator "L" and the candidate's own ZIP code decide without a
  // key table.
  First().LacsIndicator.SetCString("L");
  EXPECT_FALSE(QualifiesForConversion(*matcher, *p));  // no ZIP code at all
  First().Zip.SetCString("62701");
  EXPECT_TRUE(QualifiesForConversion(*matcher, *p));
}

TEST_F(ConversionQualificationTest, KeyLineWithoutStreetNameOnlyForOneZip) {
  Attach(CassStreetKeyLine("62701", "", "MAIN", "ST", "") + "\n");
  const auto* t = static_cast<const ConversionTables*>(
      tables->views[EmbeddedTables::kUsSlotIndexView].view);
  const auto B = [this](const char* s) { return ByteString(&working, s); };
  // Trailing blanks of the street name do not count: "MAIN   " finds the line of MAIN.
  EXPECT_EQ(t->IsKeyLine(B("62701"), B(""), B("MAIN   "), B("ST"), B(""), false), 1);
  EXPECT_EQ(t->IsKeyLine(B("62701"), B(""), B(""), B(""), B(""), true), 0);
  // An empty street name passes for 02127 when the last argument is true or a pre-directional is
  // given, though the file holds no such line; 62701 is refused above with the same arguments.
  EXPECT_EQ(t->IsKeyLine(B("02127"), B(""), B(""), B(""), B(""), true), 1);
  EXPECT_EQ(t->IsKeyLine(B("02127"), B("N"), B(""), B(""), B(""), false), 1);
  EXPECT_EQ(t->IsKeyLine(B("02127"), B(""), B(""), B(""), B(""), false), 0);
}

}  // namespace
}  // namespace QV
