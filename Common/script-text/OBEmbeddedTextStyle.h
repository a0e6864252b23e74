// The typing style a new note's or omitted scene's own text starts with.
#pragma once

class OBTxeText;

// "Times" 12 points, plain, black on white, at the text's selection.
void OBGiveEmbeddedTextStyle(OBTxeText& text);
