// Sorting the input lines into the element blocks of the working record.
// The formatted address lines are walked from the bottom line up: an Indian
// address normally ends with state, PIN code and city and begins with
// recipient and organisation.

#include "altengine/FreeformPreparation.h"
#include "altengine/FreeformText.h"
#include "text/UniStringClassTests.h"

namespace QV {

namespace {

bool HasDigit(const UniString& text) { return (text.GetClassFlags() & CC_DIGIT) != 0; }

bool IsAllDigits(const UniString& text) { return HasDigit(text) && IsAllDigitClass(text); }

}  // namespace

// Fills the element blocks in stages: recipient and locality lines first, then one walk over the
// formatted lines from n up to 1, where the first matching test takes the line, then the follow-up
// splits. The order of the tests is therefore part of the rules, and moving one changes which
// block a line reaches.
void FreeformPreparation::ClassifyLines() {
  FreeformCandidateList& work = *m_pCandidates;
  FreeformElementSet& set = work.m_Input;
  FreeformTextList& lines = set.m_FormattedAddressLines;
  // Adds the line as a new entry (unique, slot s); a refusal puts it into the
  // residues, where a further refusal loses it.
  const auto add = [&](FreeformElementBlock& block, const UniString& text, std::int32_t s,
                       bool unique) {
    if (!block.AddAlternative(text, 1, unique, s, false)) {
      set.m_Residue.AddAlternative(text, 1, false, 2, false);
    }
  };

  // Recipient lines: the first names the organisation, the others contacts.
  for (std::uint64_t i = 1; i <= set.m_RecipientLines.Count(); ++i) {
    const UniString& line = set.m_RecipientLines.Text(i);
    if (i == 1) {
      set.m_Organization.StoreMainText(1, line, false);
    } else {
      set.m_Contact.StoreMainText(i - 1, line, false);
    }
  }

  // Country-specific locality lines: a PIN code or a locality.
  for (std::uint64_t i = 1; i <= set.m_CountrySpecificLocalityLines.Count(); ++i) {
    const UniString& line = set.m_CountrySpecificLocalityLines.Text(i);
    // Once a postal code is stored, a further PIN line is treated as a locality.
    if (set.m_PostalCode.Count() == 0 && Holds(&FreeformKeywordTests::IsPinCode, line)) {
      add(set.m_PostalCode, line, 1, false);
    } else {
      add(set.m_Locality, line, 1, false);
      // Count() is the number of the entry just added, so the split looks at this line's text.
      m_Keywords.SplitLocalityPostalCode(set.m_Locality.Count(), work);
    }
  }

  // Delivery address lines join the formatted lines.
  const bool deliveryPresent = set.m_DeliveryAddressLines.Count() != 0;
  // Appending puts these lines at the bottom, where the upward walk meets them first.
  // deliveryPresent later relaxes several position tests, since the bottom lines are then no
  // longer expected to be just city and PIN code. Lines beyond Max() are not appended.
  for (std::uint64_t i = 1; i <= set.m_DeliveryAddressLines.Count(); ++i) {
    const UniString& line = set.m_DeliveryAddressLines.Text(i);
    if (!line.IsEmpty() && lines.Count() < lines.Max()) lines.Append(line, kLineDeliveryAddress);
  }

  // A bottom country word leaves the lines.
  if (lines.Count() != 0 && Holds(&FreeformKeywordTests::IsIndiaCountryWord,
                                 lines.Text(lines.Count()))) {
    // The text has to be stored before RemoveLast takes its line away.
    add(set.m_Country, lines.Text(lines.Count()), 0, true);
    lines.RemoveLast();
  }
  // Taken after the country line has gone, so the position tests below count from the last
  // remaining line.
  const std::uint64_t n = lines.Count();

  // Without a postal code yet, the bottom six lines lose characters above
  // U+00FF and their blank runs.
  if (n != 0 && set.m_PostalCode.Count() == 0) {
    for (std::uint64_t i = n; i >= 1 && i + 6 > n; --i) {
      UniString& line = lines.MutableText(i);
      line.TrimIfSpaced();
      // Blanking can leave runs of blanks inside the line and new blanks at its ends, hence the
      // collapse and the second trim.
      line.BlankNonLatin1();
      line.CollapseRuns(0x20);
      line.TrimIfSpaced();
    }
  }

  // numberChain tells the next line up that the line below it was a house number, so that the two
  // can be joined. numberSeen records that a PIN code or other number has been placed, which opens
  // the house number test for the bottom two lines.
  bool numberChain = false;
  bool numberSeen = false;
  for (std::uint64_t i = n; i >= 1; --i) {
    UniString line(m_pAllocator, lines.Text(i));
    line.TrimIfSpaced();
    if (line.IsEmpty()) continue;
    const bool bottomTwo = i + 1 >= n;
    bool chain = false;
    // Ends the handling of a line. City and state lines pass true and leave the chain as it was,
    // so they may stand between two number lines without separating them; the other kinds pass
    // false and hand on whether this line was a number. Empty lines skip this call and also leave
    // the chain alone.
    const auto done = [&](bool keepChain) {
      numberChain = keepChain ? numberChain : chain;
    };

    if (Holds(&FreeformKeywordTests::IsJunkLine, line)) {
      set.m_Residue.AddAlternative(line, 1, false, 2, true);
      done(false);
      continue;
    }
    if (Holds(&FreeformKeywordTests::IsCityName, line)) {
      add(set.m_Locality, line, 1, true);
      done(true);
      continue;
    }
    if (Holds(&FreeformKeywordTests::IsStateName, line)) {
      add(set.m_Province, line, 1, true);
      done(true);
      continue;
    }
    // Recipient, organisation and title lines are accepted only in the top two lines.
    if (i <= 2) {
      if (Holds(&FreeformKeywordTests::IsRecipientLine, line)) {
        add(set.m_Contact, line, 1, true);
        done(false);
        continue;
      }
      if (Holds(&FreeformKeywordTests::IsOrganizationLine, line)) {
        const std::uint64_t c = set.m_Organization.Count();
        if (c >= 1 && set.m_Organization.Text(c, 1).IsEmpty()) {
          set.m_Organization.StoreMainText(c, line, false);
        } else {
          add(set.m_Organization, line, 1, true);
        }
        done(false);
        continue;
      }
      if (Holds(&FreeformKeywordTests::IsOfficialLine, line)) {
        add(set.m_Organization, line, 6, true);
        done(false);
        continue;
      }
    }
    if (bottomTwo && set.m_PostalCode.Count() == 0 &&
        Holds(&FreeformKeywordTests::IsPinCode, line)) {
      // A locality whose second or next to last character is a digit, such as "Delhi 110001",
      // holds this line back from the postal code here, and the later tests decide. The length
      // test comes first so that length - 2 is not used as an index when it would be negative.
      const UniString& locality = set.m_Locality.Text(1, 1);
      const std::int32_t length = static_cast<std::int32_t>(locality.GetCharLength());
      if (length < 3 || (!IsAsciiDigit(locality.CodePointAt(1)) &&
                         !IsAsciiDigit(locality.CodePointAt(length - 2)))) {
        add(set.m_PostalCode, line, 1, true);
        numberSeen = true;
        done(false);
        continue;
      }
    }
    // A plain six-digit line among the bottom three is taken as a postal code even if the test
    // above let it pass. Unlike that branch, this one leaves numberSeen unchanged.
    if (i + 3 > n && line.GetCharLength() == 6 && IsAllDigits(line) &&
        set.m_PostalCode.Count() == 0) {
      add(set.m_PostalCode, line, 1, true);
      done(false);
      continue;
    }
    // Without delivery lines or an earlier number, a number in the bottom two lines is not read as
    // a house number.
    if ((deliveryPresent || numberSeen || !bottomTwo) &&
        Holds(&FreeformKeywordTests::IsNewNumberLine, line)) {
      FreeformElementBlock& numbers = set.m_HouseNumber;
      if (!numberChain) {
        numbers.AddAlternative(line, 1, false, 1, false);
      } else {
        const std::uint64_t k = numbers.Count();
        if (k >= 1 && k <= numbers.Max()) {
          // The walk goes upwards, so the current line stood above the stored one and is put in
          // front: "Flat 3" is stored first, then "House 5" above it gives "House 5 Flat 3".
          UniString joined(m_pAllocator, line);
          joined.AppendAscii(" ");
          joined.Append(numbers.Text(k, 1));
          numbers.StoreSlot(k, joined, 1, 1, true);
        }
      }
      // Must be set before done(false), which copies it into numberChain for the next line.
      chain = true;
      done(false);
      continue;
    }
    // The bottom line is kept from the premise tests unless delivery lines were given.
    if (i != n || deliveryPresent) {
      struct PremiseRule {
        bool (FreeformKeywordTests::*rule)(UniString&) const;
        FreeformElementBlock* block;
      };
      // The first rule that holds wins, so a line that passes both as building and as street is
      // stored as a building.
      const PremiseRule rules[] = {
          {&FreeformKeywordTests::IsBuildingLine, &set.m_Building},
          {&FreeformKeywordTests::IsPostBoxLine, &set.m_DeliveryService},
          {&FreeformKeywordTests::IsSubBuildingLine, &set.m_SubBuilding},
          {&FreeformKeywordTests::IsStreetLine, &set.m_Street}};
      bool stored = false;
      for (const PremiseRule& rule : rules) {
        if (Holds(rule.rule, line)) {
          add(*rule.block, line, 1, true);
          stored = true;
          break;
        }
      }
      if (stored) {
        done(false);
        continue;
      }
    }
    if (i >= 2 && Holds(&FreeformKeywordTests::IsNumberToken, line)) {
      if (i == 2 || !IsAllDigits(line)) {
        add(set.m_Locality, line, 1, true);
      } else {
        add(set.m_PostalCode, line, 1, true);
      }
      numberSeen = true;
      done(false);
      continue;
    }
    if ((i >= 2 || deliveryPresent) && Holds(&FreeformKeywordTests::IsAreaLine, line)) {
      add(set.m_Locality, line, 1, true);
      done(false);
      continue;
    }
    const bool codeOrBlock = Holds(&FreeformKeywordTests::IsCodeOrBlock, line);
    // Outside the bottom two lines, a code or block fills the first free block, street before
    // building. If both are taken, the line falls through to the position rules.
    if ((deliveryPresent || i + 1 < n) && codeOrBlock) {
      if (set.m_Street.Count() == 0) {
        add(set.m_Street, line, 1, true);
        done(false);
        continue;
      }
      if (set.m_Building.Count() == 0) {
        add(set.m_Building, line, 1, true);
        done(false);
        continue;
      }
    }
    if (i >= 3) {
      if (IsAllDigits(line)) {
        add(set.m_PostalCode, line, 1, true);
        numberSeen = true;
      } else {
        add(set.m_Locality, line, 1, true);
      }
    } else if (i == 2) {
      // A first line made of digits alone suggests a number with its street beneath, so "42" above
      // "Lake View" sends "Lake View" to the street. Otherwise the line fills an empty building
      // block and, failing that, becomes a locality.
      if (set.m_Street.Count() == 0 && IsAllDigits(lines.Text(1)) && !codeOrBlock) {
        add(set.m_Street, line, 1, true);
      } else if (set.m_Building.Count() == 0 && !codeOrBlock) {
        add(set.m_Building, line, 1, true);
      } else {
        add(set.m_Locality, line, 1, true);
      }
    } else if (set.m_HouseNumber.Count() == 0 && Holds(&FreeformKeywordTests::IsShortNumber, line)) {
      set.m_HouseNumber.AddAlternative(line, 1, false, 1, false);
      chain = true;
    } else if (set.m_Organization.Count() == 0 && !codeOrBlock) {
      // For the top line a missing organisation is filled first. With one present, a line without
      // digits that is no code or block becomes a contact, and the rest become localities.
      add(set.m_Organization, line, 1, true);
    } else if (set.m_Organization.Count() == 0 || HasDigit(line)) {
      add(set.m_Locality, line, 1, true);
    } else if (codeOrBlock) {
      add(set.m_Locality, line, 1, true);
    } else {
      add(set.m_Contact, line, 1, true);
    }
    done(false);
  }

  // After the lines.
  if (set.m_CountrySpecificLocalityLines.Count() != 0) {
    // A block line yields no postal code when it is split, but the part after its comma becomes a
    // new locality entry. The later tries with 2 and 3, and the second series further down, can
    // then find a code in that entry.
    m_Keywords.SplitLocalityPostalCode(1, work);
    if (set.m_PostalCode.Count() == 0) m_Keywords.SplitLocalityPostalCode(2, work);
    if (set.m_PostalCode.Count() == 0) m_Keywords.SplitLocalityPostalCode(3, work);
  }
  if (lines.Count() != 0 || set.m_DeliveryAddressLines.Count() != 0) {
    work.m_bLinesNormalised = 1;
    FreeformElementBlock& organizations = set.m_Organization;
    const std::uint64_t count = organizations.Count();
    const bool titleOnly =
        organizations.Text(1, 1).IsEmpty() && !organizations.Text(1, 6).IsEmpty();
    // Without any organisation name, the title from slot 6 moves up to be the main text. With two
    // or more entries this is done only if the second holds a title as well.
    if ((count == 1 && titleOnly) ||
        (count >= 2 && titleOnly && !organizations.Text(2, 6).IsEmpty())) {
      // The copy is needed because both writes below change the block the title is read from.
      const UniString title(m_pAllocator, organizations.Text(1, 6));
      organizations.PutMainText(1, title);
      organizations.StoreSlot(1, UniString(m_pAllocator), 1, 6, true);
      work.m_StatusCodes.SetDigit2(16, 4);
    }
  }
  m_Keywords.SplitLocalityPostalCode(1, work);
  if (set.m_PostalCode.Count() == 0) m_Keywords.SplitLocalityPostalCode(2, work);
  if (set.m_PostalCode.Count() == 0) m_Keywords.SplitLocalityPostalCode(3, work);

  // The follow-up passes over the element texts.
  if (lines.Count() != 0) ReverseStreets();
  for (std::uint64_t k = 1; k <= 3; ++k) SplitStreetText(k);
  // A split that moved a whole value away removed its alternative; the same
  // number then holds the next one. Each removal lowers the count, so one
  // round more than there are alternatives is never cut short; the bound
  // ends the rounds when a split answers a removal that did not happen (a
  // value of an alternative the block no longer counts).
  for (std::uint64_t k = 1; k <= 3; ++k) {
    // The count is read once, before the first split: two buildings allow three rounds.
    for (std::uint64_t round = set.m_Building.Count() + 1; round > 0; --round) {
      if (!SplitBuildingComponents(k)) break;
    }
  }
  for (std::uint64_t k = 1; k <= 2; ++k) {
    for (std::uint64_t round = set.m_SubBuilding.Count() + 1; round > 0; --round) {
      if (!SplitSubBuildingComponents(k)) break;
    }
  }
  for (std::uint64_t k = 1; k <= 3; ++k) m_Keywords.SplitPostBox(k, work);
  PackStreets();
  SeparateLandmarks();
  MoveRepeatedProvinces();
  MoveRepeatedLocalities();
}

}  // namespace QV
