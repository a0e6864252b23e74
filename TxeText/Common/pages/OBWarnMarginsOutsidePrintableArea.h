// Warns when a text's top or bottom margin lies where the printer cannot print on the page format. The margins stay:
// the pages print where they say, and the printer leaves out what it cannot reach.
#pragma once

class OBMultiPageText;
class OBPrintSpec;

// Nothing when both margins are inside the printable area, or when the page format belongs to no printer.
void OBWarnMarginsOutsidePrintableArea(const OBMultiPageText& text, const OBPrintSpec& pageFormat);
