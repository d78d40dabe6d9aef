// Fuzz target of the matching library's measures. The input is: one byte of
// country index, one byte of mode, one byte of switches (bit 0: the texts are
// 16-bit little-endian units, so surrogates and characters above U+00FF
// occur), then two texts separated by the first 0xFF byte. Both texts go
// through the facade's string comparisons of the three copies, the postal
// code comparison, the character LCS and similarity, and the unit measures
// (edit similarity, containment, run similarity) on their Latin-1 units.
// The sound encoders (double metaphone in all nine forms, the German and
// Spanish letter rules), the bigram similarity, the number-form, number-word
// and Canadian street-word lookups take the same texts. Both texts are also
// read as word lists (8-bit and 16-bit, the kind codes from bits 2 to 4 of
// the switches) and compared by both sequence comparisons and by the
// comparison with alternatives of the three copies.
// No exception is allowed; every score must lie on its scale and every block
// must come back to the heap.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/MemoryRegion.h"
#include "fuzz/FuzzSupport.h"
#include "match/MatchingLibrary.h"
#include "match/compare/ContainmentScores.h"
#include "match/compare/EditSimilarity.h"
#include "match/compare/RunSimilarity.h"
#include "match/phonetic/BigramSimilarity.h"
#include "match/phonetic/DoubleMetaphoneEncoder.h"
#include "match/phonetic/LetterRuleEncoder.h"
#include "match/standardise/WordStandardizer.h"
#include "match/tables/NumberFormDictionary.h"
#include "match/tables/NumberWordTables.h"
#include "match/tables/StreetWordLookup.h"
#include "text/UniString.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckScore(std::int32_t score) { Check(score >= 0 && score <= 1000000); }

QV::UniString Text(const std::uint8_t* p, std::size_t n, bool wide) {
  if (!wide) {
    std::string bytes(reinterpret_cast<const char*>(p), n);
    return QV::UniString::ConstructFromCountedText(nullptr, bytes.data(),
                                                   static_cast<std::uint32_t>(n), 9);
  }
  std::u16string units;
  for (std::size_t i = 0; i + 1 < n; i += 2) {
    units.push_back(static_cast<char16_t>(p[i] | (p[i + 1] << 8)));
  }
  return QV::UniString::ConstructFromUnitsCounted(units.data(),
                                                  static_cast<std::uint32_t>(units.size()));
}

struct Form {
  std::int32_t m_i32Length;
  const std::uint8_t* m_psText;
  std::uint8_t m_ui8Flags;
};

// The encoders and lookups of the standardising half on one text and its
// partner, in every width.
template <typename Unit>
void CheckSounds(const Unit* x, std::size_t lx, const Unit* y, std::size_t ly) {
  QV::DoubleMetaphoneEncoder<Unit> e;
  const int raw = e.Compare(x, lx, y, ly);
  Check(raw >= 1 && raw <= 4);
  Check(e.PrimaryCount() <= 8 && e.AlternateCount() <= 8);
  const int inPlace = QV::CompareDoubleMetaphoneInPlace(x, lx, y, ly);
  Check(inPlace >= 1 && inPlace <= 4);
  QV::GermanPhoneticEncoder<Unit> german;
  QV::SpanishPhoneticEncoder<Unit> spanish;
  for (int r : {german.Compare(x, lx, y, ly), spanish.Compare(x, lx, y, ly)}) Check(r == 1 || r == 4);
  Check(QV::GermanPhoneticEncoder<Unit>::MakeKey(x, lx).count <= 64);
  Check(QV::SpanishPhoneticEncoder<Unit>::MakeKey(y, ly).count <= 64);
}

void CheckComparison(std::int32_t score) { Check(score >= -1 && score <= 1000000); }

