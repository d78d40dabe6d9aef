// CountryProcessor, result assembly: result record assembly, the value writers
// of every element, the country hooks of result building, the outcome level
// and the final statuses. Included once, inside the class body of
// processors/base/CountryProcessor.h, where its members keep their place in
// the order of construction: not a header of its own.

 public:
  // Result record assembly (ResultRecordAssembly.cpp): appends one result
  // record for the current combination of `state` and runs the fixed order
  // of value writers, corrections and status steps on it.
  void BuildResultRecord(MatchState& state, CandidateReference& reference,
                         CandidateAttributes& snapshot);
  // The area values of a state that no record stands behind: when the
  // reference has no values of its own and a locality of the state matched
  // its input (exactly or similarly) against an area entry, `area` becomes
  // a copy of `reference` with that entry's values and codes, and the
  // answer is true.
  bool ReadAreaEntryValues(const MatchState& state, const CandidateReference& reference,
                           CandidateReference& area);
  // The result building pass (ResultBuildingPass.cpp). PrepareResultSlot
  // builds result `index` from candidate `candidate` when the index is at
  // most MaxResultCount (otherwise it sets the overflow byte and answers
  // 0); with `copyOnly` it stops after the copy of the candidate.
  std::uint32_t PrepareResultSlot(std::uint64_t index, std::uint64_t candidate,
                                  MatchState& state, bool copyOnly);
  std::uint32_t BuildResult(std::uint64_t index, std::uint64_t candidate, MatchState& state,
                            bool copyOnly);
  // Hooks and steps of the record assembly, in the order it calls them
  // (ResultAssemblySteps.cpp).
  // (AdjustResultFlags is slot 132, AdjustResultUnit; KeepInputLanguage is
  // slot 134, OnResultStreet; AssignReferenceAreaWords is slot 137.)
  // (AdjustResultBuildings is slot 154, WriteResultElements;
  // PrepareResultStreetLevels is slot 155, PrepareStreetLevels;
  // ReviewResultBuilding is slot 156, WriteResultBuilding.)
  // Services of the country revisions of a result (ResultRevisionSteps.cpp).
  // FinishResultRevision: the base's own revision of the result's entries
  // as the street line is written (the street-number finishing of slot 24's
  // base body), for a country whose revision runs it between steps of its
  // own. CopyStreetLevelsToMatch: the record's street levels brought into
  // line with the result's street entries once a country step moved them:
  // every level holding a street entry has its row, and a row whose level
  // holds none loses its street match (level 2 also its house-number
  // result).
  void FinishResultRevision(CandidateRecord& result, MatchState& record);
  void CopyStreetLevelsToMatch(const CandidateRecord& result, MatchState& record);
  void ChooseResultLanguage(std::uint64_t result, MatchState& state, const CandidateReference& reference,
                            bool secondPass);
  void SetResultPostalCode(std::uint64_t result, const UniString& text);
  // The coded reference values of the record written into result `result`;
  // false (status 206) for a malformed coded text.
  bool AssignResultWords(MatchState& state, CandidateReference& reference,
                         CandidateAttributes& snapshot, std::uint64_t result);
  // Hooks of the word assignment; the base versions take nothing.
  virtual bool AssignCodedText(const UniString& /*codes*/, MatchState& /*state*/) { return false; }
  // (The delivery-service and street items go to slots 138 and 139,
  // IsResultPostBox and IsResultRoute, first; the building, sub-building
  // and organization values are written through slots 142 to 144.)
  virtual void FinishWordAssignment(const UniString& /*codes*/, MatchState& /*state*/) {}
  // The value writers of the word assignment.
  void AssignStreetWords(MatchState& state, CandidateAttributes& snapshot,
                         const UniString& primaryValue, const UniString& value,
                         const UniString& code, std::uint64_t result, bool writeWords);
  void AssignAbbreviatedStreetWords(CandidateRecord& result, const UniString& value,
                                    const UniString& code);
  // The primary-language parts of a level-1 street written from a language
  // alternative, kept in lists 13 to 18 of entry `entry`; consumes the value.
  void AssignSecondLanguageStreetWords(UniString& primaryValue, std::uint64_t entry,
                                       CandidateRecord& result);
  // Hook of the street writer: the review of a post-directional written
  // from a language alternative under PRESERVE_INPUT (the base does
  // nothing). (Whether a street-type text ends with a compass word of the
  // post-directional is slot 141's question.)
  virtual void ReviewAlternativePostDirectional(CandidateRecord& /*result*/, std::uint64_t /*entry*/,
                                                ElementMatch& /*match*/, const UniString& /*part*/) {}
  // ---- Value writers of areas, delivery services, buildings, sub-buildings
  // and organisations (AreaValueAssignment.cpp, AreaReferenceValues.cpp,
  // DeliveryServiceValueAssignment.cpp, BuildingReferenceValues.cpp,
  // LanguageAlternatives.cpp, DescriptorFormChecks.cpp, InputTermChoice.cpp).
  // A malformed value or code sets status 206 and reads nothing past it.
  // The alternative of value `at` of `values`/`codes` in the chosen result
  // language written instead of it; true when something was written.
  bool ApplyLanguageAlternative(MatchState& state, const UniString& primaryValue,
                                const std::vector<UniString>& values,
                                const std::vector<UniString>& codes, std::size_t at,
                                std::int32_t kind, std::uint64_t result);
  // (Before the language alternatives, slot 135 offers the country's own
  // script form of the value.)
  void AssignDeliveryServiceWords(MatchState& state, const UniString& value,
                                  const UniString& code, std::uint64_t result);
  bool FindDeliveryServiceWord(UniString& text) const;
  bool ChooseDeliveryServiceWordTerm(SearchTerm& term);
  void AssignLocalityWords(MatchState& state, UniString& primaryValue, const UniString& value,
                           const UniString& code, std::uint64_t result, bool writeWords);
  void AssignProvinceWords(MatchState& state, const UniString& value, const UniString& code,
                           std::uint64_t result);
  void SetValueLanguage(CandidateRecord& result, const UniString& code);
  void SetLocalityNameFromValue(UniString& primaryValue, std::uint64_t entry,
                                CandidateRecord& result);
  void SetThaiLocalityDescriptor(CandidateRecord& result, std::uint64_t entry);
  void SetThaiProvinceDescriptor(CandidateRecord& result, std::uint64_t entry);
  bool ChooseThaiDescriptorForm(UniString& text, const UniString& longForm,
                                const UniString& shortForm) const;
  void StoreReferenceLocality(CandidateRecord& result, const UniString& value, const UniString& code);
  void StoreReferenceProvinceElement4(CandidateRecord& result, const UniString& value,
                                      const UniString& code);
  void StoreReferenceCountry(const UniString& value, const UniString& code, std::uint64_t result);
  void CarryLocalityElement9(CandidateRecord& result, const CandidateRecord& source,
                             MatchState& state);
  // `cursor` indexes `codes`; it stands on the same code afterwards.
  void MarkAlternativeLanguageOrigin(MatchState& state, const std::vector<UniString>& codes,
                                     std::size_t cursor, std::int64_t kind);
  void StoreReferenceBuilding(MatchState& state, const UniString& value, const UniString& code,
                              std::uint64_t result);
  void StoreReferenceSubBuilding(MatchState& state, const UniString& value, const UniString& code,
                                 std::uint64_t result);
  void StoreReferenceOrganization(MatchState& state, const UniString& value, const UniString& code,
                                  std::uint64_t result);
  void SetBuildingElementChecked(CandidateRecord& record, std::uint64_t entry, int element,
                                 ElementMatch& match, const UniString& value, std::uint32_t& attr3,
                                 bool& checkFlag);
  void SetSubBuildingElementChecked(CandidateRecord& record, std::uint64_t entry, int element,
                                    ElementMatch& match, const UniString& value,
                                    std::uint32_t& attr3, bool& checkFlag);
  bool CheckStreetTypeForm(const UniString& part, UniString& text, ElementMatch& match,
                           std::int64_t kind, bool& formDiffers) const;
  bool CheckDirectionalForm(const UniString& part, UniString& text, ElementMatch& match,
                            std::int64_t kind, bool& formDiffers) const;
  void SetStreetDescriptorPart(CandidateRecord& result, std::uint64_t entry, int list,
                               ElementMatch& match, const UniString& part, std::uint32_t& attr3,
                               bool& formDiffers);
  bool ChooseInputTermForSearchTerm(SearchTerm& term, std::int64_t row, bool slotEqual,
                                    bool allowMatched);
  // Street-name word corrections (StreetNameWordCorrections.cpp).
  void ApplyGermanStreetTypeForm(const UniString& name, UniString& text, ElementMatch& match,
                                 std::uint32_t& formFlags);
  static std::uint32_t GetGermanStreetTypeLength(const UniString& text);
  // Case modes: 0 unchanged, 1 upper, 2 lower, 3 lower with a capital first
  // letter (only 'a' to 'z' is raised).
  static void ApplyWordCase(UniString& text, std::uint32_t mode);
  static void SplitOffSectionWord(UniString& section, UniString& name);
  // Taiwan and Thailand: the name's variant pattern replaced by the linked
  // input term's own pattern text; true when the name changed.
  bool ReplaceStreetPatternWithInput(ElementMatch& match, UniString& name);
  // Street levels 2 to 6 of a result moved into the residue, and the
  // British building that only repeats the locality (StreetLevelReleases.cpp).
  void ReleaseUpperStreetLevels(CandidateRecord& result, MatchState& state, bool flag);
  void DropBuildingNamedLikeLocality(CandidateRecord& result, MatchState& state);
  // Two street texts without the street-type words they both start with,
  // and the alternative values of a reference record's level-1 locality
  // (StreetKeywordHelpers.cpp).
  bool StripLeadingStreetKeywords(UniString& outA, UniString& outB, const UniString& a,
                                  const UniString& b) const;
  bool IsLocalityAlternativeValue(const UniString& text, const CandidateReference& reference) const;
  // Residue words of an Irish or British result moved into its contact,
  // organisation, sub-building or building (ResidueRedistribution.cpp).
  void RedistributeResidueEntries(CandidateRecord& result, MatchState& state);
  // Shared services of the writers (ValueWriterStandIns.cpp and
  // AreaValueAssignment.cpp).
  bool HasHashMarker(const UniString& text) const {
    return !text.IsEmpty() && text.GetUnits()[0] == u'#' &&
           (m_eCountry == Country::kKOR || m_bHashMarker != 0);
  }
  // Takes entry `entry` of `kind` out of `result`: its text goes to the
  // residue (a street's number first with `numberFirst`), an empty entry is
  // dropped.
  bool ReleaseEntry(CandidateRecord& result, std::uint64_t entry, MatchState& state,
                    std::int64_t kind, std::uint32_t level, bool numberFirst = false);
  // The allowed bits of the mask of type `n`; status 206 (and 0) for a
  // number outside the table, 206 for a mask with bits outside `allowed`.
  std::uint32_t AllowedTypeBits(ReferenceTypeMasks::Table table, std::int64_t n,
                                std::uint32_t allowed) {
    std::uint32_t mask = 0;
    if (!m_typeMasks.Find(table, n, mask) || (mask & ~allowed) != 0) SetStatus(206);
    return mask & allowed;
  }
  // The element and run flag words of the value writers (element flag bit
  // 0: an Irish postal code was kept without postal reference data).
  std::uint32_t m_ui32ElementFlags = 0;
  std::uint32_t m_ui32RunFlags = 0;
  std::uint8_t m_bOrganizationElement4Consumed = 0;
  std::uint8_t m_bValueSpellingCheck = 0;
  std::uint8_t m_bGermanSpelling = 0;
  // The type masks of the reference header's element codes and its
  // delivery-service words (ReadReferenceTables).
  ReferenceTypeMasks m_typeMasks;
  std::vector<UniString> m_lstDeliveryServiceWords;
  // The result language state of the value writers (the cursor indexes the
  // reference data's language list, ReferenceSettings::m_lookupWordsB).
  std::uint64_t m_stLanguageCursor = 0;
  std::uint64_t m_stLanguageChoice = 0;
  std::uint64_t m_stAssignedLanguage = 0;
  std::uint64_t m_stEnglishLanguage = 0;
  std::uint64_t m_stLanguageAlternativeCount = 0;
  std::uint8_t m_bLanguageAssigned = 0;
  void ApplySubBuildingTriples(CandidateRecord& result, MatchState& state);
  void CorrectResultElements(CandidateRecord& result, std::uint64_t candidate, MatchState& state);
  // The steps of the element correction pass (ResultCorrection*.cpp), in the
  // order the pass runs them; each one decides for itself whether it applies
  // and leaves the record alone when an entry it needs is missing.
  void CorrectDeliveryServiceLevel1(CandidateRecord& result, MatchState& state);
  void CorrectDeliveryServiceLevel2(CandidateRecord& result, MatchState& state);
  void CorrectSubBuildingLevel1(CandidateRecord& result, MatchState& state);
  void CorrectSubBuildingLevel2(CandidateRecord& result, MatchState& state);
  void CorrectSubBuildingTriple(CandidateRecord& result, MatchState& state);
  void MergeStreetLevels(CandidateRecord& result, MatchState& state);
  void MergeBuildingIntoStreet(CandidateRecord& result, MatchState& state);
  void TrimBuildingDescriptor(CandidateRecord& result, int level);
  void MatchBuildingByOrganization(CandidateRecord& result, MatchState& state);
  void DropOrganizationInBuilding(CandidateRecord& result, MatchState& state);
  void DropFirstBuildingPart(CandidateRecord& result, MatchState& state);
  void SplitLocalityFromBuildingJPN(CandidateRecord& result, MatchState& state);
  void SplitSubBuildingFromBuildingGBR(CandidateRecord& result, MatchState& state);
  void DropSubBuildingNumberInStreet(CandidateRecord& result, MatchState& state);
  void DropSubBuildingInStreet(CandidateRecord& result, MatchState& state);
  void DropSubBuildingBeforeStreet(CandidateRecord& result, MatchState& state);
  void StripOrganizationFromContact(CandidateRecord& result, MatchState& state);
  void StripBuildingFromContact(CandidateRecord& result, MatchState& state);
  void StripStreetFromContact(CandidateRecord& result, MatchState& state);
  void CorrectHouseNumber(CandidateRecord& result, const CandidateRecord* source, MatchState& state);
  void DropHouseNumberInBuilding(CandidateRecord& result, MatchState& state);
  void DropHouseNumberFromLocality(CandidateRecord& result, MatchState& state);
  void ConfirmLocalityPairInLines(CandidateRecord& result, MatchState& state);
  void SplitLocalityResidue(CandidateRecord& result, const CandidateRecord* source, MatchState& state);
  // Kind 6, quality 13, score 1,000,000; at result level 1 the state's total
  // is scored afresh and a perfect total lowers the result level to 0.
  void MakeMatchPerfect(ElementMatch* match, MatchState& state);
  // The country hooks of the correction pass are slots 145
  // (CorrectCountryElements), 150 (CorrectCountryStreet), 151 (the street
  // trimmed to its match), 153 (the organisation) and 152 (the locality).
  // (A unit word is brought into the form of its number by slot 74.)
  // Comparison tests for the country hooks that skip duplicates and rank
  // candidates (MatchStateComparisons.cpp): the free functions of
  // MatchStateComparisons.h with the processor's hook (slot 163, whether
  // the two snapshots name one street), term summary and reference flags.
  bool IsSameMatchOutcome(const CandidateReference& r1, const MatchState& m1,
                          const CandidateAttributes& t1, const CandidateReference& r2,
                          const MatchState& m2, const CandidateAttributes& t2);
  bool IsClearlyWeakerStreet(const CandidateComparison& x, const CandidateComparison& y) const;
  void MoveUnmatchedInputToResidue(MatchState& state, std::uint64_t result);
  void ReviewElementOrder(std::uint64_t result, MatchState& state);
  void AbsorbResidueDuplicates(MatchState& state, std::uint64_t result);
  void CheckPostalCodeAgainstMask(std::uint64_t candidate, std::uint64_t result, MatchState& state);
  void SplitSubBuildingDesignator(std::uint64_t result);
  void MoveSubBuildingTypeWord(std::uint64_t result);
  void ReviewSubBuildingStatus(MatchState& state, int position);
  // Services of the assembly (ResultAssemblySteps.cpp).
  void SettleResultLevel(const MatchState& state);
  void ReviewMatchCoverage(MatchState& state, std::uint64_t candidate);
  void ArrangeResultLevels(MatchState& state, std::uint64_t result);
  void CompleteResultElements(CandidateRecord& result, MatchState& state);
  void TransferMatchStatuses(MatchState& state, std::uint64_t candidate);
  void FinishResultElements(CandidateRecord& result, MatchState& state);
  // The final kind and quality of an element: without reference data of its
  // kind (`carried` false) a present element that nothing confirmed ends as
  // kind 2, quality 4.
  static void FinaliseElementStatus(std::int32_t& kind, std::int32_t& quality, bool carried);
  std::int32_t MaxResultCount() const {
    return m_pResultParameters != nullptr ? m_pResultParameters->MaxResultCount : 0;
  }
  void SetCountOverflow() {
    if (m_pYesNoResult != nullptr) *m_pYesNoResult = true;
  }
  // The run's result (outcome) level.
  std::int32_t ResultLevel() const { return static_cast<std::int32_t>(m_aui32RunValues[2]); }
  void SetResultLevel(std::int32_t level) {
    m_aui32RunValues[2] = static_cast<std::uint32_t>(level < 0 ? 0 : level);
  }

  // Country hooks of the result building; the base versions do nothing or
  // answer false.
  virtual void PrepareElementSlots(MatchState& /*state*/) {}
  // Result record 0 made from the state's candidate.
  virtual void BuildFallbackResult(MatchState& state);
  // The address-type code of a result from its reference record: the base
  // body of slot 158 (ResultCodeLetter), which the countries replace.
  void SetAddressType(CandidateRecord& result, MatchState& state,
                      const CandidateReference& reference);
  // Address type and element services (AddressTypeServices.cpp).
  // "S" with street or building entries that hold text, or without delivery
  // services, else "P".
  void SetAddressTypeByEntries(CandidateRecord& result);
  // The delivery-service type of level 1 from a values-and-codes text (the
  // text between the first two '_' of the value coded "D1"); `out` is left
  // as it is when there is none.
  void GetDeliveryServiceTypeCode(UniString& out, const UniString& valuesCodes);
  // Status 6 on the level-1 locality and the postal-code matches when the
  // area candidate sets could not tell the reference entries apart. (The
  // country hook over it, MarkAreaStatus, is slot 28, AdjustStatusCodes.)
  void MarkAreaMatchStatus(MatchState& state);
  // A level-1 province match on a province written out in full (more than
  // three characters, no abbreviation) is lowered.
  void LowerLongProvinceMatch(const AddressRecord& record, std::uint64_t province, MatchState& state);
  // The street-type words of a candidate's two streets.
  void CollectStreetTypeWords(const CandidateRecord& candidate);
  UniString m_usStreetTypeWordA{m_pAllocator};
  UniString m_usStreetTypeWordB{m_pAllocator};
  std::uint8_t m_bBothStreetTypeWords = 0;
  // Settles match states that differ only in whether an organization or a
  // building was part of the candidate (OrganizationAlternatives.cpp); the
  // run step that picks the results asks slot 124 (AdjustResultCount)
  // first, whose base body runs this for Ireland.
  void ResolveOrganizationAlternatives();

  // Outcome level, process status, mailability score and result percentage
  // (ResultStatusWriters.cpp). The status strings are the 20-digit
  // ElementInputStatus (match kinds) and ElementResultStatus (quality codes).
  void ChooseInputLevel(const MatchState& state);
  // A street matched, no house number typed, under the postal code typed
  // with it or, without one, under the one postal code all its parts lie
  // under: the state answers at the street level, and the street's number
  // ranges are neither alternatives nor an open choice of that answer.
  bool AnswersAtStreetLevel(const MatchState& state) const;
  // Such a street answered outside INTERACTIVE: the locality is verified,
  // the street written as the file spells it, and no postal code chosen.
  bool AnswersAtLocalityLevel(const MatchState& state) const;
  // A street matched, no house number result and none typed.
  bool IsStreetWithoutNumber(const MatchState& state) const;
  // Such a street typed without a postal code, its parts under more than
  // one postal code.
  bool IsStreetOfSeveralPostalCodes(const MatchState& state) const;
  // No postal code typed, every live state a part of the street of `state`
  // in its locality, without a number: 1 where all lie under the postal
  // code of `state`, 2 where they lie under several; 0 otherwise.
  std::int32_t PostalCodesOfStreetParts(const MatchState& state) const;
  void SetAddressType(const CandidateRecord& candidate, MatchState& state);
  std::uint32_t ComputeAddressType(const CandidateRecord& candidate) const;
  bool IsLevelAbove1Not5() const;
  bool IsOutcomeLevelOpen();
  void WriteProcessStatus(MatchState& state, CandidateRecord& candidate, const char* inputStatus,
                          char* resultStatus);
  void WriteCompletionStatus(MatchState& state, CandidateRecord& candidate, char* resultStatus);
  void WriteResultPercentage(const MatchState& state, CandidateRecord& candidate,
                             char* resultStatus);
  // The percentage text of a total score (0 to 1,000,000).
  static void FormatResultPercentage(std::int32_t score, UniString& out);

  // Result finishing (ResultFinishing.cpp): the two status strings of a
  // result from the match state, then the status writers.
  void FinishResultWithinLimit(MatchState& state, std::uint64_t index);
  void FinishResult(MatchState& state, std::uint64_t index);
  static void BuildElementStatusStrings(const MatchState& state, std::int32_t country,
                                        char* inputStatus, char* resultStatus);

  // The final, mutually consistent statuses of every result of the run
  // (ResultStatusFinishing.cpp).
  void FinishResultStatuses();
