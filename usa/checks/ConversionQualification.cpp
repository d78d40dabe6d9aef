// Whether a matched address is one the address-conversion tables cover: one
// of several spellings of its street, tried in a fixed order, begins a line
// of the conversion key table. The spelling that matched becomes the
// standard street that the conversion lookup keys on.
//
// Fields, as the rest of the US path names them: the parsed street parts
// are the input parts, the standard street parts the standardised ones; the
// street's lookup name (kPartsLookupName) is the second form of its name
// that a key may use whole, kPartsExtraText its extra text; the candidate's LACS
// indicator is the conversion indicator ("L": already converted) and its
// LACS return code the conversion return code; the parsed route-box
// designator is the text beside the primary number.

#include <cstring>

#include "usa/CassCheckTables.h"
#include "usa/CassProcessor.h"
#include "usa/EmbeddedTables.h"
#include "usa/StreetKeyIndex.h"
#include "usa/checks/CassRetries.h"
#include "usa/matcher/CassMatcher.h"

namespace QV {

namespace {

constexpr int kLookupName = kPartsLookupName;
constexpr int kExtraText = kPartsExtraText;
constexpr int kFlagRuralRoute = kRunHasRuralRoute;
constexpr int kFlagHighwayContract = kRunHasHighwayContract;
constexpr int kFlagPoBox = kRunHasPoBox;
constexpr int kFlagUrbanization = kRunHasUrbanizationText;
constexpr int kFlagNumberCleanup = 11;
constexpr int kFlag13 = 13;
constexpr int kFlag16 = 16;
constexpr int kFlagNoBlankBeforeSuffix = kRunNoBlankBeforeSuffix;
constexpr int kFlag38 = 38;
constexpr int kCandidateFlagNoSavedParts = 12;

bool Is(const ByteString& text, const char* literal) {
  const std::size_t n = std::strlen(literal);
  return text.GetLength() == n && (n == 0 || std::memcmp(text.GetBuffer(), literal, n) == 0);
}

ByteString Upper(const ByteString& text) {
  ByteString copy(text.GetAllocator(), text);
  copy.ToUpper();
  return copy;
}

// The four parts of one spelling of the street.
struct Spelling {
  explicit Spelling(ZBRL::Allocator* a) : pre(a), name(a), suffix(a), post(a) {}
  ByteString pre, name, suffix, post;
};

void SetPart(LazyByteString& target, const ByteString& value) {
  if (value.GetLength() == 0) {
    ClearLazy(target);
  } else {
    target.Set(value);
  }
}

}  // namespace

int ConversionTables::IsKeyLine(const ByteString& zip, const ByteString& pre,
                                const ByteString& name, const ByteString& suffix,
                                const ByteString& post, bool flag) const {
  if (m_pTableView == nullptr || m_pTableView->GetFile() == nullptr || m_pBitView == nullptr) {
    return 0;
  }
  const bool usable = m_pBitView->GetFile() != nullptr && FileObjectUsable(m_pRecordFile);
  ByteString trimmed(name.GetAllocator(), name);
  trimmed.TrimRight();
  if (usable && zip.GetLength() != 0 && trimmed.GetLength() != 0) {
    char key[kKeyLength];
    BuildStreetKey(zip, pre, trimmed, suffix, post, key);
    return Contains(reinterpret_cast<const std::uint8_t*>(key), kKeyLength);
  }
  // Without a street name only one ZIP code qualifies, and only with a
  // pre-directional or the caller's flag.
  return usable && (flag || pre.GetLength() != 0) && Is(zip, "02127") ? 1 : 0;
}

bool QualifiesForConversion(CassMatcher& m, CassProcessor& p) {
  ZBRL::Allocator* a = p.Allocator();
  CassCandidate& first = *p.Candidates[0];
  const ConversionTables* tables =
      m.m_pEmbeddedTables != nullptr
          ? static_cast<const ConversionTables*>(
                m.m_pEmbeddedTables->views[EmbeddedTables::kUsSlotIndexView].view)
          : nullptr;
  const bool usable = tables != nullptr && tables->m_pTableView != nullptr &&
                      tables->m_pTableView->GetFile() != nullptr &&
                      tables->m_pBitView != nullptr && tables->m_pBitView->GetFile() != nullptr &&
                      FileObjectUsable(tables->m_pRecordFile);
  const std::uint8_t* f = p.RunFlags;
  const bool routeWithoutBox =
      (f[kFlagRuralRoute] != 0 || f[kFlagHighwayContract] != 0) && p.Parsed.RouteBoxDesignator.IsEmpty();
  const bool stage = (first.Zip4.Get().IsEmpty() || routeWithoutBox) && usable;
  const bool converted = Is(first.LacsIndicator.Get(), "L");

  ByteString zip(a, p.Parsed.Zip);
  if ((zip.IsEmpty() || converted) && !first.Zip.Get().IsEmpty()) zip.Assign(first.Zip.Get());
  if (zip.IsEmpty()) return false;

  const UsAddressParts& input = p.Parsed.Parts;
  UsAddressParts& standard = p.Standard.Parts;
  ByteString joined(a, input.ExtraTexts[kLookupName].Get());
  joined.Append(input.StreetSuffix.Get());
  joined.ToUpper();

  Spelling saved(a);
  if (!converted && m.CandidateCount() != 0 &&
      m.Candidate(0).MatchFlags[kCandidateFlagNoSavedParts] == 0) {
    const UsAddressParts& c = m.Candidate(0).Parts;
    saved.pre.Assign(c.PreDirectional.Get());
    saved.name.Assign(c.StreetName.Get());
    saved.suffix.Assign(c.StreetSuffix.Get());
    saved.post.Assign(c.PostDirectional.Get());
  }
  if (converted) return true;
  if (!stage) return false;

  const bool flag38 = f[kFlag38] != 0;
  auto isKeyLine = [&](const ByteString& pre, const ByteString& name, const ByteString& suffix,
                       const ByteString& post) {
    return tables->IsKeyLine(zip, pre, name, suffix, post, flag38) == 1;
  };
  const ByteString none(a);
  char matched = 0;
  if (f[kFlagPoBox] != 0 && isKeyLine(none, ByteString(a, "PO BOX"), none, none)) {
    matched = 'A';
  } else if (isKeyLine(standard.PreDirectional.Get(), standard.ExtraTexts[kLookupName].Get(),
                       standard.StreetSuffix.Get(), standard.PostDirectional.Get())) {
    matched = 'B';
  } else if (!input.ExtraTexts[kLookupName].Get().IsEmpty() && f[kFlagNoBlankBeforeSuffix] != 0 &&
             isKeyLine(Upper(input.PreDirectional.Get()), joined, none,
                       Upper(input.PostDirectional.Get()))) {
    matched = 'C';
  } else if (isKeyLine(standard.PreDirectional.Get(), standard.StreetName.Get(),
                       standard.StreetSuffix.Get(), standard.PostDirectional.Get())) {
    matched = 'D';
  } else if (isKeyLine(Upper(input.PreDirectional.Get()), Upper(input.StreetName.Get()),
                       Upper(input.StreetSuffix.Get()), Upper(input.PostDirectional.Get()))) {
    matched = 'E';
  } else if (isKeyLine(saved.pre, saved.name, saved.suffix, saved.post)) {
    matched = 'F';
  }
  if (matched == 0) return false;

  if (!first.Zip.Get().IsEmpty() && !p.Parsed.Zip.IsEmpty() && !first.Zip.Get().Equals(p.Parsed.Zip)) {
    return false;
  }
  if (matched == 'F' && f[kFlagNumberCleanup] != 0 && f[kFlag13] == 0 &&
      input.ExtraTexts[kExtraText].Get().IsEmpty() && f[kFlag16] == 0) {
    const std::int32_t kind = m.Candidate(0).Parts.Codes[1];
    if (kind != 7 && kind != 1) return false;
  }
  if ((first.CarrierRoute.Get().IsEmpty() || routeWithoutBox) &&
      (matched == 'A' || f[kFlag16] != 0 || f[kFlagUrbanization] == 0)) {
    first.LacsLinkReturnCode.SetCString("00");
  }

  switch (matched) {
    case 'B': {
      ByteString name(a, standard.ExtraTexts[kLookupName].Get());
      name.Trim();
      SetPart(standard.StreetName, name);
      break;
    }
    case 'C': {
      ByteString name(joined);
      name.Trim();
      SetPart(standard.PreDirectional, Upper(input.PreDirectional.Get()));
      SetPart(standard.StreetName, name);
      ClearLazy(standard.StreetSuffix);
      SetPart(standard.PostDirectional, Upper(input.PostDirectional.Get()));
      break;
    }
    case 'D': {
      ByteString name(a, standard.StreetName.Get());
      name.Trim();
      SetPart(standard.StreetName, name);
      break;
    }
    case 'E':
      SetPart(standard.PreDirectional, Upper(input.PreDirectional.Get()));
      SetPart(standard.StreetName, Upper(input.StreetName.Get()));
      SetPart(standard.StreetSuffix, Upper(input.StreetSuffix.Get()));
      SetPart(standard.PostDirectional, Upper(input.PostDirectional.Get()));
      break;
    case 'F':
      SetPart(standard.PreDirectional, saved.pre);
      SetPart(standard.StreetName, saved.name);
      SetPart(standard.StreetSuffix, saved.suffix);
      SetPart(standard.PostDirectional, saved.post);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace QV
