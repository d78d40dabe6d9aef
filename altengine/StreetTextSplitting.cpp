// Cutting a street text at its commas and moving its building, flat,
// house-number and landmark pieces to their own element blocks.

#include <iterator>

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"

namespace QV {

namespace {

// Normalises a working copy of one input street text, adds commas to it and takes off the pieces
// between them one by one. Pieces recognised as building, sub-building or number lines go to their
// own blocks and are struck from a second copy, which is written back as the street. Remaining
// pieces become the street itself, its slot 4 or further alternatives. All steps share the input
// set, so the order of the pieces matters: a number stored early stops later ones from being
// taken.
const char* const kLandmarkGuards[] = {"NEAR ", "BEHIND", "OPPOSITE", "OFF", "OPP ", "NEXT",
                                       "OPP."};

UniString NextPiece(UniString& s) {
  UniString piece = UniString::TakeHeadAt(',', s);
  piece.TrimIfSpaced();
  return piece;
}

// Mixed text fails: in "4B" the digit rules out letters and the letter rules out digits.
bool IsShortLettersOrDigits(const UniString& text) {
  if (text.GetCharLength() > 3 || text.IsEmpty()) return false;
  bool letters = true;
  bool digits = true;
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(i));
    letters = letters && IsAsciiLetter(cp);
    digits = digits && IsAsciiDigit(cp);
  }
  return letters || digits;
}

// Whether `piece` ends `text`: its first occurrence starts at the length of
// the text minus its own.
bool EndsText(const UniString& text, const UniString& piece) {
  const std::int32_t at = text.Find(piece, 0);
  return at >= 0 && static_cast<std::int64_t>(at) + piece.GetCharLength() == text.GetCharLength();
}

}  // namespace

void FreeformPreparation::SplitStreetText(std::uint64_t k) {
  FreeformCandidateList& work = *m_pCandidates;
  FreeformElementSet& set = work.m_Input;
  FreeformElementBlock& streets = set.m_Street;
  if (streets.Text(k, 1).IsEmpty()) return;
  UniString s(m_pAllocator, streets.Text(k, 1));
  // Taken before normalising, so both the "FEET" test and the guard words are checked against the
  // text as stored.
  UniString upper(m_pAllocator, s);
  UpperIfLower(upper);
  if (work.m_bLinesNormalised == 0 && !Contains(upper, "FEET")) NormalizeLine(s, 0);
  ReplaceAscii(s, ";", ",");
  bool landmarkCommas = false;
  if (ContainsAny(upper, kLandmarkGuards, std::size(kLandmarkGuards))) {
    const UniString before(m_pAllocator, s);
    InsertLandmarkCommasUnchecked(s);
    landmarkCommas = !HaveSameUnits(before, s);
  }
  RewriteBuildingWords(s);
  AddCompanyWordCommas(s);
  // Gets the same building-word rewriting as s; otherwise a piece cut from s might not be found in
  // it.
  UniString rest(m_pAllocator, streets.Text(k, 1));
  RewriteBuildingWords(rest);
  // An empty piece ends the loop below, so "A,,B" would stop before "B" if the commas were not
  // collapsed.
  s.CollapseRuns(',');

  const auto tidyRest = [&](const UniString& piece) {
    if (!rest.IsEmpty() && !piece.IsEmpty()) rest.RemoveAll(piece);
    rest.TrimIfSpaced();
    // A lone comma is what remains when the pieces on both sides have gone, and it is not kept as
    // a street.
    if (rest.EqualsAscii(",")) rest.TruncateTo(0);
    streets.PutText(k, 1, rest);
  };
  bool streetWritten = false;
  bool moved = false;
  // Every round takes one piece off s, so the loop ends.
  for (UniString piece = NextPiece(s); !piece.IsEmpty(); piece = NextPiece(s)) {
    const bool building = Holds(&FreeformKeywordTests::IsBuildingLine, piece);
    if (building && !Holds(&FreeformKeywordTests::IsStreetLine, piece)) {
      if (set.m_Building.AddAlternative(piece, 1, false, 1, false)) {
        m_Keywords.SplitBuildingHouseNumber(set.m_Building.Count(), work);
        moved = true;
      }
      tidyRest(piece);
      continue;
    }
    if (!building && Holds(&FreeformKeywordTests::IsSubBuildingLine, piece)) {
      set.m_SubBuilding.AddAlternative(piece, 1, false, 1, false);
      moved = true;
      tidyRest(piece);
      continue;
    }
    if (!building && set.m_HouseNumber.Count() == 0 &&
        Holds(&FreeformKeywordTests::IsNewNumberLine, piece)) {
      set.m_HouseNumber.AddAlternative(piece, 1, false, 1, false);
      moved = true;
      tidyRest(piece);
      continue;
    }
    if (!streetWritten) {
      // A single piece with nothing moved leaves the stored street text as it was.
      if (!s.IsEmpty() || moved) {
        streets.PutText(k, 1, piece);
        streetWritten = true;
      }
    } else if (landmarkCommas) {
      streets.PutText(k, 4, piece);
      work.m_StatusCodes.SetDigit2(6, 6);
    } else if (IsShortLettersOrDigits(piece) && EndsText(rest, piece)) {
      streets.PutText(k, 1, rest);
    } else {
      streets.AddAlternative(piece, 1, false, 1, false);
    }
    UniString street(m_pAllocator, streets.Text(k, 1));
    m_Keywords.SplitStreetHouseNumber(street, k, work);
  }
}

}  // namespace QV
