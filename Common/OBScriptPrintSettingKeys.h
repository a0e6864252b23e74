// The print job's named values through which a script's print options reach the print dialog's panel and come back.
#pragma once

namespace OBScriptPrintSettingKeys {

// A document type, unlike the names below, which are keys for single values. Being inline, each
// constant is one object shared by the files that include this header.
inline constexpr const char* kScreenplayDocumentType = "com.ombrel.print.documenttype.screenplay";

// A value is found by its exact text, so a key changed for one side only would leave the other
// looking under the old name.
inline constexpr const char* kCharacterSidesKey = "com.ombrel.print.screenplay.charactersides";
inline constexpr const char* kRevisionsInColorKey = "com.ombrel.print.screenplay.revisionsincolor";
inline constexpr const char* kIncludeTitlePageKey = "com.ombrel.print.screenplay.includetitlepage";
inline constexpr const char* kTextInColorKey = "com.ombrel.print.screenplay.textincolor";
inline constexpr const char* kBackToFrontKey = "com.ombrel.print.screenplay.backtofront";
inline constexpr const char* kFormatScanKey = "com.ombrel.print.screenplay.formatscan";
inline constexpr const char* kCharSidesToTopOfPageKey = "com.ombrel.print.screenplay.charsidestopopage";
// Separate from the selectedrevision and revisionset keys below; the three values are stored
// independently.
inline constexpr const char* kRevisionsKey = "com.ombrel.print.screenplay.revisions";
inline constexpr const char* kSelectedRevisionKey = "com.ombrel.print.screenplay.selectedrevision";
inline constexpr const char* kOddEvenAllPagesKey = "com.ombrel.print.screenplay.oddevenallpages";
inline constexpr const char* kRevisionSetKey = "com.ombrel.print.screenplay.revisionset";
// Its text differs from that of kCharacterSidesKey by just the final s, so the two are easily
// swapped.
inline constexpr const char* kCharacterSideKey = "com.ombrel.print.screenplay.characterside";
inline constexpr const char* kPagesOrScenesKey = "com.ombrel.print.screenplay.pagesorscenes";
// Pages and scenes have an override key each, so setting one does not replace the other.
inline constexpr const char* kPageRangeOverrideKey = "com.ombrel.print.screenplay.pagerangeoverride";
inline constexpr const char* kSceneRangeOverrideKey = "com.ombrel.print.screenplay.scenerangeoverride";

} // namespace OBScriptPrintSettingKeys
