// The fixture of the Japanese reference checker's tests: a small Japanese
// reference file written by JapaneseReferenceWriter, opened as the
// LookupTextTables a record's callData carries, and a checker over it.
//
// Keys are written in the form the checker looks them up in: area and
// street keys as a checker without reference data normalises them, with
// the level prefixes the lookups use ("1_", "2_", "3_" by the writer's
// AddName, bare keys by AddKey).

#ifndef QV_TESTS_CJK_CHECKS_JPNREFERENCECHECKERFIXTURE_H
#define QV_TESTS_CJK_CHECKS_JPNREFERENCECHECKERFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cjk/checks/JpnReferenceChecker.h"
#include "cjk/checks/LookupTextMatcher.h"
#include "refdata/DatabaseFileTestSupport.h"
#include "support/refdb/JapaneseReferenceWriter.h"
#include "text/charset/CharsetCodes.h"

namespace QV::Testing {

class JpnReferenceCheckerFixture : public FileObjectFixture {
 protected:
  // The checker over the file as written so far (under `name`, so that a
  // test may write several files).
  JpnReferenceChecker& Make(const std::string& name = "JPN5BI.MD") {
    opened.push_back(OpenAddress(writer.Write(temp, name), kNone));
    AddressDatabaseFile* file = opened.back().get();
    EXPECT_EQ(file->GetStatus(), 0);
    lookupTables = LookupTextTables{DatabaseTables{&tables, file, nullptr},
                                    file->View<LookupSlot>(14), file->View<LookupSlot>(13),
                                    file->View<std::uint8_t>(10), file->GetTextEncoding()};
    return Renew();
  }
  // A fresh checker (all flags clear, id set empty) over the same file.
  JpnReferenceChecker& Renew() {
    checker = std::make_unique<JpnReferenceChecker>(&tables, &lookupTables, 110, nullptr);
    return *checker;
  }

  // A text from UTF-16 units, and back.
  static UniString Text(const std::u16string& units) {
    return UniString::ConstructFromUnitsCounted(units.data(), static_cast<std::uint32_t>(units.size()));
  }
  static std::u16string Units(const UniString& text) {
    return std::u16string(text.GetUnits() == nullptr ? u"" : text.GetUnits(), text.GetUnitLength());
  }
  // A text from UTF-8.
  static UniString Utf8(const std::string& text) {
    return UniString::ConstructFromText(text.c_str(), kCharsetUtf8);
  }

  UniString AreaKey(const std::u16string& text) { return keys.NormalizeAreaKey(Text(text)); }
  UniString StreetKey(const std::u16string& text) { return keys.NormalizeStreetKey(Text(text)); }

  // An area record "municipality|district|sub-district" (UTF-8); its id.
  std::uint32_t AddArea(const std::string& l1, const std::string& l2, const std::string& l3) {
    return writer.AddAreaRecord(l1 + "|" + l2 + "|" + l3 + "\xC2\xA4L1|L2|L3");
  }
  // A street record named `s1` (UTF-8); its id.
  std::uint32_t AddStreetRecord(const std::string& s1) {
    return writer.AddStreetRecord(s1 + "\xC2\xA4S1");
  }

  // The ids of an id-set list, as values.
  static std::vector<std::uint32_t> Values(const RangeBuffer<StoredId>& list) {
    std::vector<std::uint32_t> out;
    for (std::uint64_t i = 0; i < list.Count(); ++i) out.push_back(IdValue(list[i]));
    return out;
  }
  // The level key of a name: "1_", "2_" or "3_" and its area key.
  UniString Level(int kind, const std::u16string& name) {
    UniString key = AreaKey(name);
    const char prefix[3] = {static_cast<char>('0' + kind), '_', 0};
    key.PrependAsciiN(prefix, 2);
    return key;
  }
  // Loads the ids of the name's level key into kind `kind` of the
  // checker's id set.
  bool LoadKind(const std::u16string& name, int kind) {
    UniString k = Level(kind, name);
    return checker->GetIdSet().LoadKind(k, kind);
  }
  bool LoadPostalCode(const char* code) {
    UniString k = Utf8(code);
    return checker->GetIdSet().LoadFromText(k);
  }

  JpnReferenceChecker keys{&tables, nullptr, 110, nullptr};
  JapaneseReferenceWriter writer;
  std::vector<std::unique_ptr<AddressDatabaseFile>> opened;
  LookupTextTables lookupTables{};
  std::unique_ptr<JpnReferenceChecker> checker;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_CJK_CHECKS_JPNREFERENCECHECKERFIXTURE_H