// Reads both texts into word lists of one width and compares them both ways.
template <typename Standardizer>
void CompareLists(QV::ZBRL::Allocator* heap, QV::MatchingLibrary& library, const QV::UniString& a,
                  const QV::UniString& b, std::int32_t country, std::uint8_t switches) {
  static const std::int32_t kCodes[8] = {0, 1, 2, 3, 4, 7, 8, 9};
  std::int32_t kinds[8];
  for (int k = 0; k < 8; ++k) kinds[k] = kCodes[(((switches >> 2) & 7) + k) % 8];
  Standardizer x(heap), y(heap);
  std::uint32_t positions = 0;
  const QV::LanguageGroup languages = QV::GetCountryLanguages(country);
  const std::uint64_t mode = (switches >> 5) % 7;
  if (x.StandardizeWord(a, positions, country, languages, true, kinds, false, mode, false, 0) != 0 ||
      y.StandardizeWord(b, positions, country, languages, true, kinds, true, mode, false, 0) != 0) {
    return;
  }
  CheckComparison(library.CompareTokenLists(x, y, 1));
  CheckComparison(library.CompareTokenLists(y, x, 0));
  CheckComparison(library.CompareTokenListsFiltered(x, y, 1));
  CheckComparison(library.CompareTokenListsFiltered(y, x, 0));
  QV::MatchResult result;
  for (std::int32_t type : {0, 1, 2}) {
    library.GetTokenListResult(result, type);
    Check(result.firstPartCount <= 30 && result.secondPartCount <= 30);
    library.GetFilteredTokenListResult(result, type);
    Check(result.firstPartCount <= 30 && result.secondPartCount <= 30);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::int32_t country = data[0];
  const std::int32_t mode = data[1] % 7;
  const bool wide = (data[2] & 1) != 0;
  const std::uint8_t* rest = data + 3;
  std::size_t n = size - 3;
  std::size_t cut = 0;
  while (cut < n && rest[cut] != 0xFF) ++cut;
  const QV::UniString a = Text(rest, cut, wide);
  const QV::UniString b = cut < n ? Text(rest + cut + 1, n - cut - 1, wide) : QV::UniString();

  QV::ZBRL::MemoryRegion heap = QV::FuzzSupport::FreshHeap("Matching fuzz");
  {
    QV::MatchingLibrary library(&heap, country, mode);
    for (std::int32_t type : {0, 1, 2}) {
      CheckScore(library.CompareStrings(type, a, b, mode));
      CheckScore(library.CompareStrings(type, b, a, 2));
    }
    CheckScore(library.ComparePostalCodes(a, b));
    CheckScore(library.ComparePostalCodes(b, a));
    CompareLists<QV::WordStandardizer>(&heap, library, a, b, country, data[2]);
    CompareLists<QV::WordStandardizer16>(&heap, library, a, b, country, data[2]);
    for (std::int32_t type : {0, 1, 2}) {
      CheckComparison(library.CompareTextPairs(type, a, b, b, a));
    }
    const std::int32_t lcs = QV::MatchingLibrary::LcsLength16(a, b);
    Check(lcs >= 0 && lcs <= 49);
    CheckScore(QV::MatchingLibrary::LcsSimilarity16(a, b));

    QV::UnitString8 x(&heap, 1);
    QV::UnitString8 y(&heap, 1);
    QV::EncodeUnits8(a, x);
    QV::EncodeUnits8(b, y);
    const std::uint32_t lx = QV::Length(x), ly = QV::Length(y);
    if (lx > 0 && ly > 0) {
      for (bool flag : {false, true}) {
        const QV::SimilarityResult r = QV::LcsSimilarity(x.Items(), lx, y.Items(), ly, flag);
        CheckScore(r.score);
        Check(r.kind >= 0 && r.kind <= 5);
      }
      const std::int32_t r3 = QV::RunSimilarity3(x.Items(), lx, y.Items(), ly);
      const std::int32_t r2 = QV::RunSimilarity2(x.Items(), lx, y.Items(), ly);
      Check(r3 >= 0 && r3 <= 100 && r2 >= 0 && r2 <= 100);
      if (x[0] != 0 && y[0] != 0) {
        const Form fx{static_cast<std::int32_t>(lx), x.Items(), data[2]};
        const Form fy{static_cast<std::int32_t>(ly), y.Items(), 0x04};
        CheckScore(QV::CompareTokenContainment(fx, fy, mode).score);
        CheckScore(QV::DoubledLetterSimilarity(&heap, fx, fy));
      }
    }
  }
  {
    std::u16string wa(a.GetUnits(), a.GetUnitLength()), wb(b.GetUnits(), b.GetUnitLength());
    CheckSounds(reinterpret_cast<const std::uint16_t*>(wa.data()), wa.size(),
                reinterpret_cast<const std::uint16_t*>(wb.data()), wb.size());
    std::u32string ua(wa.begin(), wa.end()), ub(wb.begin(), wb.end());
    CheckSounds(reinterpret_cast<const std::uint32_t*>(ua.data()), ua.size(),
                reinterpret_cast<const std::uint32_t*>(ub.data()), ub.size());
    std::string na(wa.size(), 0), nb(wb.size(), 0);
    for (std::size_t i = 0; i < wa.size(); ++i) na[i] = static_cast<char>(wa[i]);
    for (std::size_t i = 0; i < wb.size(); ++i) nb[i] = static_cast<char>(wb[i]);
    const auto* pa = reinterpret_cast<const std::uint8_t*>(na.data());
    const auto* pb = reinterpret_cast<const std::uint8_t*>(nb.data());
    CheckSounds(pa, na.size(), pb, nb.size());
    Check(QV::BigramSimilarity(pa, pb, static_cast<std::uint32_t>(na.size()),
                               static_cast<std::uint32_t>(nb.size()), (data[2] & 2) != 0) <=
          1000000u);
    QV::NumberFormInfo info{};
    if (QV::LookupNumberForm(country, pa, static_cast<std::uint32_t>(na.size()), data[2], info)) {
      Check(info.m_i32Value >= 1 && info.m_i32Value <= 999);
    }
    QV::WordForm form{};
    if (QV::LookupStreetWord(38, pa, static_cast<std::uint32_t>(na.size()), form)) {
      Check(form.m_i32Group >= 0 && form.m_i32Group < QV::kStreetWordGroups);
    }
    std::int32_t key = 0, wordClass = 0;
    QV::ClassifyStreetWord(38, a, key, wordClass);
    QV::WordFormSet set{};
    set.m_ui64Count = data[1] % 13;
    bool k1 = false, k3 = false, k5 = false;
    QV::ExpandStreetWord(38, key, set, k1, k3, k5);
    Check(set.m_ui64Count <= QV::WordFormSet::kCapacity);
    QV::NumberWordPair p1{}, p2{};
    Check(QV::GetNumberWordPairs(static_cast<std::int32_t>(na.size()), country, p1, p2) <= 2);
  }
  Check(!heap.IsInUse());
  return 0;
}
