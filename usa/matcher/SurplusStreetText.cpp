// CassMatcher::AssignSurplusStreetText: the words of the input street that
// follow the reference street, filed as an urbanization, a unit, a floor, a
// letter of the unit number or an extra word.
#include <cstring>

#include "usa/CassProcessor.h"
#include "usa/UsLineTests.h"
#include "usa/UsLookupContext.h"
#include "usa/UsWordTests.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

using namespace MatcherText;

// Cuts the reference street off the input and tries one reading of the remainder after another;
// the first that fits writes its fields and returns true. Classified words are tried first, then a
// letter for a unit number already present, then a unit, floor or bare number when the input has
// no unit, then a short postdirectional, and last the extra words. Unit readings write Parsed and
// Standard side by side, so both must be changed together. Where a reading takes words out of the
// street parts, JoinStreet follows on both sides.
constexpr int kFlagShortUnit = 61;
constexpr int kFlagUnitFromStreet = 59;
// Both index Marks: the first is set for leftover words, the second on top of it when there are
// two or more of them.
constexpr int kMarkExtraWord = 2;
constexpr int kMarkReview = 4;
constexpr int kTextUrbanization = 12;
constexpr int kTextExtraWords = 13;


// The US word class of the text among 1, 2, 4 and 7 (0 none).
std::uint32_t ClassOf(const ByteString& text) {
  for (std::uint32_t c : {1u, 2u, 4u, 7u}) {
    if (HasWordClass(text, 1u << c)) return c;
  }
  return 0;
}

// IsClassifiedUsWord: the class (written only for a non-empty text) and
// whether it is one of the classes kept.
bool IsClassifiedUsWord(const ByteString& text, std::uint32_t* wordClass) {
  if (Empty(text)) return false;
  *wordClass = ClassOf(text);
  return *wordClass != 0;
}

// Files a classified surplus as the urbanization text ("URB " for class 4).
void FileClassified(UsAddressParts* out, const ByteString& surplus, std::uint32_t wordClass) {
  out->Codes[1] = static_cast<std::int32_t>(wordClass);
  LazyByteString& urbanization = out->ExtraTexts[kTextUrbanization];
  ClearLazy(urbanization);
  if (wordClass == 4) urbanization.SetCString("URB ");
  urbanization.Append(surplus);
}

// The text after `prefix` and one blank, when the text starts so.
bool RestAfter(const ByteString& text, const ByteString& prefix, ByteString& rest) {
  const std::uint32_t n = prefix.GetLength();
  // The length test comes first because it keeps the compare and the read of byte n inside the
  // text. A text equal to the prefix therefore fails, while "MAIN ST" after "MAIN" gives "ST".
  if (text.GetLength() <= n || std::memcmp(text.GetBuffer(), prefix.GetBuffer(), n) != 0 ||
      text.GetBuffer()[n] != ' ') {
    return false;
  }
  rest.AssignSubstring(text, n + 1, text.GetLength() - n - 1);
  return true;
}

// Takes up to n words off the end: "MAIN APT 5" with n = 2 becomes "MAIN". A name down to one word
// has no blank to cut at and is cleared, and the loop then stops on the empty text.
void DropLastWords(LazyByteString& name, std::uint32_t n) {
  for (std::uint32_t i = 0; i < n && !Empty(name.Get()); ++i) {
    ByteString& text = name.Materialise();
    if (text.FindChar(' ') == ByteString::kNotFound) {
      text.Clear();
    } else {
      text.DropLastWord();
    }
  }
}

}  // namespace

