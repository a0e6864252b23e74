// The presets that bring the print-cards dialog's controls into line with a page layout: each records the layout and
// enables the controls that belong to it. They reach the dialog only through its interface and keep no state; only
// the initial preset sets the across and down menus, so switching layouts keeps what the writer chose there.
#pragma once

class OBPrintCardsDialog;

// Layout 0: only the card-size menu enabled.
void ApplySingleCardPreset(OBPrintCardsDialog& dialog);
// Layout 1: none of the five controls enabled.
void ApplyThreeCardPreset(OBPrintCardsDialog& dialog);
// Layout 2: the across and down menus and the two layout options enabled.
void ApplyCustomLayoutPreset(OBPrintCardsDialog& dialog);
// Once, as the dialog is built: layout 0, the across and down menus already on 3 and 5.
void ApplyInitialPrintCardsPreset(OBPrintCardsDialog& dialog);
