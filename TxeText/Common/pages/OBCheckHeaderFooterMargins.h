// Warns when a text's header or footer margin lies outside what the printer can print on the page format, and
// offers to raise it.
#pragma once

class OBMultiPageText;
class OBPrintSpec;

// Nothing when both margins are inside the printable area, or when the page format belongs to no printer.
void OBCheckHeaderFooterMargins(OBMultiPageText& text, const OBPrintSpec& pageFormat);
