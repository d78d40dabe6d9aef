// CassMatcher::SplitNumberWord: a leading number word of the street name
// moved into the primary number.
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"
#include "usa/matcher/MatcherText.h"

namespace QV {

namespace {

// Drops `n` characters from the front of the name and of the whole street;
// trims both.
void DropFront(UsAddressParts& parts, std::uint32_t n) {
  for (LazyByteString* field : {&parts.StreetName, &parts.WholeStreet}) {
    if (field->Get().GetLength() == 0) continue;
    ByteString& text = field->Materialise();
    text.KeepSubstring(static_cast<std::int32_t>(n), -1);
    field->Trim();
  }
}

}  // namespace

void CassMatcher::SplitNumberWord(CassProcessor& p, const ByteString& word,
                                  const ByteString& digits) {
  ByteString name(p.Parsed.Parts.StreetName.Get());
  name.ToUpper();
  if (word.GetLength() == 0 || name.Find(word, 0) != 0) return;
  p.Parsed.PrimaryNumber.Assign(digits);
  DropFront(p.Parsed.Parts, word.GetLength());
  p.Standard.PrimaryNumber.Assign(digits);
  const bool copyHasWord = MatcherText::StartsWith(p.Standard.Parts.StreetName.Get(), word);
  DropFront(p.Standard.Parts, copyHasWord ? word.GetLength() : digits.GetLength());
}

}  // namespace QV