bool CassMatcher::AssignSurplusStreetText(CassProcessor& p, UsAddressParts* out,
                                          const ByteString& refStreet, ByteString& input,
                                          ByteString& input2) {
  if (Empty(refStreet) || Empty(input)) return false;
  if (!Empty(p.Parsed.Urbanization)) return true;
  ByteString surplus(m_pAllocator);
  // The cut goes by length alone, so the input must already be known to start with the reference
  // street. With "MAIN" and "MAIN APT 5", skip is 5 and the surplus "APT 5" also replaces the
  // input.
  const std::uint32_t skip = refStreet.GetLength() + 1;
  if (input.GetLength() > skip) surplus.AssignSubstring(input, skip, input.GetLength() - skip);
  input.Assign(surplus);
  std::uint32_t wordClass = 0;
  if (!surplus.IsDigitsOrBlanks() && IsClassifiedUsWord(surplus, &wordClass)) {
    FileClassified(out, surplus, wordClass);
    return true;
  }
  ByteString second(m_pAllocator);
  // The second input is tested for the prefix, unlike the first, and keeps its text when the test
  // fails.
  if (RestAfter(input2, refStreet, second)) {
    input2.Assign(second);
    if (!second.IsDigitsOrBlanks() && IsClassifiedUsWord(second, &wordClass)) {
      FileClassified(out, second, wordClass);
      return true;
    }
  }
  UsAddressParts& a = p.Parsed.Parts;
  UsAddressParts& b = p.Standard.Parts;
  CassParsedFields& pa = p.Parsed;
  CassStandardFields& st = p.Standard;
  ByteString post(a.PostDirectional.Get());
  post.ToUpper();
  const char first = static_cast<char>(surplus.GetCharAt(0));
  const bool oneLetter =
      surplus.GetLength() == 1 && ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'));
  // A lone letter goes in front of the unit number already there: "B" and "12" give "B12". A
  // letter equal to the postdirectional is left to the later steps.
  if (!surplus.Equals(post) && oneLetter && !Empty(pa.UnitNumber1)) {
    ByteString unit(surplus);
    unit.Append(pa.UnitNumber1);
    pa.UnitNumber1.Assign(unit);
    st.UnitNumber1.Assign(unit).ToUpper();
    return true;
  }
  UsLookupContext context;
  context.Init(m_pAllocator, &m_pEmbeddedTables);
  if (Empty(pa.UnitType1) && Empty(pa.UnitNumber1)) {
    ByteString probe(surplus);
    const std::uint16_t words = surplus.CountWords();
    if (words >= 2 && IsUnitLine(context, probe)) {
      ByteString designator(surplus), number(surplus);
      designator.KeepFirstWord();
      number.DropFirstWord();
      pa.UnitType1.Assign(designator);
      st.UnitType1.Assign(designator);
      pa.UnitNumber1.Assign(number);
      st.UnitNumber1.Assign(number);
      std::uint32_t n = words;
      ByteString suffix(a.StreetSuffix.Get());
      suffix.ToUpper();
      ByteString upperNumber(number);
      upperNumber.ToUpper();
      // A suffix found in the number sits in its own field and not in StreetName, so one word
      // fewer comes off: for "APT 5 ST" with suffix "ST", n falls from 3 to 2.
      if (!Empty(suffix) && upperNumber.Find(suffix, 0) != ByteString::kNotFound) {
        ClearLazy(a.StreetSuffix);
        ClearLazy(b.StreetSuffix);
        --n;
      }
      DropLastWords(a.StreetName, n);
      DropLastWords(b.StreetName, n);
      a.JoinStreet();
      b.JoinStreet();
      return true;
    }
    ByteString floor(surplus);
    // The search for "FL" starts at 1 so that something stands before it: "2FL" becomes "2 FL",
    // and its first word "2" is the unit number.
    if (words == 1 && IsFloorNumberText(context, floor) &&
        surplus.Find(ByteString(m_pAllocator, "FL"), 1) != ByteString::kNotFound) {
      ByteString t(surplus);
      t.Replace(ByteString(m_pAllocator, "FL"), ByteString(m_pAllocator, " FL"));
      t.KeepFirstWord();
      pa.UnitType1.AssignCString("FL");
      st.UnitType1.AssignCString("FL");
      pa.UnitNumber1.Assign(t);
      st.UnitNumber1.Assign(t).ToUpper();
      return true;
    }
    ByteString unitProbe(surplus);
    // A single word such as "12" or "12B" has no designator, so "#" stands in for it and one word
    // comes off both street names.
    if (words == 1 && (surplus.IsDigitsOrBlanks() || surplus.HasLettersAndDigits()) &&
        IsUnitLine(context, unitProbe)) {
      pa.UnitType1.AssignCString("#");
      st.UnitType1.AssignCString("#");
      pa.UnitNumber1.Assign(surplus);
      st.UnitNumber1.Assign(surplus).ToUpper();
      p.RunFlags[kFlagUnitFromStreet] = 1;
      DropLastWords(a.StreetName, 1);
      DropLastWords(b.StreetName, 1);
      a.JoinStreet();
      b.JoinStreet();
      return true;
    }
  }
  // The short postdirectional is taken as the end of the unit number, "12" and "N" giving "12N",
  // and is cleared so that it does not count twice.
  if (p.RunFlags[kFlagShortUnit] != 0 && surplus.GetLength() <= 2 && surplus.Equals(post)) {
    out->Codes[0] = 10000;
    pa.UnitNumber1.Append(surplus);
    st.UnitNumber1.Append(surplus).ToUpper();
    ClearLazy(a.PostDirectional);
    ClearLazy(b.PostDirectional);
    a.JoinStreet();
    b.JoinStreet();
    return true;
  }
  out->Codes[0] -= 1000;
  LazyByteString& extra = out->ExtraTexts[kTextExtraWords];
  extra.Set(surplus);
  extra.Trim();
  out->Marks[kMarkExtraWord] = 1;
  if (extra.Get().CountWords() >= 2) out->Marks[kMarkReview] = 1;
  return true;
}

}  // namespace QV
